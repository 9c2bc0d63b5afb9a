#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

class BossInteractable;

/// The HUD's picture of the item that the boss wants, hidden, in its place on the status canvas.
BossQuestUICanvas& BuildBossQuestIcon(UICanvases& canvases);
/// Cash that flies from the middle of the screen to its count when the boss pays.
void BuildCashBurst(UICanvases& canvases, BossInteractable& boss);

}  // namespace quillory
