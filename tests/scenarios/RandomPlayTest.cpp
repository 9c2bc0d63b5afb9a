/*
 * Plays the game with random but repeatable moves and checks after each one that nothing has
 * broken. PlayAtRandom brings the game to a starting point with Prepare, then lets RandomPlay make
 * moves until enough game hours have passed. After each move ExpectSound checks the logged faults
 * and the stored counts, and now and then GetBackToPlay makes sure that the player can still walk.
 * Progress lives in the data folder and outlasts a stopped game, so a run that is to repeat
 * another must first empty the folder and prepare the preferences anew. The final State text is
 * what two runs are compared by.
 */
#include <fmt/format.h>

#include <cmath>
#include <regex>

#include "core/state/GameConstants.h"
#include "engine/time/Time.h"
#include "prison/clock/DayManager.h"
#include "prison/loot/InventoryManager.h"
#include "scenarios/BetGameScenario.h"
#include "scenarios/DiggingScenario.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "support/RandomPlay.h"

namespace quillory {
namespace {

/// Of the play, the share that runs under the sanitizers, which are slow.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kShare = 0.03;
#else
// With a share of 1, a start given 1.5 days plays 36 game hours; with 0.03 it plays 1.08.
constexpr double kShare = 1;
#endif

/// The places that random play starts from.
enum class Start { NewInstall, MidTutorial, InTheCell, AtLunch, DeepInTheTunnel, GuardVisit, Minigame };

// The names are indexed by the enum's value, so they must keep the order of Start. A value past
// the seventh makes at() throw.
std::string_view NameOf(Start start) {
  constexpr std::array<std::string_view, 7> kNames{"NewInstall",      "MidTutorial", "InTheCell", "AtLunch",
                                                   "DeepInTheTunnel", "GuardVisit",  "Minigame"};
  return kNames.at(static_cast<size_t>(start));
}

/// Presses that lead back to play: closing panels and ads, leaving games, answering prompts.
const std::regex kWayBack{
    "Close|Back|Leave|Exit|Skip|Continue|Claim|Accept|Agree|Start|Later|No|Ok|Collect|"
    "House ads/Screen/Button",
    std::regex::icase};

// The tunnel start needs the digging helpers and the minigame start the betting ones. Both parents
// must reach testing::Test through one shared virtual base, or googletest's conversion to it would
// be ambiguous.
class RandomPlayTest : public BetGameScenario, public DiggingScenario {
 public:
  std::string SceneName() { return Scene::Current().Name(); }
  bool InGame() { return SceneName() == "GamePlay"; }

  void EmptyTheDataFolder() {
    // The game is stopped first, so that it is not running on files that are being deleted. The
    // folder itself stays.
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(setup.dataFolder))
      std::filesystem::remove_all(entry.path());
  }

  // Preferences are written before the game starts, so that it loads them as a player's saved
  // progress. A failed assertion in a helper only leaves that helper, which is why PlayAtRandom
  // asks for fatal failures after this returns.
  void Prepare(Start start) {
    switch (start) {
      case Start::NewInstall: {
        EmptyTheDataFolder();
        setup.firstScene = 0;
        TheApp();
        Wait(3);
        return;
      }
      case Start::MidTutorial:
        AsANewPlayer();
        PreparePreferences([](Preferences& prefs) {
          prefs.SetInt(PrefsManager::isFirstTimeCutscene.key, 1);
          prefs.SetInt(PrefsManager::isFirstTime.key, 1);
          prefs.SetInt(PrefsManager::currentObjective.key, 4);
          prefs.SetInt(PrefsManager::currency.key, 15);
        });
        Game();
        Wait(3);
        return;
      case Start::InTheCell:
        PreparePreferences([](Preferences& prefs) {
          prefs.SetInt(PrefsManager::isFirstTime.key, 1);
          prefs.SetFloat(PrefsManager::playerCash.key, 10);
          prefs.SetInt(PrefsManager::currency.key, 20);
        });
        Game();
        Wait(1);
        return;
      case Start::AtLunch:
        PreparePreferences([](Preferences& prefs) {
          ServeLunch(prefs);
          prefs.SetInt(PrefsManager::currency.key, 30);
          prefs.SetFloat(PrefsManager::playerCash.key, 40);
        });
        Game();
        Wait(1.5);
        return;
      case Start::DeepInTheTunnel:
        PreparePreferences([](Preferences& prefs) {
          for (const auto* flag : {&PrefsManager::isFirstTime, &PrefsManager::isToolInHand}) prefs.SetInt(flag->key, 1);
          prefs.SetInt(PrefsManager::currentTool.key, 10);
          prefs.SetInt(PrefsManager::currentEnergyUpgrade.key, 7);
          prefs.SetFloat(PrefsManager::currentEnergy.key, 200);
        });
        // The guard is kept away while the shaft is dug, so that a visit cannot upset the
        // preparation. He is let back in before random play begins, as his visits are part of what
        // is tested.
        Game().GuardManager->isGuardOffDebug = true;
        Wait(1);
        UseTheCarpet();
        StepIntoTheHole();
        FaceDownTheShaft();
        DigUntil([&] { return Feet().y < -6; }, 80);
        Game().GuardManager->isGuardOffDebug = false;
        return;
      case Start::GuardVisit:
        Begin(9);
        SendTheGuard();
        return;
      case Start::Minigame:
        BeginAtLunch(40, 40);
        Game().GuardManager->isGuardOffDebug = false;
        OpenTheGames();
        Press("GameSelectionPanel/Slap");
        Wait(0.3);
        Press("BetPanel/Play");
        Wait(1);
        return;
    }
  }

