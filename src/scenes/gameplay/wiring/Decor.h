#pragma once

namespace quillory {

class ReferenceManager;
class SceneObject;
struct UICanvases;

/// The placing, the buying and the selling back of decor for the player's cell, with the HUD buttons that hold a
/// piece and the sell panel. Needs the merchant's decor areas, which it keeps pieces in.
void BuildDecor(SceneObject& root, ReferenceManager& registry, UICanvases& canvases);

}  // namespace quillory
