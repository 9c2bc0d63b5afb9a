/*
 * Builds the small offer for the thing under the crosshair: a picture, three lines of text and a
 * buy button side by side. It makes its own canvas just above the HUD instead of using AddPanel,
 * so it has no title and no close button. Texts start empty and the star is a first picture, as
 * the PurchaseUICanvas holds them all to be filled. The result is also stored in `canvases`,
 * through which other code can reach it.
 */
#include "scenes/gameplay/panels/PurchasePanel.h"

#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "core/panels/UICanvas.h"
#include "engine/ui/Layout.h"
#include "scenes/PanelWiring.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

/// Between the crosshair and the regular hint, which refuses a purchase: the lane is free there while something for
/// sale is looked at, since nothing for sale has a name under the crosshair.
constexpr HudLayout::Place kOffer{Anchor::kBottom, {0, 202}, {HudLayout::kLaneWidth, 118}};

}  // namespace

PurchaseUICanvas& BuildPurchasePanel(UICanvases& canvases) {
  auto& canvas = canvases.object.AddChild("PurchasePanel").Add<Canvas>(HudLayout::kHudOrder + 1);
  auto& offer = canvas.object.Add<PurchaseUICanvas>();
  Image& window = AddSkin(canvas.object, "Window", Skins::Window(), {});
  // The window is created without a size and gets both place and size here.
  kOffer.Put(window.rect);
  window.object.Add<Row>(8.f, Margins(12));

  Image& card = AddSkin(window.object, "Card", Skins::Card(), {92, 92});
  card.color = Theme::Lit(Theme::ColorOf(Role::Neutral), 0.35f);
  // The size of 0 does not matter, as stretching ties the picture to the card.
  AddPicture(card.object, Skins::Rays(), 0).rect.Stretch(4);
  offer.purchaseAble_Img = AddPicture(card.object, Icons::GoldStar(), 0);
  offer.purchaseAble_Img->rect.Stretch(8);

  SceneObject& words = AddColumn(window.object, {kFill, kFill}, 0);
  // Each line gets a fixed height, so an empty or long text does not move the others. The name and
  // the amount are also kept from wrapping below; the description between them may wrap.
  const auto addLine = [](Label& label, float height) -> Label& {
    label.rect.Sized({kFill, height});
    label.style.align = TextAlign::Left;
    return label;
  };
  offer.purchaseAble_Name_Txt = addLine(AddHeading(words, "", 27), 32);
  offer.purchaseAble_Name_Txt->style.wraps = false;
  offer.purchaseAble_Name_Txt->color = Theme::kGold;
  offer.purchaseAble_Info_Txt = addLine(AddText(words, "", 18), 42);
  offer.purchaseAble_Info_Amount_Txt = addLine(AddHeading(words, "", 21), 24);
  offer.purchaseAble_Info_Amount_Txt->style.wraps = false;
  offer.purchaseAble_Info_Amount_Txt->color = Theme::Lit(Theme::kGreen, 0.2f);

  const TextButton buy = AddButton(window.object, Icons::Cash(), "", Role::Confirm, {118, 80});
  buy.button.object.name = "Buy";
  buy.label.style.wraps = false;
  offer.purchaseBtn = buy.button;
  offer.purchaseAble_Price_Txt = buy.label;

  AnimateButtons(canvas.object);
  auto& uiCanvas = canvas.object.Add<UICanvas>();
  // The window is what scales, not the canvas object that holds it.
  uiCanvas.scalingPanel = window.object;
  offer.uiCanvas = uiCanvas;
  canvas.object.SetActive(false);
  canvases.purchaseUICanvas = offer;
  return offer;
}

}  // namespace quillory
