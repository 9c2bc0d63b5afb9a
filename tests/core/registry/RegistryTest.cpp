/*
 * Checks how scene-wide objects are looked up: the first registry stays in charge when a second
 * appears, while a singleton can be found before it wakes and is replaced after its destruction.
 */
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "support/AppTest.h"
#include "support/Probe.h"

namespace quillory {
namespace {

using RegistryTest = AppTest;

TEST_F(RegistryTest, TheFirstRegistryHoldsAndPutsTheRoofsOn) {
  SceneObject& roof = Root().AddChild("Roof");
  // The roof starts hidden, so finding it active shows that the registry switched it on.
  roof.SetActive(false);
  auto& first = Root().AddChild("First").Add<ReferenceManager>();
  first.allEnvRoofs = {roof};
  Root().AddChild("Second").Add<ReferenceManager>();
  Frames();
  EXPECT_EQ(&Registry(), &first);
  EXPECT_TRUE(roof.IsActive());
}

TEST_F(RegistryTest, ASceneSingletonIsFoundBeforeItWakesAndAgainOnceItIsReplaced) {
  Journal journal;
  Ref<SaveData> found;
  SceneObject& first = Build([&](SceneObject& top) {
    // The probe sits above the saves, so its wake handler asks for the instance before that object
    // has woken.
    top.Add<Probe>(journal).on["wake"] = [&] { found = SaveData::Instance(); };
    top.AddChild("Saves").Add<SaveData>();
  });
  EXPECT_EQ(found.Get(), first.FindInChildren<SaveData>());

  const SaveData& second = Root().AddChild("Second").Add<SaveData>();
  // The second instance is added while the first still exists, and the lookup must move on to it
  // once the first is gone.
  first.Destroy();
  Frames();
  EXPECT_EQ(SaveData::Instance().Get(), &second);
}

}  // namespace
}  // namespace quillory
