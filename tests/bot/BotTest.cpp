#include <fmt/format.h>

#include "core/panels/UICanvas.h"
#include "engine/render/Camera.h"
#include "prison/energy/EnergyManager.h"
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
    const std::string shown = ObjectiveShown();
    for (int index = std::max(from, 0); index < static_cast<int>(kObjectiveChain.size()); ++index) {
      // The text alone, or followed by its count: "Dig down" must not be read in "Dig down to the chest".
      const std::string text = kObjectiveChain[index].text;
      if (shown == text || shown.starts_with(text + " :")) return index;
    }
    return -1;
  }
  /// The entry of the chain that the panel reads, past the tutorial; the chain only goes forward, and two of its
  /// entries read alike.
  int Objective() {
    const int index = ObjectiveRead(std::max(kTutorialSteps, reached));
    if (index >= 0) reached = index;
    return index;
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
        BuyFrom(cook);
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
    for (int tries = 0; tries < 6 && ClosesOne(); ++tries) {
    }
  }
  /// Answers a prompt or closes an ad; says whether there was one.
  bool AnswersAPrompt() {
    if (Shows("Ad countdown")) {
      // The break's warning: the ad follows.
      (void)WaitUntil([&] { return !Shows("Ad countdown"); }, 6);
      Frames(2);
      return true;
    }
    if (CloseAnAd()) return true;
    if (Shows("NotificationPermission")) {
      PlayTest::Press(*Find("NotificationPermission")->FindChild("Allow")->FindInChildren<Button>());
      Wait(0.5);
      return true;
    }
    for (const char* prompt : {"RateUsPanel", "UpdatePanel", "NoInternetPanel"}) {
      if (!Shows(prompt)) continue;
      std::cout << "[bot] closes " << prompt << std::endl;
      Wait(1);
      PlayTest::Press(*Find(prompt)->FindInChildren<Button>());
      Wait(0.5);
      return true;
    }
    return false;
  }
  /// Deals with the first panel that stands in his way; says whether there was one.
  bool ClosesOne() {
    if (AnswersAPrompt()) return true;
    if (Hud().outOfEnergyUICanvas->IsOpen()) {
      if (PrefsManager::playerCash >= 10 && Named("CashRefill").IsActive()) {
        Press("CashRefill");
        bought.push_back({PlayMinutes(), Clock(), "Energy refill", 10, "cash"});
        Useful();
      } else {
        Press("OutOfEnergyPanel/Panel/Close");
      }
      Wait(0.7);
      return true;
    }
    if (Hud().caughtUICanvas->IsOpen()) {
      ++arrests;
      std::cout << fmt::format("[bot] {:.1f} min, {}: caught at {}: {}\n", PlayMinutes(), Clock(),
                               testing::PrintToString(Feet()), Hud().caughtUICanvas->caughtReasonTxt->Text());
      Wait(1);
      Press(*Hud().caughtUICanvas->closeBtn);
      Wait(1);
      route.clear();
      return true;
    }
    LunchManager& lunch = *Game().LunchManager;
    if (lunch.lunchCardsPanel->object.IsActive()) {
      for (Button* ok : {lunch.lunchCardsOKBtn.Get(), lunch.meetTheBossCardsOKBtn.Get()}) {
        Wait(0.6);
        if (ok->object.IsActive()) Press(*ok);
      }
      return true;
    }
    if (Button& close = The<Button>("WarehousePanel/Close"); CanPress(close)) {
      Wait(1);
      Press(close);
      Wait(0.5);
      return true;
    }
    if (!Hud().fadeCanvas->IsActive()) return false;
    Wait(1);
    return true;
  }

  /// The action button, once any ad that has come up is closed.
  void TapNow() {
    CloseWhatCameUp();
    TapAction();
  }
  void UseIt(const Interactable& point) {
    CloseWhatCameUp();
    LookAt(point);
    TapNow();
  }
  void Bed() {
    WalkUpTo(Game().BedInteractable->object);
    UseIt(*Game().BedInteractable);
    Wait(0.8);
  }
  void Carpet() {
    WalkTo(beforeTheHole);
    UseIt(*Game().CarpetInteractable);
    Wait(1.2);
  }
  void Handful() {
    WalkTo(byThePile);
    UseIt(*Dirt().dirtInteractable);
  }
  void FlushIt() {
    WalkAlong({frontRight, right, backRight});
    UseIt(The<ToiletInteractable>());
    Wait(1);
    WalkAlong({backRight, right, frontRight});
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
    Bed();
  }
  void HideTheTool() {
    if (!GameConstants::IsToolInHand()) return;
    Bed();
  }
  /// Out of the hole, the dirt down the toilet, the carpet over the hole and the tool under the bed.
  void TidyUp() {
    if (IsUnderground()) GoUp();
    LeaveTheToiletCorner();
    for (int trips = 0; Dirt().dirtInteractable->object.IsActive() && trips < 10; ++trips) {
      Handful();
      FlushIt();
      Useful();
    }
    if (GameConstants::isCarpetOpen.Get()) Carpet();
    HideTheTool();
  }
  /// Lays what the backpack holds on the table, for the guard's next round to buy.
  void LayOutTheFinds() {
    if (CountOf(Backpack()) == 0) return;
    WalkTo(kByTheTable);
    LookAt(The<TableInteractable>());
    for (int laid = 0; CountOf(Backpack()) > 0 && laid < 20; ++laid) {
      if (!CanTap()) break;
      TapNow();
      Wait(0.6);
      Useful();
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
      TapNow();
      NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
      if (WaitUntil([&] { return haggling.IsOpen(); }, 6)) {
        Wait(0.6);
        Press(*haggling.sellButton);
        Wait(1.5);
        ClearTheScreen();
        if (Patrol().tissueBoxes->IsActive()) {
          WalkTo(kBeforeTheGuard);
          LookAt(*Patrol().guardInteractable);
          TapNow();
          ++sales;
          Useful();
        }
      }
    }
    tissuesEarned += PrefsManager::currency - before;
    WalkTo(kInTheCell);
    if (!WaitUntil([&] { return !Patrol().object.IsActive(); }, kWalkIn + 5)) return;
  }

  /// What the objective panel asks him to buy, and from whom.
  std::optional<PrisonerUpgradeType> Wanted() {
    const int index = Objective();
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
  /// Buys his offer and writes the purchase down.
  void BuyFrom(PrisonerController& seller) {
    const std::string what = seller.currentPurchaseAble->name;
    const int price = Buy(seller);
    bought.push_back({PlayMinutes(), Clock(), what, price, "tissues"});
    std::cout << fmt::format("[bot] {:.1f} min, {}: bought {} for {} tissues\n", PlayMinutes(), Clock(), what, price);
    Useful();
  }
  /// With the door open and time before the guard, he buys what the objective asks, then any upgrade he can pay for
  /// and still keep the cook's refill in reserve, and a refill once he has spent half his energy.
  void GoShopping() {
    std::vector<PrisonerUpgradeType> list;
    const auto wanted = Wanted();
    if (wanted) list.push_back(*wanted);
    for (const auto type : {PrisonerUpgradeType::Tool, PrisonerUpgradeType::BackpackCapacity,
                            PrisonerUpgradeType::MaxEnergy, PrisonerUpgradeType::Agility}) {
      if (std::ranges::find(list, type) == list.end()) list.push_back(type);
    }
    PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
    const int reserve = cook.currentPurchaseAble ? cook.currentPurchaseAble->discountedPrice : 0;
    bool shopped = false;
    for (const auto type : list) {
      PrisonerController& seller = Inmate(type);
      if (!CanAfford(seller) || Timer().remainingTime < HoursOf(25)) continue;
      if (!IsAt(seller, *seller.sellPosition, 0.5f)) continue;
      // What the chain asks for first; the rest only with the refill's price to spare.
      if (type != wanted && PrefsManager::currency - seller.currentPurchaseAble->discountedPrice < reserve) continue;
      BuyFrom(seller);
      shopped = true;
    }
    if (PrefsManager::currentEnergy < PrefsManager::maxEnergy * 0.5f && CanAfford(cook) &&
        IsAt(cook, *cook.sellPosition, 0.5f) && Timer().remainingTime > HoursOf(25)) {
      BuyFrom(cook);
      shopped = true;
    }
    if (shopped) WalkTo(kInTheCell);
  }

  /// The hall is open: he walks to the counter for the cook's free tray, which gives him energy, and back home.
  void HaveLunch() {
    TidyUp();
    ChefInteractable& chef = The<ChefInteractable>("Chef");
    // Until his cell is unlocked there is no way to the hall, and he tries again.
    WalkTo(Named("LunchHall/DinerSpot").transform.Position());
    mealDay = PrefsManager::currentDay.Get();
    Useful();
    LookAt(chef);
    Wait(0.3);
    if (!CanTap()) return WalkTo(kInTheCell);
    TapNow();
    Wait(3.3);
    if (CanTap()) {
      TapNow();
      ++meals;
      Useful();
    }
    Wait(0.7);
    WalkTo(kInTheCell);
  }

  // Digging. The shaft goes straight down from the mouth; at the depth that the chain has asked for he widens its
  // bottom into a pit for finds, which deepens it a little with every round, but never past the chest before the
  // chest is out.

  bool IsChestDone() { return Objective() > kTreasureBoxObjective; }
  bool IsTheLast() { return Objective() == static_cast<int>(kObjectiveChain.size()) - 1; }
  /// How deep the chain has asked him to go so far.
  float DepthAsked() {
    const int index = Objective();
    if (index >= 0 && kObjectiveChain[index].kind == Objectives::Height) {
      deepestAsked = std::max(deepestAsked, kObjectiveChain[index].target + 0.3f);
    }
    return deepestAsked;
  }
  /// The pit may go no deeper: down to the chest until it is out, then to well above the old drain's caves, which
  /// only the last objective breaks into: the rope does not reach from their floor to the shaft.
  float DeepestPit() {
    if (!IsChestDone()) return kObjectiveChain[kTreasureBoxObjective - 1].target + 0.3f;
    return IsTheLast() ? 24.f : 18.f;
  }
  float Depth() { return -Feet().y; }

  /// Stops digging for the bell, lunch, the night, no energy or a full backpack.
  bool MustStop() {
    if (Shows("Ad countdown")) ClearTheScreen();
    return IsGuardDue() || PrefsManager::IsTired() || !GameConstants::isDayActive ||
           (IsLunch() && Game().LunchManager->isLunchTimerActive()) || Hud().outOfEnergyUICanvas->IsOpen() ||
           IsBackpackFull();
  }

  /// An ad break may begin at any moment; he closes it first.
  void CloseWhatCameUp() {
    auto* screen = Scene::Current().FindFirst<HouseAdScreen>();
    if (Shows("Ad countdown") || (screen && screen->IsShowing())) ClearTheScreen();
  }
  /// Takes what lies under the crosshair, if anything; says whether he tried.
  bool TakeInSight() {
    CloseWhatCameUp();
    if (Crosshair().empty() || !CanTap()) return false;
    TapNow();
    Wait(0.2);
    if (Hint().starts_with("Picked Up Item")) Useful();
    return true;
  }
  /// One press of the button; says whether a swing landed, which the energy bar shows at once.
  bool SwingLands() {
    CloseWhatCameUp();
    if (!CanDig()) return false;
    const float before = PrefsManager::currentEnergy;
    HoldAction(0.2);
    const bool landed = WaitUntil([&] { return PrefsManager::currentEnergy < before; }, 1.2);
    if (!landed) return false;
    ++swings;
    Useful();
    Wait(0.55);
    return true;
  }
  bool IsTooFar() { return Hint() == "Can't Dig! Too Far."; }

  /// Looks at each find that lies about within a few metres and takes it, if it is in sight.
  void GatherFinds() {
    for (int round = 0; round < 12 && !IsBackpackFull(); ++round) {
      bool took = false;
      for (const auto& [index, place] : LyingItems()) {
        if (Distance(place, Feet()) > 3.5f) continue;
        try {
          LookAt(place);
        } catch (const std::runtime_error&) {
          continue;
        }
        if (TakeInSight()) {
          took = true;
          break;
        }
      }
      if (!took) return;
    }
  }

  /// Straight down where he stands until `depth`.
  void DigDown(float depth) {
    for (int refused = 0, tries = 0; Depth() < depth && tries < 80 && refused < 8; ++tries) {
      if (MustStop()) return;
      Face(180.f + 40.f * static_cast<float>(refused % 3 - 1) * static_cast<float>(refused > 0), 85);
      if (TakeInSight()) continue;
      if (!SwingLands()) {
        ++refused;
        if (IsTooFar()) WalkAhead(0.3);
      }
    }
    GatherFinds();
  }

  /// Widens the pit round him: a swing at each side, and one at its floor when it may go deeper.
  void WidenThePit() {
    const Vec3 hub = Feet();
    const bool deeper = Depth() < DeepestPit() - 0.5f;
    const float turn = 22.5f * static_cast<float>(pitRounds++ % 4);
    for (int side = 0; side < 8; ++side) {
      if (MustStop()) break;
      const float yaw = turn + 45.f * static_cast<float>(side);
      Face(yaw, deeper ? 62.f : 35.f);
      if (TakeInSight()) continue;
      if (SwingLands()) continue;
      if (IsTooFar()) {
        // The wall has gone back out of reach: up to it, and back to the middle afterwards.
        WalkAhead(0.5);
        Face(yaw, 35);
        if (!TakeInSight()) (void)SwingLands();
        WalkAlong({Vec3(hub.x, Feet().y, hub.z)});
      }
    }
    if (deeper && !MustStop()) {
      Face(180, 85);
      if (!TakeInSight()) (void)SwingLands();
    }
    GatherFinds();
  }

  /// Round the chest's side, then at the earth behind its back, and back to the shaft.
  void DigRoundTheChest(const TreasureBoxInteractable& chest, Vec3 hub) {
    const Vec3 box = chest.transform.Position();
    const Vec3 side = Vec3(box.x + 1.f, Feet().y, box.z + 0.2f);
    for (int tries = 0; tries < 12 && Distance(Flat(Feet()), Flat(side)) > 0.35f && !MustStop(); ++tries) {
      Face(YawTo(Feet(), side), std::array{45.f, 15.f, -10.f}[tries % 3]);
      if (TakeInSight()) continue;
      if (!SwingLands() || tries % 3 == 2) (void)TryToWalkTo(side);
    }
    for (const Vec3& behind :
         {box + Vec3(0.1f, 0, 0.75f), box + Vec3(-0.2f, 0.1f, 0.9f), box + Vec3(0.3f, -0.1f, 0.6f)}) {
      if (MustStop() || chest.isUnearthed) break;
      LookAt(behind);
      if (!TakeInSight()) (void)SwingLands();
    }
    Wait(1.1);  // It asks every second.
    (void)TryToWalkTo(hub);
  }
  /// The chest lies beside the shaft with its lock towards it. He digs round its side to the earth behind it, which
  /// frees it, and opens it from the shaft.
  void DigOutTheChest() {
    TreasureBoxInteractable& chest = *Game().WarehouseManager->treasureBoxInteractable;
    const Vec3 box = chest.transform.Position();
    if (Depth() < -box.y - 0.1f) return DigDown(-box.y + 0.05f);
    const Vec3 hub = route.empty() ? Feet() : route.back();
    auto free = [&] {
      try {
        LookAt(chest.object);
      } catch (const std::runtime_error&) {
        return false;
      }
      return CanTap() && chest.isUnearthed;
    };
    if (!free()) DigRoundTheChest(chest, hub);
    if (free()) {
      std::cout << fmt::format("[bot] {:.1f} min: opens the chest\n", PlayMinutes());
      TapNow();
      Useful();
      (void)WaitUntil([&] { return CanPress(The<Button>("WarehousePanel/Close")); }, 10);
      Wait(0.6);  // The panel pops in.
      Screenshot("bot-chest-opened");
      ClearTheScreen();
    }
  }

  /// The last objective: down into the old drain, and up its ladder.
  void Escape() {
    if (Depth() < 23.2f) return DigDown(23.4f);
    LadderInteractable& ladder = The<LadderInteractable>();
    const Vec3 foot = ladder.transform.Position();
    WalkAlong({Vec3(foot.x, Feet().y, foot.z - 1.5f)});
    WalkAlong({Vec3(foot.x, Feet().y, foot.z - 0.6f)});
    LookAt(ladder);
    Screenshot("bot-at-the-ladder");
    TapNow();
    Useful();
    Wait(1);
  }

  /// Straight there, unless the earth has changed in the way since: the rope and the next swing will do.
  bool TryToWalkTo(Vec3 corner) {
    try {
      WalkAlong({corner});
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  /// Down the shaft and along the tunnel to where he last dug.
  void GoDown() {
    WalkTo(beforeTheHole);
    StepIntoTheHole();
    for (const Vec3& corner : route) {
      // A wide shaft may drop him past a corner at once.
      if (Feet().y < corner.y - 0.6f) continue;
      if (!TryToWalkTo(corner)) continue;
      (void)WaitUntil([&] { return Feet().y < corner.y + 0.3f; }, 5);
    }
    Useful();
  }
  /// Back along the tunnel to the shaft, and up the rope.
  void GoUp() {
    for (auto corner = route.rbegin(); corner != route.rend(); ++corner) {
      // Only along the level where he stands: the shaft above is the rope's.
      if (Distance(Flat(Feet()), Flat(*corner)) > 0.4f && std::abs(Feet().y - corner->y) < 0.6f) {
        (void)TryToWalkTo(*corner);
      }
    }
    // Under the shaft, wherever he has dropped to.
    if (!route.empty() && Distance(Flat(Feet()), Flat(route.back())) > 0.4f) {
      (void)TryToWalkTo(Vec3(route.back().x, Feet().y, route.back().z));
    }
    ClimbUp();
  }
  /// The bottom of the shaft is where he stands, once it has gone deeper.
  void MarkTheBottom() {
    if (route.empty() || Feet().y < route.back().y - 0.3f || Distance(Flat(route.back()), Flat(Feet())) > 0.6f) {
      route.push_back(Feet());
    }
  }

  static float YawTo(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

  /// Digs where the chain sends him, and picks up what turns up, until the bell, a full backpack or no energy.
  void DigABit() {
    TakeTheTool();
    if (!GameConstants::isCarpetOpen.Get()) Carpet();
    if (!IsUnderground()) GoDown();
    for (int rounds = 0; rounds < 6 && !MustStop() && !IsEscaped(); ++rounds) {
      const int index = Objective();
      if (index == kTreasureBoxObjective && Game().WarehouseManager->treasureBoxInteractable->object.IsActive()) {
        DigOutTheChest();
      } else if (IsTheLast()) {
        Escape();
      } else if (Depth() < DepthAsked() - 0.2f) {
        DigDown(std::min(DepthAsked(), DeepestPit()));
      } else {
        WidenThePit();
      }
      MarkTheBottom();
    }
    if (std::getenv("QUILLORY_BOT_TRACE")) {
      std::cout << fmt::format(
          "[bot] {:.1f} min: stops digging at {:.1f} m with {} swings, the hint reading \"{}\"; bell {}, tired {}, "
          "full {}\n",
          PlayMinutes(), Depth(), swings, Hint(), IsGuardDue(), PrefsManager::IsTired(), IsBackpackFull());
    }
    if (IsBackpackFull()) {
      TidyUp();
      if (Patrol().guardState == GuardState::NormalRound) LayOutTheFinds();
    }
  }

  double PlayMinutes() { return Time::UnscaledNow() / 60; }

  /// Something useful was done: a swing, a find, a purchase, a sale, a meal or a walk to a goal.
  void Useful() {
    const double now = PlayMinutes();
    if (now - lastUseful > longestIdle) {
      longestIdle = now - lastUseful;
      longestIdleEnd = now;
    }
    lastUseful = now;
  }

  /// The plate is filled every morning.
  bool EatsThePlate() {
    DishInteractable& dish = The<DishInteractable>();
    if (!dish.object.IsActive() || PrefsManager::currentEnergy > PrefsManager::maxEnergy - 20) return false;
    TidyUp();
    WalkUpTo(Named("PlayerCell/Plate"));
    LookAt(dish);
    if (!CanTap()) return false;
    TapNow();
    Wait(0.5);
    ++meals;
    Useful();
    return true;
  }
  /// Out of energy, he pays cash for a refill on the panel that a swing opens.
  bool RefillsForCash() {
    if (PrefsManager::playerCash < Game().EnergyManager->restoreEnergyPrice) return false;
    TakeTheTool();
    if (!GameConstants::isCarpetOpen.Get()) Carpet();
    if (!IsUnderground()) GoDown();
    Face(180, 85);
    CloseWhatCameUp();
    if (CanDig()) HoldAction(0.2);
    if (!WaitUntil([&] { return Hud().outOfEnergyUICanvas->IsOpen(); }, 1)) return false;
    ClearTheScreen();
    return !PrefsManager::IsTired();
  }

  /// One decision, by what the HUD and the scene show.
  void Act() {
    ClearTheScreen();
    // In the old drain at last: the ladder, whatever the bell says, since the rope does not reach the shaft from here.
    if (IsTheLast() && Depth() > 23.2f) return Escape();
    LeaveTheToiletCorner();
    if (!GameConstants::isDayActive) {
      TidyUp();
      WalkUpTo(Game().BedInteractable->object);
      LookAt(*Game().BedInteractable);
      if (Hud().sleepBtn->IsActive()) {
        Press(*Hud().sleepBttn);
        ++nights;
        (void)WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 15);
        Useful();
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
      return;
    }
    if (IsGuardDue()) return MeetTheGuard();
    if (IsDoorOpen() && !IsUnderground() && !GameConstants::isCarpetOpen.Get()) GoShopping();
    if (EatsThePlate()) return;
    if (PrefsManager::IsTired()) {
      TidyUp();
      if (IsDoorOpen()) GoShopping();
      if (!PrefsManager::IsTired() || RefillsForCash()) return;
      TidyUp();
      // Nothing to dig with: he calls the guard to sell what he has, or waits for the door to open.
      if (!IsDoorOpen() && Patrol().guardState == GuardState::NormalRound &&
          CountOf(Backpack()) + Game().TableManager->allTableObjs.size() > 0) {
        LayOutTheFinds();
        KnockForTheGuard();
        MeetTheGuard();
      } else {
        WalkTo(kInTheCell);
        Wait(5);
      }
      return;
    }
    DigABit();
  }

  /// Plays on until the escape, or until `minutes` of play have passed.
  void PlayOn(double minutes) {
    int lastObjective = -1;
    // The spells count from the end of the tutorial, whose intro and guided steps have waits of their own.
    lastUseful = PlayMinutes();
    longestIdle = 0;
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
            "in {:.0f} min, door {}, tool {}, carpet {}, {} tissues, ${}\n",
            PlayMinutes(), Game().DayManager->timeOfDay, Feet().x, Feet().y, Feet().z, Energy(), Backpack(),
            Game().TableManager->allTableObjs.size(), static_cast<int>(Patrol().guardState), Timer().remainingTime * 60,
            IsDoorOpen(), GameConstants::IsToolInHand(), GameConstants::isCarpetOpen.Get(),
            PrefsManager::currency.Get(), PrefsManager::playerCash.Get());
      }
      const int objective = Objective();
      if (objective != lastObjective) {
        std::cout << fmt::format("[bot] {:.1f} min, day {}, {} swings, {} purchases, {} tissues: {}\n", PlayMinutes(),
                                 PrefsManager::currentDay.Get(), swings, bought.size(), PrefsManager::currency.Get(),
                                 ObjectiveShown());
        lastObjective = objective;
      }
    }
    Useful();
  }

  struct Purchase {
    double minute;      ///< Of play.
    std::string clock;  ///< The day and the time, as the HUD shows them.
    std::string what;
    int price;
    std::string money;
  };
  std::vector<Vec3> route;  ///< From the mouth of the hole: where the tunnel turns.
  float deepestAsked = 3;
  int mealDay = 0;
  int meals = 0;
  double lastTrace = 0;
  int swings = 0;
  int adsClosed = 0;
  int arrests = 0;
  int nights = 0;
  int sales = 0;
  int hiccups = 0;
  int tissuesEarned = 0;
  std::vector<Purchase> bought;
  int reached = 0;
  double lastUseful = 0;
  double longestIdle = 0;
  double longestIdleEnd = 0;
  int pitRounds = 0;
};

