#pragma once

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class Image;
class Label;

struct DayStatus {
  std::string statusName;  ///< For the debug log.
  Ref<Image> statusIconImg;
  std::string statusInstStr;
  float statusStartTime = 5;  ///< Game hours.
};

/// The strip under the HUD's clock: an icon for each stretch of the day, and the name of the present one.
class DayUICanvas : public Component {
 public:
  Color inActiveColor;
  Color activeColor;
  Link<Label> dayStatusText;
  /// Their start times must rise in this order.
  DayStatus morningStatus, noonStatus, afterNoonStatus, nearNightStatus, nightStatus;

  const DayStatus& StatusAt(float timeOfDay) const;
  void Show(const DayStatus& status) const;

 private:
  std::array<const DayStatus*, 5> Statuses() const {
    return {&morningStatus, &noonStatus, &afterNoonStatus, &nearNightStatus, &nightStatus};
  }
};

}  // namespace quillory
