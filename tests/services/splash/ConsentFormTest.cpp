/*
 * Plays a consent form with scripted answers against ConsentFormManager and checks what reaches
 * AttributionReporter and the splash. ScriptedForm is provider and form in one: showing it stores
 * the next answer in the preferences and dismisses it at once, after which the manager reads the
 * purposes and loads the form again. All callbacks run within the calls that pass them, so the
 * whole exchange is over when Start returns.
 */
#include <deque>

#include "engine/storage/Preferences.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "services/splash/ConsentFormManager.h"
#include "services/splash/SplashController.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// A form that the player answers with the next of `answers` at once, and that is required while answers remain.
class ScriptedForm final : public ConsentFormProvider, public ConsentForm {
 public:
  std::deque<std::string> answers;
  std::string showError;
  ConsentRequest request;
  int loads = 0;

  void RequestConsentInfoUpdate(const ConsentRequest& asked, std::function<void(const std::string&)> done) override {
    request = asked;
    done("");
  }
  bool IsConsentFormAvailable() const override { return true; }
  void LoadConsentForm(Loaded loaded) override {
    ++loads;
    // The aliasing constructor with an empty owner gives a shared_ptr that points here but counts
    // nothing, so dropping it deletes nothing. The provider therefore has to outlive every use of
    // the form.
    loaded(std::shared_ptr<ConsentForm>(std::shared_ptr<void>(), this), "");  // Owned by the providers.
  }
  ConsentFormStatus Status() const override {
    return answers.empty() ? ConsentFormStatus::Obtained : ConsentFormStatus::Required;
  }
  void Show(std::function<void(const std::string&)> dismissed) override {
    // A failed showing stores no purposes. The answers are cleared too, so Status no longer says
    // Required.
    if (!showError.empty()) {
      answers.clear();
      return dismissed(showError);
    }
    // Needs an answer to be left, since front() is undefined on an empty deque; Status turns to
    // Obtained when the last one is gone.
    Preferences::Current().SetString(ConsentFormManager::kPurposeConsents, answers.front());
    Preferences::Current().SetInt(ConsentFormManager::kGdprApplies, 1);
    // Removed before the callback, which can load and show the form again inside this very call.
    // Removed afterwards, the same answer would come up again and again.
    answers.pop_front();
    dismissed("");
  }
};

/// The form's manager beside a splash whose panels are bare objects.
class ConsentFormTest : public AppTest {
 public:
  // policyShown is the state stored before the app starts: 1 is a splash still waiting for
  // acceptance, 2 one already accepted.
  void Start(std::deque<std::string> answers, int policyShown = 1) {
    PreparePreferences([&](Preferences& store) { store.SetInt(SplashController::kPolicyShown, policyShown); });
    TheApp();
    auto scripted = std::make_unique<ScriptedForm>();
    form = scripted.get();
    form->answers = std::move(answers);
    // The form doesn't exist until now, so a test sets the error on the fixture before calling
    // Start, and it is copied over here.
    form->showError = showError;
    // Replaced before the scene is built, so that the manager finds the scripted provider when it
    // starts.
    Providers::Current().consentForm = std::move(scripted);
    Build([&](SceneObject& top) {
      top.AddChild("Attribution").Add<AttributionReporter>();
      auto& splash = top.Add<SplashController>();
      splash.PrivacyPolicyPanel = top.AddChild("Privacy");
      splash.LoadingPanel = top.AddChild("Loading");
      splash.LoadingPanel->SetActive(false);
      manager = top.Add<ConsentFormManager>();
      manager->splashController = splash;
      manager->testDeviceId = "6D2FC975D13AA22A787EC51B6BAE9176";
    });
    Frames();
  }

  std::string showError;
  ScriptedForm* form = nullptr;
  Ref<ConsentFormManager> manager;
};

// What the player answers, one string for each showing, and what must remain at the end: the
// manager's flag, and the number that both of the reporter's fields hold.
struct Answers {
  std::deque<std::string> purposes;
  char flag;
  int adsPersonalized;
};

