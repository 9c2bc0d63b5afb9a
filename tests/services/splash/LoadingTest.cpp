/*
 * Steps the loading panel from its first showing to the scene change and compares the bar with the
 * time passed. One component begins the load with its activation held back, and the other counts
 * up and releases it. The clock of each test starts at ShowPanel(), after the preferences are in
 * place.
 */
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "scenes/splash/SplashPanels.h"
#include "services/splash/LoadingFake.h"
#include "services/splash/Vek_Loading.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// The loading panel alone, in a first scene whose load brings a second.
class LoadingTest : public AppTest {
 public:
  LoadingTest() {
    setup.scenes = {{"First", [](SceneObject& root) { BuildLoadingPanel(root); }},
                    {"Second", [](SceneObject& root) { root.AddChild("Arrived"); }}};
  }

  Vek_Loading& Loading() { return *Root().FindInChildren<Vek_Loading>(); }
  LoadingFake& Bar() { return *Root().FindInChildren<LoadingFake>(); }
  std::string BarText() { return Bar().m_loadingText->Text(); }
  std::string SceneName() { return Scene::Current().Name(); }
  void ShowPanel() { Root().FindChild("LoadingPanel")->SetActive(true); }
};

struct Launch {
  bool isFirst;
  double loadAfter;  ///< Seconds after the panel shows.
};

class LaunchTest : public LoadingTest, public testing::WithParamInterface<Launch> {};

TEST_P(LaunchTest, TheLoadStartsAfterTheDelayAndTheBarReleasesItASecondLater) {
  const Launch launch = GetParam();
  if (!launch.isFirst) PreparePreferences([](Preferences& store) { store.SetInt(Vek_Loading::kFirstAppOpen, 1); });
  TheApp();
  ShowPanel();
  EXPECT_EQ(BarText(), "0%");
  // Either kind of launch leaves the mark, so the next start counts as a later one.
  EXPECT_EQ(Preferences::Current().GetInt(Vek_Loading::kFirstAppOpen), 1);

  // A first launch is looked at after 7.4 s and again at 7.6 s, a later one at 3.4 s and 3.6 s.
  Wait(launch.loadAfter - 0.1);
  EXPECT_FALSE(Loading().asyncOperation);
  Wait(0.2);
  ASSERT_TRUE(Loading().asyncOperation);
  EXPECT_FALSE(Loading().asyncOperation->allowActivation);
  EXPECT_EQ(SceneName(), "First");

  Wait(0.6);  // Most of the last second of the bar.
  EXPECT_EQ(SceneName(), "First");
  // The bar has run 8.2 of 8.5 s, or 4.2 of 4.5 s, which is about 96% or 93%. stoi stops at the
  // percent sign.
  EXPECT_GE(std::stoi(BarText()), 85);
  EXPECT_TRUE(WaitUntil([&] { return SceneName() == "Second"; }, 0.5));
}

INSTANTIATE_TEST_SUITE_P(Launches, LaunchTest, testing::Values(Launch{true, 7.5}, Launch{false, 3.5}));

TEST_F(LoadingTest, TheBarCountsUpInWholePercentsAndEndsFull) {
  TheApp();
  ShowPanel();  // 8.5 s for the first launch.
  Wait(8.5 / 4);
  EXPECT_THAT(std::stoi(BarText()), testing::AllOf(testing::Ge(24), testing::Le(27)));
  Wait(8.5 / 4);
  EXPECT_THAT(std::stoi(BarText()), testing::AllOf(testing::Ge(49), testing::Le(52)));
  // Keeps the first scene, and the bar in it, alive to be read once full: 4.25 s have passed, and
  // 4.5 more go beyond 8.5.
  Bar().allowLoadingSceneActivation = false;
  Wait(4.5);
  EXPECT_EQ(BarText(), "100%");
  EXPECT_EQ(Bar().ImageFill->fillAmount, 1);
}

TEST_F(LoadingTest, WithoutReleaseTheGameplaySceneNeverActivates) {
  TheApp();
  Bar().allowLoadingSceneActivation = false;
  ShowPanel();
  Wait(40);
  EXPECT_EQ(SceneName(), "First");
  ASSERT_TRUE(Loading().asyncOperation);
  EXPECT_LE(Loading().asyncOperation->Progress(), 0.9f);
}

}  // namespace
}  // namespace quillory
