/*
 * Stands in for a consent SDK with a dialog of switches and answers kept in the preference store.
 * The calls build on each other: RequestConsentInfoUpdate settles whether the player is in the
 * region, LoadConsentForm then hands out a LocalForm if so, and its Show opens the one
 * PurposesDialog that all the forms share. The dialog's Answer writes the choices and reports the
 * dismissal, after which Status finds them in the store. Replies of the provider itself come
 * through the host's Later, after a short wait, as a network's would.
 */
#include "scenes/providers/LocalConsentForm.h"

#include <algorithm>
#include <array>

#include "art/ui/Icons.h"
#include "core/widgets/ToggleSwitch.h"
#include "engine/storage/Preferences.h"
#include "scenes/PanelWiring.h"
#include "scenes/providers/DialogHost.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

// Where the platform keeps the consent standard's answers.
constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";

// The order matters: the place in this list is the place of the purpose's digit in the stored
// answer.
constexpr std::array<std::string_view, 11> kPurposes{"Store and read data on your device",
                                                     "Use limited data to choose ads",
                                                     "Build a profile for personal ads",
                                                     "Show ads from your profile",
                                                     "Build a profile for personal content",
                                                     "Show content from your profile",
                                                     "Measure how ads perform",
                                                     "Measure how content performs",
                                                     "Understand audiences with statistics",
                                                     "Develop and improve the game",
                                                     "Use limited data to choose content"};

/// The form's dialog: one switch a purpose, and three ways to answer.
class PurposesDialog : public Component {
 public:
  // Filled by AddPurposeRow, one for each purpose; Answer reads them unchecked when the choice is
  // "chosen".
  std::array<Ref<ToggleSwitch>, kPurposes.size()> switches;
  std::function<void(const std::string& error)> dismissed;
  bool isInRegion = false;

  // Writes one digit a purpose, 1 for allowed. "all" ignores the switches, "chosen" follows them,
  // and any other choice refuses everything. With only the first and seventh switches on, "chosen"
  // stores 10000010000.
  void Answer(std::string_view choice) {
    std::string consents;
    for (size_t i = 0; i < switches.size(); ++i) {
      consents += choice == "all" || (choice == "chosen" && switches[i]->CurrentValue) ? '1' : '0';
    }
    Preferences& store = Preferences::Current();
    store.SetString(kPurposeConsents, consents);
    store.SetInt(kGdprApplies, isInRegion ? 1 : 0);
    // Stored before the dismissal is reported, so a caller that asks for Status in its callback
    // already gets the new answer.
    store.Flush();
    object.SetActive(false);
    // The callback is taken out before it runs, so a second press reports nothing, and the
    // callback may show the form again with a new one.
    if (auto finished = std::exchange(dismissed, nullptr)) finished("");
  }
};

void AddPurposeRow(PurposesDialog& dialog, SceneObject& list, size_t index) {
  const Caption row = AddListRow(list, Icons::Shield(), kPurposes[index]);
  row.rect.object.name = "Purpose" + std::to_string(index + 1);
  row.label.style.size = 26;
  SceneObject& track = AddSwitch(row.rect.object).object;
  auto& toggle = track.Add<ToggleSwitch>();
  toggle.animationDuration = 0.2f;
  dialog.switches[index] = toggle;
}

PurposesDialog& BuildPurposesDialog(SceneObject& parent) {
  auto& dialog = parent.AddChild("ConsentFormDialog").Add<PurposesDialog>();
  const Panel panel = AddPanel(dialog.object, "Panel", "Your Choices", 900, Role::Neutral);
  // One above the mediation network's consent flow, which uses kDialogOrder itself.
  panel.canvas.order = DialogHost::kDialogOrder + 1;
  AddText(panel.window, "Our partners would like to use your data for these purposes. Choose what you allow.", 28);

  ScrollView& scroll = AddScrollView(panel.window, {kFill, 292});
  scroll.object.name = "Purposes";
  for (size_t i = 0; i < kPurposes.size(); ++i) AddPurposeRow(dialog, scroll.content, i);

  SceneObject& buttons = AddRow(panel.window, {kFill, kFit}, 18);
  const auto addAnswer = [&](std::string name, const Sprite& picture, std::string_view text, Role role,
                             std::string_view choice) {
    Button& button = AddButton(buttons, picture, text, role, {250, 84}).button;
    button.object.name = std::move(name);
    // The choice is kept as a view, not a copy of the text, so callers must pass text that lasts,
    // such as the literals below.
    button.onClick.Subscribe(dialog, [&dialog, choice] { dialog.Answer(choice); });
  };
  addAnswer("RejectAll", Icons::Close(), "Reject All", Role::Danger, "none");
  addAnswer("SaveChoices", Icons::Document(), "Save", Role::Neutral, "chosen");
  addAnswer("AcceptAll", Icons::Tick(), "Accept All", Role::Confirm, "all");
  AnimateButtons(panel.canvas.object);
  dialog.object.SetActive(false);
  return dialog;
}