  /// Walks up to something near that can be used, and taps or holds the action button on it.
  std::string UseSomethingNear(RandomPlay& random) {
    if (!InGame() || !Player().object.IsActive()) return "nothing to use";
    std::vector<Interactable*> near;
    for (Interactable* point : Scene::Current().FindAll<Interactable>()) {
      if (Distance(point->transform.Position(), Feet()) < 8) near.push_back(point);
    }
    if (near.empty()) return "nothing near";
    Interactable& point = *near[size_t(random.Below(int(near.size())))];
    std::string did = "use " + point.object.Path();
    // A helper that cannot walk to the point or press the button may throw a runtime_error. In
    // random play that is an ordinary outcome, so the reason is added to the move's description
    // and play goes on; exceptions of other types still pass through.
    try {
      WalkUpTo(point.object);
      LookAt(point);
      const GameplayCanvas& hud = *Game().GameplayCanvas;
      // In continuous mode the button works by being held, here for 0.1 to 1.2 seconds. Otherwise
      // it is tapped, and only if it can be pressed at this moment.
      if (hud.actionBttnContinuous->isOn) {
        Hold(*hud.actionBttn, random.Uniform(0.1f, 1.2f));
      } else if (hud.actionBttn->interactable && CanPress(*hud.actionBttn)) {
        Press(*hud.actionBttn);
      }
    } catch (const std::runtime_error& refused) {
      did += std::string(": ") + refused.what();
    }
    Wait(0.3);
    return did;
  }

  /// No fault was logged, and every count is within its bounds.
  void ExpectSound(const std::string& move) {
    // A logged fault is fatal and ends the whole run through HasFatalFailure in PlayAtRandom. The
    // checks below are not fatal: they record a failure and let play continue.
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_THAT(faults, testing::IsEmpty()) << "after " << move;
    if (!InGame()) return;
    EXPECT_GE(PrefsManager::currency, 0) << move;
    const float cash = PrefsManager::playerCash;
    EXPECT_TRUE(std::isfinite(cash) && cash >= 0) << cash << " cash after " << move;
    const float energy = PrefsManager::currentEnergy;
    // The small margin allows for float rounding when energy is filled to its maximum.
    EXPECT_TRUE(energy >= 0 && energy <= PrefsManager::maxEnergy + 1e-3f)
        << energy << " / " << PrefsManager::maxEnergy.Get() << " energy after " << move;
    EXPECT_GE(PrefsManager::backpackItemsCount, 0) << move;
    EXPECT_LE(PrefsManager::backpackItemsCount, PrefsManager::backpackCapacity) << move;
    // The stored count and the inventory's contents are two records of the same thing, and a move
    // that changes one without the other shows up here. The check is skipped while no manager is
    // registered.
    if (Registry().InventoryManager) {
      EXPECT_EQ(Registry().InventoryManager->Contents().size(), size_t(PrefsManager::backpackItemsCount.Get()))
          << "the backpack's count after " << move;
    }
    EXPECT_GE(PrefsManager::currentObjective, 0) << move;
    // The objective may equal the length of the chain, one past its last index.
    EXPECT_LE(PrefsManager::currentObjective, int(kObjectiveChain.size())) << move;
    EXPECT_GE(PrefsManager::currentDay, 1) << move;
    if (Registry().DayManager) {
      const float hour = Registry().DayManager->timeOfDay;
      EXPECT_TRUE(hour >= 0 && hour <= 24.1f) << hour << " o'clock after " << move;
    }
  }

