/*
 * Runs the in-world ads from five built-in posters, with no network. Initialize adds a HouseScreen
 * to each placement's object; the screen loads its poster as the settings' fill says, then looks
 * every quarter of a second whether the camera sees it. What a screen finds goes back to
 * HouseBillboardsService, which passes it on as events: some for each placement, the content's
 * loaded and visible events once for the whole set. A tap comes in through Interact, which shows
 * the hint of that placement's ad. Terminate takes the screens and posters away again.
 */
#include "scenes/providers/HouseBillboards.h"

#include "art/billboards/Billboards.h"
#include "art/ui/Icons.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/app/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "services/AppSettings.h"
#include "services/billboards/BillboardPlacement.h"

namespace quillory {
namespace {

using namespace Palette;

struct HouseAd {
  PosterLook look;
  std::string hint;  ///< Shown at a tap.
};

/// In the order of the placements: the first faces the player's cell, the fifth hangs over the merchant's stall.
const std::vector<HouseAd>& HouseAds() {
  // Built at the first call and kept from then on, so references into it, such as the look that
  // Load takes, stay valid.
  static const std::vector<HouseAd> ads{
      {{"SELL FINDS", "THE GUARD PAYS IN TISSUES", Icons::Cash(), Lerp(kGreen, kNavy, 0.45f), kGreen, kYellow},
       "Lay your finds on the sale table for the guard."},
      {{"ENERGY DRINKS", "VENDING MACHINE AT LUNCH", Icons::Energy(), kPurple, kPink, kYellow},
       "Energy drinks wait in the lunch hall's vending machine."},
      {{"WIN TISSUES", "BET AGAINST INMATES AT LUNCH", Icons::Tissue(), kRed, kOrange, kGold},
       "The inmates take bets in the lunch hall."},
      {{"DIG FASTER", "BETTER SHOVELS FROM INMATES", Icons::Shovel(), kNavy, kSky, kOrange},
       "Inmates trade better tools for tissues."},
      {{"BIGGER CELL", "THE MERCHANT BUILDS IT", Icons::Store(), kTeal, kMint, kOrange},
       "The merchant sells bigger cells."},
  };
  return ads;
}

const AppSettings& Settings() { return AppSettings::Current(); }

class HouseBillboardsService;

/// A poster's frame: it loads its poster and watches whether the camera sees it.
class HouseScreen : public Component {
 public:
  // Not owned, and used without a check once the poster loads, so the service must outlive the
  // screen.
  HouseBillboardsService* service = nullptr;
  Ref<BillboardPlacement> placement;
  // The placement's position in the list given to Initialize. It may pass the number of ads, since
  // both readers take the remainder: index 7 gives 7 % 5 = 2, the poster about bets.
  size_t adIndex = 0;

 private:
  void OnStart() override;
  void Load();
  void Watch();
  bool IsSeen() const;

  bool isLoaded = false;
  // Kept when the poster goes out of sight, so a screen reports its placement visible once,
  // however often the player comes back.
  bool wasShown = false;
  bool wasCounted = false;
  // Seconds of unbroken sight, counted in whole watch intervals.
  float seenFor = 0;
};

class HouseBillboardsService : public InWorldAdsProvider {
 public:
  void SetInitializeOnStart(bool initializes) override { initializesOnStart = initializes; }
  void SetConsent(std::string_view consentText) override { consent = consentText; }
  void SetCamera(Ref<Camera> newCamera) override { camera = std::move(newCamera); }
  void Listen(InWorldAdEvents newEvents) override { events = std::move(newEvents); }
  bool IsInitialized() const override { return isInitialized; }

  void Initialize(std::vector<Ref<BillboardPlacement>> all) override {
    isInitialized = true;
    // Set anew for each round, so that the events for the whole set can come again after a
    // Terminate.
    anyLoaded = anyShown = false;
    placements = std::move(all);
    for (size_t index = 0; index < placements.size(); ++index) {
      BillboardPlacement& placement = *placements[index];
      if (events.placementLoaded) events.placementLoaded(placement.AsReported());
      auto& screen = placement.object.Add<HouseScreen>();
      // Load reads the service and the index, so both must be in place before the screen's OnStart
      // runs.
      screen.service = this;
      screen.placement = placement;
      screen.adIndex = index;
    }
    if (events.adRequested) events.adRequested();
  }

  // Undoes Initialize. The poster is found by the name that Load gives it, so the two must agree,
  // and it is missing where the fill failed or is still to come.
  void Terminate() override {
    for (const Ref<BillboardPlacement>& placement : placements) {
      if (!placement) continue;
      if (HouseScreen* screen = placement->object.Find<HouseScreen>()) screen->DestroyComponent();
      if (SceneObject* poster = placement->object.FindChild("HousePoster")) poster->Destroy();
    }
    placements.clear();
    isInitialized = false;
  }

