#include "engine/platform/Device.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

#include "engine/app/AppWide.h"

namespace quillory {
namespace {

/// "pt" from "pt_BR.UTF-8"; empty when the locale names no language.
std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    return locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
  }
  return {};
}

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
  if (std::string language = SystemLanguage(); !language.empty()) device.language = std::move(language);
  device.decimalSeparator = SystemDecimalSeparator();
  return device;
}

std::string Device::PackageIdentifier() { return "org.quillory.game"; }

std::string Device::AppVersion() { return QUILLORY_VERSION; }

}  // namespace quillory
