#pragma once

namespace quillory {

/// What a tap on the guard at the open cell door does: sell the table, or take the tissues that he holds out.
enum class GuardInteractState { Sell, Give };

}  // namespace quillory
