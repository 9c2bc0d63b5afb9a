#include <gmock/gmock.h>

#include "services/AppSettings.h"

namespace quillory {
namespace {

auto ThrowsSaying(const std::string& message) { return testing::ThrowsMessage<std::runtime_error>(message); }

TEST(AppSettingsTest, AnErrorNamesTheFileAndTheKeyButNoValue) {
  const AppSettings settings("s.json", R"({"ads": {"key": "secret", "limit": 3, "huge": 5000000000}})");
  EXPECT_EQ(settings.Get<std::string>("ads.key"), "secret");
  EXPECT_EQ(settings.Get<int>("ads.limit"), 3);
  EXPECT_THAT([&] { settings.Get<int>("ads.key"); }, ThrowsSaying("s.json: ads.key must be a whole number"));
  EXPECT_THAT([&] { settings.Get<int>("ads.huge"); }, ThrowsSaying("s.json: ads.huge must be a whole number"));
  EXPECT_THAT([&] { settings.Get<std::string>("ads"); }, ThrowsSaying("s.json: ads must be a text"));
  EXPECT_THAT([&] { settings.Get<int>("ads.key.more"); }, ThrowsSaying("s.json: ads.key.more is missing"));
  EXPECT_THAT([] { AppSettings("s.json", R"({"key": "secret)"); }, ThrowsSaying("s.json is not valid JSON at byte 16"));
}

}  // namespace
}  // namespace quillory
