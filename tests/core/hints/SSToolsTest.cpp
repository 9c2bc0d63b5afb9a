/*
 * Shows toasts on a running game and looks them up in the current scene, checking edge, lifetime
 * and the limit of one at a time. Game time is stopped in the first case, so lifetimes must run on
 * real time.
 */
#include "core/hints/SSTools.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using SSToolsTest = GameTest;
using enum SSTools::Position;
using enum SSTools::Time;

std::vector<ToastMessage*> Toasts() { return Scene::Current().FindAll<ToastMessage>(); }

TEST_F(SSToolsTest, OneToastShowsAtATimeAtItsEdgeAndForItsRealTime) {
  Game();
  Time::SetScale(0);
  for (const auto& [position, time, height, seconds] :
       {std::tuple{top, threeSecond, 620, 3}, {bottom, twoSecond, 100, 2}, {top, oneSecond, 620, 1}}) {
    SSTools::ShowMessage("Shown", position, time);
    // A message sent while another is up is discarded, not queued: nothing appears once the first
    // ends.
    SSTools::ShowMessage("Dropped", bottom, oneSecond);
    Wait(seconds - 0.1);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->label->Text(), "Shown");
    EXPECT_NEAR(Toasts()[0]->panel->ScreenRect().Center().y / Canvas::PixelsPerUnit(), height, 1);
    Wait(0.2);
    EXPECT_TRUE(Toasts().empty());
  }
}

TEST_F(SSToolsTest, AToastThatGoesDownWithItsSceneDoesNotBlockTheNext) {
  Game();
  SSTools::ShowMessage("Old", top, threeSecond);
  const Ref<SceneLoad> load = Scene::Current().LoadAsync(setup.firstScene);
  // The 2 s limit is shorter than the toast's three seconds, so "Old" cannot have simply expired.
  ASSERT_TRUE(WaitUntil([&] { return !load; }, 2));
  SSTools::ShowMessage("New", top, threeSecond);
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0]->label->Text(), "New");
}

}  // namespace
}  // namespace quillory
