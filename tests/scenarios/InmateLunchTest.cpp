/*
 * Plays the inmates' side of lunch against a running game, from the wait at the bars to the seats
 * and back home. Two tests switch the lunch manager off and call the steps themselves; the last
 * leaves it on and starts the game at lunchtime. Order matters in the played steps: the lunch flag
 * is set before the inmates are told, and a door is opened before its inmate is sent.
 */
#include <set>

#include "engine/render/Camera.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "scenarios/InmateScenario.h"

namespace quillory {
namespace {

/// Lunch as the lunch side runs it: the countdown's start, each cell opened in turn, and the wrap-up. The inmates' part
/// is played here step by step, with the lunch manager itself switched off.
class InmateLunchTest : public InmateScenario {
 public:
  void BeginTheDayWithoutLunch(float hour) {
    BeginTheDay(hour);
    // The scene has to be running before its manager can be switched off. Left on, the manager
    // could act between the steps of the test.
    Game().LunchManager->SetEnabled(false);
  }
  void StartLunch() {
    BeginTheDayWithoutLunch(10);
    PrefsManager::isLunchActive = 1;
    The<LunchCellDoor>().OpenDoor(false);
    Inmates().OnLunchTimerStarted();
  }
};

TEST_F(InmateLunchTest, EachWalksToASeatOfHisOwnSitsOnItAndGoesBackBehindHisShutDoor) {
  StartLunch();
  ASSERT_TRUE(
      WaitUntil([&] { return AllInmates([&](const auto& inmate) { return IsAt(inmate, *inmate.sellPosition); }); }, 15))
      << "they wait at their bars";
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_FALSE(inmate->isSelling) << inmate->object.name;
    inmate->prisonerCellDoor->OpenDoor(true);
    Wait(1);
    inmate->MoveToLunch();
  }
  ASSERT_TRUE(WaitUntil([&] { return AllInmates([&](const auto& inmate) { return IsSeated(inmate); }); }, 60));
  // A set of addresses drops repeats, so its size equals the number of inmates only if no two
  // share a seat.
  std::set<const Transform*> seats;
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    seats.insert(inmate->sitAtLunchTablePosition.Get());
    EXPECT_TRUE(inmate->miniGameInteractableObj->IsActive()) << inmate->object.name;
    EXPECT_FALSE(inmate->prisonerInteractableObj->IsActive()) << inmate->object.name;
  }
  EXPECT_EQ(seats.size(), Inmates().allPrisonerControllers.size()) << "a seat each";
  Wait(1);
  Vec3 middle(0);
  // Each seat adds its share of the mean: with five seats, a fifth of each position.
  for (const Transform* seat : seats) middle += seat->Position() / static_cast<float>(seats.size());
  const Vec3 eye = middle + Vec3(-2.6f, 1.7f, -2.6f);
  Camera::Live()->transform.SetPose(eye, LookRotation(middle + kUp * 0.7f - eye));
  Screenshot("inmates-seated-at-lunch");

  PrefsManager::isLunchActive = 0;
  Inmates().MoveAllToPrisonCells();
  Wait(0.5);
  EXPECT_TRUE(AllInmates([](const auto& inmate) { return !inmate.miniGameInteractableObj->IsActive(); }));
  // Each door shuts behind him as he comes home.
  std::set<const PrisonerController*> home;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
          // The condition runs at each poll, and insert reports false for an inmate already
          // counted. So his place is checked once, when his door is first found shut; a later
          // check could meet him walking his routine.
          if (!inmate->prisonerCellDoor->isClosed || !home.insert(inmate.Get()).second) continue;
          EXPECT_TRUE(IsAt(*inmate, *inmate->spawnPosition)) << inmate->object.name << " is behind his door";
        }
        return home.size() == Inmates().allPrisonerControllers.size();
      },
      60));
  // One look could find them all idle, so the states of 900 frames are gathered before judging.
  const auto states = [&] {
    std::set<std::string> seen;
    for (int i = 0; i < 900; ++i) {
      Frames();
      for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) seen.insert(StateOf(*inmate));
    }
    return seen;
  }();
  EXPECT_TRUE(states.contains("Walk") && !states.contains("Sit")) << "back at their routine";
}

TEST_F(InmateLunchTest, AGameStartedDuringLunchFindsThemSeatedAndWithoutASeatOneStaysPut) {
  BeginTheDayWithoutLunch(10);
  PrefsManager::isLunchActive = 1;
  std::vector<Ref<Transform>> seats;
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers)
    inmate->SetPosition(*inmate->spawnPosition);
  // All but one seat are taken by others.
  LunchSitPosManager& hall = *Inmates().lunchSitPosManager;
  while (const Ref<Transform> seat = hall.GetRandomFreeSeat()) seats.push_back(seat);
  const size_t kept = Inmates().allPrisonerControllers.size() - 1;
  // Drawing seats until none came back counted them but also took them all, so they are freed
  // again here. With 12 seats and 5 inmates, kept is 4, the loop below takes 8, and 4 stay free.
  // The hall needs at least kept seats, as the subtraction is unsigned.
  hall.ResetAllSeats();
  for (size_t i = 0; i < seats.size() - kept; ++i) hall.GetRandomFreeSeat();
  Inmates().MoveAllToLunchTableDirectly();
  Frames();
  int seated = 0;
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    if (IsSeated(*inmate)) {
      ++seated;
    } else {
      EXPECT_TRUE(IsAt(*inmate, *inmate->spawnPosition, 0.01f)) << inmate->object.name;
    }
  }
  EXPECT_EQ(seated, static_cast<int>(kept));
}

TEST_F(InmateLunchTest, AGameStartedWithTheHallOpenLeavesThemSeated) {
  // The hour has to be stored before Game() starts the scene, which then finds lunch already under
  // way.
  PreparePreferences([](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, 13); });
  Game();
  Wait(1.5);
  std::set<const Transform*> seats;
  for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
    EXPECT_TRUE(IsSeated(*inmate)) << inmate->object.name << " is neither woken nor sent to his routine";
    EXPECT_TRUE(inmate->miniGameInteractableObj->IsActive()) << inmate->object.name;
    seats.insert(inmate->sitAtLunchTablePosition.Get());
  }
  EXPECT_EQ(seats.size(), Inmates().allPrisonerControllers.size());
}

}  // namespace
}  // namespace quillory
