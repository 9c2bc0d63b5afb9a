/*
 * Builds the player's stats board and connects it to its StatsUICanvas. A row splits the window
 * into two columns, and each line added to them returns its figure label, which goes straight into
 * a field of the component. The figures read "0" until something writes to those labels.
 */
#include "scenes/gameplay/panels/StatsPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

/// A line of the board: its picture, what it counts, and the figure at its right end.
Link<Label> AddFigure(SceneObject& column, const Sprite& picture, std::string_view name) {
  const Caption row = AddListRow(column, picture, name);
  Label& figure = AddHeading(row.rect.object, "0", 36);
  // A fixed width with right alignment keeps the figures ending at one edge, whatever their number
  // of digits.
  figure.rect.Sized({110, kFill});
  figure.style.align = TextAlign::Right;
  return figure;
}

}  // namespace

StatsUICanvas& BuildStatsPanel(SceneObject& parent) {
  auto& stats = parent.AddChild("StatsPanel").Add<StatsUICanvas>();
  const Panel panel = AddPanel(stats.object, "Panel", "My Stats", 900, Role::Neutral);
  // The button is only stored in the component here; no click handler is attached.
  stats.closeBtn = AddCloseButton(panel);
  SceneObject& columns = AddRow(panel.window);
  SceneObject& body = AddColumn(columns, {kFill, kFit}, 10);
  stats.diggingPower = AddFigure(body, Icons::Shovel(), "Digging Power");
  stats.maxEnergy = AddFigure(body, Icons::Energy(), "Max Energy");
  stats.currentEnergy = AddFigure(body, Icons::LunchTray(), "Energy Now");
  SceneObject& skills = AddColumn(columns, {kFill, kFit}, 10);
  stats.agility = AddFigure(skills, Icons::Rope(), "Agility");
  stats.backpackCapacity = AddFigure(skills, Icons::Backpack(), "Backpack Size");
  stats.prisonRespect = AddFigure(skills, Icons::GoldStar(), "Respect");
  stats.uiCanvas = MakeUICanvas(panel);
  return stats;
}

}  // namespace quillory
