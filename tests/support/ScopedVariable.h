#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace quillory {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    if (const char* old = std::getenv(name)) oldValue = old;
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { oldValue ? setenv(name, oldValue->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> oldValue;
};

}  // namespace quillory
