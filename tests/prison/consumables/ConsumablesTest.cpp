/*
 * Plays through the things a prisoner can carry and use: dynamite, glowsticks and energy cans.
 * Counts and cash live in stored preferences, and the tests set them there, then use or buy
 * through the HUD buttons, the manager or a shop item. The outcome is read from button texts,
 * sounds, events and reports. Several tests start the game again to see which counts and payments
 * were kept.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/text/Label.h"
#include "prison/consumables/Dynamite.h"
#include "prison/consumables/UseablesBtn.h"
#include "prison/consumables/UseablesManager.h"
#include "prison/consumables/UseablesPurchasable.h"
#include "prison/energy/EnergyDisplayController.h"
#include "support/Reported.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDynamite = static_cast<int>(UseablesType::Dynamite);
constexpr int kEnergyCan = static_cast<int>(UseablesType::EnergyCan);

/// What the kind's button on the HUD says.
std::string Shown(GameTest& game, UseablesType type) {
  // The button is found by its object's name, "Use" followed by the kind's name, the same name
  // that the tests press. It is a free function because the two fixtures below have different
  // bases.
  return game.The<UseablesBtn>("Use" + std::string(NameOf(type))).tmpText->Text();
}

class ConsumablesTest : public TestGround {
 public:
  UseablesManager& Manager() { return *Game().UseableManager; }
  std::string Shown(UseablesType type) { return quillory::Shown(*this, type); }
  std::string Energy() { return Game().EnergyDisplayController->allEnergyDisplay->Text(); }

  /// Counts the sounds of that name from now on, at the times they start.
  std::vector<float>& Listen(std::string name) {
    // Each call adds one more listener, and all of them write to the same list. A test that
    // listened for two names would get their times mixed.
    Service<Mixer>().onSoundStarted.Subscribe(Owner(), [this, name](const AudioClip& clip, float) {
      if (clip.name == name) heard.push_back(Time::RealNow());
    });
    return heard;
  }

  std::vector<float> heard;
};

// What one explosion reported, with the real time at which it arrived.
struct Blast {
  Vec3 point;
  float strength;
  float time;
};

TEST_F(ConsumablesTest, EachDynamiteGoesOffTheWholeSecondsOfItsFuseAfterItsFirstBumpWhereverItThenLies) {
  // Only whole seconds of the fuse count: 2.9 burns for 2 seconds and 1.2 for 1. The two sticks
  // lie apart in x so that each blast can be matched to its stick.
  const struct {
    float fuse;
    float x;
    float seconds;
  } sticks[] = {{2.9f, -1, 2}, {1.2f, 1.5f, 1}};
  Game();
  std::vector<Blast> blasts;
  EventManager::OnDynamiteExplosion.Subscribe(Owner(), [&](Vec3 at, float strength) {
    blasts.push_back({at, strength, Time::RealNow()});
  });
  const std::vector<float>& bangs = Listen("Blast");
  std::vector<Ref<SceneObject>> dropped;
  for (const auto& [fuse, x, seconds] : sticks) {
    SceneObject& stick = Root().AddChild("Stick", kOrigin + Vec3(x, 0.5f, 3));
    stick.Add<RigidBody>();
    stick.Add<SphereCollider>(0.07f).bounciness = 0.8f;  // It bumps the floor again and again.
    stick.Add<Dynamite>().destroyTime = fuse;
    dropped.emplace_back(stick);
  }
  // Long enough for the fall, the longer fuse of 2 seconds and some bouncing after the first bump.
  Wait(3.5);

  ASSERT_EQ(bangs.size(), 2) << "one bang for each, at its first bump";
  ASSERT_EQ(blasts.size(), 2);
  EXPECT_NEAR(bangs[1] - bangs[0], 0, 0.02f) << "they land together";
  for (size_t i = 0; i < 2; ++i) {
    const auto& [fuse, x, seconds] = sticks[i];
    // With two sticks, 1 - i reverses the order: the stick with fuse 2.9 is first in the table but
    // second to explode.
    const Blast& blast = blasts[1 - i];  // The shorter fuse goes off first.
    SCOPED_TRACE(fuse);
    // Both fuses are timed from the first bang, which is allowed because the check above shows
    // that the sticks land within 0.02 seconds of each other.
    EXPECT_NEAR(blast.time - bangs[0], seconds, 0.03f);
    EXPECT_NEAR(blast.point.x, kOrigin.x + x, 0.3f);
    EXPECT_EQ(blast.strength, Dynamite::kBlastSize);
    // The reference turns empty once its object is destroyed, so this shows that the stick is gone
    // after its blast.
    EXPECT_FALSE(dropped[i]);
  }
}

TEST_F(ConsumablesTest, UsingOneCountsItDownAndNothingIsLeftToUseAtNone) {
  Game();
  PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, 1);
  const std::vector<float>& places = Listen("ItemPlace");
  Press("UseDynamite");
  EXPECT_EQ(Shown(UseablesType::Dynamite), "0 / 3");
  ASSERT_TRUE(Manager().obj);
  EXPECT_EQ(Manager().obj->Parent(), Manager().mainParent.Get());
  EXPECT_GT(Manager().rigid->Velocity().z, 5) << "thrown the way the player looks";
  // Kept to compare with later: a second press at a count of 0 must leave the manager with this
  // very object, make no further sound and not push the count below zero.
  const Ref<SceneObject> first = Manager().obj;
  Press("UseDynamite");
  EXPECT_EQ(Manager().obj, first);
  EXPECT_EQ(places.size(), 1);
  EXPECT_EQ(PrefsManager::GetCurrentUseableAmount(UseablesType::Dynamite), 0);

  PrefsManager::SetCurrentUseableAmount(UseablesType::Glowstick, 4);
  Restart();
  EXPECT_EQ(Shown(UseablesType::Glowstick), "4 / 5") << "counts outlast the game";
  EXPECT_EQ(Shown(UseablesType::Dynamite), "0 / 3");
}

/// The switch is read at the start, which a test ground has already made.
class InfiniteConsumablesTest : public GameTest {
 public:
  InfiniteConsumablesTest() {
    auto gamePlay = std::ranges::find(setup.scenes, "GamePlay", &SceneDefinition::name);
    // The scene's own build function is copied into the new one, which calls it first and then
    // turns the switch on. The switch is thus set while the scene is built, and this has to be
    // arranged before Game() is first called.
    gamePlay->build = [build = gamePlay->build](SceneObject& root) {
      build(root);
      root.FindInChildren<UseablesManager>()->InfiniteThrowables = true;
    };
  }
};

TEST_F(InfiniteConsumablesTest, EveryKindIsFullAtTheStartAndStaysFullAfterEveryUse) {
  Game();
  for (const UseablesType type : {UseablesType::Dynamite, UseablesType::Glowstick, UseablesType::EnergyCan}) {
    SCOPED_TRACE(NameOf(type));
    // The same maximum fills both places, which gives "3 / 3" for dynamite and "5 / 5" for
    // glowsticks.
    const std::string full = fmt::format("{0} / {0}", PrefsManager::GetMaxUseableAmount(type));
    EXPECT_EQ(Shown(*this, type), full);
    for (int use = 0; use < 2; ++use) {
      Press("Use" + std::string(NameOf(type)));
      EXPECT_EQ(Shown(*this, type), full);
    }
  }
}

TEST_F(ConsumablesTest, ABuyIsPaidInFullUpToTheMostThatCanBeCarriedAndRefusedBeyond) {
  Game();
  auto& goods = Root().AddChild("Goods").Add<UseablesPurchasable>();
  goods.index = kDynamite;
  // A price with a fraction tells the two amounts apart: the player pays the full 7.9, while the
  // report carries the whole number 7.
  goods.price = 7.9f;
  const HintCanvas& hints = *Game().UICanvases->hintCanvas;
  const struct {
    float cash;
    int carried;
    bool bought;
    std::string regularHint, topHint;
  } cases[] = {
      {7.9f, 2, true, "", ""},  // The last one that fits, with the last of the cash.
      {20, 3, false, "", "Inventory Full!"},
      {7.8f, 0, false, "Not enough cash!", ""},
      {7.8f, 3, false, "Not enough cash!", ""},  // Of two refusals, the cash's is given.
  };
  for (const auto& [cash, carried, bought, regularHint, topHint] : cases) {
    SCOPED_TRACE(testing::Message() << cash << " cash, " << carried << " carried");
    // Hints keep their text, so both are blanked before each row; otherwise a refusal could pass
    // on the hint of the row before.
    hints.regularHint->hintText->SetText("");
    hints.topHint->hintText->SetText("");
    PrefsManager::playerCash = cash;
    PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, carried);
    // Reports of earlier rows are dropped too, so that the list below holds what this one purchase
    // sent.
    ForgetReports();

    EXPECT_EQ(goods.OnPurchased(), bought);
    EXPECT_EQ(PrefsManager::GetCurrentUseableAmount(UseablesType::Dynamite), carried + (bought ? 1 : 0));
    EXPECT_FLOAT_EQ(PrefsManager::playerCash, bought ? cash - goods.price : cash);
    EXPECT_EQ(hints.regularHint->hintText->Text(), regularHint);
    EXPECT_EQ(hints.topHint->hintText->Text(), topHint);
    if (bought) {
      EXPECT_THAT(AttributionEvents(),
                  ElementsAre("spend_asset day=1 hour=1 amount=7 asset=Cash source=DynamitePurchased"));
      EXPECT_EQ(Shown(UseablesType::Dynamite), "3 / 3");
    } else {
      EXPECT_THAT(AttributionEvents(), IsEmpty());
    }
  }

  PrefsManager::playerCash = 10;
  PrefsManager::SetCurrentUseableAmount(UseablesType::Dynamite, 0);
  ASSERT_TRUE(goods.OnPurchased());
  // Copied because goods belongs to the scene that Kill() ends. Cash and count must both have been
  // stored by then: 10 - 7.9 leaves 2.1, along with one stick.
  const float price = goods.price;
  Kill();
  Game();
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 10 - price) << "the price is never paid without the goods";
  EXPECT_EQ(Shown(UseablesType::Dynamite), "1 / 3");
}

TEST_F(ConsumablesTest, AnEnergyCanGivesTwentyFiveEnergyUpToTheMost) {
  Game();
  PrefsManager::SetCurrentUseableAmount(UseablesType::EnergyCan, 2);
  const std::vector<float>& sips = Listen("SodaCan");
  const struct {
    // Energy starts at 50. Tired by 30 it is 20, and a can makes it 45. Tired by 10 it is 35, and
    // a can would make 60 but stops at 50. The last row finds no can, so 40 remains.
    int tiredness;
    std::string after;
  } cases[] = {{30, "45 / 50"}, {10, "50 / 50"}, {10, "40 / 50"}};
  for (const auto& [tiredness, after] : cases) {
    EventManager::UseEnergy(tiredness);
    Manager().UseIt(kEnergyCan);
    // The display is read only after this wait, because its text may still be on the way to the
    // new value.
    Wait(0.7);
    EXPECT_EQ(Energy(), after);
  }
  EXPECT_EQ(sips.size(), 2) << "the third found none left";
  EXPECT_FALSE(Manager().obj) << "nothing is thrown";
  EXPECT_EQ(Shown(UseablesType::EnergyCan), "0 / 3");
}

}  // namespace
}  // namespace quillory
