/*
 * Records what happens to components, and in which order, as they are built, shown, hidden, moved,
 * destroyed or carried into another scene. Probes write entries such as "a:wake" into a journal,
 * and a handler set in a probe's `on` runs at the event of that name, so that a test can interfere
 * at that very moment. Tests that need scenes of their own fill `setup` before the first call that
 * starts the app. Destruction waits for the end of a frame, so many checks come only after one has
 * run.
 */
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "support/Probe.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Lifecycle : public AppTest {
 protected:
  // Probes still write to the journal when they are destroyed, and the journal goes before the
  // base class does. The app therefore has to end here.
  ~Lifecycle() override { Stop(); }

  Probe& AddProbe(SceneObject& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(journal); }
  // Empties the journal too, so the next check sees only what happened since.
  Journal Taken() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(Lifecycle, AllWakeUpsComeBeforeAnyStartBothInSceneOrder) {
  Build([&](SceneObject& top) {
    Probe& a = AddProbe(top, "a");
    // Added before "b", yet expected after it: scene order visits an object's children before its
    // next sibling, whatever the order of creation.
    AddProbe(top, "c");
    AddProbe(a.object, "b");
  });
  Frames();
  EXPECT_THAT(journal, ElementsAre("a:wake", "a:enable", "b:wake", "b:enable", "c:wake", "c:enable", "a:start",
                                   "b:start", "c:start"));
}

TEST_F(Lifecycle, AHiddenObjectWakesWhenFirstShownAndADisabledComponentStartsWhenFirstEnabled) {
  Ref<Probe> probe;
  SceneObject& top = Build([&](SceneObject& object) {
    object.SetActive(false);
    probe = AddProbe(object, "a");
    probe->SetEnabled(false);
  });
  Frames();
  EXPECT_THAT(Taken(), IsEmpty());

  top.SetActive(true);
  Frames();
  // Waking depends on the object being shown and not on the component being enabled; enabling and
  // starting wait for both.
  EXPECT_THAT(Taken(), ElementsAre("a:wake"));

  probe->SetEnabled(true);
  Frames();
  // Hiding and showing again repeats the disable and enable, but a component starts once.
  top.SetActive(false);
  top.SetActive(true);
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("a:enable", "a:start", "a:disable", "a:enable"));
}

TEST_F(Lifecycle, AnObjectThatHidesItselfWhileWakingIsNotEnabledAndItsChildrenSleepOn) {
  Build([&](SceneObject& top) {
    Probe& panel = AddProbe(top, "panel");
    // Runs in the middle of waking, before the panel is enabled and before its child's turn.
    // Neither may follow, so the wake is the only entry.
    panel.on["wake"] = [&panel] { panel.object.SetActive(false); };
    AddProbe(panel.object, "label");
  });
  Frames();
  EXPECT_THAT(journal, ElementsAre("panel:wake"));
}

TEST_F(Lifecycle, AFrameRunsStepsThenFramesThenCallsThenLateCallsThenDestruction) {
  Probe& probe = AddProbe(Root(), "a");
  probe.notesFrames = true;
  // Destroyed in the middle of the frame, the probe still gets its late call, because destruction
  // is the frame's last stage.
  probe.on["frame"] = [&] { probe.object.Destroy(); };
  probe.CallAfter("Note", 0, [&] { journal.push_back("call"); });
  Taken();
  // Long enough for two steps but not for a third.
  TheApp().Frame(0.045);
  EXPECT_THAT(journal,
              ElementsAre("a:start", "a:step", "a:step", "a:frame", "call", "a:late", "a:disable", "a:destroy"));
}

TEST_F(Lifecycle, ObjectsDestroyedTogetherCanStillReachEachOtherAndDestroyMore) {
  const Ref<Probe> parent = AddProbe(Root(), "parent");
  const Ref<Probe> child = AddProbe(parent->object, "child");
  const Ref<Probe> other = AddProbe(Root(), "other");
  const Ref<Transform> place = child->transform;
  // Runs while destruction is under way. The parent is already doomed and must not be destroyed
  // twice; the other object is new to it and must go within the same frame.
  child->on["destroy"] = [&] {
    parent->object.Destroy();
    other->object.Destroy();
  };
  parent->object.Destroy();
  // The child is now doomed three times over: through its parent, by itself and by its component.
  // It must still hear of it once.
  child->object.Destroy();
  child->DestroyComponent();
  EXPECT_TRUE(parent && child && place);

  Frames();
  EXPECT_FALSE(parent || child || other || place);
  EXPECT_EQ(std::ranges::count(journal, "child:destroy"), 1);
  EXPECT_EQ(std::ranges::count(journal, "parent:destroy"), 1);
}

