/*
 * Reads, replaces, appends to and moves aside whole files through POSIX calls, and turns each
 * failure into a Result with a message instead of an exception. Descriptor owns the open file, and
 * Failure words the message from errno, so it has to run before any further system call. Replace
 * is the base for safe rewriting, which AppendLine also uses to shorten a file. The list of files
 * set aside is the only state kept between calls.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "engine/app/AppWide.h"
#include "engine/app/Log.h"

namespace quillory::Files {
namespace {

namespace fs = std::filesystem;

AppWide<std::vector<fs::path>> setAside;

// Closes its file when it goes out of scope; copying is barred because two owners would close the
// same number twice. A failed open leaves -1 and the cause in errno.
class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }
  bool Sync() const { return fsync(number) == 0; }

  bool ReadAll(std::string& content) const {
    std::array<char, 16384> buffer;
    while (true) {
      const ssize_t count = read(number, buffer.data(), buffer.size());
      if (count == 0) return true;
      if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
      // A read broken off by a signal (EINTR) is simply tried again.
      if (count < 0 && errno != EINTR) return false;
    }
  }

  bool WriteAll(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = write(number, content.data(), content.size());
      // The system may take only part of the content, so the loop goes on with what is left.
      if (count > 0) content.remove_prefix(static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int number;
};

// The default for `code` is evaluated at the call, before the formatting here can change errno.
Result Failure(std::string_view action, const fs::path& file, int code = errno) {
  return {fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(code))};
}

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

fs::path FreeAsideName(const fs::path& file, std::initializer_list<std::string_view> companionSuffixes) {
  for (int number = 1;; ++number) {
    fs::path name = WithSuffix(file, fmt::format(".unreadable-{}", number));
    // Companions count too, since rename silently replaces its target: with only
    // "a.db.unreadable-1-wal" left over, a.db gets number 2.
    const auto isTaken = [&](std::string_view suffix) { return Exists(WithSuffix(name, suffix)); };
    if (!Exists(name) && std::ranges::none_of(companionSuffixes, isTaken)) return name;
  }
}

/// The last whole lines of `text` that fit in `maxBytes`.
std::string_view LastLines(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Starting one byte early keeps a line that begins exactly at the limit. For "aa\nbb\ncc\n" and
  // 6 bytes the search starts at 2, finds the break there and keeps "bb\ncc\n"; for 5 bytes it
  // finds the break at 5 and keeps "cc\n".
  const size_t lineBreak = text.find('\n', text.size() - maxBytes - 1);
  return lineBreak == std::string_view::npos ? "" : text.substr(lineBreak + 1);
}

}  // namespace

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

ReadResult Read(const fs::path& file) {
  std::string content;
  const Descriptor input(file, O_RDONLY);
  if (!input.IsOpen() || !input.ReadAll(content)) return {Failure("read", file), {}};
  return {{}, std::move(content)};
}

Result Replace(const fs::path& file, std::string_view content) {
  const fs::path sibling = WithSuffix(file, ".new");
  const Descriptor output(sibling, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the content must be on the disk before the rename puts it under the real
  // name, or a crash could leave that name with half a file.
  if (!output.IsOpen() || !output.WriteAll(content) || !output.Sync() || rename(sibling.c_str(), file.c_str()) != 0) {
    // Worded before unlink, which may overwrite errno.
    Result failure = Failure("write", file);
    unlink(sibling.c_str());
    return failure;
  }
  // Makes the rename outlast a power cut, on the file systems that can sync a folder.
  Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  return {};
}

Result Delete(const fs::path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) return Failure("delete", file);
  return {};
}

Result SetAside(const fs::path& file, std::string_view reason,
                std::initializer_list<std::string_view> companionSuffixes) {
  const fs::path aside = FreeAsideName(file, companionSuffixes);
  if (rename(file.c_str(), aside.c_str()) != 0) return Failure("set aside", file);
  // Noted as soon as the main file has moved, so it is listed even if a companion then fails.
  setAside.push_back(file);
  for (const std::string_view suffix : companionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (rename(companion.c_str(), WithSuffix(aside, suffix).c_str()) != 0 && errno != ENOENT) {
      return Failure("set aside", companion);
    }
  }
  Log::Error("{} cannot be read ({}); it is kept as {} and the game starts without it", file.string(), reason,
             aside.filename().string());
  return {};
}

const std::vector<fs::path>& SetAsideSoFar() { return setAside; }

Result AppendLine(const fs::path& file, std::string_view line, uintmax_t maxBytes) {
  const std::string added = fmt::format("{}\n", line);
  std::error_code missing;
  const uintmax_t size = fs::file_size(file, missing);
  if (!missing && size + added.size() > maxBytes) {
    const ReadResult old = Read(file);
    if (!old) return {old.error};
    // The subtraction cannot wrap: a line longer than `maxBytes` leaves room 0. With a limit of
    // 1000, a line of 100 bytes leaves room for 900, but at most 500 old bytes stay, so the next
    // lines fit without another rewrite.
    const uintmax_t room = maxBytes - std::min<uintmax_t>(maxBytes, added.size());
    return Replace(file, std::string(LastLines(old.content, std::min(room, maxBytes / 2))) + added);
  }
  const Descriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
  if (output.IsOpen() && output.WriteAll(added)) return {};
  Result failure = Failure("write", file);
  std::error_code ignored;
  fs::resize_file(file, missing ? 0 : size, ignored);  // Half a line would spoil the next one too.
  return failure;
}

fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as if it were not set.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "quillory";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/quillory" : fs::path();
}

Result PrepareFolder(const fs::path& folder) {
  if (folder.empty()) return {"no data folder: neither XDG_DATA_HOME nor HOME is set"};
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Failure("make the folder", folder, error.value());

  // Really writing a byte also finds a full disk or a read-only file system, which making the
  // folder need not show.
  const fs::path probe = folder / ".write-check";
  const Descriptor output(probe, O_WRONLY | O_CREAT | O_TRUNC);
  Result result = output.IsOpen() && output.WriteAll("\n") ? Result() : Failure("write in the folder", folder);
  unlink(probe.c_str());
  return result;
}

}  // namespace quillory::Files
