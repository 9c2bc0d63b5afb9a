/*
 * Taps toggle switches, alone and in groups, and checks their events and the place of their
 * handles. Each switch writes its sign and letter into one shared string, so a test can compare
 * both which events came and in what order.
 */
#include "core/widgets/ToggleSwitch.h"
#include "core/widgets/ToggleSwitchGroupManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"

namespace quillory {
namespace {

class ToggleSwitchTest : public UiTest {
 public:
  /// Its events are noted as "+a" and "-a", the next switch's as "+b" and "-b".
  ToggleSwitch& AddSwitch(SceneObject& parent) {
    // The count places each switch 100 further along, so that taps do not hit a neighbour, and
    // also gives its letter.
    SceneObject& track = Box(parent, {100, 100 * ++count}, {120, 70});
    track.Add<Slider>().interactable = false;
    auto& toggle = track.Add<ToggleSwitch>();
    const char name = static_cast<char>('a' + count - 1);
    toggle.onToggleOn.Subscribe(toggle, [this, name] { events += {'+', name}; });
    toggle.onToggleOff.Subscribe(toggle, [this, name] { events += {'-', name}; });
    return toggle;
  }
  std::vector<ToggleSwitch*> AddGroup(int size, bool allCanBeToggledOff) {
    SceneObject& group = top.AddChild("Group");
    for (int i = 0; i < size; ++i) AddSwitch(group);
    // The group is hidden while the manager is added, so that its setting is in place before it is
    // enabled.
    group.SetActive(false);
    group.Add<ToggleSwitchGroupManager>().allCanBeToggledOff = allCanBeToggledOff;
    group.SetActive(true);
    Frames();
    return group.FindAllInChildren<ToggleSwitch>();
  }
  /// The events since the last click.
  std::string Click(ToggleSwitch& toggle) {
    // Events from before the tap are returned too, so a test must take those of the set-up first.
    Tap(RectOf(toggle.object).Center());
    return std::exchange(events, {});
  }
  static float HandleOf(const ToggleSwitch& toggle) { return toggle.object.Get<Slider>().Value(); }

  int count = 0;
  std::string events;
};

TEST_F(ToggleSwitchTest, AClickFlipsItAndItsHandleSlidesWhileTheGameIsPaused) {
  ToggleSwitch& toggle = AddSwitch(top);
  Time::SetScale(0);
  EXPECT_EQ(Click(toggle), "+a");
  Wait(0.25);
  EXPECT_NEAR(HandleOf(toggle), 0.5f, 0.12f);
  Wait(0.3);
  EXPECT_EQ(HandleOf(toggle), 1);

  toggle.useToggleOff = false;
  EXPECT_EQ(Click(toggle), "");
  toggle.useToggleOff = true;
  EXPECT_EQ(Click(toggle), "-a");
}

TEST_F(ToggleSwitchTest, HiddenItStillComesToShowItsStateWithoutEvents) {
  ToggleSwitch& toggle = AddSwitch(top);
  toggle.ChangeHandleState(true);
  Wait(0.1);
  // Hiding cuts the slide short and puts the handle at its end. A change made while hidden moves
  // it at once.
  toggle.object.SetActive(false);
  EXPECT_EQ(HandleOf(toggle), 1);
  toggle.ChangeHandleState(false);
  EXPECT_EQ(HandleOf(toggle), 0);
  EXPECT_EQ(events, "");
}

TEST_F(ToggleSwitchTest, AGroupKeepsExactlyOneOn) {
  const auto group = AddGroup(3, false);
  // The first switch comes on by itself, with its event. The one that is on ignores clicks, and
  // another one turns it off before coming on.
  EXPECT_EQ(std::exchange(events, {}), "+a");
  EXPECT_EQ(Click(*group[0]), "");
  EXPECT_EQ(Click(*group[2]), "-a+c");
}

TEST_F(ToggleSwitchTest, AGroupThatMayBeAllOffBeginsSoAndALoneSwitchInOneIgnoresClicks) {
  const auto group = AddGroup(2, true);
  // No event comes before "+b", so the group began with all off.
  EXPECT_EQ(Click(*group[1]), "+b");
  EXPECT_EQ(Click(*group[1]), "-b");
  EXPECT_EQ(Click(*AddGroup(1, true)[0]), "");
}

}  // namespace
}  // namespace quillory
