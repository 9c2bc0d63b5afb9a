#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using RegistryTest = AppTest;

TEST_F(RegistryTest, TheFirstRegistryHoldsAndPutsTheRoofsOn) {
  SceneObject& roof = Root().AddChild("Roof");
  roof.SetActive(false);
  auto& first = Root().AddChild("First").Add<ReferenceManager>();
  first.allEnvRoofs = {roof};
  Root().AddChild("Second").Add<ReferenceManager>();
  Frames();
  EXPECT_EQ(&Registry(), &first);
  EXPECT_TRUE(roof.IsActive());
}

TEST_F(RegistryTest, ASceneSingletonIsFoundBeforeItWakesAndAgainOnceItIsReplaced) {
  SceneObject& hidden = Root().AddChild("Hidden");
  hidden.SetActive(false);
  EXPECT_FALSE(SaveData::Instance());
  const SaveData& first = hidden.Add<SaveData>();
  EXPECT_EQ(SaveData::Instance().Get(), &first);

  const SaveData& second = Root().AddChild("Second").Add<SaveData>();
  hidden.Destroy();
  Frames();
  EXPECT_EQ(SaveData::Instance().Get(), &second);
}

}  // namespace
}  // namespace quillory
