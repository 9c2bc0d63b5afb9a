#include <fmt/format.h>

#include "core/panels/UICanvas.h"
#include "engine/render/Camera.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/lunch/LunchManager.h"
#include "prison/meals/ChefInteractable.h"
#include "prison/meals/DishInteractable.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/outcome/EscapedUICanvas.h"
#include "prison/outcome/LadderInteractable.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "prison/warehouse/TreasureBoxInteractable.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/InmateScenario.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/providers/HouseAdScreen.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

constexpr Vec3 kByTheTable{0.5f, 0, 1.1f};
constexpr Vec3 kBeforeTheGuard{0.1f, 0, 0.9f};
constexpr Vec3 kInTheCell{-1, 0, 2};

/// A player who installs the game and plays it through: he answers the splash, watches the intro and does what the
/// objective panel asks, by the joystick, look drags and buttons alone, and closes the ads that he meets. He reads the
/// scene's objects only to find where things are.
class Bot : public InmateScenario, public DiggingScenario {
 public:
  Bot() {
    setup.firstScene = 0;
    // An empty data folder, and the settings as they ship.
    PreparePreferences([](Preferences& store) { store.DeleteAll(); });
    AppSettings::ForgetOverride();
  }

  std::string SceneName() {
    TheApp();
    return Scene::Current().Name();
  }
  SceneObject* Find(std::string_view name) {
    TheApp();
    for (SceneObject* root : Scene::Current().Roots()) {
      if (SceneObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
  }
  bool Shows(std::string_view name) {
    const SceneObject* found = Find(name);
    return found && found->IsActive();
  }

  /// The splash: he accepts the privacy policy and waits for the game to load.
  void AnswerTheSplash() {
    ASSERT_EQ(SceneName(), "Splash");
    ASSERT_TRUE(WaitUntil([&] { return Shows("PrivacyPolicyPanel") || Shows("LoadingPanel"); }, 40));
    Wait(1);
    if (Shows("PrivacyPolicyPanel")) PlayTest::Press(*Find("Accept")->FindInChildren<Button>());
    ASSERT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 30));
  }

  /// Closes a full-screen ad once it lets him; says whether one showed.
  bool CloseAnAd() {
    auto* screen = Scene::Current().FindFirst<HouseAdScreen>();
    if (!screen || !screen->IsShowing()) return false;
    EXPECT_TRUE(WaitUntil([&] { return screen->closeButton->object.IsActive(); }, 10));
    PlayTest::Press(*screen->closeButton);
    ++adsClosed;
    Wait(0.5);
    return true;
  }

  TutorialManager& Tutorial() { return *Game().TutorialManager; }
  ObjectiveController& Chain() { return *Game().ObjectiveController; }
  /// What the objective panel reads, once it has been typed.
  std::string ObjectiveShown() {
    return Chain().ObjectivePanel->FindInChildren<TextTypeWriter>()->objectiveText->Text();
  }
  /// The entry of the chain whose text the panel reads, counting from `from`; -1 for none.
  int ObjectiveRead(int from = 0) {
    // "Dig down" begins "Dig down to the chest" too: the longest text that the panel begins with is the one shown.
    const std::string shown = ObjectiveShown();
    int read = -1;
    for (int index = std::max(from, 0); index < static_cast<int>(kObjectiveChain.size()); ++index) {
      const std::string_view text = kObjectiveChain[index].text;
      if (shown.starts_with(text) && (read < 0 || text.size() > std::string_view(kObjectiveChain[read].text).size()))
        read = index;
    }
    return read;
  }
  /// The panel shows its tick, or has moved on.
  bool IsTicked(int index) { return Chain().tick->IsActive() || ObjectiveRead(index) != index; }
  bool ViewIsBack() { return Camera::Live() == Tutorial().cnMainCam.Get(); }
  /// A tutorial step first swings the view to its point and back.
  void AwaitTheView(int step) {
    Wait(Tutorial().allTutorials.at(step)->startDelay + 0.05);
    EXPECT_TRUE(WaitUntil([&] { return ViewIsBack(); }, Tutorial().initialDelay + 3));
    Wait(1.4);
  }

