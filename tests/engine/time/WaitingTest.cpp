/*
 * Checks what becomes of routines, tasks, delayed calls, tweens and event handlers when their
 * owner is hidden, disabled or destroyed, or when time is scaled, paused or capped. Counter runs
 * four kinds of waiting side by side so that their counts can be compared after the same stretch
 * of time. Many cases act from inside the running callback itself, where the thing being stopped
 * is still on the call stack.
 */
#include "engine/tween/Tween.h"
#include "support/AppTest.h"
#include "support/Probe.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Counts once at once, and then once a second in each of the ways of waiting.
struct Counter : Component {
  int scaled = 0;
  int real = 0;
  int task = 0;
  int called = 0;
  std::function<void()> afterCount = [] {};
  RoutineSlot slot;

  void StartAll() {
    slot.Restart(*this, CountScaled());
    StartRoutine(CountReal());
    StartTask(CountInTask());
    CallEvery("Count", 1, 1, [this] { ++called; });
    // The repeated call first runs after a second, while the other three count as soon as they
    // start. This evens them out.
    called = 1;
  }

  Routine CountScaled() {
    // Lives in the coroutine's frame and is read again after afterCount, which may just have
    // stopped the routine or destroyed its owner. The frame must last until the routine next
    // suspends.
    const std::string local(100, 'x');
    while (true) {
      ++scaled;
      afterCount();
      EXPECT_EQ(local.back(), 'x');
      // Waits through a nested routine, so stopping has to reach two levels.
      co_await OneSecond();
    }
  }
  Routine OneSecond() { co_await Seconds(1); }
  Routine CountReal() {
    for (++real;; ++real) co_await RealSeconds(1);
  }
  Task CountInTask() {
    for (++task;; ++task) co_await Milliseconds(1000);
  }

  std::array<int, 4> Counts() const { return {scaled, real, task, called}; }
};

class Waiting : public AppTest {
 protected:
  Counter& AddCounter() { return Root().AddChild("Counter").Add<Counter>(); }
};

TEST_F(Waiting, EachKindOfWaitStopsOrGoesOnAsPromised) {
  struct Case {
    const char* what;
    std::function<void(Counter&)> act;
    std::array<int, 4> counts;
  };
  // The counts are scaled, real, task and called after two seconds: one at the start plus one a
  // second gives 3, and at double speed 1 + 4 = 5. Hiding ends routines for good, even if the
  // object is shown again at once, but leaves tasks and calls running. Scaled time drives the
  // first and last of the four.
  const Case cases[] = {
      {"left alone", [](Counter&) {}, {3, 3, 3, 3}},
      {"disabled", [](Counter& c) { c.SetEnabled(false); }, {3, 3, 3, 3}},
      {"hidden", [](Counter& c) { c.object.SetActive(false); }, {1, 1, 3, 3}},
      {"hidden and shown", [](Counter& c) { c.object.SetActive(false), c.object.SetActive(true); }, {1, 1, 3, 3}},
      {"cancelled", [](Counter& c) { c.CancelCall("Count"), c.slot.Stop(); }, {1, 3, 3, 1}},
      {"time stands still", [](Counter&) { Time::SetScale(0); }, {1, 3, 3, 1}},
      {"time runs double", [](Counter&) { Time::SetScale(2); }, {5, 3, 3, 5}},
  };
  for (const Case& each : cases) {
    Kill();
    Counter& counter = AddCounter();
    counter.StartAll();
    each.act(counter);
    Wait(2);
    EXPECT_EQ(counter.Counts(), each.counts) << each.what;
  }
}

TEST_F(Waiting, ARoutineMayStopHideOrDestroyItsOwnOwner) {
  const std::function<void(Counter&)> endings[] = {
      [](Counter& c) { c.slot.Stop(); },
      [](Counter& c) { c.StopAllRoutines(); },
      [](Counter& c) { c.object.SetActive(false); },
      [](Counter& c) { c.object.Destroy(); },
      [](Counter& c) { c.DestroyComponent(); },
  };
  // The first count happens while StartAll is still running, the second during a later frame, so
  // the owner is ended from both places.
  for (const int endAt : {1, 2}) {
    for (const auto& end : endings) {
      Counter& counter = AddCounter();
      int counts = 0;
      counter.afterCount = [&] {
        if (++counts == endAt) end(counter);
      };
      counter.StartAll();
      Wait(3);
      EXPECT_EQ(counts, endAt);
    }
  }
}

TEST_F(Waiting, CallsTweensAndHandlersMayStopHideOrDestroyTheirOwnOwner) {
  Event<> tick;
  struct Kind {
    const char* what;
    std::function<void(Component&, std::function<void()>)> start;  ///< The callback is to run about once a frame.
    std::function<void(Component&)> stop;
  };
  const Kind kinds[] = {
      {"repeated call", [](Component& c, auto call) { c.CallEvery("Tick", 0, 0.01f, call); },
       [](Component& c) { c.CancelCall("Tick"); }},
      {"tween update", [](Component& c, auto call) { Tween::Value(c, 0.f, 1.f, 9, [](float) {}).OnUpdate(call); },
       [](Component& c) { Tween::KillAll(c); }},
      {"tween pass",
       [](Component& c, auto call) {
         Tween::Value(c, 0.f, 1.f, 0.01f, [](float) {}).Looped(Tween::kEndless).OnPass(call);
       },
       [](Component& c) { Tween::KillAll(c); }},
      {"event handler", [&](Component& c, auto call) { tick.Subscribe(c, call); },
       [&](Component& c) { tick.Unsubscribe(c); }},
  };
  struct Ending {
    const char* what;
    std::function<void(Component&, const Kind&)> end;
    // Hiding the owner ends its routines but none of the four kinds here.
    bool goesOn;
  };
  const Ending endings[] = {
      {"stopped", [](Component& c, const Kind& kind) { kind.stop(c); }, false},
      {"hidden", [](Component& c, const Kind&) { c.object.SetActive(false); }, true},
      {"object destroyed", [](Component& c, const Kind&) { c.object.Destroy(); }, false},
      {"component destroyed", [](Component& c, const Kind&) { c.DestroyComponent(); }, false},
  };
  for (const Kind& kind : kinds) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(kind.what) + ", " + ending.what);
      Component& owner = Root().AddChild("Owner").Add<Component>();
      int calls = 0;
      kind.start(owner, [&] {
        if (++calls == 1) ending.end(owner, kind);
      });
      for (int frame = 0; frame < 10; ++frame) {
        tick.Raise();
        Frames();
      }
      if (ending.goesOn) {
        EXPECT_GE(calls, 5);
      } else {
        EXPECT_EQ(calls, 1);
      }
      EXPECT_THAT(TakeFaults(), testing::IsEmpty());
      Kill();
    }
  }
}

