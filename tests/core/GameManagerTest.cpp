/*
 * Checks text wrapping against a table of inputs and widths, and that the gift box object can be
 * activated only once the tutorial has been bypassed.
 */
#include "core/GameManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using GameManagerTest = AppTest;

TEST_F(GameManagerTest, TextWrapsBetweenWords) {
  const struct {
    const char* input;
    int width;
    // Width counts characters, not bytes: "ñá éí" fits 5 though it takes 9 bytes in UTF-8. Zero
    // means no wrapping.
    const char* wrapped;
  } cases[] = {{"ab cd ef", 5, "ab cd\nef"},  {"ab cd ef", 0, "ab cd ef"}, {"", 1, ""},
               {"eighteen", 5, "\neighteen"}, {"a  b", 9, "a  b"},         {"ñá éí óú", 5, "ñá éí\nóú"}};
  for (const auto& [input, width, wrapped] : cases) EXPECT_EQ(GameManager::WrapText(input, width), wrapped);
}

TEST_F(GameManagerTest, GiftBoxesWaitForTheEndOfTheTutorial) {
  auto& manager = Root().Add<GameManager>();
  SceneObject& spawner = Root().AddChild("Gift boxes");
  spawner.SetActive(false);
  manager.giftBoxSpawnManager = spawner;
  manager.ActivateGiftBoxSpawnManager();
  EXPECT_FALSE(spawner.IsActive());
  GameManager::ByPassTutorial();
  manager.ActivateGiftBoxSpawnManager();
  EXPECT_TRUE(spawner.IsActive());
}

}  // namespace
}  // namespace quillory