TEST_F(Lifecycle, UsingAnEmptyReferenceIsLoggedWithThePathAndTheGamePlaysOn) {
  Probe& broken = AddProbe(Root().AddChild("Cell"), "Lamp");
  // The failed use ends this handler alone. The fault names the object's path, the component and
  // the type the reference was for, and the next probe still starts.
  broken.on["start"] = [] { Ref<Transform>()->ResetLocal(); };
  AddProbe(Root(), "next");
  Frames();
  EXPECT_THAT(TakeFaults(), ElementsAre("Cell/Lamp (Probe): used an empty reference to Transform"));
  EXPECT_EQ(journal.back(), "next:start");
}

TEST_F(Lifecycle, ALinkLeftUnsetIsReportedWhenTheSceneIsBuiltEvenOnAHiddenObject) {
  // A `Link` has to be set, while a `Ref` may stay empty without a report. Links are counted from
  // 1 in the order of declaration, so the unset hinge is link 2.
  struct Door : Component {
    Link<SceneObject> leaf;
    Link<Transform> hinge;
    Ref<Transform> optional;
  };
  const Template door("Door", [](SceneObject& object) { object.Add<Door>(); });
  setup.scenes = {{"Game", [&](SceneObject& root) {
                     SceneObject& copy = door.Instantiate(&root);
                     copy.Get<Door>().leaf = copy;
                     copy.SetActive(false);
                   }}};
  TheApp();
  EXPECT_THAT(TakeFaults(), ElementsAre("Door (Door): link 2 to a Transform is not set"));
}

TEST_F(Lifecycle, ACopyWakesAtOnceAtItsPlace) {
  Vec3 wokeAt;
  const Template item("Item", [&](SceneObject& object) {
    object.Add<Probe>(journal).on["wake"] = [&] { wokeAt = object.transform.Position(); };
  });
  // The table is moved and turned to show that the place is given in world space, even with a
  // parent. No frame runs before the check, so the copy has to wake within this call, already in
  // position.
  item.Instantiate({1, 2, 3}, {}, &Root().AddChild("Table", {5, 0, 0}, Euler(0, 90, 0)));
  EXPECT_THAT(wokeAt, IsNear(Vec3(1, 2, 3), 1e-5f));
}

TEST_F(Lifecycle, PauseReachesDisabledComponentsButNotHiddenObjects) {
  AddProbe(Root(), "disabled").SetEnabled(false);
  AddProbe(Root(), "hidden").object.SetActive(false);
  Taken();
  TheApp().SetFocused(false);
  TheApp().SetPaused(true);
  // Pausing a paused app changes nothing and adds no second entry.
  TheApp().SetPaused(true);
  EXPECT_THAT(journal, ElementsAre("disabled:blur", "disabled:pause"));
}

TEST_F(Lifecycle, ALoadIsHeldUntilAllowedAndLeavesKeptObjectsAlone) {
  setup.scenes = {{"Splash",
                   [&](SceneObject& root) {
                     AddProbe(root, "logo");
                     Probe& service = AddProbe(root, "service");
                     service.on["wake"] = [&service] { service.object.KeepAcrossScenes(); };
                   }},
                  {"Game", [&](SceneObject& root) { AddProbe(root, "player"); }}};
  Frames();
  const Ref<SceneLoad> load = Scene::Current().LoadAsync(1);
  // Holds the finished load back: its progress stays at 0.9 and the old scene remains until this
  // is allowed.
  load->allowActivation = false;
  Taken();
  Wait(1);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(Scene::Current().Name(), "Splash");

  load->allowActivation = true;
  Frames(2);
  // The reference empties once the load is done. The kept service has no entry below, as it is
  // neither disabled nor woken again, and with the player it makes two probes.
  EXPECT_FALSE(load);
  EXPECT_THAT(journal, ElementsAre("logo:disable", "logo:destroy", "player:wake", "player:enable", "player:start"));
  EXPECT_EQ(Scene::Current().FindAll<Probe>().size(), 2);
}

