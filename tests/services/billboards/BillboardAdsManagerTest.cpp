/*
 * Checks when in-world billboards hang, what the advertising service is told and how its events
 * are reported. The fixture puts scripted services into Providers, and Start() then builds a
 * manager with three billboard groups and lets it run. Tests set preferences and the consent
 * region before Start(), then raise events through the callbacks the manager registered. What
 * comes back is read from the scripted services, the groups' active state and the collected
 * reports.
 */
#include "core/prefs/PrefsManager.h"
#include "engine/render/Camera.h"
#include "prison/merchant/MerchantManager.h"
#include "services/billboards/BillboardAdsManager.h"
#include "services/billboards/BillboardPlacement.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// An advertising service that only remembers what it is told, and raises what the test asks.
struct ScriptedAds : InWorldAdsProvider {
  void SetInitializeOnStart(bool initializes) override { initializesOnStart = initializes; }
  void SetConsent(std::string_view text) override { consent = text; }
  void SetCamera(Ref<Camera>) override {}
  // Keeps the manager's callbacks, so that a test can raise an impression or a click as the
  // service would.
  void Listen(InWorldAdEvents newEvents) override { events = std::move(newEvents); }
  void Initialize(std::vector<Ref<BillboardPlacement>> all) override { placements = std::move(all); }
  // Being initialized is read from the placements: true after Initialize() with at least one
  // billboard, false after Terminate(). An empty list would look like no initialization at all.
  bool IsInitialized() const override { return !placements.empty(); }
  void Terminate() override { placements.clear(); }
  void Interact(BillboardPlacement&) override {}

  bool initializesOnStart = true;
  std::string consent = "unset";
  InWorldAdEvents events;
  std::vector<Ref<BillboardPlacement>> placements;
};

// A consent service whose region the test chooses. Its flow finishes inside the call, and it
// reports no consent of its own, so the consent under test comes from the preference.
struct ScriptedConsent : MediationConsentProvider {
  bool IsInConsentRegion() const override { return inRegion; }
  void ShowConsentFlow(std::function<void(const std::string&, bool)> done) override { done("", true); }
  void SetHasUserConsent(bool) override {}
  bool HasUserConsent() const override { return false; }
  bool inRegion = false;
};

class BillboardAdsManagerTest : public AppTest {
 protected:
  BillboardAdsManagerTest() {
    TheApp();
    // Both services are replaced before any Start(), so that each manager built later meets the
    // scripted ones.
    Providers::Current().inWorldAds = std::make_unique<ScriptedAds>();
    Providers::Current().mediationConsent = std::make_unique<ScriptedConsent>();
  }

  // The casts here and in Consent() are unchecked. They hold because the constructor put exactly
  // these types in place; a test that installs another provider must not use them.
  ScriptedAds& Ads() { return static_cast<ScriptedAds&>(*Providers::Current().inWorldAds); }
  ScriptedConsent& Consent() { return static_cast<ScriptedConsent&>(*Providers::Current().mediationConsent); }

  /// A manager over a billboard for each of the expansions 2, 3 and 4, with "isHoardyActive" and "tutorialCompleted".
  void Start(int isHoardyActive, int tutorialCompleted = 1) {
    // Both preferences are written before the manager exists, so that it finds them when it first
    // runs.
    PrefsManager::isHoardyActive = isHoardyActive;
    PrefsManager::tutorialCompleted = tutorialCompleted;
    Build([&](SceneObject& root) {
      SceneObject& all = root.AddChild("Placements");
      manager = root.AddChild("Manager").Add<BillboardAdsManager>();
      manager->allBillboardPlacements = all;
      manager->playerCamera = root.Add<Camera>();
      // Pointers to the three separate fields let one loop fill them. The index is the expansion
      // less 2, so expansion 2 goes to the first slot and 4 to the third.
      ExpansionBillboards* slots[] = {&manager->expansionBillboards_2, &manager->expansionBillboards_3,
                                      &manager->expansionBillboards_4};
      for (int expansion = 2; expansion <= 4; ++expansion) {
        SceneObject& group = all.AddChild(fmt::format("Expansion{}", expansion));
        auto& placement = group.AddChild("Board").Add<BillboardPlacement>();
        placement.placementId = fmt::format("board_{}", expansion);
        placement.format = "Poster";
        *slots[expansion - 2] = {expansion, group};
        // Groups are appended in the order 2, 3, 4, which is the order GroupsShown() answers in. A
        // further Start() adds three more, so a test that starts again and reads them has to clear
        // the list first.
        groups.push_back(group);
      }
    });
    Frames();
  }

  std::vector<bool> GroupsShown() const {
    std::vector<bool> shown;
    for (const Ref<SceneObject>& group : groups) shown.push_back(group->IsActive());
    return shown;
  }

  Ref<BillboardAdsManager> manager;
  std::vector<Ref<SceneObject>> groups;
};

