#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quillory {

/// While it lives, no file can be written beyond its first `roomBytes`. Unlike file permissions this binds root too.
/// Make assertions after it has ended, since the test's own output may be a file.
class FullDisk {
 public:
  explicit FullDisk(rlim_t roomBytes = 0) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const rlimit limit{roomBytes, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  void (*oldHandler)(int);
  rlimit oldLimit{};
};

}  // namespace quillory
