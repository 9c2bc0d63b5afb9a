#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

enum class Culture {
  Device,     ///< The player's decimal separator.
  Invariant,  ///< Always a point.
};

/// Numbers as text: never with an exponent, grouped digits or a minus sign on zero. Exact halves round to even.
namespace NumberFormat {

/// The fewest digits that read back as the same value: "0.5", "3".
std::string Shortest(float value, Culture culture = Culture::Device);
std::string Shortest(double value, Culture culture = Culture::Device);
/// At most `digits` significant digits, which hides the error of float arithmetic: "3" for 3.0000002 and 7.
std::string Significant(double value, int digits, Culture culture = Culture::Device);
/// Exactly `decimals` decimals: "12.50".
std::string Fixed(double value, int decimals, Culture culture = Culture::Device);
/// At least `digits` digits: "07", "123", "-07".
std::string Padded(int value, int digits);

/// Empty unless all of `text`, blanks around it aside, is one finite number.
std::optional<float> Parse(std::string_view text, Culture culture = Culture::Device);

}  // namespace NumberFormat

}  // namespace quillory
