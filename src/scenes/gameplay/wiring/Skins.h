#pragma once

namespace quillory {

class ReferenceManager;
class SceneObject;
struct CellBlock;

/// The commode's looks in the player's cell, and the next one on show at the merchant's stall.
void BuildSkins(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
