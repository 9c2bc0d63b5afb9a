/*
 * Wraps CLI11 so that its types stay out of the header and its exceptions become either a result
 * or one line of text for the player.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace quillory {

struct CommandLine::Parser : CLI::App {
  using CLI::App::App;
};

CommandLine::CommandLine(const std::string& description, const std::string& version)
    : parser(std::make_unique<Parser>(description)) {
  parser->set_version_flag("--version", version, "Print the version and exit");
}

// Defined here because unique_ptr can only delete a Parser whose definition is known.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isGiven) {
  parser->add_flag(name, isGiven, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            Reader read) {
  const auto take = [name, valueName, read = std::move(read)](const std::string& value) {
    // A ValidationError is a ParseError, so Parse turns it into its own error: a refused x for
    // `--seed NUMBER` reads `--seed NUMBER cannot be "x" (see --help)`.
    if (!read(value)) throw CLI::ValidationError(fmt::format("{} {} cannot be \"{}\"", name, valueName, value));
  };
  parser->add_option_function<std::string>(name, take, help)->type_name(valueName);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  try {
    parser->parse(argc, argv);
    return true;
  } catch (const CLI::Success& request) {
    // Success is itself a ParseError, so it has to be caught first; exit prints the help or the
    // version.
    parser->exit(request);
    return false;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }
}

}  // namespace quillory
