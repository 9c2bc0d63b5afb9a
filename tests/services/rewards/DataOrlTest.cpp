/*
 * Checks what a watched rewarded ad pays out and reports, driven through the static members of
 * Data_Orl. A test sets RewardAdType and the flags for the place of the offer, calls
 * RewardedAdWatched as the ad's callback would, and then runs frames, because the grant is made in
 * a frame and not in the call. The flags decide the source that is named in the reports. The table
 * of cases lists the complete reports to the design, attribution and metrics services for each
 * grant.
 */
#include "core/prefs/PrefsManager.h"
#include "scenes/Services.h"
#include "services/rewards/Data_Orl.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The grants without the gameplay scene: the money and the reports, which need nothing of it.
class DataOrlTest : public AppTest {
 protected:
  DataOrlTest() {
    setup.scenes = {{"Rewards", [](SceneObject& root) {
                       BuildServices(root);
                       root.AddChild("Rewards").Add<Data_Orl>();
                     }}};
    TheApp();
    Frames();
    // Day and hour go into the attribution events, which is why the earn_asset lines of the cases
    // read day=3 hour=2.
    PrefsManager::currentDay = 3;
    PrefsManager::timeOfDay = 16;  // Evening.
    // The tests compare complete lists, so the lines that the start itself reported have to go.
    ForgetReports();
  }

  // Leaves the source flags as they are, so a grant made this way takes its source from what was
  // set or cleared before it.
  void Grant(RewardedAdType reward) {
    Data_Orl::RewardAdType = reward;
    Data_Orl::RewardedAdWatched();
    Frames();
  }
};

// A reward, the flags set before it, and the reports it has to give. The lists are compared whole
// and in order; an empty attribution list means that no event may be sent there.
struct Case {
  // Used as the end of the test's name, so googletest needs it to be unique and made of letters,
  // digits and underscores.
  const char* name;
  RewardedAdType reward;
  bool cash3D, currency3D, topBar;
  std::vector<std::string> designReports;
  std::vector<std::string> attribution;
  std::string metrics;
};

// The top bar flag comes before the flag of the pile: TissuesFromTheTopBar sets both and reports
// TopBarButton, while TissuesFromThePile sets only the second and reports Environment. Cash looks
// at cash3D alone, with Shop as the source when it isn't set. Energy has all flags set, but names
// no source and earns no asset.
const Case kCases[] = {
    {"TissuesFromTheTopBar",
     RewardedAdType::Currency,
     false,
     true,
     true,
     {"ad action=reward_received type=rewarded_video network=Medius_Prime placement=Rewarded_Currency_Amount_50",
      "event name=Rewarded_Currency", "event name=Rewarded_Currency_TopBarButton"},
     {"earn_asset day=3 hour=2 amount=50 type=Rewarded asset=Currency source=TopBarButton"},
     R"(event name=GameData json={"Rewarded":{"Currency":"50"}})"},
    {"TissuesFromThePile",
     RewardedAdType::Currency,
     true,
     true,
     false,
     {"ad action=reward_received type=rewarded_video network=Medius_Prime placement=Rewarded_Currency_Amount_50",
      "event name=Rewarded_Currency", "event name=Rewarded_Currency_Environment"},
     {"earn_asset day=3 hour=2 amount=50 type=Rewarded asset=Currency source=Environment"},
     R"(event name=GameData json={"Rewarded":{"Currency":"50"}})"},
    {"CashFromTheStack",
     RewardedAdType::Cash,
     true,
     true,
     false,
     {"ad action=reward_received type=rewarded_video network=Medius_Prime placement=Rewarded_Cash_Amount_10",
      "event name=Rewarded_Cash", "event name=Rewarded_Cash_Environment"},
     {"earn_asset day=3 hour=2 amount=10 type=Rewarded asset=Cash source=Environment"},
     R"(event name=GameData json={"Rewarded":{"Cash":"10"}})"},
    {"CashFromTheBank",
     RewardedAdType::Cash,
     false,
     false,
     false,
     {"ad action=reward_received type=rewarded_video network=Medius_Prime placement=Rewarded_Cash_Amount_10",
      "event name=Rewarded_Cash", "event name=Rewarded_Cash_Shop"},
     {"earn_asset day=3 hour=2 amount=10 type=Rewarded asset=Cash source=Shop"},
     R"(event name=GameData json={"Rewarded":{"Cash":"10"}})"},
    {"Energy",
     RewardedAdType::RefillEnergy,
     true,
     true,
     true,
     {"ad action=reward_received type=rewarded_video network=Medius_Prime placement=Rewarded_Refill_Energy",
      "event name=Rewarded_RefillEnergy"},
     {},
     R"(event name=GameData json={"Rewarded":"RefillEnergy"})"},
};