class PurposesTest : public ConsentFormTest, public testing::WithParamInterface<Answers> {};

TEST_P(PurposesTest, ThePurposesDecideTheFlagThatIsPassedOnAndTheSplashIsAccepted) {
  const Answers answers = GetParam();
  Start(answers.purposes);
  EXPECT_EQ(manager->ispersonlizd, answers.flag);
  EXPECT_EQ(AttributionReporter::Instance->AdsPersonalized, answers.adsPersonalized);
  EXPECT_EQ(AttributionReporter::Instance->AdUserData, answers.adsPersonalized);
  EXPECT_EQ(Preferences::Current().GetInt(SplashController::kPolicyShown), 2);
  EXPECT_TRUE(Root().FindChild("Loading")->IsActive());
  EXPECT_EQ(form->loads, static_cast<int>(answers.purposes.size()) + 1);  // Loaded again after each answer.
}

// Each string has one character per purpose, starting with purpose 1, and '1' means granted. The
// first grants 1 to 4, 7, 9 and 10, which is enough for the flag '1'. 11011111111 lacks purpose 3
// and gives '0', while 10000000000 grants purpose 1 alone and leaves the flag as it was. An
// undecided '\0' shows as 0 in the reporter.
INSTANTIATE_TEST_SUITE_P(
    Flags, PurposesTest,
    testing::Values(Answers{{"11110010110"}, '1', 1},                 // Every purpose of personalised ads.
                    Answers{{"11110010110", "11011111111"}, '0', 0},  // Purpose 3 refused, after a '1'.
                    Answers{{"10000000000"}, '\0', 0},                // Too little to decide: still undecided.
                    Answers{{"11110010110", "10000000000"}, '1', 1},  // Too little: the last decision stands.
                    Answers{{"111100101"}, '\0', 0},                  // Purpose 10 is missing, so counts as refused.
                    Answers{{"11110010110111"}, '1', 1}));            // Beyond the eleventh, nothing counts.

TEST_F(ConsentFormTest, AnEmptyAnswerPassesNothingOnAndLeavesTheSplashWaiting) {
  // One answer that is an empty string, not an empty list: the form is shown and then loaded a
  // second time, but there is no purpose to decide on.
  Start({""});
  EXPECT_EQ(manager->ispersonlizd, '\0');
  EXPECT_EQ(Preferences::Current().GetInt(SplashController::kPolicyShown), 1);
  EXPECT_FALSE(Root().FindChild("Loading")->IsActive());
  EXPECT_EQ(form->loads, 2);
}

TEST_F(ConsentFormTest, AShowErrorOnlyLogsAndTheFormIsNotLoadedAgain) {
  showError = "no window";
  Start({"11111111111"});
  EXPECT_EQ(form->loads, 1);
  EXPECT_EQ(Preferences::Current().GetInt(SplashController::kPolicyShown), 1);
  EXPECT_FALSE(Root().FindChild("Loading")->IsActive());
}

TEST_F(ConsentFormTest, TheRequestAsksForTheRegionOnTheTestDeviceForAnAdult) {
  // Without answers the form isn't required, but the request is still made, and ScriptedForm keeps
  // it for the checks.
  Start({});
  EXPECT_EQ(form->request.debugGeography, ConsentRequest::Geography::Eea);
  EXPECT_THAT(form->request.testDeviceIds, testing::ElementsAre("6D2FC975D13AA22A787EC51B6BAE9176"));
  EXPECT_FALSE(form->request.tagForUnderAgeOfConsent);
}

TEST_F(ConsentFormTest, AnAnswerAfterTheAcceptanceOnlySwitchesThePanels) {
  // Starts from the accepted state, so the 2 checked below was there before; the panels show that
  // the answer still had its effect.
  Start({"11110010110"}, 2);
  EXPECT_EQ(Preferences::Current().GetInt(SplashController::kPolicyShown), 2);
  EXPECT_TRUE(Root().FindChild("Loading")->IsActive());
  EXPECT_FALSE(Root().FindChild("Privacy")->IsActive());
}

}  // namespace
}  // namespace quillory
