#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// Keeps a label showing a term in the current language.
class LocalizedLabel : public Component {
 public:
  /// The label's present text is the first term.
  explicit LocalizedLabel(Label& target);

  const std::string& Term() const { return term; }
  void SetTerm(std::string newTerm);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Localize();

  Ref<Label> label;
  std::string term;
};

}  // namespace quillory
