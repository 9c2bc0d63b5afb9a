/*
 * Builds the boss's two sets of first-time cards through one helper, which makes a panel with a
 * row of pictures, a text and an OK button, and beside it a hidden opener object. Showing the
 * opener is what brings up the panel, so callers hold on to the opener and never to the panel
 * itself. The two sets differ in their pictures and words, and in the delay that the item cards
 * wait before they open.
 */
#include "scenes/gameplay/wiring/BossCards.h"

#include "art/boss/BossPictures.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "prison/boss/FirstTimeCards.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

// Three cards of 210 with two gaps of 24 make a row of 678, which fits the 820 given to the panel.
constexpr Vec2 kCardSize{210, 240};

struct Card {
  Sprite picture;
  std::string_view caption;
  Role role;
};

/// The object to show, which opens the panel beside it, and the panel's OK button.
std::pair<SceneObject*, Button*> AddCards(SceneObject& root, const std::string& name, std::string_view title,
                                          std::initializer_list<Card> cards, std::string_view text) {
  const Panel panel = AddPanel(root, name + "Panel", title, 820, Role::Reward);
  SceneObject& row = AddRow(panel.window, {kFill, kFit}, 24);
  for (const Card& card : cards) AddCard(row, card.picture, card.caption, card.role, kCardSize);
  AddText(panel.window, text, 27);
  TextButton ok = AddButton(panel.window, Icons::Tick(), "OK", Role::Confirm, {220, 86});
  ok.button.object.name = "OK";

  // The opener is a sibling of the panel under `root`, not its parent, and reaches it through
  // `uiCanvas`.
  auto& opener = root.AddChild(name).Add<FirstTimeCards>();
  opener.uiCanvas = MakeUICanvas(panel);
  // Wired here for both sets, so a panel answers its OK button even if no caller subscribes to it.
  ok.button.onClick.Subscribe(opener, &FirstTimeCards::OnOKClicked);
  opener.object.SetActive(false);
  return {&opener.object, &ok.button};
}

}  // namespace

BossCards BuildBossCards(SceneObject& root, const Sprite& firstItem) {
  const Sprite boss = BossPictures::Bust();
  const auto [meet, ok] = AddCards(root, "MeetTheBossCards", "Meet the Boss",
                                   {{boss, "The Boss", Role::Reward},
                                    {Icons::Shovel(), "Dig it up", Role::Neutral},
                                    {Icons::Cash(), "Get paid", Role::Confirm}},
                                   "He sits in the corner of the lunch hall. At lunch, ask what he is looking for, dig "
                                   "it up in your tunnel and bring it to him for cash.");
  const auto [item, itemOk] =
      AddCards(root, "BossItemCards", "The Boss's Item",
               {{firstItem, "Found it!", Role::Reward},
                {Icons::Backpack(), "Not for sale", Role::Danger},
                {boss, "Bring it", Role::Confirm}},
               "This is what the boss wants. It stays out of your backpack: the green mark at the "
               "top left shows that you carry it. Take it to him at lunch.");
  // Once the hints of the pick-up have been read.
  item->Get<FirstTimeCards>().openDelay = 2.4f;
  // Only the first set's button is passed on, for a caller that has to know when the player has
  // read those cards.
  return {.meetTheBoss = *meet, .meetTheBossOK = *ok, .bossItem = *item};
}

}  // namespace quillory
