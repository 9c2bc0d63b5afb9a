/*
 * Tells the player which parts of the save could not be read. OnFrame compares the list kept by
 * Files with `told`, the number already reported, and MessageFor turns the new paths into one
 * sentence. It relies on that list only growing at its end.
 */
#include "core/save/SetAsideNotice.h"

#include <cctype>
#include <map>

#include "core/hints/SSTools.h"
#include "engine/storage/Files.h"

namespace quillory {
namespace {

/// What the player would call the part of the save that a file holds.
std::string PartOf(const std::filesystem::path& file) {
  // The keys must match the file names in use elsewhere; a renamed file would fall through to the
  // general words at the end. The two furniture files share their words on purpose, so that
  // MessageFor names them once.
  static const std::map<std::string, std::string, std::less<>> kParts = {
      {"Terrain.db", "Your tunnel"},
      {"preferences.db", "Your progress and settings"},
      {"InventorySaveData.json", "Your backpack"},
      {"TableItemsSaveData.json", "The finds on your table"},
      {"ItemSaveData.json", "The things lying in your cell"},
      {"DecorSaveData.json", "Your decorations"},
      {"FurnitureSaveData.json", "Your furniture"},
      {"StorageFurnitureSaveData.json", "Your furniture"},
      {"ProgressionObjectiveSaveData.json", "Your objectives"},
      {"StoreInteriorData.json", "Your shop"},
      {"GuardData.json", "The guard's round"},
      {"notifications.json", "Your reminders"},
  };
  const std::string name = file.filename().string();
  if (const auto found = kParts.find(name); found != kParts.end()) return found->second;
  if (name.starts_with("LicensesData_")) return "Your licences";
  return "A saved file";
}

// Lowers only the first letter, for use after the first part. The text must not be empty.
std::string InSentence(std::string part) {
  part[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(part[0])));
  return part;
}

}  // namespace

std::string SetAsideNotice::MessageFor(const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> parts;
  for (const auto& file : files) {
    std::string part = PartOf(file);
    if (std::ranges::find(parts, part) == parts.end()) parts.push_back(std::move(part));
  }
  if (parts.empty()) return "";
  std::string message = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    // Three parts read "Your tunnel, your backpack and your furniture": at i = 1 a comma, at i =
    // 2, the last, an "and".
    message += (i + 1 == parts.size() ? " and " : ", ") + InSentence(parts[i]);
  }
  return message +
         (parts.size() == 1 ? " could not be read and was set aside" : " could not be read and were set aside");
}

void SetAsideNotice::OnFrame() {
  const std::vector<std::filesystem::path>& files = Files::SetAsideSoFar();
  // While another message is present, `told` stays as it is, so files set aside meanwhile join the
  // same later notice.
  if (told >= files.size() || SSTools::isMessagePresent()) return;
  const std::vector<std::filesystem::path> untold(files.begin() + static_cast<std::ptrdiff_t>(told.Get()), files.end());
  told = files.size();
  SSTools::ShowMessage(MessageFor(untold), SSTools::Position::bottom, SSTools::Time::threeSecond);
}

}  // namespace quillory
