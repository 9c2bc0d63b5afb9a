/*
 * Sets the stored cash and currency and watches the displays follow. The total changes at once,
 * while the signed difference pops up later in a label of its own and disappears again. Further
 * cases cover a change made while the bar is hidden and time stands still, and the bar's place
 * beside a banner.
 */
#include "core/money/CashDisplayController.h"
#include "core/money/CurrencyDisplayController.h"
#include "core/money/TopBarManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class MoneyDisplayTest : public GameTest {
 protected:
  // A hidden label counts as empty, whatever text it still holds.
  static std::string Showing(const Ref<Label>& label) { return label->object.IsActive() ? label->Text() : ""; }

  const CashDisplayController& cash = *Game().CashDisplayController;
  const CurrencyDisplayController& tissues = *Game().CurrencyDisplayController;
};

TEST_F(MoneyDisplayTest, TheAmountShowsAtOnceAndTheChangeHalfASecondLater) {
  EXPECT_EQ(Showing(cash.allCashDisplayTxts[0]), "$0.00");
  struct Case {
    int amount;
    std::string cashChange, tissueChange;
    Color color;
  };
  // Amounts are balances, not steps: going from 20 to 15 shows -5. Repeating 15 shows nothing and
  // leaves the colour red.
  for (const Case& each : {Case{20, "+20.00", "+20", cash.greenColor}, Case{15, "-5.00", "-5", cash.redColor},
                           Case{15, "", "", cash.redColor}}) {
    PrefsManager::playerCash = static_cast<float>(each.amount);
    PrefsManager::currency = each.amount;
    EXPECT_EQ(Showing(cash.allCashDisplayTxts[0]), fmt::format("${}.00", each.amount));
    EXPECT_EQ(Showing(tissues.allCurrencyDisplayTMPs[0]), std::to_string(each.amount));
    Wait(0.45);
    EXPECT_EQ(Showing(cash.cashPhulantruText), "");
    // Reaches 1.65 s after the change, just before the label goes; by 1.8 s it must be hidden.
    Wait(1.2);
    EXPECT_EQ(Showing(cash.cashPhulantruText), each.cashChange);
    EXPECT_EQ(Showing(tissues.currencyPhulantruText), each.tissueChange);
    EXPECT_EQ(cash.cashPhulantruText->color, each.color);
    Wait(0.15);
    EXPECT_EQ(Showing(cash.cashPhulantruText), "");
  }
}

TEST_F(MoneyDisplayTest, AChangeUnderAPausingPanelIsStillShowingAfterwards) {
  Time::SetScale(0);
  Game().UICanvases->topBarCanvas->SetActive(false);
  PrefsManager::currency = 10;
  // Far longer than the label normally lasts, so the +10 must not run out meanwhile.
  Wait(5);
  Game().UICanvases->topBarCanvas->SetActive(true);
  Time::SetScale(1);
  PrefsManager::currency = 13;
  EXPECT_EQ(Showing(tissues.currencyPhulantruText), "+10");
  Wait(1.5);
  // The second change is counted from 10 to 13 and follows the first, rather than being merged
  // into +13.
  EXPECT_EQ(Showing(tissues.currencyPhulantruText), "+3");
}

TEST_F(MoneyDisplayTest, TheMoneyMovesDownFromUnderABannerInATopCorner) {
  const auto& bar = Game().UICanvases->topBarCanvas->Get<TopBarManager>();
  // Measures afresh on each call, whereas home keeps the starting place.
  const auto cash = [this] { return Game().UICanvases->cashTarget->ScreenRect(); };
  const Rect home = cash();
  bar.SetTopBarPosition(BannerPosition::TopRight);
  bar.SetTopBarPosition(BannerPosition::Bottom);
  // Screen y grows upwards, so the money now lies wholly below its old centre; the Bottom call has
  // not sent it home, but TopLeft does.
  EXPECT_LT(cash().max.y, home.Center().y);
  bar.SetTopBarPosition(BannerPosition::TopLeft);
  EXPECT_EQ(cash().Center(), home.Center());
}

}  // namespace
}  // namespace quillory
