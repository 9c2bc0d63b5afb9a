#include "scenes/gameplay/wiring/Outcome.h"

#include "art/furniture/Boards.h"
#include "art/tunnel/Ladder.h"
#include "art/ui/Icons.h"
#include "core/panels/UICanvases.h"
#include "prison/outcome/LadderInteractable.h"
#include "prison/outcome/LetterInteractable.h"
#include "prison/outcome/LetterManager.h"
#include "prison/outcome/PlaytimeTracker.h"
#include "prison/outcome/StatsInteractable.h"
#include "scenes/gameplay/panels/CaughtPanel.h"
#include "scenes/gameplay/panels/EscapedPanel.h"
#include "scenes/gameplay/panels/LetterPanel.h"
#include "scenes/gameplay/panels/StatsPanel.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

/// Cash. About what a morning's digging turns up in coins: dearer than a refill of energy, cheaper than starting over.
constexpr int kKeepProgressCost = 25;
constexpr float kLadderHeight = 4.75f;  ///< Metres; up to just under the grate at the top of the shaft.

// On the back wall, and sliding out with it, where a player who wakes up looks first: on the window sill and beside the
// window.
constexpr Spot kLetterSpot{{-0.4f, 1.615f, -0.12f}, 0};
constexpr Spot kStatsBoardSpot{{1.3f, 1.6f, 0}, 0};

const std::vector<std::string>& LetterTexts() {
  static const std::vector<std::string> texts{
      "Welcome to cell A-01, new neighbour! The way out is under your carpet. Roll it up and dig down with your tool "
      "- the old drain at the bottom has a ladder up to freedom.\n"
      "The guard comes round often. Before he looks in, close the carpet, flush the dirt down the toilet, put the "
      "tool back under the bed and be in your cell.\n"
      "Whatever you dig up, lay on your sale table: the guard buys it for tissues, and the other inmates sell better "
      "tools for those. Good luck! - The last one in here"};
  return texts;
}

void BuildLadder(Transform& spot) {
  SceneObject& ladder = PlaceSolid(spot.object, "Ladder", ShaftLadder(kLadderHeight));
  auto& climb = AddInteractionPoint<LadderInteractable>(ladder, Icons::ArrowUp());
  climb.hintStr = "Climb the ladder out to freedom!";
}

void BuildBoards(ReferenceManager& registry, SceneObject& cell) {
  SceneObject& letter = PlaceSolid(cell, "Letter", ProppedLetter(), kLetterSpot);
  auto& read = AddInteractionPoint<LetterInteractable>(letter, Icons::Document());
  read.hintStr = "Read the letter.";
  registry.LetterInteractable = read;
  auto& texts = letter.Add<LetterManager>();
  texts.allLetterInstructions = LetterTexts();
  registry.LetterManager = texts;

  SceneObject& board = PlaceSolid(cell, "StatsBoard", StatsBoard(), kStatsBoardSpot);
  auto& look = AddInteractionPoint<StatsInteractable>(board, Icons::Eye());
  look.hintStr = "Look at your stats.";
  registry.StatsInteractable = look;
}

}  // namespace

void BuildOutcome(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell, Transform& ladderSpot) {
  registry.PlaytimeTracker = root.AddChild("Playtime").Add<PlaytimeTracker>();
  BuildLadder(ladderSpot);
  BuildBoards(registry, *cell.shell.backWall);

  UICanvases& canvases = *registry.UICanvases;
  canvases.caughtUICanvas = BuildCaughtPanel(root, kKeepProgressCost);
  canvases.escapedUICanvas = BuildEscapedPanel(root);
  canvases.letterUICanvas = BuildLetterPanel(root);
  canvases.statsUICanvas = BuildStatsPanel(root);
}

}  // namespace quillory
