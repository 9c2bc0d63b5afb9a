#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

/// The settings panel's privacy and mail buttons, which open their links with the system.
class ContactsManager : public Component {
 public:
  std::string privacyPolicyLink;
  std::string mailLink = "mailto:support@quillory.example";

  void OnPrivacyPolicyClicked();
  void OnEmailClicked();
};

}  // namespace quillory
