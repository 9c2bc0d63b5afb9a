/*
 * Builds the permission dialog, hidden, and installs a LocalNotifications that opens it whenever
 * it needs the player's answer. The request's callback waits in PermissionDialog until a button
 * calls Answer, which closes the dialog and passes the choice on.
 */
#include "scenes/providers/NotificationDialog.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"
#include "scenes/services/ServicePanels.h"
#include "services/providers/Providers.h"
#include "services/providers/local/LocalNotifications.h"

namespace quillory {
namespace {

/// Hands the player's answer on and closes the dialog.
class PermissionDialog : public Component {
 public:
  std::function<void(bool)> answer;

  void Answer(bool allowed) {
    object.SetActive(false);
    // Taken out first, so that each request is answered once even if a button is pressed again.
    if (auto pending = std::exchange(answer, nullptr)) pending(allowed);
  }
};

}  // namespace

void InstallDialogNotifications(SceneObject& parent) {
  const Panel panel = AddPanel(parent, "NotificationPermission", "Notifications", 700, Role::Neutral);
  panel.canvas.order = kServicePanelOrder;
  auto& dialog = panel.canvas.object.Add<PermissionDialog>();

  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddPicture(story, Icons::AlarmClock(), 140);
  AddText(story, "Allow Quillory to send you notifications? We will tell you when a new day begins.", 30);
  SceneObject& buttons = AddRow(panel.window);
  Button& deny = AddButton(buttons, Icons::Close(), "Don't Allow", Role::Quiet, {290, 84}).button;
  deny.object.name = "DontAllow";
  deny.onClick.Subscribe(dialog, [&dialog] { dialog.Answer(false); });
  Button& allow = AddButton(buttons, Icons::Tick(), "Allow", Role::Confirm, {290, 84}).button;
  allow.object.name = "Allow";
  allow.onClick.Subscribe(dialog, [&dialog] { dialog.Answer(true); });
  AnimateButtons(panel.canvas.object);
  panel.canvas.object.SetActive(false);

  // A Ref and not a plain reference, since the provider may outlive the dialog.
  const Ref<PermissionDialog> shown = dialog;
  Providers::Current().notifications = std::make_unique<LocalNotifications>([shown](std::function<void(bool)> answer) {
    // With the dialog gone nobody can be asked, so the request counts as refused rather than
    // staying open.
    if (!shown) return answer(false);
    shown->answer = std::move(answer);
    shown->object.SetActive(true);
  });
}

}  // namespace quillory
