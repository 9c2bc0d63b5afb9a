/*
 * Reads back the report file, one JSON object to a line, as plain text that tests can compare.
 * ReportsTo keeps one service's lines in file order, and EventsOf cuts its events down to what
 * follows the first equals sign.
 */
#include "support/Reported.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "services/providers/local/ReportFile.h"

namespace quillory {
namespace {

/// The service's events from their name on, which is their first value.
std::vector<std::string> EventsOf(std::string_view service) {
  std::vector<std::string> events;
  for (const std::string& report : ReportsTo(service)) {
    // "event id=Dig day=1" becomes "Dig day=1".
    if (report.starts_with("event ")) events.push_back(report.substr(report.find('=') + 1));
  }
  return events;
}

}  // namespace

std::vector<std::string> DesignEvents() { return EventsOf("design"); }
std::vector<std::string> AttributionEvents() { return EventsOf("attribution"); }

std::vector<std::string> ReportsTo(std::string_view service) {
  std::vector<std::string> reports;
  // When the file does not exist, no line is read and the result is empty.
  std::ifstream file(ReportFile::Path());
  for (std::string line; std::getline(file, line);) {
    // The ordered kind keeps the values as they stand in the file, where plain json would sort
    // them by key; EventsOf needs the first to stay first. A line that is not JSON throws.
    auto report = nlohmann::ordered_json::parse(line);
    if (report.at("service").get<std::string>() != service) continue;
    std::string& text = reports.emplace_back(report.at("kind").get<std::string>());
    for (const auto& value : report["values"].items())
      text += " " + value.key() + "=" + value.value().get<std::string>();
  }
  return reports;
}

void ForgetReports() { std::filesystem::remove(ReportFile::Path()); }

}  // namespace quillory
