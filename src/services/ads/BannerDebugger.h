#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class AdsManager;
class Label;

/// A debug panel with the facts the banner was set up by.
class BannerDebugger : public Component {
 public:
  Link<SceneObject> panel;
  Link<Label> tabletText;
  Link<Label> resolutionText;
  Link<Label> dpiText;
  Link<Label> widthText;
  Link<Label> heightText;
  Link<Label> positionText;

  void SetDebugCanvas(bool shown) const;
  void Refresh(bool isTablet, const AdsManager& ads) const;
};

}  // namespace quillory
