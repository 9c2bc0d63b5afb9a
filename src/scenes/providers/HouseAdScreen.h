#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class Image;
class Label;

enum class HouseAdKind { Interstitial, AppOpen, Rewarded };

/// The full-screen house ads, which advertise the game's own goods. One shows at a time over the paused app, as a
/// phone's ad does in its own screen: an interstitial or an app-open ad can be closed after `closableSeconds`, and a
/// rewarded ad pays once it has been watched for `rewardSeconds`, and not when it is closed before.
class HouseAdScreen : public Component {
 public:
  float closableSeconds = 2;  ///< Real time.
  float rewardSeconds = 5;

  Link<SceneObject> screen;
  Link<Image> backdrop;
  Link<Transform> rays;
  Link<Image> picture;
  Link<Label> headline;
  Link<Label> tagline;
  Link<Label> callToAction;
  Link<Button> closeButton;
  Link<SceneObject> closeCountdown;
  Link<Label> closeCountdownText;
  Link<SceneObject> rewardPill;
  Link<Label> rewardText;

  /// `rewarded` comes once the ad has paid; `closed` after the app has resumed.
  void Show(HouseAdKind kind, std::function<void()> rewarded, std::function<void()> closed);
  bool IsShowing() const;
  /// The close button's: resumes the app, then reports the close.
  void Close();

 private:
  void Tick(float realSeconds);
  void ShowCreative(HouseAdKind kind);

  HouseAdKind showing = HouseAdKind::Interstitial;
  std::function<void()> onRewarded;
  std::function<void()> onClosed;
  float watchedSeconds = 0;
  bool hasPaid = false;
  int nextCreative = 0;
};

/// Builds the screen, hidden, on a kept object of its own.
HouseAdScreen& BuildHouseAdScreen(SceneObject& root);

}  // namespace quillory
