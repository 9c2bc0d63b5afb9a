/*
 * Buys consumables from the machines of the lunch hall and uses them in the cell and the tunnel.
 * The sales tests start at lunch with a given sum of cash, walk up to a machine, press the panel's
 * button and compare cash, stock, hints and the flying can. The tunnel tests carve a passage first
 * and then measure what an item does to it, by sampling the earth before and after a blast or by
 * comparing the colour of two pictures. One more test counts the triangles and draws of the
 * machines.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "prison/consumables/UseablesBtn.h"
#include "prison/consumables/VendingMachineInteractable.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimer.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr Vec3 kBeforeTheMachines{14.6f, 0, 1.9f};
/// A passage dug under the cell from its front to its back, where the player stands at its front end.
constexpr Vec3 kPassage{0, -5, 0.8f};
constexpr float kPassageRadius = 1.3f;
constexpr float kPassageLength = 3.6f;

/// Of the middle fifth of the picture, where the far end of a passage is: red, green and blue, 0 to 1.
Color MiddleOf(const Bitmap& picture) {
  Color sum{0, 0, 0, 0};
  int count = 0;
  // In a picture of 1280 by 720 this takes columns 512 to 767 and rows 288 to 431, or 36,864
  // pixels.
  for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; ++y) {
    for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; ++x, ++count) sum = sum + picture.At(x, y).ToColor();
  }
  return sum * (1.f / static_cast<float>(count));
}

/// Lunch time in the hall after its countdown, which is when the machines sell.
class VendingTest : public GameTest {
 public:
  // The preferences are set before the game is asked for, so that it starts at lunch with this
  // cash. The guard is then switched off, so that he does not interfere with the purchases.
  void BeginAtLunch(float cash) {
    PreparePreferences([cash](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, cash);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  UICanvases& Hud() { return *Game().UICanvases; }
  PurchaseUICanvas& Panel() { return *Hud().purchaseUICanvas; }
  VendingMachineInteractable& Machine(UseablesType type) {
    // Machines and buttons are found by the name of their type: Dynamite gives "DynamiteMachine"
    // here and "UseDynamite" for the button below.
    return The<VendingMachineInteractable>(std::string(NameOf(type)) + "Machine");
  }
  std::string Carried(UseablesType type) { return The<UseablesBtn>("Use" + std::string(NameOf(type))).tmpText->Text(); }
  std::string Energy() { return Game().EnergyDisplayController->allEnergyDisplay->Text(); }
  Terrain& Earth() { return *Game().ItemManager->earth; }

  /// Looks at the machine from in front of it and buys one.
  void Buy(UseablesType type) {
    // The player stops 1.6 m from the machine on the side opposite to its forward axis, which is
    // where its front is.
    WalkTo(Machine(type).transform.Position() + Machine(type).transform.Forward() * -1.6f);
    LookAt(Machine(type));
    // The panel needs this time to come up before its button can be pressed.
    Wait(0.5);
    Press("PurchasePanel/Buy");
  }

  void GoDownThePassage() {
    // The cuts are 0.9 m apart and 1.3 m in radius, so neighbours overlap and join into one
    // passage.
    for (float z = 0; z <= kPassageLength; z += 0.9f) {
      Earth().Edit({.brush = {.position = kPassage + kForward * z, .size = kPassageRadius}});
    }
    // The passage's lowest point is 1.3 m below its middle, at -6.3. The feet start 0.25 m above
    // that, at -6.05, and the wait lets the player settle on the curved floor.
    PlaceAt(kPassage + Vec3(0, -kPassageRadius + 0.25f, 0.2f));
    Wait(1);
  }

  /// How far from the surface the earth is along the passage, every 0.25 m.
  std::vector<std::pair<Vec3, float>> SurveyThePassage() {
    // The points come in the same order on every call, so two surveys can be compared index by
    // index. A negative distance means that the point lies inside the earth.
    std::vector<std::pair<Vec3, float>> survey;
    for (float x = -2; x <= 2; x += 0.25f) {
      for (float y = -7.5f; y <= -2.5f; y += 0.25f) {
        for (float z = -0.5f; z <= 7; z += 0.25f) {
          const Vec3 point = Vec3(x, y, z);
          survey.emplace_back(point, Earth().DistanceAt(point));
        }
      }
    }
    return survey;
  }
};

TEST_F(VendingTest, EachMachineSellsItsConsumableForCashAndTheCanFliesOut) {
  BeginAtLunch(30);
  WalkTo(kBeforeTheMachines + Vec3(2.2f, 0, -1.2f));
  LookAt(Machine(UseablesType::Glowstick).transform.Position() + kUp * 1.1f);
  Screenshot("vending-machines");

  const struct {
    UseablesType type;
    float price;
    std::string name;
  } offers[] = {{UseablesType::Dynamite, 8, "Dynamite"},
                {UseablesType::Glowstick, 4, "Glow Stick"},
                {UseablesType::EnergyCan, 6, "Energy Can"}};
  // Followed by hand through the purchases: 30, then 22, 18 and 12.
  float cash = 30;
  for (const auto& [type, price, name] : offers) {
    SCOPED_TRACE(name);
    Buy(type);
    EXPECT_EQ(Panel().purchaseAble_Name_Txt->Text(), name);
    cash -= price;
    EXPECT_EQ(PrefsManager::playerCash, cash);
    EXPECT_EQ(Carried(type), "1 / " + std::to_string(PrefsManager::GetMaxUseableAmount(type)));
    // Each sale must also be reported as cash spent, with a source such as "DynamitePurchased".
    EXPECT_THAT(AttributionEvents(), Contains(fmt::format("spend_asset day=1 hour=1 amount={} asset=Cash source={}",
                                                          price, std::string(NameOf(type)) + "Purchased")));
    Wait(1.15);
    // The flying can is a child of the group of machines, while the can in the tray hangs under
    // its own machine. It is looked up anew on each call because it exists only for the flight,
    // and the result is null before and after.
    const auto flying = [&]() -> SceneObject* {
      for (SceneObject* child : Named("VendingMachines").Children()) {
        if (child->name == "Can") return child;
      }
      return nullptr;
    };
    // An assertion that ends the test, because the next line reads the can's position.
    ASSERT_TRUE(flying()) << "a can flies out";
    EXPECT_GT(Distance(flying()->transform.Position(), Machine(type).transform.Position()), 0.8f);
    EXPECT_FALSE(Named(std::string(NameOf(type)) + "Machine/Can").IsActiveSelf()) << "and leaves the tray";
    if (type == UseablesType::Dynamite) Screenshot("vending-can-flies");
    Wait(1);
    EXPECT_FALSE(flying());
  }
  EXPECT_TRUE(Panel().IsShown());
  Wait(0.5);
  Screenshot("purchase-panel");
  // These widths at a height of 720 are 4:3, 16:9 and 21:9.
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({960, 720});
  Wait(0.1);
  Screenshot("purchase-panel-4x3");

  // Turning round takes the machine out of view, which must close the panel.
  Face(Facing().y + 180);
  EXPECT_FALSE(Panel().IsShown());
  Screenshot("consumables-hud");
}

TEST_F(VendingTest, TheMachinesTakeLittleOfTheHallsBudget) {
  size_t triangles = 0;
  size_t draws = 0;
  for (const MeshRenderer* renderer : Named("VendingMachines").FindAllInChildren<MeshRenderer>()) {
    // Hidden objects, such as the cans of empty trays, cost nothing and are left out. Each part of
    // a visible model counts as one draw.
    if (!renderer->object.IsActive()) continue;
    draws += renderer->GetModel().parts.size();
    for (const Model::Part& part : renderer->GetModel().parts) triangles += part.mesh->indices.size() / 3;
  }
  EXPECT_LE(triangles, 6'000);
  EXPECT_LE(draws, 15);  // Four for each machine, and one for the goods that the lower tiers leave out from afar.
}

TEST_F(VendingTest, TheMachinesSellNothingBeforeTheHallOpensOrToAPlayerWhoCannotPayOrCarryIt) {
  BeginAtLunch(20);
  LunchTimer& countdown = *Game().LunchManager->lunchTimer;
  // Two ways for the hall to be closed: no lunch at all, and a lunch whose countdown still has 0.2
  // h to run.
  const struct {
    int lunch;
    float hoursToGo;
  } closed[] = {{0, 0}, {1, 0.2f}};
  for (const auto& [lunch, hoursToGo] : closed) {
    PrefsManager::isLunchActive = lunch;
    countdown.remainingTime = hoursToGo;
    WalkTo(Machine(UseablesType::Dynamite).transform.Position() +
           Machine(UseablesType::Dynamite).transform.Forward() * -1.6f);
    LookAt(Machine(UseablesType::Dynamite));
    Wait(0.5);
    EXPECT_FALSE(Panel().IsShown()) << "lunch " << lunch << ", " << hoursToGo << " h to go";
    // The player looks away between the rounds, so that the next look at the machine is a new one.
    Face(Facing().y + 180);
    Wait(0.2);
  }

  // Offered while the hall was open, and pressed after it closed.
  PrefsManager::isLunchActive = 1;
  countdown.remainingTime = 0;
  LookAt(Machine(UseablesType::Dynamite));
  Wait(0.5);
  ASSERT_TRUE(Panel().IsShown());
  PrefsManager::isLunchActive = 0;
  Press("PurchasePanel/Buy");
  // Longer than a can needs to fly out and land in the tray, so a sale made by mistake would show
  // in all three checks below.
  Wait(2.2);
  EXPECT_EQ(PrefsManager::playerCash, 20);
  EXPECT_EQ(PrefsManager::GetCurrentUseableAmount(UseablesType::Dynamite), 0);
  EXPECT_FALSE(Named("DynamiteMachine/Can").IsActiveSelf());

  PrefsManager::isLunchActive = 1;
  // Two of at most three are carried. The first purchase fills the last place and takes the cash
  // from 20 to 12, and the second is refused for lack of room with the cash still at 12.
  PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, 2);
  Press("PurchasePanel/Buy");
  Wait(2.2);
  EXPECT_EQ(PrefsManager::GetCurrentUseableAmount(UseablesType::Dynamite), 3);
  Press("PurchasePanel/Buy");
  Wait(0.3);
  EXPECT_EQ(Hud().hintCanvas->topHint->hintText->Text(), "Inventory Full!");
  EXPECT_EQ(PrefsManager::playerCash, 12);
  EXPECT_FALSE(Named("DynamiteMachine/Can").IsActiveSelf());

  // The stock is emptied so that only the cash can be the reason for the refusal: 7.5 against a
  // price of 8.
  PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, 0);
  PrefsManager::playerCash = 7.5f;
  Press("PurchasePanel/Buy");
  Wait(0.3);
  EXPECT_EQ(Hud().hintCanvas->regularHint->hintText->Text(), "Not enough cash!");
  EXPECT_EQ(PrefsManager::playerCash, 7.5f);
  EXPECT_EQ(PrefsManager::GetCurrentUseableAmount(UseablesType::Dynamite), 0);
  EXPECT_FALSE(Named("DynamiteMachine/Can").IsActiveSelf());
}

TEST_F(VendingTest, DynamiteBlastsAHoleWhereItLandsInTheTunnel) {
  BeginAtLunch(0);
  PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, 2);
  GoDownThePassage();
  Face(0, -20);
  // Surveyed before the throw, since the blast changes the earth for good.
  const std::vector<std::pair<Vec3, float>> before = SurveyThePassage();

  std::vector<Vec3> blasts;
  EventManager::OnDynamiteExplosion.Subscribe(Owner(), [&](Vec3 at, float) { blasts.push_back(at); });
  Press("UseDynamite");
  // The stick leaves the stock at the press, before it explodes.
  EXPECT_EQ(Carried(UseablesType::Dynamite), "1 / 3");
  // The test ends here if nothing explodes within 3 s, because blasts[0] is read further down.
  ASSERT_TRUE(WaitUntil([&] { return !blasts.empty(); }, 3));
  Wait(0.08);
  Screenshot("dynamite-blast");
  Wait(1);
  ASSERT_EQ(blasts.size(), 1);
  EXPECT_GT(Distance(blasts[0], Feet()), 1.5f) << "it flew down the passage";

  const std::vector<std::pair<Vec3, float>> after = SurveyThePassage();
  int dugOut = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const auto& [point, distance] = before[i];
    // Earth before and open space after: the blast removed this point. Each such point must lie
    // within 1.1 m of the blast, so earth that vanishes elsewhere in the passage fails the test.
    if (distance < 0 && after[i].second >= 0) {
      ++dugOut;
      EXPECT_LT(Distance(point, blasts[0]), 1.1f) << testing::PrintToString(point);
    }
  }
  // The blast carves as much of its sphere as a swing does of the tool's: a pocket the size of a few swings.
  EXPECT_GT(dugOut, 5);
  Wait(3);
  LookAt(blasts[0]);
  Screenshot("dynamite-hole");
}

TEST_F(VendingTest, AGlowStickLightsUpTheDarkTunnel) {
  BeginAtLunch(0);
  PrefsManager::SetCurrentUseableAmount(UseablesType::Glowstick, 1);
  GoDownThePassage();
  Face(0, 5);
  // The player neither moves nor turns between the two pictures, so the stick accounts for the
  // difference in light.
  const Color dark = MiddleOf(Screenshot("tunnel-dark"));
  Press("UseGlowstick");
  Wait(3);
  const Color lit = MiddleOf(Screenshot("tunnel-glow-stick"));
  EXPECT_GT(lit.g, dark.g * 1.5f);
  // The gain in green must be more than one and a half times the gain in red: if green rises by
  // 0.3, red may rise by less than 0.2. A white light would brighten both alike and fail.
  EXPECT_GT(lit.g - dark.g, 1.5f * (lit.r - dark.r)) << "in green";
  EXPECT_EQ(Carried(UseablesType::Glowstick), "0 / 5");
}

TEST_F(VendingTest, AnEnergyCanIsDrunkAtOnce) {
  BeginAtLunch(0);
  PrefsManager::SetCurrentUseableAmount(UseablesType::EnergyCan, 1);
  // From a full 50 this leaves 20, so a reading of 45 afterwards means that the can gave back 25.
  EventManager::UseEnergy(30);
  Wait(0.7);
  Press("UseEnergyCan");
  Wait(0.7);
  EXPECT_EQ(Energy(), "45 / 50");
  EXPECT_EQ(Carried(UseablesType::EnergyCan), "0 / 3");
  // With none left the button must do nothing: the energy stays at 45.
  Press("UseEnergyCan");
  Wait(0.7);
  EXPECT_EQ(Energy(), "45 / 50");
}

}  // namespace
}  // namespace quillory
