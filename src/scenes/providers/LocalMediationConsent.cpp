/*
 * Plays the mediation network's consent flow with a dialog of the game's own. ShowConsentFlow
 * picks by the "consent.flow" mode whether the dialog opens at once, opens after three seconds or
 * fails after one, and Open hands the caller's callback to the ConsentFlowDialog. The player's
 * button ends in Answer, which stores the choice, hides the dialog and calls back. The consent
 * flag that the provider sets and reads is a separate entry in the store, which the dialog does
 * not touch.
 */
#include "scenes/providers/LocalMediationConsent.h"

#include "art/ui/Icons.h"
#include "engine/platform/Links.h"
#include "engine/storage/Preferences.h"
#include "scenes/PanelWiring.h"
#include "scenes/providers/DialogHost.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

// The network's own store of its answers.
constexpr std::string_view kHasUserConsent = "MediationHasUserConsent";
constexpr std::string_view kFlowAnswer = "MediationConsentFlowAnswer";

/// The flow's dialog: the player agrees or declines, and either way the flow has completed.
class ConsentFlowDialog : public Component {
 public:
  // Waits here while the dialog is open; empty once the player has answered.
  std::function<void(const std::string& error, bool consented)> done;

  // Declining is an answer and not a failure: the error stays empty and `consented` is false.
  void Answer(bool agrees) {
    Preferences::Current().SetInt(kFlowAnswer, agrees ? 1 : 0);
    Preferences::Current().Flush();
    object.SetActive(false);
    // Emptied before the call, so the callback may start another flow without its new callback
    // being wiped afterwards.
    if (auto finished = std::exchange(done, nullptr)) finished("", agrees);
  }
};

ConsentFlowDialog& BuildFlowDialog(SceneObject& parent) {
  auto& dialog = parent.AddChild("ConsentFlowDialog").Add<ConsentFlowDialog>();
  const Panel panel = AddPanel(dialog.object, "Panel", "Your Privacy", 780, Role::Neutral);
  panel.canvas.order = DialogHost::kDialogOrder;

  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddPicture(story, Icons::Shield(), 150);
  AddText(story,
          "We and our ad partners would like to use data from your device, such as its advertising identifier, to "
          "show you ads that suit you and to measure how they do. You can read how in our privacy policy.",
          28);

  SceneObject& buttons = AddRow(panel.window, {kFill, kFit}, 18);
  Button& policy = AddButton(buttons, Icons::Document(), "Read Policy", Role::Neutral, {260, 84}).button;
  policy.object.name = "PrivacyPolicy";
  // Reading the policy gives no answer: the dialog stays open and the callback goes on waiting.
  policy.onClick.Subscribe(dialog, [] { OpenLink(AppSettings::Current().Get<std::string>("links.privacyPolicy")); });
  Button& decline = AddButton(buttons, Icons::Close(), "Decline", Role::Danger, {210, 84}).button;
  decline.object.name = "Decline";
  decline.onClick.Subscribe(dialog, [&dialog] { dialog.Answer(false); });
  Button& agree = AddButton(buttons, Icons::Tick(), "Agree", Role::Confirm, {210, 84}).button;
  agree.object.name = "Agree";
  agree.onClick.Subscribe(dialog, [&dialog] { dialog.Answer(true); });
  AnimateButtons(panel.canvas.object);
  dialog.object.SetActive(false);
  return dialog;
}

class LocalMediationConsent final : public MediationConsentProvider {
 public:
  // `host` must stay declared before `dialog`, whose initializer reads the member.
  explicit LocalMediationConsent(DialogHost& dialogHost) : host(dialogHost), dialog(BuildFlowDialog(host->object)) {}

  bool IsInConsentRegion() const override { return AppSettings::Current().Get<bool>("consent.inRegion"); }

  // Each path ends in `done` or in the open dialog. An error always comes with `consented` false,
  // so callers should look at the error before they take that for a refusal.
  void ShowConsentFlow(std::function<void(const std::string& error, bool consented)> done) override {
    if (!host) return done("the consent flow has nowhere to show", false);
    switch (ReadProviderMode("consent.flow")) {
      case ProviderMode::Fails:
        host->Later(1, [done] { done("the consent flow could not be loaded", false); });
        return;
      case ProviderMode::Delays:
        host->Later(3, [this, done] { Open(done); });
        return;
      case ProviderMode::Fills:
        Open(std::move(done));
        return;
    }
  }

  // The flow's answer does not arrive here by itself; whoever started the flow has to pass it on.
  void SetHasUserConsent(bool hasConsent) override {
    Preferences::Current().SetInt(kHasUserConsent, hasConsent ? 1 : 0);
  }
  bool HasUserConsent() const override { return Preferences::Current().GetInt(kHasUserConsent) == 1; }

 private:
  void Open(std::function<void(const std::string& error, bool consented)> done) {
    // Checked at the opening and not only at the request, because the dialog can go during the
    // three seconds of a delayed flow.
    if (!dialog) return done("the consent flow has nowhere to show", false);
    dialog->done = std::move(done);
    dialog->object.SetActive(true);
  }

  Ref<DialogHost> host;
  Ref<ConsentFlowDialog> dialog;
};

}  // namespace

std::unique_ptr<MediationConsentProvider> MakeLocalMediationConsent(DialogHost& host) {
  return std::make_unique<LocalMediationConsent>(host);
}

}  // namespace quillory
