/*
 * Builds the advertising objects in code and wires them through their public fields. BuildAds puts
 * the manager and the break controller on one holder, then hangs the countdown and the two debug
 * panels below it. The controller has to exist before the panels, because the countdown's parts
 * are entered in it and the ads debugger points to it. Both debug panels are built whatever the
 * settings say; the settings only set the manager's two flags.
 */
#include "scenes/Ads.h"

#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/providers/HouseAdNetworks.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsDebugger.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerDebugger.h"
#include "services/ads/SecondAdNetworkController.h"

namespace quillory {
namespace {

/// Over the panels, for a break may come while one is open, and under the toasts.
constexpr int kCountdownOrder = HudLayout::kHintOrder + 10;
// Over the toasts, and so over the countdown too, which lies just above the hints.
constexpr int kDebugOrder = HudLayout::kToastOrder + 10;
constexpr Color kDebugPlate = Color::Hex(0x1d2040, 0.85f);

// The ad breaks as they play well: a three-second warning, and after a break without an ad a wait of half a minute
// before the next try, instead of a try every frame.
constexpr int kCountdownSeconds = 3;
constexpr int64_t kSecondsAfterFailedBreak = 30;

void BuildCountdown(SceneObject& parent, AdBreaksController& breaks) {
  SceneObject& canvas = parent.AddChild("Ad countdown").Add<Canvas>(kCountdownOrder).object;
  Image& plate = AddSkin(canvas, "Plate", Skins::Card(), {300, 96});
  plate.rect.At(Anchor::kCenter, {0, 150}, {300, 96});
  plate.color = Theme::Lit(Theme::ColorOf(Role::Ad), 0.2f);
  Image& picture = AddPicture(plate.object, Icons::VideoAd(), 72);
  picture.rect.At(Anchor::kLeft, {18, 2}, {72, 72});
  Label& text = AddHeading(plate.object, "Ad in 3", 44);
  // The picture ends 18 + 72 = 90 units from the left edge, so the text starts at 96, 6 clear of
  // it.
  text.rect.Stretch({96, 8, 18, 8});
  breaks.showingAdPanel = canvas;
  breaks.countdownText = text;
  breaks.adTimerInstStr = "Ad in";
  // Both start at 3, in step with the "Ad in 3" that the label is built with. A change of the
  // constant has to be made in that text as well.
  breaks.InstShowSeconds = breaks.counterTime = kCountdownSeconds;
  breaks.onFailThreshold = kSecondsAfterFailedBreak;
  // Hidden from the start; the controller holds this same canvas as `showingAdPanel`.
  canvas.SetActive(false);
}

Label& AddDebugLine(SceneObject& column) {
  Label& line = AddHeading(column, "", 22);
  // Fits the banner panel: its plate is 390 wide and keeps 14 free on either side, which leaves
  // 362. A narrower plate has to size its lines again.
  line.rect.Sized({360, 30});
  line.style.align = TextAlign::Left;
  return line;
}

BannerDebugger& BuildBannerDebugger(SceneObject& parent) {
  SceneObject& canvas = parent.AddChild("Banner debug").Add<Canvas>(kDebugOrder).object;
  // This canvas lies above nearly everything and has nothing to press, so touches are left to what
  // is under it.
  canvas.Get<Canvas>().hearsTouches = false;
  Image& plate = AddSkin(canvas, "Plate", Skins::Well(), {390, kFit});
  plate.rect.At(Anchor::kLeft, {280, 40}, {390, kFit});
  plate.color = kDebugPlate;
  plate.object.Add<Column>(2.f, Margins(14, 10));
  auto& debugger = canvas.Add<BannerDebugger>();
  debugger.panel = canvas;
  debugger.tabletText = AddDebugLine(plate.object);
  debugger.resolutionText = AddDebugLine(plate.object);
  debugger.dpiText = AddDebugLine(plate.object);
  debugger.widthText = AddDebugLine(plate.object);
  debugger.heightText = AddDebugLine(plate.object);
  debugger.positionText = AddDebugLine(plate.object);
  return debugger;
}

AdsDebugger& BuildAdsDebugger(SceneObject& parent, AdBreaksController& breaks) {
  SceneObject& canvas = parent.AddChild("Ads debug").Add<Canvas>(kDebugOrder).object;
  auto& debugger = canvas.Add<AdsDebugger>();
  debugger.panel = canvas;
  debugger.adBreaks = breaks;
  PictureButton toggle = AddSquareButton(canvas, Icons::VideoAd(), Role::Ad, 72);
  toggle.button.rect.At(Anchor::kLeft, {280, -100}, {72, 72});
  // `debugger` is a reference to the component, so the capture refers to the component itself and
  // stays good after this function returns.
  toggle.button.onClick.Subscribe(debugger, [&debugger] { debugger.ToggleDebug(); });
  Image& plate = AddSkin(canvas, "Plate", Skins::Well(), {220, kFit});
  plate.rect.At(Anchor::kLeft, {364, -100}, {220, kFit});
  plate.color = kDebugPlate;
  plate.object.Add<Column>(2.f, Margins(14, 10));
  // The plate alone, without the button: that one is a child of the canvas, so it stays there to
  // be pressed while the plate is hidden.
  debugger.innerPanel = plate.object;
  debugger.timerText = AddDebugLine(plate.object);
  debugger.thresholdText = AddDebugLine(plate.object);
  // Narrower than AddDebugLine makes them: this plate is 220 wide, and 14 on either side leaves
  // 192.
  debugger.timerText->rect.Sized({190, 30});
  debugger.thresholdText->rect.Sized({190, 30});
  return debugger;
}

}  // namespace

void BuildAds(SceneObject& root) {
  if (AdsManager::Instance) return;
  // Comes before the ad manager, which is built over these ads when no others are in.
  InstallHouseAds(root);

  SceneObject& holder = root.AddChild("Ads");
  auto& ads = holder.Add<AdsManager>();
  const AppSettings& settings = AppSettings::Current();
  ads.bannerDebug = settings.Get<bool>("debug.bannerPanel");
  ads.adsDebug = settings.Get<bool>("debug.adBreaksPanel");
  auto& breaks = holder.Add<AdBreaksController>();
  breaks.SetEnabled(false);  // Until the remote values, the tutorial's end or a reward start it.
  ads.adBreaksController = breaks;
  BuildCountdown(holder, breaks);
  ads.bannerDebugger = BuildBannerDebugger(holder);
  ads.adsDebugger = BuildAdsDebugger(holder, breaks);
  // The link back can be made only now, since the debugger needed `breaks` for its own
  // construction.
  breaks.adsDebugger = *ads.adsDebugger;

  root.AddChild("Second ad network").Add<SecondAdNetworkController>();
}

}  // namespace quillory