TEST_F(BillboardAdsManagerTest, TheGroupsOfTheExpansionsOwnedHangAndABoughtOneJoinsThem) {
  // With expansion 3 current, the groups 2 and 3 hang and 4 stays hidden. All three placements are
  // still handed to the service, so a later purchase only has to show its group.
  PrefsManager::currentExpansionNum = 3;
  Start(1);
  EXPECT_THAT(GroupsShown(), ElementsAre(true, true, false));
  EXPECT_EQ(Ads().placements.size(), 3);
  EXPECT_FALSE(Ads().initializesOnStart);

  // The event carries no number, so the preference must hold the new expansion before it is
  // raised.
  PrefsManager::currentExpansionNum = 4;
  MerchantManager::onExpansionBought.Raise();
  EXPECT_THAT(GroupsShown(), ElementsAre(true, true, true));
}

TEST_F(BillboardAdsManagerTest, SwitchedOffOrBeforeTheTutorialNothingHangsOrStarts) {
  // Two rounds: the switch off with the tutorial done, then the switch on with the tutorial still
  // open. Either one alone is enough to keep everything down.
  for (const auto& [active, tutorial] : {std::pair{0, 1}, {1, 0}}) {
    Start(active, tutorial);
    EXPECT_FALSE(manager->allBillboardPlacements->IsActive()) << active << tutorial;
    EXPECT_FALSE(Ads().IsInitialized());
    // Clears away this round's manager and billboards, so that the next round's checks see its own
    // objects.
    manager->object.Destroy();
    manager->allBillboardPlacements->Destroy();
    groups.clear();
  }
}

TEST_F(BillboardAdsManagerTest, ATestingBuildWritesItsStateIntoTheSwitch) {
  PrefsManager::tutorialCompleted = 1;
  Build([&](SceneObject& root) {
    auto& testing = root.Add<BillboardAdsManager>();
    testing.allBillboardPlacements = root.AddChild("Placements");
    testing.playerCamera = root.Add<Camera>();
    testing.isTestingBuild = true;
    // The preference is not set beforehand in this test, so the 1 found at the end comes from this
    // field.
    testing.testingState = 1;
  });
  Frames();
  EXPECT_EQ(PrefsManager::isHoardyActive, 1);
}

TEST_F(BillboardAdsManagerTest, TheConsentTextIsZeroOnlyInTheRegionWithoutConsent) {
  // Of the three cases only the first, inside the region without consent, gives "0". Outside the
  // region the missing consent does not count and the text is "1".
  for (const auto& [inRegion, consented, text] : {std::tuple{true, 0, "0"}, {true, 1, "1"}, {false, 0, "1"}}) {
    Consent().inRegion = inRegion;
    PrefsManager::hasUserConsent = consented;
    Start(1);
    EXPECT_EQ(Ads().consent, text) << inRegion << consented;
  }
}

TEST_F(BillboardAdsManagerTest, AnImpressionIsReportedToEveryServiceAndAddsItsRevenue) {
  Build([](SceneObject& root) { root.Add<AttributionReporter>(); });
  // An earlier total of 0.5 shows that the impression is added and does not overwrite: 0.5 + 0.25
  // = 0.75. These values are exact in binary, so they can be compared without a tolerance, while
  // the manager's own revenue counts just the 0.25.
  PrefsManager::adRevenue = 0.5f;
  Start(1);
  // Drops what starting up has reported, because the ElementsAre checks below demand the complete
  // list for each service.
  ForgetReports();
  Ads().events.placementVisible({"board_2", "Poster"});
  // A click arrives without a placement, which is why its report names all_placements and
  // all_formats.
  Ads().events.adContentClicked();
  Ads().events.impression(
      {.placement = {"board_2", "Poster"}, .netRevenue = 0.25, .platform = "house", .currency = "EUR"});

  EXPECT_EQ(manager->revenue, 0.25);
  EXPECT_EQ(PrefsManager::adRevenue, 0.75f);
  EXPECT_THAT(ReportsTo("analytics"), ElementsAre("event name=ad_impression ad_platform=house ad_source=Hoardy "
                                                  "ad_unit_name=board_2 ad_format=Poster value=0.25 currency=EUR"));
  EXPECT_THAT(
      ReportsTo("attribution"),
      ElementsAre("revenue source=Hoardy_SDK revenue=0.25 currency=EUR network=Hoardy_SDK unit=Poster_board_2"));
  EXPECT_THAT(ReportsTo("metrics"),
              ElementsAre("revenue revenue=0.25 currency=EUR type=other network=Hoardy unit=board_2 placement=",
                          R"(event name=Placements json={"Poster":{"board_2":"Hoardy"}})"));
  // Compares the beginning and the end of a line and leaves the fields between them open. The
  // order of the lines still matters: shown, clicked, impression, then the revenue total.
  const auto event = [](const char* begins, const char* ends) { return AllOf(StartsWith(begins), EndsWith(ends)); };
  EXPECT_THAT(
      ReportsTo("custom"),
      ElementsAre(event("event name=HoardyAds AdPlacement=board_2 AdType=Poster PlayerLevel=1", "Status=Shown"),
                  event("event name=HoardyAds AdPlacement=all_placements AdType=all_formats", "Status=Clicked"),
                  event("event name=AdImpression AdPlacement=board_2 AdType=Poster", "Revenue=0.25 Network=Hoardy"),
                  "event name=Revenue AdRevenue=0.75 TotalRevenue=0.75"));
}

}  // namespace
}  // namespace quillory
