#include "scenes/providers/HouseBanner.h"

#include <array>

#include "art/ui/HouseAdPictures.h"
#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "art/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

/// Over the HUD and under the panels, which then cover it as they cover the HUD.
constexpr int kBannerOrder = HudLayout::kHudOrder + 5;
/// Top right, left of the settings button, where the money was: the top bar moves it just below.
constexpr HudLayout::Place kStrip{Anchor::kTopRight, {-100, -6}, {350, 52}};

struct Creative {
  Sprite (*picture)();
  const char* text;
};

constexpr std::array<Creative, 3> kCreatives{{
    {HouseAdPictures::GoldenShovel, "Dig deeper:\nthe golden shovel"},
    {HouseAdPictures::TissueCrate, "Tissues by the crate,\nfor your finds"},
    {HouseAdPictures::Getaway, "Out by dawn:\na rope for the wall"},
}};

}  // namespace

void HouseBanner::OnStart() {
  if (!strip->IsActiveSelf()) return;
  Advertise();
}

void HouseBanner::Show() {
  if (strip->IsActiveSelf()) return;
  strip->SetActive(true);
  Advertise();
  CallEvery("Refresh", refreshSeconds, refreshSeconds, [this] { Advertise(); });
}

void HouseBanner::Hide() {
  strip->SetActive(false);
  CancelCall("Refresh");
}

void HouseBanner::Advertise() {
  const Creative& creative = kCreatives[nextCreative++ % kCreatives.size()];
  picture->sprite = creative.picture();
  text->SetText(creative.text);
  if (shown) shown();
}

HouseBanner& BuildHouseBanner(SceneObject& root) {
  SceneObject& holder = root.AddChild("House banner");
  holder.KeepAcrossScenes();
  auto& banner = holder.Add<HouseBanner>();
  SceneObject& canvas = holder.AddChild("Canvas").Add<Canvas>(kBannerOrder).object;

  Image& strip = AddSkin(canvas, "Strip", Skins::Card(), kStrip.size);
  kStrip.Put(strip.rect);
  strip.color = Theme::Lit(Theme::kPurple, 0.15f);
  strip.catchesTouches = true;  // A tap on a banner does not reach the world beneath.
  banner.strip = strip.object;
  strip.object.SetActive(false);

  Image& picture = AddPicture(strip.object, {}, 58);
  picture.rect.At(Anchor::kLeft, {4, 2}, {58, 58});
  banner.picture = picture;
  Label& text = AddHeading(strip.object, "", 24);
  text.rect.Stretch({64, 3, 50, 3});
  text.style.minSize = 16;
  banner.text = text;
  Image& tag = AddSkin(strip.object, "Ad tag", Skins::Pill(), {44, 26});
  tag.rect.At(Anchor::kRight, {-8, 0}, {44, 26});
  tag.color = Theme::kGold;
  Label& tagText = AddHeading(tag.object, "AD", 18);
  tagText.rect.Stretch();
  return banner;
}

}  // namespace quillory
