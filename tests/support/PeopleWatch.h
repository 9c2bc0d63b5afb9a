#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class NavigationAgent;

/// Follows everybody who walks, frame by frame, and writes down what a player would call a fault: passing through a
/// wall or a shut door, sitting on nothing, or setting off and getting nowhere. Put it in the scene after it is built;
/// it watches whoever has a NavigationAgent then, shown or not.
class PeopleWatch : public Component {
 public:
  static constexpr float kStuckSeconds = 10;
  /// Sitting down and standing up take a moment, in which the seat is not yet or no longer under him.
  static constexpr float kSettlingSeconds = 1;

  std::vector<std::string> faults;

 private:
  struct Walker {
    Ref<NavigationAgent> agent;
    Vec3 last;
    Vec3 since;             ///< Where he was when he last got anywhere.
    float stillFor = 0;     ///< Seconds with a way to go and no progress.
    float onAirFor = 0;     ///< Seconds sitting with no seat below.
    bool isFaulty = false;  ///< One fault a person is enough.
  };

  void OnStart() override;
  void OnLateFrame() override;

  void Watch(Walker& walker);
  void Note(Walker& walker, const std::string& fault);

  std::vector<Walker> walkers;
};

}  // namespace quillory
