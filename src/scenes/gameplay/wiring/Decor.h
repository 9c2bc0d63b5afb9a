#pragma once

namespace quillory {

class ReferenceManager;
class SceneObject;
struct CellBlock;
class UICanvases;

/// The placing, the buying and the selling back of decor for the player's cell, with the HUD buttons that hold a
/// piece and the sell panel, and four kinds of decor on show in the warehouse. Needs the merchant's decor areas, which
/// it keeps pieces in.
void BuildDecor(SceneObject& root, ReferenceManager& registry, UICanvases& canvases, const CellBlock& rooms);

}  // namespace quillory
