#pragma once

namespace quillory {

class ReferenceManager;
class SceneObject;
struct CellBlock;

/// The merchant at his stall, his panel, and the sizes of the player's cell that he sells.
void BuildMerchant(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
