/*
 * Checks that the language and the local time are taken from the process's environment variables,
 * which are set for the length of a scope.
 */
#include "engine/platform/Device.h"
#include "engine/platform/LocalTime.h"
#include "support/AppTest.h"
#include "support/ScopedVariable.h"

namespace quillory {
namespace {

using DeviceTest = AppTest;

TEST_F(DeviceTest, TheLanguageComesFromTheLocaleEvenWhenThatIsNotInstalled) {
  for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"C.UTF-8", "en"}, {"POSIX", "en"}}) {
    const ScopedVariable variable("LC_ALL", locale);
    EXPECT_EQ(Device::Detect().language, language);
  }
}

TEST_F(DeviceTest, LocalTimeFollowsTheZoneAndTheClock) {
  // POSIX counts westward, so -2 means two hours ahead of UTC; 1.5 s after 23:59:59 the year has
  // turned.
  const ScopedVariable zone("TZ", "EAST-2");
  setup.startDate = 1798754399;  // 2026-12-31 21:59:59 UTC
  TheApp();
  EXPECT_EQ(LocalTime::Now(), (LocalTime{2026, 12, 31, 23, 59, 59}));
  Wait(1.5);
  EXPECT_EQ(LocalTime::Now(), (LocalTime{2027, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace quillory
