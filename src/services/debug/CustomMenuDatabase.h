#pragma once

#include <string>

namespace quillory {

/// Where the developer menus find the game's scenes and put the object templates they save.
struct CustomMenusInput {
  std::string ScenePath1 = "Splash";
  std::string ScenePath2 = "GamePlay";
  std::string ScenePath3 = "Menu";  ///< A scene that nothing loads.
  std::string PrefabSavePath = "templates";
};

/// The developer menus' settings.
struct CustomMenuDatabase {
  CustomMenusInput _inputValues;
};

}  // namespace quillory
