/*
 * Checks how numbers are written and read back, first with the default separator and then with a
 * device that uses a comma. Written numbers show no exponent, no grouping and no minus before a
 * zero, and parsing gives nothing unless the whole text is one number.
 */
#include "engine/platform/NumberFormat.h"
#include "support/AppTest.h"

namespace quillory::NumberFormat {
namespace {

using NumberFormatTest = AppTest;

TEST_F(NumberFormatTest, NumbersAreWrittenPlainly) {
  // 0.125 is exact in binary, so it is a true tie, and it goes to the even digit: 0.12. A value
  // that rounds to zero loses its sign, as -0.004 does.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Shortest(3.f), "3"},
      {Shortest(0.1f), "0.1"},
      {Shortest(-0.f), "0"},
      {Shortest(1e7f), "10000000"},
      {Shortest(0.000012), "0.000012"},
      {Significant(3.0000002f, 7), "3"},
      {Significant(1234.5678, 7), "1234.568"},
      {Fixed(1234.5, 2), "1234.50"},
      {Fixed(-5, 2), "-5.00"},
      {Fixed(-0.004, 2), "0.00"},
      {Fixed(9.999, 2), "10.00"},
      {Fixed(0.125, 2), "0.12"},
      {Padded(7, 2), "07"},
      {Padded(123, 2), "123"},
      {Padded(-7, 2), "-07"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(NumberFormatTest, OnlyOneWholeFiniteNumberIsParsed) {
  for (const auto& [text, value] : {std::pair{" 12.5 ", 12.5f}, {"-3", -3.f}, {"+.5", 0.5f}, {"7.", 7.f}}) {
    EXPECT_EQ(Parse(text), value) << text;
  }
  for (const char* text : {"", " ", ".", "+-1", "1.2.3", "1,5", "12x", "nan", "inf", "1e3"}) {
    EXPECT_EQ(Parse(text), std::nullopt) << text;
  }
  // Well formed, but beyond the largest float, about 3.4e38.
  EXPECT_EQ(Parse(std::string(50, '9')), std::nullopt);
}

TEST_F(NumberFormatTest, OnlyTheDeviceCultureFollowsTheDevice) {
  // Has to be set before TheApp() is called, which starts the app with this setup.
  setup.device.decimalSeparator = ",";
  TheApp();
  EXPECT_EQ(Shortest(42.5f), "42,5");
  EXPECT_EQ(Fixed(42.5, 2), "42,50");
  EXPECT_EQ(Parse("42,5"), 42.5f);
  // The dot is not taken for a thousands separator, which would turn this into 1500.
  EXPECT_EQ(Parse("1.500"), std::nullopt);
  EXPECT_EQ(Shortest(42.5f, Culture::Invariant), "42.5");
  EXPECT_EQ(Parse("42.5", Culture::Invariant), 42.5f);
}

}  // namespace
}  // namespace quillory::NumberFormat
