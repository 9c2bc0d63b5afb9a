/*
 * Builds the link afresh at each call; only the first {} is replaced, and a link without one is
 * returned unchanged.
 */
#include "services/update/StorePage.h"

#include "engine/platform/Device.h"
#include "services/AppSettings.h"

namespace quillory {

std::string StorePageLink() {
  std::string link = AppSettings::Current().Get<std::string>("links.store");
  if (const size_t slot = link.find("{}"); slot != std::string::npos)
    link.replace(slot, 2, Device::PackageIdentifier());
  return link;
}

}  // namespace quillory
