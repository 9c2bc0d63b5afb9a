#pragma once

namespace quillory {

class SellFurnitureCanvas;
class UICanvases;

/// The offer to sell a held piece of decor back: what it pays and the guard minutes it takes away, and a button to
/// confirm. Its HUD buttons are the placing buttons' business.
SellFurnitureCanvas& BuildSellFurniturePanel(UICanvases& canvases);

}  // namespace quillory