  /// Waits for the panel to show an objective past `done` and for the view to come back from pointing at it.
  int NextObjective(int done) {
    int next = -1;
    EXPECT_TRUE(WaitUntil(
        [&] {
          next = ObjectiveRead(done + 1);
          return next > done && Chain().ObjectivePanel->IsActive();
        },
        20))
        << "after " << kObjectiveChain[done].text << " the panel reads " << ObjectiveShown();
    if (next >= 0 && next < kTutorialSteps) AwaitTheView(next);
    return next;
  }

  void Tap(const Interactable& point) {
    LookAt(point);
    TapAction();
  }

  /// Does one tutorial step, as its panel and arrow tell.
  void PlayTutorialStep(int index) {
    SCOPED_TRACE(kObjectiveChain[index].text);
    switch (index) {
      case 0:
        WalkUpTo(Named("PlayerCell/Plate"));
        Tap(The<DishInteractable>());
        break;
      case 1:
      case 6:
        if (Feet().y < -0.3f) {
          Face(180, 0);
          ClimbOut();
        }
        if (Feet().z > backRight.z - 0.5f) WalkAlong({backRight, right, frontRight});  // From the toilet.
        UseTheCarpet();
        break;
      case 2:
        StepIntoTheHole();
        FaceDownTheShaft();
        Swing();
        ++swings;
        break;
      case 3:
        DigUntil([&] { return IsTicked(3); });
        break;
      case 4:
        Face(180, 0);
        ClimbOut();
        TakeAHandful();
        break;
      case 5:
        WalkAlong({frontRight, right, backRight});
        Tap(The<ToiletInteractable>());
        break;
      case 7:
        UseTheBed();
        break;
      case 8: {
        PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
        ASSERT_TRUE(WaitUntil([&] { return IsOffering(cook) && IsAt(cook, *cook.sellPosition); }, 30));
        Buy(cook);
        ++purchases;
        break;
      }
      case 9:
        WalkTo(kByTheTable);
        Tap(The<TableInteractable>());
        break;
      case 10:
        KnockForTheGuard();
        break;
      case 11: {
        ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
        Wait(1);
        WalkTo(kBeforeTheGuard);
        Tap(*Patrol().guardInteractable);
        NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
        ASSERT_TRUE(WaitUntil([&] { return haggling.IsOpen(); }, 4));
        Wait(0.6);
        Press(*haggling.sellButton);
        break;
      }
      case 12:
        WalkTo(kBeforeTheGuard);
        Tap(*Patrol().guardInteractable);
        break;
      default:
        FAIL() << "no tutorial step " << index;
    }
  }