class LocalForm final : public ConsentForm {
 public:
  explicit LocalForm(Ref<PurposesDialog> purposes) : dialog(std::move(purposes)) {}

  void Show(std::function<void(const std::string& error)> dismissed) override {
    // The dialog lives below the host and may be gone before the form is shown; the caller still
    // gets its answer, as an error.
    if (!dialog) return dismissed("the form has nowhere to show");
    dialog->dismissed = std::move(dismissed);
    dialog->object.SetActive(true);
  }

 private:
  Ref<PurposesDialog> dialog;
};

class LocalConsentForm final : public ConsentFormProvider {
 public:
  // The dialog is built from the host member, not the parameter, so `host` must stay declared
  // before `dialog`.
  explicit LocalConsentForm(DialogHost& dialogHost) : host(dialogHost), dialog(BuildPurposesDialog(host->object)) {}

  void RequestConsentInfoUpdate(const ConsentRequest& request,
                                std::function<void(const std::string& error)> done) override {
    const ProviderMode mode = ReadProviderMode("consent.form");
    // A failure leaves isUpdated as it was, so after a first request that fails Status is still
    // Unknown.
    if (mode == ProviderMode::Fails) return host->Later(1, [done] { done("the consent information is out of reach"); });
    const AppSettings& settings = AppSettings::Current();
    const bool isTestDevice = std::ranges::find(request.testDeviceIds, settings.Get<std::string>("consent.deviceId")) !=
                              request.testDeviceIds.end();
    // A listed test device follows the request unless its geography is Disabled: Eea puts it in
    // the region and any other value puts it outside, whatever the settings say. Every other
    // device follows consent.formInRegion.
    const bool isInRegion = isTestDevice && request.debugGeography != ConsentRequest::Geography::Disabled
                                ? request.debugGeography == ConsentRequest::Geography::Eea
                                : settings.Get<bool>("consent.formInRegion");
    // The reply holds `this`, so the provider must still exist when the wait is over.
    host->Later(mode == ProviderMode::Delays ? 3.0f : 0.3f, [this, isInRegion, done] {
      isUpdated = true;
      if (dialog) dialog->isInRegion = isInRegion;
      Preferences::Current().SetInt(kGdprApplies, isInRegion ? 1 : 0);
      done("");
    });
  }

  bool IsConsentFormAvailable() const override { return isUpdated && dialog && dialog->isInRegion; }

  void LoadConsentForm(Loaded loaded) override {
    // Without a successful update first there is no form, even for a player in the region.
    if (!IsConsentFormAvailable()) return host->Later(0.2f, [loaded] { loaded(nullptr, "no form for this player"); });
    auto form = std::make_shared<LocalForm>(dialog);
    host->Later(0.2f, [loaded, form] { loaded(form, ""); });
  }

  ConsentFormStatus Status() const override {
    if (!isUpdated) return ConsentFormStatus::Unknown;
    if (!dialog || !dialog->isInRegion) return ConsentFormStatus::NotRequired;
    // The presence of the key is what counts, not its digits: a player who rejected everything has
    // answered too, and is not asked again.
    return Preferences::Current().HasKey(kPurposeConsents) ? ConsentFormStatus::Obtained : ConsentFormStatus::Required;
  }

 private:
  Ref<DialogHost> host;
  Ref<PurposesDialog> dialog;
  bool isUpdated = false;
};

}  // namespace

std::unique_ptr<ConsentFormProvider> MakeLocalConsentForm(DialogHost& host) {
  return std::make_unique<LocalConsentForm>(host);
}

}  // namespace quillory