class GrantTest : public DataOrlTest, public testing::WithParamInterface<Case> {};

TEST_P(GrantTest, PaysOnceInTheNextFrameAndReportsInOrder) {
  const Case& grant = GetParam();
  PrefsManager::currency = 7;
  PrefsManager::playerCash = 1.5f;
  Data_Orl::cash3D = grant.cash3D;
  Data_Orl::currency3D = grant.currency3D;
  Data_Orl::currencyTopBarBtn = grant.topBar;
  Data_Orl::RewardAdType = grant.reward;
  Data_Orl::RewardedAdWatched();
  // Both calls come before the frame and count as one: 7 + 50 gives 57 tissues and not 107, and
  // 1.5 + 10 gives 11.5 cash and not 21.5.
  Data_Orl::RewardedAdWatched();  // A second callback before the frame.
  EXPECT_EQ(PrefsManager::currency, 7);
  // More frames than the grant needs, so that a second payment in a later one would show.
  Frames(3);

  EXPECT_EQ(PrefsManager::currency, grant.reward == RewardedAdType::Currency ? 57 : 7);
  // 1.5 and 11.5 are exact as floats, so they can be compared without a tolerance.
  EXPECT_EQ(PrefsManager::playerCash, grant.reward == RewardedAdType::Cash ? 11.5f : 1.5f);
  EXPECT_THAT(ReportsTo("design"), ElementsAreArray(grant.designReports));
  EXPECT_THAT(AttributionEvents(), ElementsAreArray(grant.attribution));
  EXPECT_THAT(ReportsTo("metrics"), ElementsAre(grant.metrics));
  // Each money grant clears the flags that named its source, and only those.
  EXPECT_EQ(Data_Orl::cash3D.Get(), grant.cash3D && grant.reward != RewardedAdType::Cash);
  // In TissuesFromThePile, for example, currency3D is cleared but cash3D stays true, while Energy
  // leaves all three flags as they were.
  EXPECT_EQ(Data_Orl::currency3D.Get(), grant.currency3D && grant.reward != RewardedAdType::Currency);
  EXPECT_EQ(Data_Orl::currencyTopBarBtn.Get(), grant.topBar && grant.reward != RewardedAdType::Currency);
}

INSTANTIATE_TEST_SUITE_P(Rewards, GrantTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(DataOrlTest, TissuesAfterTheEnergyPickupComeFromTheShop) {
  Grant(RewardedAdType::RefillEnergy);
  // The energy grant before it leaves nothing behind in the source: with no flag set, the tissues
  // fall back to Shop, and the event's name is put together with that.
  Grant(RewardedAdType::Currency);
  EXPECT_EQ(std::string(Data_Orl::currencySource), "Shop");
  EXPECT_EQ(std::string(Data_Orl::eventStr), "Rewarded_Currency_Shop");
}

TEST_F(DataOrlTest, KeepingProgressOutsideTheGameplaySceneDoesNothingAtAll) {
  // Goes through the same callback and frames as the other grants, yet gives neither a design line
  // nor a metrics line, where an energy refill gives both.
  Grant(RewardedAdType::KeepProgress);
  EXPECT_THAT(ReportsTo("design"), IsEmpty());
  EXPECT_THAT(ReportsTo("metrics"), IsEmpty());
}

TEST_F(DataOrlTest, ReportsNameTheRewardOrNullOutsideTheFour) {
  // The two casts make values that no enumerator has, one on each side of the range, to reach the
  // fallback. Its result is the text NULL, not an empty string.
  const std::pair<RewardedAdType, const char*> names[] = {
      {RewardedAdType::Currency, "Currency"},         {RewardedAdType::RefillEnergy, "RefillEnergy"},
      {RewardedAdType::KeepProgress, "KeepProgress"}, {RewardedAdType::Cash, "Cash"},
      {static_cast<RewardedAdType>(4), "NULL"},       {static_cast<RewardedAdType>(-1), "NULL"}};
  for (const auto& [reward, name] : names) {
    // GetRewardedAdTypeEvent takes no argument and reads this static member, so it has to be set
    // before each call.
    Data_Orl::RewardAdType = reward;
    EXPECT_EQ(Data_Orl::GetRewardedAdTypeEvent(), name);
  }
}

}  // namespace
}  // namespace quillory