TEST_F(Lifecycle, ANewParentKeepsTheWorldPoseAndPassesOnItsActivity) {
  SceneObject& cup = Root().AddChild("Cup", {1, 2, 3}, Euler(10, 70, 0));
  // The turned and doubled cup would change the ball's pose if its local values were kept, so the
  // new parent must make it recompute them.
  cup.transform.SetLocalScale(2);
  Probe& ball = AddProbe(Root(), "ball");
  ball.transform.SetPosition({4, 0, 0});
  cup.SetActive(false);

  ball.object.SetParent(&cup);
  EXPECT_FALSE(ball.IsRunning());
  EXPECT_THAT(ball.transform.Position(), IsNear(Vec3(4, 0, 0), 1e-5f));
  EXPECT_THAT(ball.transform.Scale(), IsNear(kOne, 1e-5f));
  cup.transform.Translate(kUp);
  EXPECT_THAT(ball.transform.Position(), IsNear(Vec3(4, 1, 0), 1e-5f));
  // The ball is now the cup's child, so this would close a circle.
  EXPECT_THROW(cup.SetParent(&ball.object), std::invalid_argument);
}

TEST_F(Lifecycle, SubscriptionsEndWithTheirOwnerAndMayChangeWhileTheEventIsRaised) {
  auto event = std::make_unique<Event<int>>();
  Component& first = Root().AddChild("first").Add<Component>();
  Component& second = Root().AddChild("second").Add<Component>();
  Component& third = Root().AddChild("third").Add<Component>();
  // The name is copied into the handler, which runs long after this call has returned.
  const auto note = [&](std::string name) { return [=, this](int n) { journal.push_back(name + std::to_string(n)); }; };
  // Does everything awkward during one raise: the second handler must not run any more, the late
  // one must wait for the next raise, and the exception must not keep the third from its turn.
  event->Subscribe(first, [&](int) {
    event->Unsubscribe(second);
    event->Subscribe(Owner(), note("late"));
    first.object.Destroy();
    throw std::runtime_error("broken handler");
  });
  event->Subscribe(second, note("second"));
  event->Subscribe(third, note("third"));

  event->Raise(1);
  Frames();
  // Destroys the event in the middle of its own raise; the handler subscribed after this one must
  // still be called.
  event->Subscribe(third, [&](int) { event.reset(); });
  event->Subscribe(third, note("last"));
  event->Raise(2);
  EXPECT_THAT(journal, ElementsAre("third1", "third2", "late2", "last2"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(Lifecycle, AFrameCallbackMayMakeObjectsAndPauseTheApp) {
  Journal notes;
  Root().AddChild("Ad").Add<Probe>(notes).on["frame"] = [&] {
    // So many new objects make the lists grow while the frame walks through them. "Next" must
    // still get its frame, and exactly once, although the app is paused by then.
    for (int i = 0; i < 100; ++i) Root().AddChild("Part").Add<Probe>(notes);
    TheApp().SetPaused(true);
  };
  Root().AddChild("Next").Add<Probe>(notes).notesFrames = true;
  Frames();
  EXPECT_THAT(notes, testing::Contains("Next:frame").Times(1));
  // The probes write to the local `notes`, so the app has to end before this function does.
  Stop();
}

TEST_F(Lifecycle, TheRootCannotBeDestroyedAsTheParentOfATopObject) {
  EXPECT_THROW(Root().AddChild("Top").Parent()->Destroy(), std::logic_error);
}

TEST_F(Lifecycle, WhatChangesWhileTheAppIsPausedIsSavedToo) {
  TheApp().SetPaused(true);
  Preferences::Current().SetInt("reward", 5);
  Frames();
  // A kill saves nothing by itself, so the value read after the new start must have been stored by
  // the paused frame.
  Kill();
  EXPECT_EQ(TheApp().ThePreferences().GetInt("reward"), 5);
}

}  // namespace
}  // namespace quillory
