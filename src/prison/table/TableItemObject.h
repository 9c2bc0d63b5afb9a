#pragma once

#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"
#include "prison/loot/ItemScriptables.h"

namespace quillory {

/// An item laid on the sale table, with the record under which the table's file keeps it.
class TableItemObject : public Component {
 public:
  const ItemScriptables* itemScriptables = nullptr;  ///< Its catalogue entry, which outlives it.
  TableSaveData tableSaveData;
};

}  // namespace quillory