  /// He walks when pushed, and the clock runs, unless the tutorial holds it.
  bool IsPlaying() {
    if (!InGame() || !Player().object.IsActive() || Time::Scale() == 0) return false;
    const float hour = Game().DayManager->timeOfDay;
    const Vec3 feet = Feet();
    bool moved = false;
    // He may be standing against a wall, so four directions are tried, and one that moves him more
    // than 0.1 from where he stood is enough. The joystick is looked up again for each push,
    // because it may have gone in the meantime.
    for (const Vec2& push : {Vec2(0, 60), Vec2(60, 0), Vec2(0, -60), Vec2(-60, 0)}) {
      const Joystick* joystick = Scene::Current().FindFirst<Joystick>();
      if (!joystick) return false;
      const Vec2 middle = joystick->rect.ScreenRect().Center();
      FingerDown(120, middle);
      FingerMove(120, middle + push);
      Wait(0.5);
      FingerUp(120);
      if (Distance(Feet(), feet) > 0.1f) {
        moved = true;
        break;
      }
    }
    Wait(0.5);
    // The clock only has to differ from its earlier value, so a day that turns over during the
    // check still counts as running.
    const bool clockRuns = Game().DayManager->timeOfDay != hour || GameConstants::isTutorial;
    return moved && clockRuns;
  }

  /// A bounded number of sensible presses bring him back to play.
  void GetBackToPlay(const std::string& after) {
    constexpr int kMostTries = 40;
    std::string tried;
    for (int tries = 0; tries < kMostTries; ++tries) {
      if (IsPlaying()) return;
      std::vector<Button*> ways;
      for (Button* button : RandomPlay::PressableButtons()) {
        // The search matches anywhere in the path and ignores case, so RateUsPanel/Close counts
        // through its last part, and a parent's name can count as well.
        if (std::regex_search(button->object.Path(), kWayBack)) ways.push_back(button);
      }
      // With nothing to press, something may still be playing out, so he waits. That uses up one
      // of the 40 tries too, which keeps the loop finite.
      if (ways.empty()) {
        tried += " wait";
        Wait(2);
        continue;
      }
      // The choice moves along the list with each try, so a button that leads nowhere does not
      // hold up the rest. With three ways, tries 0, 1 and 2 take each in turn and try 3 begins
      // again, as long as the list stays the same.
      Button& way = *ways[size_t(tries) % ways.size()];
      tried += " " + way.object.Path();
      Press(way);
      Wait(1);
    }
    Screenshot("random-play-wedged");
    std::string shown;
    for (Button* button : RandomPlay::PressableButtons()) shown += " " + button->object.Path();
    FAIL() << "no way back to play after " << after << "; tried" << tried << "; pressable:" << shown << "; time scale "
           << Time::Scale() << (Player().object.IsActive() ? "" : ", no player")
           << (Scene::Current().FindFirst<Joystick>() ? "" : ", no joystick");
  }

  /// Since the first day began, by the clock; below zero where there is none.
  double GameHours() {
    // Day 3 at 6 o'clock gives 2 * 24 + 6 = 54. The caller reads a negative result as no clock.
    if (!InGame() || !Registry().DayManager) return -1;
    return (PrefsManager::currentDay - 1) * 24.0 + Registry().DayManager->timeOfDay;
  }

  /// The numbers that a player's progress is made of, and where he stands.
  std::string State() {
    if (!InGame()) return SceneName();
    const Vec3 feet = Feet();
    // Runs are compared by this text, so differences smaller than the printed digits do not count.
    return fmt::format(
        "day {} {:.2f} h, {} tissues, {:.1f} cash, {:.1f} energy, {} / {} carried, objective {}, at ({:.2f}, {:.2f}, "
        "{:.2f})",
        PrefsManager::currentDay.Get(), Game().DayManager->timeOfDay, PrefsManager::currency.Get(),
        PrefsManager::playerCash.Get(), PrefsManager::currentEnergy.Get(), PrefsManager::backpackItemsCount.Get(),
        PrefsManager::backpackCapacity.Get(), PrefsManager::currentObjective.Get(), feet.x, feet.y, feet.z);
  }

