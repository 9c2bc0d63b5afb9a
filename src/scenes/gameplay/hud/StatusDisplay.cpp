/*
 * Builds the status readouts on a canvas and fills them with starting texts. Labels, icons and
 * panels are passed on through the shared canvases, but the energy label comes back in the
 * returned struct. Small helpers add a heading or a pill and put it at its place, and the clock,
 * the day strip and the gauge are put together from them.
 */
#include "scenes/gameplay/hud/StatusDisplay.h"

#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "prison/clock/DayUICanvas.h"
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

// The five phases start at rising hours, 5, 11, 14, 18 and 22, in the same order as their pictures
// enter the row.
DayUICanvas& BuildDayStrip(SceneObject& clock) {
  SceneObject& row = AddRow(clock, {}, 4);
  row.Get<UiRect>().At(Anchor::kTop, {0, -45}, {kFit, kFit});
  const auto addStatus = [&](const std::string& name, const Sprite& picture, float startTime) {
    return DayStatus{name, AddPicture(row, picture, 42), name, startTime};
  };

  auto& strip = clock.Add<DayUICanvas>();
  strip.activeColor = kWhite;
  strip.inActiveColor = {0.6f, 0.64f, 0.8f, 0.55f};
  strip.morningStatus = addStatus("Morning", Icons::Sunrise(), 5);
  strip.noonStatus = addStatus("Noon", Icons::Sun(), 11);
  strip.afterNoonStatus = addStatus("Afternoon", Icons::SunAndCloud(), 14);
  strip.nearNightStatus = addStatus("Evening", Icons::Sunset(), 18);
  strip.nightStatus = addStatus("Night - time to sleep", Icons::Moon(), 22);
  strip.dayStatusText = AddClockText(clock, "", 22, TextAlign::Center, {Anchor::kBottom, {0, 7}, {218, 30}});
  // Comes last, once the statuses, both colours and the text label are set. It starts the strip on
  // the morning, which agrees with the clock's 5:00 AM.
  strip.Show(strip.morningStatus);
  return strip;
}

void BuildClock(SceneObject& canvas, UICanvases& canvases) {
  SceneObject& clock = kClock.Put(AddSkin(canvas, "Clock", Skins::Pill(), {}).rect).object;
  // The word starts 16 from the left and is 48 wide, so the number's box begins right behind it at
  // 64. They are separate labels, so the number can change alone.
  AddClockText(clock, "Day", 24, TextAlign::Left, {Anchor::kTopLeft, {16, -11}, {48, 36}}).color = Theme::kGold;
  canvases.dayDisplayText = AddClockText(clock, "01", 24, TextAlign::Left, {Anchor::kTopLeft, {64, -11}, {42, 36}});
  canvases.dayDisplayText->color = Theme::kGold;
  canvases.timeDisplayText =
      AddClockText(clock, "5:00 AM", 30, TextAlign::Right, {Anchor::kTopRight, {-16, -9}, {128, 38}});
  canvases.dayUICanvas = BuildDayStrip(clock);
}

Caption AddPillAt(SceneObject& canvas, std::string name, const Sprite& picture, std::string_view text,
                  const Place& place) {
  const Caption pill = AddPill(canvas, picture, text);
  place.Put(pill.rect).object.name = std::move(name);
  pill.label.style.wraps = false;
  return pill;
}

void BuildDepthGauge(SceneObject& canvas, UICanvases& canvases) {
  const Caption gauge = AddPillAt(canvas, "Depth", Icons::Depth(), "0.00", kDepthGauge);
  // Leaves 42 free at the right for the unit, which is a label of its own, so the depth text need
  // not carry it.
  gauge.label.rect.Stretch({50, 0, 42, 0});
  gauge.label.style.align = TextAlign::Right;
  AddHeading(gauge.rect.object, "m", 26).rect.At(Anchor::kRight, {-16, -2}, {kFit, kFit});
  gauge.rect.object.SetActive(false);
  canvases.digDepthPanel = gauge.rect.object;
  canvases.heightLevelTMP = gauge.label;
}

}  // namespace

StatusDisplay BuildStatusDisplay(SceneObject& canvas, UICanvases& canvases) {
  StatusDisplay status;
  BuildClock(canvas, canvases);

  const Bar energy = AddBar(canvas, Icons::Energy(), Theme::Lit(Theme::kGreen, 0.2f));
  kEnergy.Put(energy.rect).object.name = "Energy";
  energy.label.SetText("50 / 50");
  canvases.energyFiller = energy.filling;
  status.energyText = energy.label;

  canvases.backpackStatsIndicator = AddPillAt(canvas, "Backpack", Icons::Backpack(), "0 / 5", kBackpack).label;
  canvases.backpackStatsIndicator->color = {0, 1, 0, 1};

  BuildDepthGauge(canvas, canvases);
  return status;
}

}  // namespace quillory
