/*
 * Builds one JSON object per report and appends it as a line to reports.jsonl in the data folder.
 */
#include "services/providers/local/ReportFile.h"

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "services/AppSettings.h"

namespace quillory {

ReportFile& ReportFile::Current() { return Service<ReportFile>(); }

std::filesystem::path ReportFile::Path() { return App::Current().DataFolder() / "reports.jsonl"; }

void ReportFile::Append(std::string_view service, std::string_view kind, const ReportValues& values) {
  using Json = nlohmann::ordered_json;
  Json report{{"time", static_cast<int64_t>(Time::Date())}, {"service", service}, {"kind", kind}};
  // A name that occurs twice keeps its first position but takes the later value.
  for (const auto& [name, value] : values) report["values"][name] = value;

  // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where dump would
  // otherwise throw.
  const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace);
  const Files::Result added = Files::AppendLine(Path(), line, AppSettings::Current().Get<int>("reports.maxFileBytes"));
  if (!added && !isFailing) Log::Error("reports are being dropped: {}", added.error);
  isFailing = !added;
}

}  // namespace quillory
