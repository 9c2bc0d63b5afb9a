#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quillory {

/// The suits.
enum class CardType { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

/// On every card: its rank, and a higher rank beats a lower one.
class CardPriority : public Component {
 public:
  int cardPriority = 0;
};

/// The cards of one suit, each a recipe for a card object that carries its `CardPriority`.
struct AllCards {
  CardType cardType = CardType::Clubs;
  std::vector<Template> cards;
};

/// The catalogue of the card table.
class CardsSO {
 public:
  std::vector<AllCards> allcards;

  /// The card at `index` of the first entry of that suit; none when there is no such card.
  const Template* GetCard(CardType suit, int index) const {
    for (const AllCards& entry : allcards) {
      if (entry.cardType != suit) continue;
      if (index < 0 || index >= static_cast<int>(entry.cards.size())) return nullptr;
      return &entry.cards[index];
    }
    return nullptr;
  }
  /// How many cards the first entry of that suit holds.
  int SuitSize(CardType suit) const {
    for (const AllCards& entry : allcards) {
      if (entry.cardType == suit) return static_cast<int>(entry.cards.size());
    }
    return 0;
  }
};

}  // namespace quillory
