/*
 * Carries out the disk side of a SaveFile and turns its outcomes into log lines instead of
 * exceptions. Write replaces the file's content, while Read hands the text to a parser given by
 * the caller and catches what that throws. Failures are logged or the file is set aside; ordinary
 * events go through Note, which speaks only when debugging.
 */
#include "core/save/SaveFile.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/Files.h"

namespace quillory {
namespace {

// Empty text means that this file has no words for the event, so nothing is logged.
void Note(std::string_view text, bool isDebug) {
  if (isDebug && !text.empty()) SendDebug(text);
}

void SetAside(const std::filesystem::path& file, std::string_view reason) {
  if (const Files::Result moved = Files::SetAside(file, reason); !moved) SendDebug(moved.error);
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

void SendDebug(std::string_view text) { Log::Error("SAVE-DATA : {}", text); }

std::filesystem::path SaveFile::Path() const { return App::Current().DataFolder() / name; }

void SaveFile::Write(std::string_view text, bool isDebug) const {
  const Files::Result written = Files::Replace(Path(), text);
  if (!written) return SendDebug(fmt::format("Error while saving {} JSON file: {}", savedAs, written.error));
  Note(fmt::format("Saved {} JSON file to location: {}", savedAs, Path().string()), isDebug);
}

void SaveFile::Read(const std::function<void(std::string_view)>& parse, bool isDebug) const {
  if (!Files::Exists(Path())) return Note(whenMissing, isDebug);
  const Files::ReadResult read = Files::Read(Path());
  if (!read) return SetAside(Path(), read.error);
  // A blank file is left in place, not set aside, and the next save replaces it.
  if (IsBlank(read.content)) return Note(whenBlank, isDebug);
  // SaveLayoutError is itself a std::exception, so its handler must come first; otherwise a wrong
  // layout would be logged as a parse failure.
  try {
    parse(read.content);
  } catch (const SaveLayoutError& error) {
    Note(whenInvalid, isDebug);
    SetAside(Path(), error.what());
  } catch (const std::exception& error) {
    // Logged even without debugging, unlike the words for a wrong layout.
    if (!beforeParseError.empty()) SendDebug(fmt::format("{}{}", beforeParseError, error.what()));
    SetAside(Path(), error.what());
  }
}

void SaveFile::Delete(bool isDebug) const {
  if (!Files::Exists(Path())) return;
  if (const Files::Result deleted = Files::Delete(Path()); !deleted) return SendDebug(deleted.error);
  Note(fmt::format("Deleted {} JSON file at location: {}", deletedAs, Path().string()), isDebug);
}

}  // namespace quillory
