#pragma once

#include <cstdint>
#include <string>

namespace quillory {

/// One showing of an ad of the mediation network.
struct AdImpression {
  double revenue = 0;  ///< US dollars.
  std::string networkName;
  std::string adUnitId;
};

/// What the second ad network paid for one showing.
struct PaidValue {
  int64_t microUnits = 0;
  std::string currency;
};

}  // namespace quillory
