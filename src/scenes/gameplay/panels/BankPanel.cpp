/*
 * Builds the bank's window with two offers side by side, and ties its buttons to the handlers of
 * the BankUI that it returns. That component sits on an outer object with the panel inside, so
 * hiding the panel leaves the outer object on.
 */
#include "scenes/gameplay/panels/BankPanel.h"

#include <string>

#include "art/rewards/Pickups.h"
#include "art/ui/Icons.h"
#include "art/ui/Portrait.h"
#include "engine/ui/Layout.h"
#include "scenes/PanelWiring.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {
namespace {

constexpr float kOfferWidth = 260;

/// A picture of what it pays, and a button that plays the video for it.
Button& AddOffer(SceneObject& row, std::string name, const Sprite& picture, std::string_view amount) {
  SceneObject& column = AddColumn(row, {kOfferWidth, kFit}, 12);
  column.name = std::move(name);
  AddCard(column, picture, amount, Role::Reward, {kOfferWidth, 220});
  // Comes back without a handler; the caller subscribes the one that fits the offer.
  return AddButton(column, Icons::VideoAd(), "Watch", Role::Ad, {kOfferWidth, 84}).button;
}

}  // namespace

BankUI& BuildBankPanel(SceneObject& parent) {
  auto& bank = parent.AddChild("BankPanel").Add<BankUI>();
  const Panel panel = AddPanel(bank.object, "Panel", "Bank", 680, Role::Reward);
  Button& back = AddCloseButton(panel);
  back.onClick.Subscribe(bank, &BankUI::OnBackPressed);
  AddText(panel.window, "Watch a short video and the bank pays you.", 28);

  // Two offers of 260 and the gap of 40 take up 560.
  SceneObject& offers = AddRow(panel.window, {kFill, kFit}, 40);
  offers.Get<Row>().alignment = Anchor::kTop;
  // The figure is read from the rewards' own data, so the card follows when that amount is
  // changed.
  Button& tissues = AddOffer(offers, "TissueOffer", Portrait(Pickups::TissuePile().ToModel(), 20, 18),
                             "+" + std::to_string(Data_Orl::currencyRewardAmount) + " <sprite=0>");
  tissues.onClick.Subscribe(bank, &BankUI::OnRewardedPressed_Currency);
  Button& cash = AddOffer(offers, "CashOffer", Portrait(Pickups::CashStack().ToModel(), 20, 30),
                          "+$" + std::to_string(Data_Orl::cashRewardAmount));
  cash.onClick.Subscribe(bank, &BankUI::OnRewardedPressed_Cash);

  MakeUICanvas(panel);
  bank.mainPanel = panel.canvas.object;
  return bank;
}

}  // namespace quillory