  void Interact(BillboardPlacement& placement) override {
    if (events.placementClicked) events.placementClicked(placement.AsReported());
    if (events.adContentClicked) events.adContentClicked();
    const HouseScreen* screen = placement.object.Find<HouseScreen>();
    // The click has been reported by now, so a tap counts even where there is no canvas to show
    // the hint.
    if (!screen || !ReferenceManager::Instance || !Registry().UICanvases) return;
    Registry().UICanvases->hintCanvas->ShowRegularHint(HouseAds()[screen->adIndex % HouseAds().size()].hint, false,
                                                       true);
  }

  void Loaded() {
    // The flag is set whether or not anyone listens; when five posters load, only the first gives
    // the event.
    if (!std::exchange(anyLoaded, true) && events.adContentLoaded) events.adContentLoaded();
  }

  void Shown(const BillboardPlacement& placement) {
    if (events.placementVisible) events.placementVisible(placement.AsReported());
    if (!std::exchange(anyShown, true) && events.adContentVisible) events.adContentVisible();
  }

  void Counted(const BillboardPlacement& placement) {
    if (!events.impression) return;
    events.impression({.placement = placement.AsReported(),
                       .netRevenue = Settings().Get<double>("billboards.netRevenue"),
                       .platform = Settings().Get<std::string>("billboards.platform"),
                       .currency = Settings().Get<std::string>("billboards.currency")});
  }

  Ref<Camera> camera;

 private:
  bool initializesOnStart = true;
  bool isInitialized = false;
  bool anyLoaded = false;
  bool anyShown = false;
  std::string consent = "1";
  InWorldAdEvents events;
  std::vector<Ref<BillboardPlacement>> placements;
};

constexpr float kWatchInterval = 0.25f;  ///< Seconds between looks; a showing is judged to this.
constexpr float kFarthestSeen = 30;      ///< Metres.

void HouseScreen::OnStart() {
  const std::string fill = Settings().Get<std::string>("billboards.fill");
  if (fill == "fills") Load();
  if (fill == "delays")
    CallAfter("Load", static_cast<float>(Settings().Get<double>("billboards.delaySeconds")), [this] { Load(); });
  // An unknown value loads no poster, just as "fails" does, but leaves an error that names the
  // settings file.
  if (fill != "fills" && fill != "delays" && fill != "fails") {
    Log::Error("{}: billboards.fill is \"{}\", not fills, fails or delays", Settings().FileOf("billboards.fill"), fill);
  }
  // Started in every mode, as a delayed poster may load later; until then each look returns at
  // once.
  CallEvery("Watch", kWatchInterval, kWatchInterval, [this] { Watch(); });
}

void HouseScreen::Load() {
  const PosterLook& look = HouseAds()[adIndex % HouseAds().size()].look;
  // Just before the grey panel that the frame shows meanwhile.
  object.AddChild("HousePoster", {0, 0, -0.07f}).Add<MeshRenderer>(HousePoster(look, kPosterSize).ToModel());
  isLoaded = true;
  service->Loaded();
}

// Judges the poster by its centre alone: near enough, faced from the front, inside the view, and
// not hidden. A poster half off the screen still counts while its centre is on it.
bool HouseScreen::IsSeen() const {
  const Camera* camera = service->camera ? service->camera.Get() : Camera::Live();
  if (!camera || !camera->object.IsActive() || !object.IsActive()) return false;
  const Vec3 center = transform.Position();
  const Vec3 eye = camera->transform.Position();
  const Vec3 facing = transform.Rotation() * -kForward;
  // A cosine of 0.25 lets the eye stand about 75 degrees off the poster's facing; further round,
  // or behind it, the poster is not seen.
  if (Distance(center, eye) > kFarthestSeen || Dot(Normalized(eye - center), facing) < 0.25f) return false;
  const Vec3 onScreen = camera->WorldToViewport(center);
  if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
  const Ray sight{eye, Normalized(center - eye)};
  const std::optional<Hit> hit = Physics::CastRay(sight, Distance(center, eye), LayerMask::All(), Triggers::Ignore);
  // The ray may end on the poster's own collider, so a hit on this object or below it does not
  // hide the poster.
  return !hit || hit->object->IsWithin(object);
}

void HouseScreen::Watch() {
  if (!isLoaded || wasCounted) return;
  if (!IsSeen()) {
    seenFor = 0;
    return;
  }
  if (!std::exchange(wasShown, true)) service->Shown(*placement);
  seenFor += kWatchInterval;
  // The first look that sees the poster adds its 0.25 too: with impressionSeconds at 1 the fourth
  // look in a row counts, and at 1.1 the fifth, when the sum is 1.25. One look that misses starts
  // the sum again.
  if (seenFor + 1e-3f >= static_cast<float>(Settings().Get<double>("billboards.impressionSeconds"))) {
    wasCounted = true;
    service->Counted(*placement);
  }
}

}  // namespace

std::unique_ptr<InWorldAdsProvider> MakeHouseBillboards() { return std::make_unique<HouseBillboardsService>(); }

}  // namespace quillory
