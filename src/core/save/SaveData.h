#pragma once

#include "core/registry/SceneSingleton.h"

namespace quillory {

class SaveData : public SceneSingleton<SaveData> {};

}  // namespace quillory
