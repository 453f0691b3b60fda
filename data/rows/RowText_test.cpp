/*
 * Runs two tables of texts through RowText's integer parser and its comma-list parser and compares
 * each result with the expected one. A failure prints the text in quotes, so blank texts stay
 * recognisable.
 */
#include "data/rows/RowText.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct IntCase {
  std::string_view text;
  std::optional<std::int32_t> value;
};

TEST(RowText, ParsesOneSignedDecimalIntegerWithSurroundingWhiteSpace) {
  // Each 32-bit limit is paired with the value one step outside it, which must give nothing
  // instead of wrapping.
  const IntCase cases[] = {
      {"42", 42},
      {" \t-7 \n", -7},
      {"+15", 15},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"--5", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const IntCase& c : cases) EXPECT_EQ(RowText::ParseInt32(c.text), c.value) << '"' << c.text << '"';
}

struct ListCase {
  std::string_view text;
  std::vector<std::int32_t> values;
};

TEST(RowText, ACommaListKeepsTheItemsThatAreIntegersInOrder) {
  // A skipped item leaves no 0 behind, so positions shift: in "101,abc,,202" the 202 is the fourth
  // item but the second value. Repeated values stay.
  const ListCase cases[] = {
      {"", {}},
      {"5", {5}},
      {"101,abc,,202", {101, 202}},
      {" 1 , -2 ,+3,", {1, -2, 3}},
      {",,", {}},
      {"7,7", {7, 7}},
  };
  for (const ListCase& c : cases) EXPECT_EQ(RowText::ParseInt32List(c.text), c.values) << '"' << c.text << '"';
}

}  // namespace
