#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillory {

/// The program's arguments. It knows `--help` and `--version`; the program adds the rest.
class CommandLine {
 public:
  /// Takes an option's value; false refuses it.
  using Reader = std::function<bool(std::string_view value)>;

  CommandLine(const std::string& description, const std::string& version);
  ~CommandLine();

  void AddFlag(const std::string& name, const std::string& help, bool& isGiven);
  /// `valueName` stands for the value in the help, as in `--seed NUMBER`.
  void AddOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);

  /// False when the help or the version was asked for and has been printed, so that nothing is left to do.
  /// A bad argument throws a `std::runtime_error` whose text is one line for the player.
  [[nodiscard]] bool Parse(int argc, const char* const* argv);

 private:
  struct Parser;

  std::unique_ptr<Parser> parser;
};

}  // namespace quillory
