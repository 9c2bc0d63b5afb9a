/*
 * Checks the loot catalogue, once as a sheet of portraits and once as plain numbers. The first
 * test builds each entry's model, holds it to one part and a triangle limit, and lays the cards
 * out in a grid to look for layout faults. The second walks the layers in order and needs no
 * scene.
 */
#include <set>

#include "art/loot/Find.h"
#include "art/loot/TreasureBox.h"
#include "art/ui/Portrait.h"
#include "art/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/LayoutFaults.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

using FindsTest = PlayTest;

Shape TreasureBox(float lidPitch) {
  return TreasureBoxBody() + TreasureBoxLid().Turned(lidPitch, 0, 0).At(kTreasureBoxHinge);
}

TEST_F(FindsTest, EveryFindIsOneCheapDrawAndItsNameFitsACard) {
  SetScreenSize({1920, 1080});
  SceneObject& canvas = Root().AddChild("Sheet").Add<Canvas>().object;
  canvas.AddChild("Backdrop").Add<Image>(Color::Hex(0x6b4229)).rect.CoverScreen();
  SceneObject& sheet = AddBox(canvas, "Finds", Vec2(kFill));
  sheet.Add<Grid>(Vec2(122, 136), 4.f, Margins(8));
  for (const LootEntry& entry : LootCatalogue()) {
    const Model model = entry.model().ToModel();
    // Stops the test here, as the next line reads the first part.
    ASSERT_EQ(model.parts.size(), 1u) << entry.name;
    // Three indices make a triangle, so 540 triangles are 1620 indices.
    EXPECT_LE(model.parts.front().mesh->indices.size() / 3, 540u) << entry.name;
    AddCard(sheet, FindPortrait(model), entry.name);
  }
  AddCard(sheet, Portrait(TreasureBox(0).ToModel()), "Shut");
  AddCard(sheet, Portrait(TreasureBox(kTreasureBoxOpenPitch).ToModel(), 20, 30), "Open");
  Frames();
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot("finds");
}

TEST(LootTableTest, EverythingCanBeFoundAndDeeperLayersPayBetter) {
  std::set<int> found;
  int above = 0;
  for (const LootLayer& layer : LootLayers()) {
    int worth = 0;
    for (const int index : layer.drops) worth += LootCatalogue()[index].amount;
    // The mean in hundredths, since whole numbers would hide small steps: drops worth 2 and 3 give
    // 250, not 2. A layer needs at least one drop.
    worth = 100 * worth / static_cast<int>(layer.drops.size());
    EXPECT_GT(worth, above) << layer.depth;
    above = worth;
    found.insert(layer.drops.begin(), layer.drops.end());
  }
  // The set counts an index that lies in several layers once.
  EXPECT_EQ(found.size(), LootCatalogue().size());
}

}  // namespace
}  // namespace quillory
