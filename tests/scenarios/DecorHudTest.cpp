/*
 * Checks the buttons and the sell panel that go with a piece of furniture in the player's hands.
 * The fixture stands a crate in the cell without going through the shop, and each test picks it up
 * by looking at it and holding the action button. From there one test turns the crate and cancels,
 * and the other sells it; both check that the HUD makes way and is restored.
 */
#include "art/kit/Solids.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "prison/decor/PlacementManager.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "prison/guard/GuardManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/BoxDecor.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

// The centre lies at half the crate's height, 0.3 of 0.6, so its underside is on the floor at 0.
constexpr Vec3 kCrate{0, 0.3f, 2.4f};  ///< In the player's cell, on its floor.
constexpr Vec3 kCrateSize{0.6f, 0.6f, 0.6f};

/// A crate standing in the player's cell as a bought piece would, with cash and guard minutes to give back.
class DecorHudTest : public GameTest {
 public:
  // The cash must be in the preferences before Game() starts from them. The crate needs a running
  // DecorManager, and the frames after it let its components start.
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, 100);
    });
    Game().GuardManager->isGuardOffDebug = true;
    crate = AddCrate(*Game().DecorManager);
    Frames();
  }

  static Ref<Decor> AddCrate(DecorManager& pieces) {
    SceneObject& piece = pieces.object.AddChild("Crate", kCrate);
    Decor& decor = piece.Add<Decor>();
    decor.decorName = "Crate";
    decor.decorPrice = 25;
    decor.guardTimerAddValue = 30;
    decor.isSoldPrefStr = "CrateSold";
    decor.snapLayer = Layers::kFurniture;
    BuildBoxDecor(decor, kCrateSize, kCrate.y, {0.7f, 0.7f}, Layers::kFurniture);
    // Enters the crate among the pieces of the session, the list in which bought pieces are found
    // again after a restart.
    pieces.sessionDecorList.emplace_back(decor);
    return decor;
  }

  // The first wait gives the interaction ray time to find the crate, since holding the button acts
  // on what is in view. Callers assert afterwards that the crate is really held.
  void PickTheCrate() {
    PlaceAt({0.4f, 0, 1.2f});
    LookAt(crate->transform.Position());
    Wait(0.3);
    HoldAction(1.6);
    Wait(0.3);
  }

  PlacementManager& Placement() { return *Game().PlacementManager; }
  SellFurnitureCanvas& Sell() { return *Game().UICanvases->sellFurnitureCanvas; }

  Ref<Decor> crate;
};

TEST_F(DecorHudTest, AHeldPieceBringsItsButtonsLargeAndClearOfTheHudAndTheyLeaveWithIt) {
  std::vector<Button*> buttons{Placement().placeBttn.Get(), Placement().rotateLeftBttn.Get(),
                               Placement().rotateRightBttn.Get(), Sell().cancelBttn.Get(), Sell().sellBttn.Get()};
  // Checked before the pick-up, so that the buttons found later must have come with the piece.
  for (const Button* button : buttons) EXPECT_FALSE(button->object.IsActive()) << button->object.name;

  PickTheCrate();
  ASSERT_EQ(Placement().decor.Get(), crate.Get());
  Screenshot("decor-held-buttons");
  for (const Button* button : buttons) {
    EXPECT_TRUE(button->object.IsActive()) << button->object.name;
    // Large enough for a thumb: at least nine hundredths of the canvas height.
    EXPECT_GE(button->rect.size.y, 0.09f * Canvas::kHeight) << button->object.name;
  }
  EXPECT_THAT(LayoutFaults(), IsEmpty());

  Press(*Placement().rotateRightBttn);
  Wait(0.7);
  // The crate starts unturned, so one press to the right must bring it to 90 degrees.
  EXPECT_NEAR(EulerAngles(crate->transform.Rotation()).y, 90, 0.5f);
  Press(*Sell().cancelBttn);
  Wait(0.7);
  EXPECT_FALSE(Placement().decor);
  EXPECT_LT(Distance(crate->transform.Position(), kCrate), 0.01f) << "cancel takes it back where it stood";
  for (const Button* button : buttons) EXPECT_FALSE(button->object.IsActive()) << button->object.name;
}

TEST_F(DecorHudTest, TheSellPanelOffersThePriceAndTheGuardSecondsAndConfirmingPaysThem) {
  PickTheCrate();
  ASSERT_EQ(Placement().decor.Get(), crate.Get());
  const SceneObject& objective = *Game().ObjectiveController->ObjectivePanel;
  // The objective must be showing first, or finding it hidden later would prove nothing.
  ASSERT_TRUE(objective.IsActive());
  Press(*Sell().sellBttn);
  Wait(0.6);
  Screenshot("decor-sell-panel");
  EXPECT_TRUE(Sell().sellFurnitureBG->IsActive());
  EXPECT_FALSE(objective.IsActive()) << "the objective makes way";
  EXPECT_EQ(Sell().sellPricePlusText->Text(), "+25");
  // The 30 seconds that the piece added to the guard's absence are taken back with the sale.
  EXPECT_EQ(Sell().sellPriceMinusText->Text(), "-30s");
  EXPECT_THAT(LayoutFaults(), IsEmpty());

  Press(*Sell().sellFurniturePanelBttn);
  Wait(1.2);
  // The 100 from SetUp and the price of 25.
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 125);
  // The reference turns false once the crate is destroyed, so this shows that the piece has left
  // the scene.
  EXPECT_FALSE(crate);
  EXPECT_FALSE(Sell().sellFurnitureBG->IsActive());
  EXPECT_FALSE(Placement().placeBttn->object.IsActive());
  EXPECT_TRUE(objective.IsActive()) << "and comes back";
}

}  // namespace
}  // namespace quillory
