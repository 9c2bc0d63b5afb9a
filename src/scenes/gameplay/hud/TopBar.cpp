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

struct MoneyPill {
  Caption amount;
  Label& change;
};

MoneyPill AddMoneyPill(TopBarManager& bar, std::string name, const Sprite& picture, Place right, Place left) {
  const Caption amount = AddPill(bar.object, picture, "");
  SceneObject& pill = right.Put(amount.rect).object;
  pill.name = std::move(name);
  amount.label.style.wraps = false;

  Label& change = AddHeading(pill, "", 32);
  kMoneyChange.Put(change.rect).object.SetActive(false);

  auto& setter = pill.Add<UIPositionSetter>();
  setter.rectTransform = amount.rect;
  setter.rectPosRight = right.Put(UiRect::Of(bar.object.AddChild("Right place")));
  setter.rectPosLeft = left.Put(UiRect::Of(bar.object.AddChild("Left place")));
  bar.allUIPositionSetters.push_back(setter);
  return {amount, change};
}

template <class Display>
Display& AddDisplay(SceneObject& hud) {
  auto& display = hud.Add<Display>();
  display.greenColor = Theme::Lit(Theme::kGreen, 0.3f);
  display.redColor = Theme::Lit(Theme::kRed, 0.15f);
  return display;
}

}  // namespace

void BuildTopBar(SceneObject& hud, UICanvases& canvases, ReferenceManager& registry) {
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
}

}  // namespace quillory
