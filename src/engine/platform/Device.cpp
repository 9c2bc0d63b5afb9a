#include "engine/platform/Device.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>

#include "engine/app/AppWide.h"

namespace quillory {
namespace {

/// Asks a locale of its own, since the process's must go on reading and writing points.
std::string SystemDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return ".";
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator;
}

}  // namespace

Device& Device::Current() { return Service<Device>(); }

Device Device::Detect() {
  Device device;
  device.memorySize = static_cast<int>((int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
  device.decimalSeparator = SystemDecimalSeparator();
  return device;
}

std::string Device::PackageIdentifier() { return "org.quillory.game"; }

std::string Device::AppVersion() { return QUILLORY_VERSION; }

}  // namespace quillory
