/*
 * Builds the window that tells why the player was caught and offers to keep the tunnel for cash or
 * for an ad. The reasons are stored on the returned component as pairs of text and picture, while
 * the label and the image on show start empty, to be filled from one of them. The component is
 * given its buttons, but no click is subscribed here.
 */
#include "scenes/gameplay/panels/CaughtPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Offences.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

constexpr float kPictureSize = 210;

void SetReasons(CaughtUICanvas& caught) {
  caught.caughtRD_CarpetOpen = {"The guard saw your carpet rolled up over the hole!", Offences::OpenCarpet()};
  caught.caughtRD_DirtPresent = {"The guard found dirt in your cell! Flush it down the toilet first.",
                                 Offences::DirtLeftOut()};
  caught.caughtRD_ToolInHand = {"You had a digging tool in your hand! Hide it under the bed.", Offences::ToolInHand()};
  caught.caughtRD_NotInCell = {"You were out of your cell when the guard came round!", Offences::EmptyCell()};
}

/// The reason's picture, in rays of warning.
Image& AddReasonPicture(SceneObject& parent) {
  Image& plate = AddSkin(parent, "ReasonCard", Skins::Card(), Vec2(kPictureSize));
  plate.color = Theme::Lit(Theme::kRed, 0.45f);
  // The size of 0 does not matter, as Stretch ties the picture to the plate: 6 in from the edges
  // for the rays, 14 for the reason's picture, which leaves it 210 - 28 = 182 a side.
  AddPicture(plate.object, Skins::Rays(), 0).rect.Stretch(6);
  Image& picture = AddPicture(plate.object, {}, 0);
  picture.rect.Stretch(14);
  return picture;
}

}  // namespace

CaughtUICanvas& BuildCaughtPanel(SceneObject& parent, int cashCost) {
  auto& caught = parent.AddChild("CaughtPanel").Add<CaughtUICanvas>();
  const Panel panel = AddPanel(caught.object, "Panel", "Busted!", 820, Role::Danger);
  UiRect::Of(panel.window).SetPosition({0, -40});  // Below the top hint, which may refuse the payment.
  caught.closeBtn = AddCloseButton(panel);

  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  caught.caughtReasonImg = AddReasonPicture(story);
  SceneObject& words = AddColumn(story, {kFill, kFit}, 16);
  caught.caughtReasonTxt = AddText(words, "", 32);
  AddText(words, "Pay to keep your tunnel, or close this and start digging again.", 26);

  SceneObject& choices = AddRow(panel.window);
  // The same cost goes into the component and into the button's caption, so the sum stored and the
  // sum shown agree: 500 gives "Keep $500".
  caught.keepProgressCashCost = cashCost;
  TextButton cash = AddButton(choices, Icons::Cash(), "Keep $" + std::to_string(cashCost), Role::Confirm, {290, 90});
  cash.button.object.name = "KeepForCash";
  caught.keepProgress_OnCash_Btn = cash.button;
  TextButton ad = AddButton(choices, Icons::VideoAd(), "Keep Free", Role::Ad, {290, 90});
  ad.button.object.name = "KeepForAd";
  caught.keepProgress_OnReward_Btn = ad.button;

  SetReasons(caught);
  caught.uiCanvas = MakeUICanvas(panel);
  return caught;
}

}  // namespace quillory
