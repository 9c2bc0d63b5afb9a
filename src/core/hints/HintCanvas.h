#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class Hint;
class Tween;

/// Short texts that say what an object does, what happened or why something was refused. In each of the three slots
/// the last call wins. Hints move while the game is paused; with `autoHide` one stays for about two seconds.
class HintCanvas : public Component {
 public:
  Link<Hint> regularHint;
  Link<Hint> topHint;
  Link<Hint> warningHint;
  Color normalTextColor;
  Color redTextColor;

  void ShowRegularHint(const std::string& hintText, bool isRed, bool autoHide);
  void ShowTopHint(const std::string& hintText, bool isRed, bool autoHide);
  void ShowWarningHint(const std::string& hintText, bool isRed, bool autoHide);
  /// A refusal that is felt too. It stays in the regular slot until something hides it.
  void ShowRedHint(const std::string& hintTxt);
  void ShowHint(const std::string& hintText, Hint& hint, bool isRed, bool autoHide);

  void HideHint() { HideHint(*regularHint); }
  void HideTopHint() { HideHint(*topHint); }
  void HideHint(Hint& hint);
  void HideHintUnscaledTime() { HideHint(); }
  void HideHintUnscaledTime(Hint& hint) { HideHint(hint); }

  /// These two act on the regular slot after a moment, and in game time. The hint pops once for a piece of furniture:
  /// further calls only change its text.
  void ShowHintFurniturePick(const std::string& text, const Component& furniture);
  void HideHintFurniturePick();

 private:
  void OnStart() override;

  Tween PopUp(Hint& hint, bool autoHide);
  Tween Shrink(Hint& hint);

  Ref<const Component> previousFurniture;
};

}  // namespace quillory
