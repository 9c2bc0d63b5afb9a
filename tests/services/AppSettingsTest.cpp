/*
 * Checks typed lookups by dotted path in one JSON file and in two laid over each other, with the
 * errors they throw. Each value keeps the name of the file that gave it through the merge, since
 * the errors quote that name. The last test works on the process-wide settings and has to put them
 * back.
 */
#include <gmock/gmock.h>

#include "scenes/providers/DialogHost.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

auto ThrowsSaying(const std::string& message) { return testing::ThrowsMessage<std::runtime_error>(message); }

TEST(AppSettingsTest, AnErrorNamesTheFileAndTheKeyButNoValue) {
  const AppSettings settings("s.json", R"({"ads": {"key": "secret", "limit": 3, "huge": 5000000000}})");
  EXPECT_EQ(settings.Get<std::string>("ads.key"), "secret");
  EXPECT_EQ(settings.Get<int>("ads.limit"), 3);
  EXPECT_THAT([&] { settings.Get<int>("ads.key"); }, ThrowsSaying("s.json: ads.key must be a whole number"));
  // 5000000000 is whole but above 2147483647, the most a 32-bit int holds, so it is refused just
  // as a text is.
  EXPECT_THAT([&] { settings.Get<int>("ads.huge"); }, ThrowsSaying("s.json: ads.huge must be a whole number"));
  EXPECT_THAT([&] { settings.Get<std::string>("ads"); }, ThrowsSaying("s.json: ads must be a text"));
  // A path that goes on below a plain value counts as missing, not as a wrong type.
  EXPECT_THAT([&] { settings.Get<int>("ads.key.more"); }, ThrowsSaying("s.json: ads.key.more is missing"));
  // The broken text is 15 bytes long, so byte 16 is the place just past its end, where the string
  // is still open.
  EXPECT_THAT([] { AppSettings("s.json", R"({"key": "secret)"); }, ThrowsSaying("s.json is not valid JSON at byte 16"));
}

TEST(AppSettingsTest, AnOverridingFileWinsValueByValueAndIsNamedInItsOwnErrors) {
  const AppSettings under("built-in.json",
                          R"({"ads": {"fills": true, "delay": 0.5}, "links": {"mail": "mailto:a@b"}})");
  // The first argument wins. Both files have an ads object, but only its fills is replaced: delay
  // still comes from below.
  const AppSettings settings(AppSettings("mine.json", R"({"ads": {"fills": "yes"}, "extra": 2})"), under);
  EXPECT_EQ(settings.Get<double>("ads.delay"), 0.5);
  EXPECT_EQ(settings.Get<std::string>("links.mail"), "mailto:a@b");
  EXPECT_EQ(settings.Get<int>("extra"), 2);
  EXPECT_TRUE(settings.Has("ads.fills"));
  EXPECT_FALSE(settings.Has("ads.other"));
  EXPECT_THAT([&] { settings.Get<bool>("ads.fills"); }, ThrowsSaying("mine.json: ads.fills must be true or false"));
  EXPECT_THAT([&] { settings.Get<bool>("links.mail"); },
              ThrowsSaying("built-in.json: links.mail must be true or false"));
  EXPECT_THAT([&] { settings.Get<double>("nothing"); }, ThrowsSaying("mine.json: nothing is missing"));
  EXPECT_THAT([] { AppSettings("mine.json", "[1]"); }, ThrowsSaying("mine.json must hold an object"));
}

TEST(AppSettingsTest, AProviderChoiceThatIsNoneOfItsWordsIsAnErrorNamingTheFileThatGaveIt) {
  AppSettings::Override("mine.json", R"({"consent": {"flow": "sometimes"}})");
  EXPECT_EQ(AppSettings::Current().FileOf("consent.flow"), "mine.json");
  EXPECT_EQ(AppSettings::Current().FileOf("consent.form"), "assets/settings.json");
  EXPECT_THAT([] { ReadProviderMode("consent.flow"); },
              ThrowsSaying(R"(mine.json: consent.flow must be "fills", "fails" or "delays")"));
  // The override would outlive this test and reach whatever runs next in the process. The checks
  // above are EXPECTs, which carry on after a failure, so a failed one does not skip this.
  AppSettings::ForgetOverride();
}

}  // namespace
}  // namespace quillory
