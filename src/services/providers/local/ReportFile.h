#pragma once

#include <filesystem>
#include <string_view>

#include "services/providers/ReportValues.h"

namespace quillory {

/// Where the local providers put what a real service would be sent, one JSON object a line:
/// `{"time":1800000000,"service":"design","kind":"event","values":{"name":"Tutorial_Dig_Start"}}`.
/// The oldest lines go when it reaches its size limit.
class ReportFile {
 public:
  static ReportFile& Current();
  static std::filesystem::path Path();

  /// A report that cannot be written is dropped; the log says so once for a run of failures.
  void Append(std::string_view service, std::string_view kind, const ReportValues& values);

 private:
  bool isFailing = false;
};

}  // namespace quillory
