#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace quillory {

class BillboardPlacement;
class Camera;

/// What the advertising service says of one place in the world where ads hang.
struct InWorldPlacement {
  std::string id;
  std::string format;
};

/// One showing of an ad on a placement, as the service counts it.
struct InWorldImpression {
  InWorldPlacement placement;
  double netRevenue = 0;  ///< In `currency`, after the service's share.
  std::string platform;
  std::string currency;
};

/// What the service tells of its placements and of the ads that it puts on them.
struct InWorldAdEvents {
  std::function<void(const InWorldPlacement&)> placementLoaded, placementVisible, placementClicked;
  std::function<void()> adRequested, adContentLoaded, adContentVisible, adContentClicked;
  std::function<void(const InWorldImpression&)> impression;
};

/// The service that puts ads on billboards in the 3D world, and counts who sees them.
class InWorldAdsProvider {
 public:
  virtual ~InWorldAdsProvider() = default;

  /// Whether the service starts by itself with the scene; the game starts it only when billboards are switched on.
  virtual void SetInitializeOnStart(bool initializes) = 0;
  /// "1" where the player consented to personalised ads, or where nobody is asked; "0" otherwise.
  virtual void SetConsent(std::string_view consentText) = 0;
  /// The camera from which the service judges whether a placement can be seen.
  virtual void SetCamera(Ref<Camera> camera) = 0;
  /// The handlers, which take the place of those given before.
  virtual void Listen(InWorldAdEvents events) = 0;
  virtual void Initialize(std::vector<Ref<BillboardPlacement>> placements) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Terminate() = 0;
  /// The tap of a player on a placement: the service opens what its ad advertises.
  virtual void Interact(BillboardPlacement& placement) = 0;
};

}  // namespace quillory
