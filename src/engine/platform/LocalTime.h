#pragma once

namespace quillory {

/// The calendar and the wall clock in the device's time zone.
struct LocalTime {
  /// At Time::Date().
  static LocalTime Now();

  bool operator==(const LocalTime&) const = default;

  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace quillory
