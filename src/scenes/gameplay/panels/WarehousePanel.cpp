/*
 * Builds the pop-up that tells the player the warehouse is open, with a card of the key beside a
 * short text. The component it returns already holds its canvases and closes through its own
 * button.
 */
#include "scenes/gameplay/panels/WarehousePanel.h"

#include "art/loot/TreasureBox.h"
#include "art/ui/Panel.h"
#include "art/ui/Portrait.h"
#include "scenes/PanelWiring.h"

namespace quillory {

WarehouseCanvasUI& BuildWarehousePanel(SceneObject& parent) {
  auto& warehouse = parent.AddChild("WarehousePanel").Add<WarehouseCanvasUI>();
  const Panel panel = AddPanel(warehouse.object, "Panel", "Warehouse Open!", 720);
  Button& close = AddCloseButton(panel);
  // Subscribed here because the component gets no link to this button.
  close.onClick.Subscribe(warehouse, &WarehouseCanvasUI::HideUI);

  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddCard(story, Portrait(WarehouseKey().ToModel(), 20, 60, -30), "Warehouse Key", Role::Reward, {190, 210});
  AddText(story,
          "The chest held the key to the warehouse, right across the corridor from your cell. Step out of your cell "
          "and it is open!",
          30);
  warehouse.uiCanvas = MakeUICanvas(panel);
  warehouse.popUpCanvas = {panel.canvas};
  return warehouse;
}

}  // namespace quillory
