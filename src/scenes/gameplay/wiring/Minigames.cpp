/*
 * Assembles the lunch games: the shared betting panels with their stakes and choices, the four
 * games at their places, and a game point on the inmates in the registry's list. A choice button
 * opens the betting for its game, and the manager holds the games both by name and in a list by
 * type. The registry must already hold the canvases, the player with his camera, and the inmates.
 */
#include "scenes/gameplay/wiring/Minigames.h"

#include "art/lunch/CupGame.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesInfo.h"
#include "minigames/MinigamesInteractable.h"
#include "minigames/MinigamesManager.h"
#include "minigames/cards/Hi_LowCardManager.h"
#include "minigames/cups/BallCupSwapManager.h"
#include "minigames/gym/GymManager.h"
#include "minigames/slap/SlapGameManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/trade/PrisonerInteractable.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/panels/MinigamePanels.h"
#include "scenes/gameplay/wiring/CardGame.h"
#include "scenes/gameplay/wiring/CupsGame.h"
#include "scenes/gameplay/wiring/GymGame.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/SlapGame.h"

namespace quillory {
namespace {

constexpr Vec3 kSeatedSize{0.75f, 1.35f, 0.9f};  ///< Of an inmate's game point, round him as he sits.
constexpr float kReach = 3.5f;                   ///< Metres from the eyes.

/// The choice of the stake's fee and the game's pace, by the stake in tissues.
void SetStakes(MiniGameUIManager& ui) {
  ui.bettingSlider->SetRange(1, 50);
  ui.bettingSlider->wholeNumbers = true;
  // Rows are a stake range and its fee. The ranges match the three levels below and together cover
  // the slider's 1 to 50 without gap or overlap: a stake of 18 costs 2 and plays at the middle
  // level. Change the slider, the fees and the levels together.
  ui.cashOnTissuesBet = {{{1, 10}, 0}, {{11, 25}, 2}, {{26, 50}, 5}};
  ui.easyLevelRange = {1, 10};
  ui.midLevelRange = {11, 25};
  ui.diffLevelRange = {26, 50};
}

// A row of the choice list: the game, its label and picture, and whether its button can be
// pressed.
struct Choice {
  MinigameType type;
  std::string name;
  Sprite picture;
  bool isBuilt;  ///< The others show, but cannot be chosen yet.
};

void AddChoices(MiniGameUIManager& ui) {
  const Choice choices[] = {{MinigameType::ShuffleCups, "Cups", CupGame::CupsPicture(), true},
                            {MinigameType::HiLowCard, "Cards", CupGame::CardsPicture(), true},
                            {MinigameType::SlapGame, "Slap", CupGame::SlapPicture(), true}};
  for (const Choice& each : choices) {
    Button& button = AddGameChoice(ui, each.picture, each.name);
    auto& info = button.object.Add<MinigamesInfo>();
    info.type = static_cast<int>(each.type);
    info.minigameDisplayName = each.name;
    info.minigameType = each.type;
    button.interactable = each.isBuilt;
    // The capture refers to the component itself, not to the loop's local name, so the handler
    // still works after the loop ends. The component sits on the button's own object.
    button.onClick.Subscribe(info, [&info] { info.ShowBetting(); });
  }
}

// Needs inmates that are fully built: their game object and their trade point are followed without
// a check for empty references.
void AddGamePoints(const PrisonersManager& inmates) {
  for (const Ref<PrisonerController>& inmate : inmates.allPrisonerControllers) {
    SceneObject& target = *inmate->miniGameInteractableObj;
    target.SetLayer(Layers::kPeople);
    // Half the height, 0.675, lifts the box so that it stands on the target's origin. The 0.15
    // shift makes it reach from -0.3 to 0.6 along z.
    target.Add<BoxCollider>(kSeatedSize, Vec3(0, kSeatedSize.y / 2, 0.15f)).SetTrigger(true);
    auto& point = target.Add<MinigamesInteractable>();
    // Shares the outline of the inmate's trade point instead of adding a second one to the same
    // body.
    point.outlineState = inmate->prisonerInteractable->outlineState;
    point.raycastDetectionLength = kReach;
  }
}

}  // namespace

MinigamesManager& BuildMinigames(SceneObject& root, ReferenceManager& registry, const LunchHall& hall) {
  SceneObject& games = root.AddChild("Minigames");
  auto& manager = games.Add<MinigamesManager>();
  MiniGameUIManager& ui = BuildMinigamePanels(registry.UICanvases->object);
  SetStakes(ui);
  AddChoices(ui);

  BallCupSwapManager& cups = BuildCupsGame(games, hall.games.cups, ui, *registry.PlayerController->playerCam);
  manager.cupSwapManager = cups;
  manager.gymManager = BuildGymGame(games, hall.gym, ui, *registry.PlayerController->playerCam);
  // By game type; the incliner takes the fourth.
  Hi_LowCardManager& cards = BuildCardGame(games, hall.games.cards, ui, *registry.PlayerController->playerCam);
  manager.hilowCardManager = cards;
  // The order is cards, slap, cups, gym. Slot 1 stays empty just until the next statement, which
  // builds the slap game and stores it both there and in slapGameManager.
  manager.allMinigames = {cards, {}, cups, manager.gymManager};
  manager.allMinigames[1] = manager.slapGameManager =
      BuildSlapGame(games, hall.games.slap, ui, *registry.PlayerController->playerCam);
  AddGamePoints(*registry.PrisonersManager);
  return manager;
}

}  // namespace quillory
