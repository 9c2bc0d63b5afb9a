#pragma once

#include <vector>

#include "scenes/gameplay/rooms/hall/HallShell.h"

namespace quillory {

/// Both marks are on the floor and look at the table.
struct HallSeat {
  Ref<Transform> seat;      ///< Under the middle of a seat 0.45 m high.
  Ref<Transform> approach;  ///< The clear place to walk to before sitting down.
};

struct DiningArea {
  Ref<SceneObject> group;  ///< Static.
  std::vector<HallSeat> seats;
};

struct BossCorner {
  Ref<SceneObject> group;  ///< Static.
  Ref<Transform> seat;
  Ref<Transform> tableTop;
};

struct GameTableSpots {
  Ref<Transform> tableTop;  ///< The middle of the clear felt, looking from the player at the opponent.
  Ref<Transform> playerSpot;
  Ref<Transform> opponentSpot;
};

/// The opponents sit at the cups and the cards, and stand for the slap duel.
struct GameTables {
  Ref<SceneObject> group;  ///< Static.
  GameTableSpots cups;
  GameTableSpots cards;
  GameTableSpots slap;
};

DiningArea BuildDiningArea(SceneObject& hall);
BossCorner BuildBossCorner(SceneObject& hall);
GameTables BuildGameTables(SceneObject& hall);

}  // namespace quillory
