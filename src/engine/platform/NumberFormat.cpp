/*
 * Converts numbers to and from text through the point-separated form that the standard library and
 * fmt share. Shortest, Significant and Fixed end in Finish, which puts in the culture's separator
 * last; Parse swaps it back for a point before reading. Padded handles whole numbers and needs
 * neither.
 */
#include "engine/platform/NumberFormat.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "engine/platform/Device.h"

namespace quillory::NumberFormat {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Separator(Culture culture) {
  return culture == Culture::Device ? std::string_view(Device::Current().decimalSeparator) : ".";
}

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
  if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

std::string Finish(std::string number, Culture culture) {
  // Text made only of these characters is a zero, so Fixed(-0.001, 2) gives "0.00", while "-0.50"
  // keeps its sign.
  const bool isZero = number.find_first_not_of("-0.") == std::string::npos;
  if (isZero && number.starts_with('-')) number.erase(0, 1);
  ReplaceFirst(number, ".", Separator(culture));
  return number;
}

template <class Real>
std::string ShortestOf(Real value, Culture culture) {
  std::array<char, 400> buffer;  // The smallest double has over 320 decimals.
  char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
  return Finish({buffer.begin(), end}, culture);
}

}  // namespace

std::string Shortest(float value, Culture culture) { return ShortestOf(value, culture); }

std::string Shortest(double value, Culture culture) { return ShortestOf(value, culture); }

std::string Significant(double value, int digits, Culture culture) {
  // Rounds in decimal and reads the result back, so that Shortest can drop the exponent: 1234567
  // at 3 digits becomes "1.23e+06", then "1230000".
  const std::string rounded = fmt::format("{:.{}g}", value, digits);
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), value);
  return Shortest(value, culture);
}

std::string Fixed(double value, int decimals, Culture culture) {
  return Finish(fmt::format("{:.{}f}", value, decimals), culture);
}

// The width counts the minus sign, hence one more for negatives: -7 at 2 digits needs width 3 for
// "-07".
std::string Padded(int value, int digits) { return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits); }

std::optional<float> Parse(std::string_view text, Culture culture) {
  // For blanks alone the search gives npos, and adding 1 wraps to 0: the text becomes empty and
  // from_chars reports an error.
  std::string number(text.substr(0, text.find_last_not_of(kBlanks) + 1));
  number.erase(0, number.find_first_not_of(kBlanks));
  // from_chars takes no leading plus. "+-5" keeps its plus, so that it fails instead of reading as
  // -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);

  // Where the separator is a comma a point groups thousands, so "1.500" must not pass for one and a half.
  const std::string_view separator = Separator(culture);
  if (separator != "." && number.find('.') != std::string::npos) return std::nullopt;
  // Only the first is replaced, so with a comma "1,5,0" becomes "1.5,0" and fails below for its
  // leftover text.
  ReplaceFirst(number, separator, ".");

  float value = 0;
  const char* last = number.data() + number.size();
  const auto [end, error] = std::from_chars(number.data(), last, value, std::chars_format::fixed);
  // The fixed format stops at the "e" of "1e5", which leaves `end` short of `last`. "inf" and
  // "nan" do parse, so they need the finite test.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace quillory::NumberFormat
