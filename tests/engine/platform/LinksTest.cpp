/*
 * Checks which links are let through and how the desktop's opener program is started. The first
 * test reads the links that were recorded, the second puts a script in the opener's place and
 * reads what it wrote.
 */
#include <csignal>
#include <thread>

#include "engine/platform/Links.h"
#include "engine/storage/Files.h"
#include "support/AppTest.h"
#include "support/ScopedVariable.h"

namespace quillory {
namespace {

using LinksTest = AppTest;

// Waits in real time, for about 10 s at most, since another process has to do its work.
bool HappensSoon(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return condition();
}

TEST_F(LinksTest, OnlyWebAndMailLinksAreOpened) {
  TheApp();
  const std::vector<std::string> allowed = {"http://example.org", "HTTPS://example.org/?a=b", "mailto:a@example.org"};
  for (const std::string& link : allowed) EXPECT_TRUE(OpenLink(link)) << link;
  for (const char* link : {"", "https://", "file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "http://a\nb"}) {
    EXPECT_FALSE(OpenLink(link)) << link;
  }
  EXPECT_EQ(openedLinks, allowed);
}

TEST_F(LinksTest, TheDesktopGetsTheLinkAsOneArgumentAndNoZombieIsLeft) {
  // With nothing else on the path, opening fails until the script below exists.
  const ScopedVariable path("PATH", setup.dataFolder);
  const std::string link = "https://example.org/?a=$(exit) b;c";
  setup.openLink = OpenLinkOnDesktop;
  TheApp();
  EXPECT_FALSE(OpenLink(link));

  const std::filesystem::path program = setup.dataFolder / "xdg-open";
  // Writes its process id and its first argument to a file beside itself.
  ASSERT_TRUE(Files::Replace(program, "#!/bin/sh\nprintf '%s %s\\n' $$ \"$1\" > \"$0.out\"\n"));
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  ASSERT_TRUE(OpenLink(link));

  const auto output = [&] { return Files::Read(program.string() + ".out").content; };
  ASSERT_TRUE(HappensSoon([&] { return output().ends_with(link + "\n"); }));
  // Signal 0 just asks whether the process exists. A zombie still does, so this fails to find it
  // only once it has been reaped.
  EXPECT_TRUE(HappensSoon([&] { return kill(std::stoi(output()), 0) != 0; }));
}

}  // namespace
}  // namespace quillory
