/*
 * Draws a full-screen house ad over the paused game and counts the real time it is watched. Show
 * stores the callbacks, picks the ad's picture and texts, pauses the app and hands Tick to the
 * paused screen. Tick moves the picture, decides when the close button appears and pays the reward
 * once. Close resumes the app and then reports the end. BuildHouseAdScreen lays out the widgets
 * and must run before the rest, since the methods work through the references it sets.
 */
#include "scenes/providers/HouseAdScreen.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "art/ui/Controls.h"
#include "art/ui/HouseAdPictures.h"
#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "engine/app/App.h"
#include "engine/app/PausedScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace quillory {
namespace {

/// Above everything the game draws, toasts and fades included.
constexpr int kScreenOrder = 1000;

// The picture is a function, not a sprite, so listing the ads here paints nothing; it is called
// when its ad is shown.
struct Creative {
  Sprite (*picture)();
  const char* headline;
  const char* tagline;
  const char* callToAction;
  Color backdrop;
};

const std::array<Creative, 3>& Creatives() {
  static const std::array<Creative, 3> creatives{{
      {HouseAdPictures::GoldenShovel, "Dig deeper: the golden shovel", "Twice the earth at every swing",
       "In the shop now", Color::Hex(0x2b2f6b)},
      {HouseAdPictures::Getaway, "Out by dawn", "Tunnel under the wall before the guard's round", "Keep digging",
       Color::Hex(0x173d52)},
      {HouseAdPictures::TissueCrate, "Tissue rolls by the crate", "The prison's own money: trade it for better tools",
       "Sell your finds", Color::Hex(0x4a2458)},
  }};
  return creatives;
}

const Creative kWelcomeBack{HouseAdPictures::GoldenShovel, "Welcome back, digger",
                            "Your tunnel waited for you. The golden shovel makes it go faster.", "Back to the cell",
                            Color::Hex(0x1f4a3a)};
const Creative kRewarded{HouseAdPictures::TissueCrate, "A gift from the yard",
                         "Watch to the end and the reward is yours", "Almost there", Color::Hex(0x5a2a1e)};

}  // namespace

bool HouseAdScreen::IsShowing() const { return screen->IsActiveSelf(); }

// Only the last branch advances nextCreative, so the three interstitials take turns in order and
// wrap after the third, and rewarded and app-open ads do not disturb the turn.
void HouseAdScreen::ShowCreative(HouseAdKind kind) {
  const Creative& creative = kind == HouseAdKind::Rewarded  ? kRewarded
                             : kind == HouseAdKind::AppOpen ? kWelcomeBack
                                                            : Creatives()[nextCreative++ % Creatives().size()];
  backdrop->color = creative.backdrop;
  picture->sprite = creative.picture();
  headline->SetText(creative.headline);
  tagline->SetText(creative.tagline);
  callToAction->SetText(creative.callToAction);
}

// Callers check IsShowing first, as a second call would replace the callbacks of the ad on the
// screen.
void HouseAdScreen::Show(HouseAdKind kind, std::function<void()> rewarded, std::function<void()> closed) {
  showing = kind;
  onRewarded = std::move(rewarded);
  onClosed = std::move(closed);
  watchedSeconds = 0;
  hasPaid = false;
  ShowCreative(kind);
  rewardPill->SetActive(kind == HouseAdKind::Rewarded);
  screen->SetActive(true);
  App::Current().SetPaused(true);
  PausedScreen::Show(*this, [this](float realSeconds) { Tick(realSeconds); });
  // Sets the close button and the countdowns for zero seconds at once, so the first frame does not
  // show the state of the last ad.
  Tick(0);
}

void HouseAdScreen::Tick(float realSeconds) {
  // Frame times add up inexactly, so a total a hair short of a limit counts as reached. With
  // rewardSeconds at 5, a total of 4.9995 already pays. The rest is rounded up, so the text would
  // show 5 at the start and 1 after four seconds.
  constexpr float kTolerance = 1e-3f;  ///< Of a sum of frame times.
  watchedSeconds += realSeconds;
  rays->SetLocalRotation(Euler(Vec3(0, 0, -watchedSeconds * 12)));
  // The scale swings between 0.96 and 1.04, about once every two seconds.
  picture->transform.SetLocalScale(1 + 0.04f * std::sin(watchedSeconds * 3.2f));

  // A rewarded ad may be closed at any time, and then pays nothing.
  const bool isRewarded = showing == HouseAdKind::Rewarded;
  const bool canClose = isRewarded || watchedSeconds >= closableSeconds - kTolerance;
  closeButton->object.SetActive(canClose);
  closeCountdown->SetActive(!canClose);
  closeCountdownText->SetText(
      fmt::format("{}", static_cast<int>(std::ceil(closableSeconds - watchedSeconds - kTolerance))));
  if (!isRewarded) return;
  // hasPaid is set before the callback, and keeps later ticks from paying again.
  if (!hasPaid && watchedSeconds >= rewardSeconds - kTolerance) {
    hasPaid = true;
    if (onRewarded) onRewarded();
  }
  const int left = static_cast<int>(std::ceil(rewardSeconds - watchedSeconds - kTolerance));
  rewardText->SetText(hasPaid ? std::string("Reward earned!") : fmt::format("Reward in {}", left));
  // ShowCreative puts the creative's own text back for the next ad.
  if (hasPaid) callToAction->SetText("Close to collect");
}

