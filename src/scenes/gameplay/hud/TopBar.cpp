/*
 * Builds the money bar: two pills on a canvas of their own, each with a figure, a picture, a
 * hidden label for changes and a wide tap area. The display controllers get the labels and are
 * entered in the registry. Whatever must shift gets a setter with two marker rectangles and is
 * listed in the bar's manager, so BuildTopBar has to run before MovesWithTheMoney, which looks
 * that manager up without a check.
 */
#include "scenes/gameplay/hud/TopBar.h"

#include "art/ui/Icons.h"
#include "core/money/CashDisplayController.h"
#include "core/money/CurrencyDisplayController.h"
#include "core/money/TopBarManager.h"
#include "core/money/UIPositionSetter.h"
#include "core/panels/UICanvases.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

using namespace HudLayout;

// Two empty siblings mark where the rectangle stands normally and where it stands aside. They
// share its parent, so all three are measured from the same frame. The rectangle must have a
// parent, for it is used without a check.
UIPositionSetter& AddSetter(TopBarManager& bar, UiRect& rect, const Place& place, const Place& aside) {
  SceneObject& parent = *rect.object.Parent();
  auto& setter = rect.object.Add<UIPositionSetter>();
  setter.rectTransform = rect;
  setter.rectPosRight = place.Put(UiRect::Of(parent.AddChild(rect.object.name + " place")));
  setter.rectPosLeft = aside.Put(UiRect::Of(parent.AddChild(rect.object.name + " aside")));
  bar.allUIPositionSetters.push_back(setter);
  return setter;
}

struct MoneyPill {
  Caption amount;
  Label& change;
  Button& more;
};

/// The whole pill and its picture, a finger high, under a small plus that says that it can be tapped.
Button& AddMoreButton(SceneObject& pill, Vec2 size) {
  // The button hangs from the pill's top right corner, so the extra width reaches out at the left,
  // over the picture: a pill 200 wide gets a button of 214.
  constexpr float kPictureOverhang = 14;
  constexpr float kFingerHeight = 68;
  Image& plus = AddPicture(pill, Icons::Plus(), 30);
  plus.rect.At(Anchor::kTopRight, {8, 4}, {30, 30});
  // It reaches down from the pill's top, for a banner may lie just above.
  auto& more = UiRect::Of(pill.AddChild("More"))
                   .At(Anchor::kTopRight, {0, 0}, {size.x + kPictureOverhang, kFingerHeight})
                   .object.Add<Button>();
  return more;
}

MoneyPill AddMoneyPill(TopBarManager& bar, std::string name, const Sprite& picture, const Place& right,
                       const Place& left) {
  const Caption amount = AddPill(bar.object, picture, "");
  SceneObject& pill = right.Put(amount.rect).object;
  pill.name = std::move(name);
  amount.label.style.wraps = false;
  // A long figure keeps clear of the plus over the pill's end.
  amount.label.rect.Stretch({50, 0, 30, 0});

  Label& change = AddHeading(pill, "", 32);
  kMoneyChange.Put(change.rect).object.SetActive(false);
  // The name has to be set before AddSetter, which makes the markers' names from it: "Change
  // place" and "Change aside". Those markers are children of the pill and move with it.
  change.object.name = "Change";
  AddSetter(bar, change.rect, kMoneyChange, kMoneyChangeAside);

  Button& more = AddMoreButton(pill, right.size);

  auto& setter = pill.Add<UIPositionSetter>();
  setter.rectTransform = amount.rect;
  // The pill's own markers belong to the bar, not to the pill, or they would travel along with the
  // thing they are meant to position.
  setter.rectPosRight = right.Put(UiRect::Of(bar.object.AddChild("Right place")));
  setter.rectPosLeft = left.Put(UiRect::Of(bar.object.AddChild("Left place")));
  bar.allUIPositionSetters.push_back(setter);
  return {amount, change, more};
}

template <class Display>
Display& AddDisplay(SceneObject& hud) {
  auto& display = hud.Add<Display>();
  display.greenColor = Theme::Lit(Theme::kGreen, 0.3f);
  display.redColor = Theme::Lit(Theme::kRed, 0.15f);
  return display;
}

}  // namespace

void MovesWithTheMoney(const UICanvases& canvases, UiRect& rect, const Place& place, const Place& aside) {
  AddSetter(*canvases.topBarCanvas->Find<TopBarManager>(), rect, place, aside);
}

TopBar BuildTopBar(SceneObject& hud, UICanvases& canvases, ReferenceManager& registry) {
  auto& canvas = hud.AddChild("Top bar").Add<Canvas>(kTopBarOrder);
  auto& bar = canvas.object.Add<TopBarManager>();
  canvases.topBarCanvas = canvas.object;
  canvases.economyCanvases = {canvas};

  const MoneyPill tissues = AddMoneyPill(bar, "Tissues", Icons::Tissue(), kTissues, kTissuesAside);
  auto& currencyDisplay = AddDisplay<CurrencyDisplayController>(hud);
  currencyDisplay.allCurrencyDisplayTMPs = {tissues.amount.label};
  currencyDisplay.currencyPhulantru = tissues.change.object;
  currencyDisplay.currencyPhulantruText = tissues.change;
  canvases.currencyTarget = tissues.amount.picture.rect;
  registry.CurrencyDisplayController = currencyDisplay;

  const MoneyPill cash = AddMoneyPill(bar, "Cash", Icons::Cash(), kCash, kCashAside);
  auto& cashDisplay = AddDisplay<CashDisplayController>(hud);
  cashDisplay.allCashDisplayTxts = {cash.amount.label};
  cashDisplay.cashPhulantru = cash.change.object;
  cashDisplay.cashPhulantruText = cash.change;
  canvases.cashTarget = cash.amount.picture.rect;
  registry.CashDisplayController = cashDisplay;
  return {tissues.more, cash.more};
}

}  // namespace quillory
