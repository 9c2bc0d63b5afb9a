#pragma once

#include "core/prefs/Pref.h"
#include "engine/scene/Component.h"

namespace quillory {

class RateUsCaller;

/// Offers the rate-us panel once per install, on the morning of the second day.
class RateUsManager : public Component {
 public:
  /// Present once the panel was answered or closed.
  static inline const Pref<int> rateUsShown{"RateUsShown", 0, Flush::AtOnce};

  Link<RateUsCaller> rateUsCaller;

  void ShowRateUs();
};

}  // namespace quillory
