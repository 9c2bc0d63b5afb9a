#pragma once

#include "prison/consumables/Useables.h"

namespace quillory {

/// Goes off where it first lands, and blasts a hole there. Its fuse burns for the whole seconds of `destroyTime`.
class Dynamite : public Useables {
 public:
  static constexpr float kBlastSize = 0.75f;  ///< Metres; the radius of the hole.

  bool Once = false;  ///< The first bump lit the fuse; later ones change nothing.

  void OnImpact() override;

 private:
  Task Explode();
};

}  // namespace quillory