TEST_F(Waiting, ARoutineThatRestartsItsOwnSlotIsReplaced) {
  Counter& counter = AddCounter();
  counter.afterCount = [&] {
    // The first routine counts 1, its replacement counts 2 at once and then 3 and 4 over two
    // seconds. A higher total would mean the old one ran on.
    if (counter.scaled == 1) counter.slot.Restart(counter, counter.CountScaled());
  };
  counter.StartAll();
  Wait(2);
  EXPECT_EQ(counter.scaled, 4);
  EXPECT_TRUE(counter.slot.IsRunning());
}

TEST_F(Waiting, AFaultInAnInnerRoutineEndsTheOuterOneToo) {
  struct Faulty : Component {
    bool ready = false;
    bool finished = false;
    Routine Inner() {
      co_await Until([this] { return ready; });
      // Throws by using an empty reference, which must end Outer before it sets `finished`.
      Ref<Component>()->SetEnabled(true);
    }
    Routine Outer() {
      co_await Inner();
      finished = true;
    }
  };
  auto& faulty = Root().Add<Faulty>();
  const RoutineHandle outer = faulty.StartRoutine(faulty.Outer());
  Frames(3);
  EXPECT_TRUE(outer.IsRunning());
  faulty.ready = true;
  Frames(3);
  EXPECT_FALSE(outer.IsRunning() || faulty.finished);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(Waiting, DelayedCallsRunInTheOrderTheyFallDueAndMayCancelAndRenewEachOther) {
  Journal journal;
  Component& owner = Owner();
  owner.CallAfter("Third", 0.3f, [&] { journal.push_back("third"); });
  owner.CallAfter("Second", 0.2f, [&] { journal.push_back("second"); });
  owner.CallEvery("First", 0.1f, 0.1f, [&] {
    journal.push_back("first");
    owner.CancelCall("First");
    owner.CancelCall("Second");
    owner.CallAfter("Second", 0, [&] { journal.push_back("renewed"); });
  });
  // All three due times fall within this one frame. "First" runs at 0.1, cancels itself and
  // "Second", and renews "Second" with no delay. "Third" still runs at 0.3, but the renewed call
  // waits for a later frame, so a call that renews itself with no delay cannot hold up a frame.
  TheApp().Frame(0.32);
  EXPECT_THAT(journal, ElementsAre("first", "third"));
  EXPECT_TRUE(owner.IsCallPending("Second"));
  Wait(1);
  EXPECT_THAT(journal, ElementsAre("first", "third", "renewed"));
}

TEST_F(Waiting, ALongFrameIsCappedAndAPauseMovesOnlyRealTime) {
  Journal journal;
  int steps = 0;
  Root().Add<Probe>(journal).on["step"] = [&] {
    ++steps;
    EXPECT_EQ(Time::Delta(), Time::kStep);
  };
  TheApp().Frame(5);
  TheApp().SetPaused(true);
  TheApp().Frame(2);
  // The five-second frame counts as a third of a second, in which 16 whole steps fit. The paused
  // frame adds no steps and no scaled or unscaled time, but real time takes both frames in full: 5
  // + 2 = 7.
  EXPECT_EQ(steps, 16);
  EXPECT_FLOAT_EQ(Time::Now(), 1.f / 3);
  EXPECT_FLOAT_EQ(Time::UnscaledNow(), 1.f / 3);
  EXPECT_FLOAT_EQ(Time::RealNow(), 7);
  // Ends the app while `steps`, which the probe's callback refers to, still exists.
  Stop();
}

class Borrower : public Component {
 public:
  explicit Borrower(std::string& into) : notes(into) {}
  ~Borrower() override { notes += "owner "; }

  Task Borrow() {
    // A shared_ptr runs its deleter even for a null pointer, so this notes the moment the task's
    // locals are destroyed.
    const std::shared_ptr<void> loan(nullptr, [&into = notes](void*) { into += "local "; });
    co_await Seconds(10);
  }

 private:
  std::string& notes;
};

TEST_F(Waiting, TheLocalsOfARoutineEndWhileItsOwnerIsStillInMemory) {
  std::string notes;
  const auto borrower = [&]() -> Borrower& {
    auto& made = Root().AddChild("Borrower").Add<Borrower>(notes);
    made.StartTask(made.Borrow());
    return made;
  };
  borrower().object.Destroy();
  Frames(2);
  borrower().DestroyComponent();
  Frames(2);
  borrower();
  Stop();
  // One pair each for destroying the object, destroying the component and stopping the app. The
  // locals go first, since they could refer to members of the owner.
  EXPECT_EQ(notes, "local owner local owner local owner ");
}

}  // namespace
}  // namespace quillory