  /// Through the splash, the intro and every step of the tutorial, to the claimed reward.
  void PlayTheTutorial() {
    ASSERT_NO_FATAL_FAILURE(AnswerTheSplash());
    ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialStartPanel->IsActive(); }, 15)) << "the welcome";
    Wait(1);
    Press("TutorialStartPanel/Start");
    ASSERT_TRUE(WaitUntil([&] { return ObjectiveRead() == 0; }, 10));
    AwaitTheView(0);
    for (int index = 0; index < kTutorialSteps;) {
      std::cout << "[bot] step " << index << " " << kObjectiveChain[index].text << std::endl;
      ASSERT_NO_FATAL_FAILURE(PlayTutorialStep(index));
      if (index == kTutorialSteps - 1) break;
      const int next = NextObjective(index);
      ASSERT_GT(next, index);
      index = next;
    }
    ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialCompletePanel->IsActive(); }, Tutorial().endDelay + 2));
    Wait(0.8);
    WaitUntilHeHasLeft();
    Press("TutorialCompletePanel/Claim");
    Wait(1);
    while (CloseAnAd()) {
    }
  }

  // After the tutorial: the days, by what the HUD shows.

  /// The first of "n / m" on a HUD counter.
  static int CountOf(const std::string& shown) { return std::stoi(shown.substr(0, shown.find(' '))); }
  static int MostOf(const std::string& shown) { return std::stoi(shown.substr(shown.rfind(' ') + 1)); }
  bool IsUnderground() { return Feet().y < -0.3f; }
  bool IsBackpackFull() { return CountOf(Backpack()) >= MostOf(Backpack()); }
  /// The bell has rung, or he is on his way: time to tidy up.
  bool IsGuardDue() {
    return Patrol().isGuardOnRound ||
           (Timer().isWorking && Timer().remainingTime < HoursOf(Timer().warningThresholdSeconds));
  }
  bool IsLunch() { return PrefsManager::isLunchActive == 1; }
  bool IsEscaped() { return Hud().escapedUICanvas->IsOpen(); }

  /// Panels and ads that stand between him and play.
  void ClearTheScreen() {
    for (int tries = 0; tries < 6; ++tries) {
      if (Shows("Ad countdown")) {
        // The break's warning: the ad follows.
        (void)WaitUntil([&] { return !Shows("Ad countdown"); }, 6);
        Frames(2);
        continue;
      }
      if (CloseAnAd()) continue;
      if (Shows("NotificationPermission")) {
        PlayTest::Press(*Find("NotificationPermission")->FindChild("Allow")->FindInChildren<Button>());
        Wait(0.5);
        continue;
      }
      bool prompted = false;
      for (const char* prompt : {"RateUsPanel", "UpdatePanel", "NoInternetPanel"}) {
        if (!Shows(prompt)) continue;
        std::cout << "[bot] closes " << prompt << std::endl;
        Wait(1);
        PlayTest::Press(*Find(prompt)->FindInChildren<Button>());
        Wait(0.5);
        prompted = true;
      }
      if (prompted) continue;
      if (Hud().outOfEnergyUICanvas->IsOpen()) {
        if (PrefsManager::playerCash >= 10 && Named("CashRefill").IsActive()) {
          Press("CashRefill");
          ++purchases;
        } else {
          Press("OutOfEnergyPanel/Panel/Close");
        }
        Wait(0.7);
        continue;
      }
      if (Hud().caughtUICanvas->IsOpen()) {
        ++arrests;
        Press(*Hud().caughtUICanvas->closeBtn);
        Wait(1);
        route.clear();
        continue;
      }
      LunchManager& lunch = *Game().LunchManager;
      if (lunch.lunchCardsPanel->object.IsActive()) {
        for (Button* ok : {lunch.lunchCardsOKBtn.Get(), lunch.meetTheBossCardsOKBtn.Get()}) {
          Wait(0.6);
          if (ok->object.IsActive()) Press(*ok);
        }
        continue;
      }
      if (Hud().fadeCanvas->IsActive()) {
        Wait(1);
        continue;
      }
      return;
    }
  }

  /// Holds the climb button until he stands on the cell's floor, turning to free himself where the shaft wanders.
  void ClimbUp() {
    constexpr int kThumb = 1;
    for (int attempt = 0; attempt < 8 && IsUnderground(); ++attempt) {
      if (!Hud().climbBtn->object.IsActive()) {
        WalkAhead(0.3);
        continue;
      }
      Face(180 + 45.f * static_cast<float>(attempt), 0);
      FingerDown(kThumb, Hud().climbBtn->rect.ScreenRect().Center());
      (void)WaitUntil([&] { return Feet().y > 0; }, 30);
      if (Feet().y > 0) WalkAhead(0.6);
      FingerUp(kThumb);
      Wait(0.5);
    }
    if (IsUnderground()) throw std::runtime_error(fmt::format("cannot climb out from {:.1f} m", -Feet().y));
    // Off the mouth and the narrow floor beside it, onto the floor before the hole.
    if (Feet().z > 1.9f) WalkAlong({{0, 0, 1.6f}});
  }
  /// Back round the hole from the toilet's corner.
  void LeaveTheToiletCorner() {
    if (!IsUnderground() && Feet().x > 1 && Feet().z > 2.6f) WalkAlong({backRight, right, frontRight});
  }

  void TakeTheTool() {
    if (GameConstants::IsToolInHand()) return;
    UseTheBed();
  }
  void HideTheTool() {
    if (!GameConstants::IsToolInHand()) return;
    UseTheBed();
  }
  /// Out of the hole, the dirt down the toilet, the carpet over the hole and the tool under the bed.
  void TidyUp() {
    if (IsUnderground()) GoUp();
    LeaveTheToiletCorner();
    for (int trips = 0; Dirt().dirtInteractable->object.IsActive() && trips < 10; ++trips) {
      TakeAHandful();
      Flush();
    }
    if (GameConstants::isCarpetOpen.Get()) UseTheCarpet();
    HideTheTool();
  }
  /// Lays what the backpack holds on the table, for the guard's next round to buy.
  void LayOutTheFinds() {
    if (CountOf(Backpack()) == 0) return;
    WalkTo(kByTheTable);
    LookAt(The<TableInteractable>());
    for (int laid = 0; CountOf(Backpack()) > 0 && laid < 20; ++laid) {
      if (!CanTap()) break;
      TapAction();
      Wait(0.6);
    }
  }
  bool HasTableItems() { return !Game().TableManager->allTableObjs.empty(); }

  /// Waits in his cell for the guard, sells him the table and takes the tissues.
  void MeetTheGuard() {
    TidyUp();
    if (!GameConstants::isDayActive || IsLunch()) return;
    if (Patrol().guardState == GuardState::NormalRound) LayOutTheFinds();
    WalkTo(kInTheCell);
    if (!WaitUntil([&] { return Patrol().isGuardOnRound || IsLunch() || !GameConstants::isDayActive; },
                   Timer().remainingTime * 60 + 5))
      return;
    if (!WaitUntil([&] { return HasArrived() || !Patrol().object.IsActive(); }, kWalkIn + 5)) return;
    Wait(1.5);
    if (!Patrol().object.IsActive()) return;
    const int before = PrefsManager::currency;
    WalkTo(kBeforeTheGuard);
    ClearTheScreen();
    if (!IsDoorOpen()) {
      // A short round, through shut bars: nothing to sell.
      (void)WaitUntil([&] { return !Patrol().object.IsActive(); }, kWalkIn + 5);
      return;
    }
    LookAt(*Patrol().guardInteractable);
    if (CanTap()) {
      TapAction();
      NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
      if (WaitUntil([&] { return haggling.IsOpen(); }, 6)) {
        Wait(0.6);
        Press(*haggling.sellButton);
        Wait(1.5);
        ClearTheScreen();
        if (Patrol().tissueBoxes->IsActive()) {
          WalkTo(kBeforeTheGuard);
          LookAt(*Patrol().guardInteractable);
          TapAction();
          ++sales;
        }
      }
    }
    tissuesEarned += PrefsManager::currency - before;
    WalkTo(kInTheCell);
    if (!WaitUntil([&] { return !Patrol().object.IsActive(); }, kWalkIn + 5)) return;
  }

  /// What the objective panel asks him to buy, and from whom.
  std::optional<PrisonerUpgradeType> Wanted() {
    const int index = ObjectiveRead(kTutorialSteps);
    if (index < 0) return std::nullopt;
    switch (kObjectiveChain[index].kind) {
      case Objectives::Tool:
        return PrisonerUpgradeType::Tool;
      case Objectives::Backpack:
        return PrisonerUpgradeType::BackpackCapacity;
      case Objectives::MaxEnergy:
        return PrisonerUpgradeType::MaxEnergy;
      case Objectives::Agility:
        return PrisonerUpgradeType::Agility;
      default:
        return std::nullopt;
    }
  }
  bool CanAfford(const PrisonerController& seller) {
    return seller.currentPurchaseAble && IsOffering(seller) &&
           seller.currentPurchaseAble->discountedPrice <= PrefsManager::currency;
  }
  /// With the door open and time before the guard, he buys what the objective asks, then any upgrade he can pay for,
  /// keeping the cook's refill in reserve.
  void GoShopping() {
    std::vector<PrisonerUpgradeType> list;
    if (const auto wanted = Wanted()) list.push_back(*wanted);
    for (const auto type : {PrisonerUpgradeType::Tool, PrisonerUpgradeType::BackpackCapacity,
                            PrisonerUpgradeType::MaxEnergy, PrisonerUpgradeType::Agility}) {
      if (std::ranges::find(list, type) == list.end()) list.push_back(type);
    }
    bool bought = false;
    for (const auto type : list) {
      PrisonerController& seller = Inmate(type);
      if (!CanAfford(seller) || Timer().remainingTime < HoursOf(25)) continue;
      if (!IsAt(seller, *seller.sellPosition, 0.5f)) continue;
      Buy(seller);
      std::cout << fmt::format("[bot] {:.1f} min: bought from {}\n", PlayMinutes(), seller.object.name);
      ++purchases;
      bought = true;
    }
    PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
    if (PrefsManager::currentEnergy < PrefsManager::maxEnergy * 0.3f && CanAfford(cook) &&
        Timer().remainingTime > HoursOf(25)) {
      Buy(cook);
      ++purchases;
      bought = true;
    }
    if (bought) WalkTo(kInTheCell);
  }

  /// The hall is open: he walks to the counter for the cook's free tray, which gives him energy, and back home.
  void HaveLunch() {
    mealDay = PrefsManager::currentDay.Get();
    TidyUp();
    ChefInteractable& chef = The<ChefInteractable>("Chef");
    WalkTo(Named("LunchHall/DinerSpot").transform.Position());
    LookAt(chef);
    Wait(0.3);
    if (!CanTap()) return WalkTo(kInTheCell);
    TapAction();
    Wait(3.3);
    if (CanTap()) {
      TapAction();
      ++meals;
    }
    Wait(0.7);
    WalkTo(kInTheCell);
  }

  /// How deep the chain asks him to go, and what it sends him to dig out, if anything.
  struct Goal {
    float depth = 3;
    const Interactable* target = nullptr;
  };
  Goal CurrentGoal() {
    Goal goal{.depth = deepestAsked};
    const int index = ObjectiveRead(kTutorialSteps);
    if (index < 0) return goal;
    const ObjectiveRow& row = kObjectiveChain[index];
    if (row.kind == Objectives::Height) goal.depth = deepestAsked = std::max(deepestAsked, row.target + 0.3f);
    if (row.kind == Objectives::TreasureBox) goal.target = Game().WarehouseManager->treasureBoxInteractable.Get();
    if (index == static_cast<int>(kObjectiveChain.size()) - 1) goal.target = &The<LadderInteractable>();
    return goal;
  }

  /// Down the shaft and along the tunnel to where he last dug.
  void GoDown() {
    WalkTo(beforeTheHole);
    StepIntoTheHole();
    for (const Vec3& corner : route) {
      WalkAlong({corner});
      (void)WaitUntil([&] { return Feet().y < corner.y + 0.3f; }, 5);
    }
  }
  /// Back along the tunnel to the shaft, and up the rope.
  void GoUp() {
    for (auto corner = route.rbegin(); corner != route.rend(); ++corner) {
      if (Distance(Feet(), *corner) > 0.4f) WalkAlong({*corner});
    }
    ClimbUp();
  }
  /// The route's last corner is where he stands, once he changes from digging down to digging along or back.
  void MarkTheTurn() {
    if (route.empty() || Distance(route.back(), Feet()) > 0.3f) route.push_back(Feet());
  }

  static float YawTo(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

  /// Digs where the chain sends him, and picks up what turns up, until the bell, a full backpack or no energy: down
  /// to the depth asked, then towards what it asks him to dig out, and else along a gallery for finds.
  void DigABit() {
    TakeTheTool();
    if (!GameConstants::isCarpetOpen.Get()) UseTheCarpet();
    if (!IsUnderground()) GoDown();
    int refused = 0;
    bool wasDown = false;
    for (int tries = 0; tries < 25; ++tries) {
      if (Shows("Ad countdown")) ClearTheScreen();
      if (IsGuardDue() || PrefsManager::IsTired() || !GameConstants::isDayActive) break;
      if (IsLunch() && Game().LunchManager->isLunchTimerActive()) break;
      if (Hud().outOfEnergyUICanvas->IsOpen()) break;
      const Goal goal = CurrentGoal();
      if (goal.target && goal.target->object.IsActive() && Distance(Feet(), goal.target->transform.Position()) < 2.2f) {
        // In reach: he takes the chest or the ladder.
        try {
          LookAt(*goal.target);
          if (CanTap()) {
            TapAction();
            Wait(1.5);
            if (goal.target == &The<LadderInteractable>()) return;
            continue;
          }
        } catch (const std::runtime_error&) {
        }
      }
      const bool down = -Feet().y < goal.depth && (!goal.target || Feet().y > goal.target->transform.Position().y);
      if (down != wasDown && tries > 0) MarkTheTurn();
      wasDown = down;
      // Towards a target in a tunnel; else, at the depth asked, he widens the bottom of the shaft into a room.
      const float yaw = goal.target ? YawTo(Feet(), goal.target->transform.Position())
                                    : 90.f * static_cast<float>(tries % 4) + 45.f * static_cast<float>(tries / 4 % 2);
      const float pitch = down ? 85.f : goal.target ? std::array{45.f, 15.f, -10.f}[tries % 3] : 35.f;
      Face(down ? 180.f : yaw, pitch);
      if (PickUpInSight()) {
        if (IsBackpackFull()) break;
        continue;
      }
      if (!CanDig()) {
        Face((down ? 180.f : yaw) + 25.f * static_cast<float>(refused % 3 - 1), pitch);
        if (!CanDig() && ++refused > 3) break;
        if (!CanDig()) continue;
      }
      Swing();
      ++swings;
      if (!down && goal.target && tries % 3 == 2) WalkAhead(0.3);
    }
    MarkTheTurn();
    if (IsBackpackFull() || refused > 3) {
      TidyUp();
      if (Patrol().guardState == GuardState::NormalRound) LayOutTheFinds();
    }
  }

  double PlayMinutes() { return Time::UnscaledNow() / 60; }

  /// One decision, by what the HUD and the scene show.
  void Act() {
    ClearTheScreen();
    LeaveTheToiletCorner();
    if (!GameConstants::isDayActive) {
      TidyUp();
      WalkUpTo(Game().BedInteractable->object);
      LookAt(*Game().BedInteractable);
      if (Hud().sleepBtn->IsActive()) {
        Press(*Hud().sleepBttn);
        ++nights;
        (void)WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 15);
      } else {
        Wait(2);
      }
      return;
    }
    if (IsLunch() && !Game().LunchManager->isLunchTimerActive() && mealDay != PrefsManager::currentDay.Get()) {
      return HaveLunch();
    }
    if (IsLunch() && Game().LunchManager->isLunchTimerActive()) {
      // The lunch guard looks into every cell on his way.
      TidyUp();
      WalkTo(kInTheCell);
      Wait(5);
      idleSeconds += 5;
      return;
    }
    if (IsGuardDue()) return MeetTheGuard();
    if (IsDoorOpen() && !IsUnderground() && !GameConstants::isCarpetOpen.Get()) GoShopping();
    if (PrefsManager::IsTired()) {
      TidyUp();
      // Nothing to dig with: he calls the guard to sell what he has, or waits.
      if (HasTableItems() || CountOf(Backpack()) > 0) {
        LayOutTheFinds();
        KnockForTheGuard();
        MeetTheGuard();
      } else {
        Wait(5);
        idleSeconds += 5;
      }
      return;
    }
    DigABit();
  }

  /// Plays on until the escape, or until `minutes` of play have passed.
  void PlayOn(double minutes) {
    int lastObjective = -1;
    while (!IsEscaped() && PlayMinutes() < minutes) {
      try {
        Act();
      } catch (const std::runtime_error& error) {
        ++hiccups;
        std::cout << fmt::format("[bot] {:.1f} min: {}\n", PlayMinutes(), error.what());
        Wait(0.5);
      }
      if (std::getenv("QUILLORY_BOT_TRACE") && PlayMinutes() > lastTrace + 2) {
        lastTrace = PlayMinutes();
        std::cout << fmt::format(
            "[bot] {:.1f} min {:.2f} h: at {:.1f} {:.1f} {:.1f}, energy {}, backpack {}, table {}, guard {} "
            "in {:.0f} min, door {}, tool {}, carpet {}\n",
            PlayMinutes(), Game().DayManager->timeOfDay, Feet().x, Feet().y, Feet().z, Energy(), Backpack(),
            Game().TableManager->allTableObjs.size(), static_cast<int>(Patrol().guardState), Timer().remainingTime * 60,
            IsDoorOpen(), GameConstants::IsToolInHand(), GameConstants::isCarpetOpen.Get());
      }
      const int objective = ObjectiveRead(kTutorialSteps);
      if (objective != lastObjective) {
        std::cout << fmt::format("[bot] {:.1f} min, day {}, {} swings, {} purchases, {} tissues: {}\n", PlayMinutes(),
                                 PrefsManager::currentDay.Get(), swings, purchases, PrefsManager::currency.Get(),
                                 ObjectiveShown());
        lastObjective = objective;
      }
    }
  }

  std::vector<Vec3> route;  ///< From the mouth of the hole: where the tunnel turns.
  float deepestAsked = 3;
  int mealDay = 0;
  int meals = 0;
  double lastTrace = 0;
  int swings = 0;
  int purchases = 0;
  int adsClosed = 0;
  int arrests = 0;
  int nights = 0;
  int sales = 0;
  int hiccups = 0;
  int tissuesEarned = 0;
  double idleSeconds = 0;
};

