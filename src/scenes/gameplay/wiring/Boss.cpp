/*
 * Assembles the boss's side of the lunch: a manager with his quests and hand-over points, his
 * figure in the corner, his HUD pieces and two sets of cards. The manager is made first, because
 * the later steps read from it or hook onto it. The figure is built before the cash burst, which
 * is wired into it, and the quests before the cards, which show the first wanted item. The caller
 * gets back only what it must show, hide or listen to.
 */
#include "scenes/gameplay/wiring/Boss.h"

#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossManager.h"
#include "prison/loot/ItemManager.h"
#include "scenes/gameplay/tables/BossQuestTable.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "scenes/gameplay/wiring/BossCards.h"
#include "scenes/gameplay/wiring/BossFigure.h"
#include "scenes/gameplay/wiring/BossHud.h"

namespace quillory {
namespace {

constexpr Vec3 kFromTheEyes{0.1f, -0.35f, 0.6f};  ///< Where the item sets off from the player: before his chest.
constexpr Vec3 kOnTheTable{0.05f, 0, 0.32f};      ///< From the middle of the table top, on the boss's side.

// Each row adds one entry to both lists, so an item and its drop count share an index.
void AddQuests(BossManager& boss, const ItemManager& loot) {
  for (const BossQuestRow& row : BossQuestTable()) {
    boss.bossRespawn.push_back(loot.itemScriptables.at(LootIndex(row.model)));
    boss.bossItemDig.push_back(row.dropsUntilFound);
  }
  boss.basePrice = kBossFirstPay;
  boss.priceToIncrease = kBossPayStep;
}

void AddHandOver(BossManager& boss, const ReferenceManager& registry, const BossCorner& corner) {
  // A child of the camera's object, so the starting point follows the player's view as he moves
  // and turns.
  boss.playerPoint = registry.PlayerController->playerCam->object.AddChild("HandOver", kFromTheEyes).transform;
  boss.bossPoint = corner.tableTop->object.AddChild("HandOver", kOnTheTable).transform;
  boss.itemJumpPower = 0.2f;
  boss.itemJumpDuration = 1.1f;
  boss.itemRotTime = 0.6f;
  boss.SpawnEase = Ease::InOutSine;
}

}  // namespace

BossParts BuildBoss(SceneObject& root, ReferenceManager& registry, const LunchHall& hall) {
  auto& boss = root.AddChild("BossQuests").Add<BossManager>();
  registry.BossManager = boss;
  AddQuests(boss, *registry.ItemManager);
  AddHandOver(boss, registry, hall.boss);

  BossInteractable& figure = BuildBossFigure(root, hall.boss);
  boss.bossInteractable = figure;
  UICanvases& canvases = *registry.UICanvases;
  BuildBossQuestIcon(canvases);
  BuildCashBurst(canvases, figure);

  // Takes the front of the list, so the quest table must hold at least one row and `AddQuests`
  // must have run.
  const BossCards cards = BuildBossCards(root, boss.bossRespawn.front()->itemSprite);
  boss.getBossTutorial = cards.meetTheBoss;
  boss.getBossItemTutorial = cards.bossItem;
  // The figure is the tap target; its parent is the whole man, so hiding that hides body, bubbles
  // and target together.
  return {.boss = figure.object.Parent(), .cards = cards.meetTheBoss, .cardsOKButton = cards.meetTheBossOK};
}

}  // namespace quillory
