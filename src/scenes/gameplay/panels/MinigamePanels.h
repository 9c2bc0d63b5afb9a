#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace quillory {

class Button;
class MiniGameUIManager;
class SceneObject;

/// The panels of the hall's games on `parent`, wired to the manager that it returns: the choice of a game, the stake
/// with its slider and fee, and the results, each of which leaves the game. All begin hidden.
MiniGameUIManager& BuildMinigamePanels(SceneObject& parent);

/// A game's button on the choice panel. Its handler is left to the caller.
Button& AddGameChoice(MiniGameUIManager& ui, const Sprite& picture, const std::string& name);

/// The leave button and a line of advice over a game while it is played, on a canvas of its own below `set`.
void AddGameHud(SceneObject& set, MiniGameUIManager& ui, const std::string& advice);

}  // namespace quillory
