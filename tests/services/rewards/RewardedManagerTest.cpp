/*
 * Checks which of three pickups RewardedManager shows once it has started, depending on the
 * tutorial, the stored switches and its own isOff and isDebug. The switches are stored before the
 * scene is built and the fields are set while it is built, so everything is in place when the
 * first frames let the manager decide.
 */
#include "core/prefs/PrefsManager.h"
#include "services/rewards/RewardedManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

struct Case {
  const char* name;
  bool tutorialCompleted, isOff, isDebug;
  int cashOn, currencyOn, toolOn;
  bool cashShown, currencyShown, toolShown;
};

// An uncompleted tutorial or isOff hides all three, whatever else is set. Otherwise isDebug shows
// all three, and without it each switch decides for its own pickup. OffHidesAll has isDebug and
// every switch on and still shows nothing.
const Case kCases[] = {
    {"BeforeTheTutorialNotEvenForDebug", false, false, true, 1, 1, 1, false, false, false},
    {"AsTheSwitchesSay", true, false, false, 1, 0, 0, true, false, false},
    {"TissuesAlone", true, false, false, 0, 1, 0, false, true, false},
    {"DebugShowsAll", true, false, true, 0, 0, 0, true, true, true},
    {"OffHidesAll", true, true, true, 1, 1, 1, false, false, false},
};

class RewardedManagerTest : public AppTest, public testing::WithParamInterface<Case> {};

TEST_P(RewardedManagerTest, ShowsThePickupsAtItsStart) {
  const Case& shown = GetParam();
  PreparePreferences([&](Preferences& store) {
    store.SetInt(PrefsManager::tutorialCompleted.key, shown.tutorialCompleted ? 1 : 0);
    store.SetInt(PrefsManager::is3DCashON.key, shown.cashOn);
    store.SetInt(PrefsManager::is3DCurrencyON.key, shown.currencyOn);
    store.SetInt(PrefsManager::is3DToolON.key, shown.toolOn);
  });
  RewardedManager* manager = nullptr;
  Build([&](SceneObject& root) {
    // The scene owns the manager; its address is kept so that the pickups can be looked at after
    // the frames.
    manager = &root.Add<RewardedManager>();
    manager->rewarded3DCash = root.AddChild("Cash");
    manager->rewarded3DCurrency = root.AddChild("Tissues");
    manager->rewarded3DTool = root.AddChild("Energy");
    manager->isOff = shown.isOff;
    manager->isDebug = shown.isDebug;
  });
  Frames();
  EXPECT_EQ(manager->rewarded3DCash->IsActiveSelf(), shown.cashShown);
  EXPECT_EQ(manager->rewarded3DCurrency->IsActiveSelf(), shown.currencyShown);
  EXPECT_EQ(manager->rewarded3DTool->IsActiveSelf(), shown.toolShown);
}

INSTANTIATE_TEST_SUITE_P(Pickups, RewardedManagerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace quillory