TEST_F(Bot, PlaysANewInstallThroughTheSplashTheIntroAndTheWholeTutorial) {
  PlayTheTutorial();
  EXPECT_EQ(ObjectiveRead(), kTutorialSteps);
  EXPECT_EQ(PrefsManager::tutorialCompleted.Get(), 1);
  Screenshot("bot-after-tutorial");
  std::cout << fmt::format("[bot] tutorial done after {:.1f} min of play, {} purchases, {} ads closed\n",
                           Time::Now() / 60, bought.size(), adsClosed);
}

TEST_F(Bot, PlaysANewInstallThroughTheObjectiveChainToTheEscape) {
  PlayTheTutorial();
  PlayOn(240);
  Screenshot("bot-end");
  // A round of the guard's, from one normal visit to the next, in minutes of play.
  const double round = Timer().guardReturnTime * Game().DayManager->dayDuration / 24 / 60;
  std::cout << fmt::format(
      "[bot] {} after {:.1f} min of play, on day {}: {} swings, {} purchases, {} sales, {} arrests, {} nights, {} "
      "meals, {} ads closed, {} hiccups; the longest spell with nothing useful to do was {:.1f} min, up to minute "
      "{:.1f}, against a guard's round of {:.1f} min\n",
      IsEscaped() ? "escaped" : "stopped", PlayMinutes(), PrefsManager::currentDay.Get(), swings, bought.size(), sales,
      arrests, nights, meals, adsClosed, hiccups, longestIdle, longestIdleEnd, round);
  std::string purchases;
  for (const Purchase& purchase : bought) {
    std::cout << fmt::format("[bot]   {:5.1f} min, {}: {} for {} {}\n", purchase.minute, purchase.clock, purchase.what,
                             purchase.price, purchase.money);
    purchases += fmt::format("{}{:.1f} min {} {} {}", purchases.empty() ? "" : "; ", purchase.minute, purchase.what,
                             purchase.price, purchase.money);
  }
  RecordProperty("escaped", IsEscaped() ? 1 : 0);
  RecordProperty("minutesOfPlay", fmt::format("{:.1f}", PlayMinutes()));
  RecordProperty("gameDays", PrefsManager::currentDay.Get());
  RecordProperty("swings", swings);
  RecordProperty("purchases", static_cast<int>(bought.size()));
  RecordProperty("purchaseList", purchases);
  RecordProperty("sales", sales);
  RecordProperty("arrests", arrests);
  RecordProperty("adsClosed", adsClosed);
  RecordProperty("longestIdleMinutes", fmt::format("{:.1f}", longestIdle));
  RecordProperty("guardRoundMinutes", fmt::format("{:.1f}", round));
  ASSERT_TRUE(IsEscaped()) << "stopped at " << ObjectiveShown();
  EXPECT_LT(longestIdle, round) << "he had nothing to do for longer than a round, up to minute " << longestIdleEnd;
  // The game's length, as its tables are tuned: three quarters of an hour to an hour and a half, with a purchase in
  // every part of it.
  EXPECT_THAT(PlayMinutes(), testing::AllOf(testing::Ge(45), testing::Le(90)));
  EXPECT_GE(bought.size(), 12U);
}

}  // namespace
}  // namespace quillory
