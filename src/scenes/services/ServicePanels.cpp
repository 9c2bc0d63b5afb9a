/*
 * Builds the hidden panel that tells the player the network is missing, and ties its button to the
 * watchdog.
 */
#include "scenes/services/ServicePanels.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"
#include "services/watchdog/CheckInternet.h"

namespace quillory {

SceneObject& BuildNoInternetPanel(CheckInternet& watchdog) {
  const Panel panel = AddPanel(watchdog.object, "NoInternetPanel", "No Internet", 640, Role::Danger);
  panel.canvas.order = kServicePanelOrder;
  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddPicture(story, Icons::Globe(), 150);
  AddText(story, "The game needs a network. Turn on mobile data or Wi-Fi, then retry.", 30);
  Button& retry = AddButton(AddRow(panel.window), Icons::RotateRight(), "Retry").button;
  retry.object.name = "Retry";
  // Retry only tells the watchdog. Nothing here shows or closes the panel; that is for the holder
  // of the returned object.
  retry.onClick.Subscribe(watchdog, &CheckInternet::Retry);
  AnimateButtons(panel.canvas.object);
  panel.canvas.object.SetActive(false);
  return panel.canvas.object;
}

}  // namespace quillory
