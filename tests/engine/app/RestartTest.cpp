/*
 * Restarts the app within one process and checks that state kept in AppWide statics, time and
 * random numbers begins as it did the first time. Manager leaves traces on waking: an instance, a
 * wake count, a subscription, an endless routine and an object kept across scenes.
 */
#include "engine/math/Random.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

struct Manager : Component {
  static inline AppWide<Ref<Manager>> Instance;
  // Starts at 10 rather than 0, so that a restart has to restore the initial value: one wake gives
  // 11.
  static inline AppWide<int> wakeUps{10};
  static inline AppWide<Event<>> OnSignal;

  int signals = 0;
  int draw = 0;

  void OnWake() override {
    Instance = *this;
    ++wakeUps;
    draw = Random().Range(0, 1000000);
    OnSignal.Subscribe(*this, &Manager::Count);
    StartRoutine(Forever());
    object.KeepAcrossScenes();
  }
  void Count() { ++signals; }
  Routine Forever() {
    while (true) co_await NextFrame();
  }
};

using AppRestart = AppTest;

TEST_F(AppRestart, EveryStartInOneProcessBeginsTheSame) {
  setup.scenes = {{"Game", [](SceneObject& root) { root.AddChild("Manager").Add<Manager>(); }}};
  TheApp();
  const int firstDraw = Manager::Instance->draw;
  for (int run = 0; run < 2; ++run) {
    const Ref<Manager> old = Manager::Instance;
    Wait(1);
    // A changed scale and the second played above must both be gone after the restart.
    Time::SetScale(0);
    Restart();

    Manager::OnSignal.Raise();
    EXPECT_FALSE(old);
    EXPECT_EQ(Manager::wakeUps.Get(), 11);
    EXPECT_EQ(Manager::Instance->signals, 1);
    EXPECT_EQ(Manager::Instance->draw, firstDraw);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::Scale(), 1);
  }
  setup.seed = 2;
  Restart();
  EXPECT_NE(Manager::Instance->draw, firstDraw);
}

}  // namespace
}  // namespace quillory