TEST_F(Bot, PlaysANewInstallThroughTheSplashTheIntroAndTheWholeTutorial) {
  PlayTheTutorial();
  EXPECT_EQ(ObjectiveRead(), kTutorialSteps);
  EXPECT_EQ(PrefsManager::tutorialCompleted.Get(), 1);
  Screenshot("bot-after-tutorial");
  std::cout << fmt::format("[bot] tutorial done after {:.1f} min of play, {} purchases, {} ads closed\n",
                           Time::Now() / 60, purchases, adsClosed);
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

TEST_F(Bot, PlaysTheObjectiveChainOnFromTheTutorial) {
  PlayTheTutorial();
  PlayOn(120);
  Screenshot("bot-end");
  std::cout << fmt::format(
      "[bot] {} after {:.1f} min of play: day {}, {} swings, {} purchases, {} sales, {} arrests, {} nights, {} meals, "
      "{} ads "
      "closed, {} hiccups, {:.0f} s idle\n",
      IsEscaped() ? "escaped" : "stopped", PlayMinutes(), PrefsManager::currentDay.Get(), swings, purchases, sales,
      arrests, nights, meals, adsClosed, hiccups, idleSeconds);
  // How far he gets for now: past the first upgrades to the first big sale, having bought upgrades on the way.
  EXPECT_GE(ObjectiveRead(kTutorialSteps), kTutorialSteps + 4) << ObjectiveShown();
  EXPECT_GE(purchases, 5);
}

}  // namespace
}  // namespace quillory