  /// Plays at random from `start` for that many game days, checking after each move, and then finds the way
  /// back to play. Returns the state at the end.
  std::string PlayAtRandom(Start start, uint32_t seed, double days) {
    Prepare(start);
    if (HasFatalFailure()) return {};
    RandomPlay play(*this, seed);
    play.favourites = {"Action", "Climb", "Sleep", "Slap", "Play", "Leave", "Close"};
    play.ownMoves = {[&](RandomPlay& random) { return UseSomethingNear(random); }};
    std::string trace;
    constexpr int kMovesBetweenChecks = 250;
    double hours = 0;
    for (int move = 0; hours < days * 24; ++move) {
      // Both are read before the move, since the move itself may restart the game or change the
      // scene.
      const int64_t frames = Time::FrameCount();
      const double clock = GameHours();
      const std::string did = play.Step();
      // Where the game holds its clock by design, as in the tutorial and on the splash, play counts at a game minute a
      // second; elsewhere the clock counts, and its jumps back to what was stored before a kill count nothing.
      if (clock < 0 || GameConstants::isTutorial || PrefsManager::tutorialCompleted == 0) {
        const int64_t now = Time::FrameCount();
        // The frame count starts over when the game does, so a smaller number than before is
        // itself the count of frames since the restart. Ten seconds of frames add 10 / 60 of an
        // hour.
        hours += double(now >= frames ? now - frames : now) * kFrame / 60;
      } else {
        // Going from hour 30 to 30.5 adds 0.5. A fall from 30 to 27 after a restart, or to -1 on
        // leaving the scene, adds 0 and takes nothing away.
        hours += std::max(0.0, GameHours() - clock);
      }
      // The trace is made before the checks, so that a failure names the move, the seed and the
      // start needed to play it again.
      trace = fmt::format("move {} of seed {} from {}: {}; now {}", move, seed, NameOf(start), did, State());
      ExpectSound(trace);
      // The check comes after moves 249, 499 and so on, and not after each move, because it pushes
      // the player about and takes time of its own.
      if (move % kMovesBetweenChecks == kMovesBetweenChecks - 1) GetBackToPlay(trace);
      if (HasFatalFailure()) return {};
    }
    GetBackToPlay(trace);
    return State();
  }
};

class RandomPlayFrom : public RandomPlayTest, public testing::WithParamInterface<std::pair<Start, double>> {};

// The seed follows from the start, 1003 for AtLunch for example, so each start plays its own
// sequence and a failing one can be repeated.
TEST_P(RandomPlayFrom, NeverBreaksAndAlwaysLeadsBackToPlay) {
  const auto [start, days] = GetParam();
  PlayAtRandom(start, 1000 + static_cast<uint32_t>(start), days * kShare);
}

TEST_F(RandomPlayTest, TheSameSeedEndsInTheSameState) {
  const std::string first = PlayAtRandom(Start::InTheCell, 7, 0.2 * kShare);
  // The first run has left its progress in the data folder. Without emptying it and preparing the
  // preferences again, the second run would begin from another state and could not end in the same
  // one.
  EmptyTheDataFolder();
  PreparePreferences(KnowsTheGame);
  EXPECT_EQ(PlayAtRandom(Start::InTheCell, 7, 0.2 * kShare), first);
  EmptyTheDataFolder();
  PreparePreferences(KnowsTheGame);
  // A different seed must end differently; otherwise the equality above would also hold for play
  // that paid no heed to its seed.
  EXPECT_NE(PlayAtRandom(Start::InTheCell, 8, 0.2 * kShare), first) << "another seed plays otherwise";
}

// Ten game days in all; under the sanitizers, a thirtieth of each.
INSTANTIATE_TEST_SUITE_P(, RandomPlayFrom,
                         testing::Values(std::pair{Start::NewInstall, 1.0}, std::pair{Start::MidTutorial, 1.0},
                                         std::pair{Start::InTheCell, 2.0}, std::pair{Start::AtLunch, 1.5},
                                         std::pair{Start::DeepInTheTunnel, 1.5}, std::pair{Start::GuardVisit, 1.5},
                                         std::pair{Start::Minigame, 1.5}),
                         [](const auto& info) { return std::string(NameOf(info.param.first)); });

}  // namespace
}  // namespace quillory
