#pragma once

namespace quillory {

class NegotiateCanvas;
class SceneObject;

/// The haggling over the table's price: the price with its slider between the items' worth and twice it, the cash
/// that the price costs, and the sell button. It begins hidden.
NegotiateCanvas& BuildNegotiatePanel(SceneObject& parent);

}  // namespace quillory
