/*
 * Refuses links by scheme and content before anything is started, then hands the rest to an
 * opener. OpenLink does the checking and passes the link to the opener that App holds, so a
 * refused link never reaches it. OpenLinkOnDesktop has the signature of such an opener and starts
 * a separate program.
 */
#include "engine/platform/Links.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Log.h"

namespace quillory {
namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};

bool IsAllowed(std::string_view link) {
  // Taken as unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
  // characters.
  const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7f; };
  const auto beginsLink = [link](std::string_view scheme) {
    return link.size() > scheme.size() && strncasecmp(link.data(), scheme.data(), scheme.size()) == 0;
  };
  return std::ranges::any_of(kSchemes, beginsLink) && std::ranges::none_of(link, isControl);
}

}  // namespace

bool OpenLink(std::string_view link) {
  if (!IsAllowed(link)) {
    Log::Error("refused to open {:?}: not an http, https or mailto link", link);
    return false;
  }
  const bool isOpened = App::Current().openLink(std::string(link));
  if (!isOpened) Log::Error("found no program to open {}", link);
  return isOpened;
}

bool OpenLinkOnDesktop(const std::string& link) {
  std::string program = "xdg-open";
  std::string argument = link;
  const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Success means only that the program started; its exit status is not looked at.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;

  // The child may live as long as the browser does, and stays a zombie unless someone waits for it.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
  return true;
}

}  // namespace quillory