void HouseAdScreen::Close() {
  if (!IsShowing()) return;
  PausedScreen::Hide();
  screen->SetActive(false);
  // The app resumes first, as after a phone's ad, so that the resume knows it came from an ad.
  App::Current().SetPaused(false);
  // onClosed is emptied before the call, so the callback may show another ad and store a new one
  // without losing it. The screen is already inactive by then, so IsShowing is false.
  if (const std::function<void()> closed = std::exchange(onClosed, nullptr)) closed();
}

// The component sits on the holder and only the child Screen is switched on and off, so the
// networks' tasks that run on the component are not tied to an ad being up.
HouseAdScreen& BuildHouseAdScreen(SceneObject& root) {
  SceneObject& holder = root.AddChild("House ads");
  holder.KeepAcrossScenes();
  auto& ads = holder.Add<HouseAdScreen>();
  SceneObject& screen = holder.AddChild("Screen").Add<Canvas>(kScreenOrder).object;
  // The ad hears the finger also when the game has frozen its own input, as during sleep.
  screen.Add<EventSystem>();
  ads.screen = screen;

  Image& backdrop = screen.AddChild("Backdrop").Add<Image>(Color::Hex(0x2b2f6b));
  backdrop.rect.CoverScreen();
  backdrop.catchesTouches = true;
  ads.backdrop = backdrop;
  Image& shade = AddSkin(screen, "Shade", Skins::Vignette(), {});
  shade.rect.CoverScreen();
  shade.color = Color::Hex(0x0b0d24, 0.75f);

  Image& rays = AddPicture(screen, Skins::Rays(), 900);
  rays.rect.At(Anchor::kCenter, {0, 110}, {900, 900});
  rays.color = Theme::kGold.WithAlpha(0.35f);
  ads.rays = rays.transform;
  Image& halo = AddPicture(screen, Skins::Halo(), 420);
  halo.rect.At(Anchor::kCenter, {0, 110}, {420, 420});
  halo.color = Theme::kGold.WithAlpha(0.55f);
  Image& picture = AddPicture(screen, {}, 290);  // Painted when first shown: large pictures take time.
  picture.rect.At(Anchor::kCenter, {0, 120}, {290, 290});
  ads.picture = picture;

  Label& headline = AddHeading(screen, "", 58);
  headline.rect.At(Anchor::kCenter, {0, -80}, {900, 74});
  headline.style.minSize = 36;
  ads.headline = headline;
  Label& tagline = AddHeading(screen, "", 30);
  tagline.rect.At(Anchor::kCenter, {0, -140}, {860, 44});
  tagline.color = Theme::kPaper;
  tagline.style.minSize = 22;
  ads.tagline = tagline;
  // It looks like the button of a real ad, but sends nowhere: the shop is in the game.
  Image& cta = AddSkin(screen, "Call to action", Skins::Card(), {360, 84});
  cta.rect.At(Anchor::kCenter, {0, -228}, {360, 84});
  cta.color = Theme::ColorOf(Role::Reward);
  AddPicture(cta.object, Icons::Store(), 60).rect.At(Anchor::kLeft, {16, 2}, {60, 60});
  Label& ctaText = AddHeading(cta.object, "", 34);
  ctaText.rect.Stretch({80, 6, 18, 6});
  ctaText.style.minSize = 24;
  ads.callToAction = ctaText;

  Caption badge = AddPill(screen, Icons::VideoAd(), "Ad", 120);
  badge.rect.At(Anchor::kTopLeft, {38, -26}, {120, 52});

  PictureButton close = AddRoundButton(screen, Icons::Close(), Role::Neutral, 84);
  close.button.object.name = "Close";
  close.button.rect.At(Anchor::kTopRight, {-22, -18}, {84, 84});
  close.button.onClick.Subscribe(ads, [&ads] { ads.Close(); });
  ads.closeButton = close.button;
  // The offsets differ from the close button's by 10, half of 84 minus 64, so both share a centre
  // and the button takes the countdown's place.
  Image& countdown = AddSkin(screen, "Close countdown", Skins::Knob(), {64, 64});
  countdown.rect.At(Anchor::kTopRight, {-32, -28}, {64, 64});
  countdown.color = Theme::kSlate;
  ads.closeCountdown = countdown.object;
  Label& countdownText = AddHeading(countdown.object, "2", 32);
  countdownText.rect.Stretch();
  ads.closeCountdownText = countdownText;

  Caption reward = AddPill(screen, Icons::AlarmClock(), "Reward in 5", 250);
  reward.rect.At(Anchor::kTop, {0, -26}, {250, 52});
  ads.rewardPill = reward.rect.object;
  ads.rewardText = reward.label;
  // Starts hidden, so IsShowing is false until the first Show.
  screen.SetActive(false);
  return ads;
}

}  // namespace quillory
