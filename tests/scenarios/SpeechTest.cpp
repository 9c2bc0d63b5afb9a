/*
 * Puts a speaking person into the running game and checks what the player sees of the speech
 * bubbles. Each test gets its speaker from AddSpeaker, drives the returned component, and either
 * measures a bubble on the screen through ExpectInView or reads its active state. Both helpers
 * work from one fixed place, so a test gives just a distance and angles.
 */
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/ui/Icons.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "prison/loot/ItemScriptables.h"
#include "prison/speech/BossDialogue.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "prison/trade/PurchaseAble.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

constexpr Vec3 kSpeakerPlace{-4, 0, -3};

class SpeechTest : public GameTest {
 public:
  template <class Speech>
  Speech& AddSpeaker(const Look& look, Speech& (*build)(SceneObject&, float)) {
    Game();
    SceneObject& speaker = Build([&](SceneObject& object) {
      object.transform.SetPosition(kSpeakerPlace);
      object.transform.SetRotation(Euler(0, 90, 0));
      BuildPerson(object, look);
      build(object, look.physique.height);
    });
    Frames();
    return speaker.Get<Speech>();
  }

  PurchaseAble& AddOffer(Dialog& seller) {
    auto& offer = seller.object.Add<PurchaseAble>();
    offer.name = "Garden Trowel";
    offer.info = "Digs a wider hole with every swing.";
    offer.price = 15;
    offer.discountAble = true;
    // Respect has to be set before the price is worked out: at 10, the 15 becomes the 13 that the
    // label test expects.
    PrefsManager::prisonRespect = 10;
    offer.CalculateDiscountedPrice();
    return offer;
  }

  /// Faces the speaker from that far off, and checks that all of `bubble` is on the screen.
  void ExpectInView(const PopPanel& bubble, const std::string& picture, float metres, float pitch = 0, float turn = 0) {
    // The speaker is turned by 90 and the player by -90, so with no extra turn they face each
    // other. A turn of -40 makes that -130 and moves the bubble off to the side.
    PlaceAt(kSpeakerPlace + kRight * metres, turn - 90, pitch);
    Wait(0.4);
    const Rect area = bubble.object.Get<UiRect>().ScreenRect();
    const Rect screen{{0, 0}, ScreenPoint({1, 1})};
    EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << picture;
    // A bubble that fits can still be too small to read, so it must also take up more than 7% of
    // the screen's height, about 50 pixels of 720.
    EXPECT_GT(area.Size().y, 0.07f * screen.max.y) << picture;
    Screenshot("speech-" + picture);
  }
};

TEST_F(SpeechTest, BubblesCanBeReadFromNearAndFar) {
  Dialog& dialog = AddSpeaker(Cast::BlockGuard(), BuildDialog);
  dialog.ShowPrimaryDialog("Nothing on the table? Don't waste my time.");
  ExpectInView(*dialog.primaryBubble, "remark", 4);
  dialog.HidePrimaryDialog();
  dialog.ShowSellDialog(7);
  ExpectInView(*dialog.sellBubble, "sell", 1.5f);
  EXPECT_EQ(dialog.sellValueTMP->Text(), "07");

  dialog.HideSellDialog();
  dialog.ShowItemDescDialog(AddOffer(dialog));
  EXPECT_EQ(dialog.itemPriceTMP->Text(), "<color=#FF0000><s>15</s></color> 13");
  ExpectInView(*dialog.itemBubble, "offer", 2.5f);
  ExpectInView(*dialog.itemBubble, "offer-close", 0.9f, 12);
  ExpectInView(*dialog.itemBubble, "offer-aside", 1.5f, 0, -40);
}

TEST_F(SpeechTest, TheBossCallsOffersAndNamesHisItem) {
  BossDialogue& boss = AddSpeaker(Cast::Boss(), BuildBossDialogue);
  GameConstants::bossItemTotalPrice = 45;
  boss.ShowInitDialog();
  ExpectInView(*boss.initDialogBubble, "boss-call", 4);
  boss.InitiatedRequest();
  ExpectInView(*boss.primaryBubble, "boss-offer", 2);
  EXPECT_FALSE(boss.initDialogBubble->object.IsActive());
  boss.ShowPrimaryDialog({Icons::DoorKey(), {.itemNameToDisplay = "Old Key"}});
  ExpectInView(*boss.sellBubble, "boss-item", 2.5f);

  // The bubbles have to finish hiding even while game time stands still.
  Time::SetScale(0);
  boss.HidePrimaryDialog();
  Wait(0.3);
  EXPECT_FALSE(boss.primaryBubble->object.IsActive());
  EXPECT_FALSE(boss.sellBubble->object.IsActive());
}

TEST_F(SpeechTest, ANewRemarkOutlivesTheLastOnesTimeAndPop) {
  Dialog& dialog = AddSpeaker(Cast::Merchant(), BuildDialog);
  const SceneObject& bubble = dialog.primaryBubble->object;
  dialog.ShowHidePrimaryDialog("One", true, 1);
  Wait(0.5);
  dialog.HidePrimaryDialog();
  Wait(0.1);
  dialog.ShowHidePrimaryDialog("Two", true, 2);
  Wait(1.5);
  EXPECT_TRUE(bubble.IsActive());
  EXPECT_EQ(bubble.transform.LocalScale(), Vec3(1));
  Wait(1);
  EXPECT_FALSE(bubble.IsActive());
}

}  // namespace
}  // namespace quillory
