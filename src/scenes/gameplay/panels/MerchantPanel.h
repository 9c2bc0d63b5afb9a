#pragma once

namespace quillory {

class MerchantManager;
class MerchantUICanvas;
class SceneObject;

/// The merchant's panel, which sells the cell's next size; it begins hidden.
MerchantUICanvas& BuildMerchantPanel(SceneObject& parent, MerchantManager& manager);

}  // namespace quillory
