#include "scenes/gameplay/hud/StatusDisplay.h"

#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

using namespace HudLayout;

Label& AddClockText(SceneObject& clock, std::string_view text, float size, TextAlign align, const Place& place) {
  Label& label = AddHeading(clock, text, size);
  label.style.align = align;
  label.style.wraps = false;
  place.Put(label.rect);
  return label;
}

void BuildClock(SceneObject& canvas, UICanvases& canvases, StatusDisplay& status) {
  SceneObject& clock = kClock.Put(AddSkin(canvas, "Clock", Skins::Pill(), {}).rect).object;
  AddClockText(clock, "Day", 24, TextAlign::Left, {Anchor::kTopLeft, {16, -11}, {48, 36}}).color = Theme::kGold;
  canvases.dayDisplayText = AddClockText(clock, "01", 24, TextAlign::Left, {Anchor::kTopLeft, {64, -11}, {42, 36}});
  canvases.dayDisplayText->color = Theme::kGold;
  canvases.timeDisplayText =
      AddClockText(clock, "5:00 AM", 30, TextAlign::Right, {Anchor::kTopRight, {-16, -9}, {128, 38}});

  SceneObject& strip = AddRow(clock, {}, 4);
  strip.Get<UiRect>().At(Anchor::kTop, {0, -45}, {kFit, kFit});
  const std::array pictures{Icons::Sunrise(), Icons::Sun(), Icons::SunAndCloud(), Icons::Sunset(), Icons::Moon()};
  for (size_t i = 0; i < pictures.size(); ++i) {
    status.dayStatusIcons[i] = AddPicture(strip, pictures[i], 42);
    if (i > 0) status.dayStatusIcons[i]->color = StatusDisplay::kDimmedIcon;
  }
  status.dayStatusText = AddClockText(clock, "Morning", 22, TextAlign::Center, {Anchor::kBottom, {0, 7}, {218, 30}});
}

Caption AddPillAt(SceneObject& canvas, std::string name, const Sprite& picture, std::string_view text, Place place) {
  const Caption pill = AddPill(canvas, picture, text);
  place.Put(pill.rect).object.name = std::move(name);
  pill.label.style.wraps = false;
  return pill;
}

void BuildDepthGauge(SceneObject& canvas, UICanvases& canvases) {
  const Caption gauge = AddPillAt(canvas, "Depth", Icons::Depth(), "0.00", kDepthGauge);
  gauge.label.rect.Stretch({50, 0, 42, 0});
  gauge.label.style.align = TextAlign::Right;
  AddHeading(gauge.rect.object, "m", 26).rect.At(Anchor::kRight, {-16, -2}, {kFit, kFit});
  gauge.rect.object.SetActive(false);
  canvases.digDepthPanel = gauge.rect.object;
  canvases.heightLevelTMP = gauge.label;
}

void BuildBossItem(SceneObject& canvas, UICanvases& canvases) {
  SceneObject& plate = kBossItem.Put(AddSkin(canvas, "Boss item", Skins::Pill(), {}).rect).object;
  plate.SetActive(false);
  canvases.bossItemObj = plate;
  canvases.bossItemImgInv = AddPicture(plate, Icons::GoldStar(), 64);
}

}  // namespace

StatusDisplay BuildStatusDisplay(SceneObject& canvas, UICanvases& canvases) {
  StatusDisplay status;
  BuildClock(canvas, canvases, status);

  const Bar energy = AddBar(canvas, Icons::Energy(), Theme::Lit(Theme::kGreen, 0.2f));
  kEnergy.Put(energy.rect).object.name = "Energy";
  energy.label.SetText("50 / 50");
  canvases.energyFiller = energy.filling;
  status.energyText = energy.label;

  canvases.backpackStatsIndicator = AddPillAt(canvas, "Backpack", Icons::Backpack(), "0 / 5", kBackpack).label;
  canvases.backpackStatsIndicator->color = {0, 1, 0, 1};

  BuildDepthGauge(canvas, canvases);
  BuildBossItem(canvas, canvases);
  return status;
}

}  // namespace quillory
