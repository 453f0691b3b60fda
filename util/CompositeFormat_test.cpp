/*
 * Checks composite formatting through its three entry points against fixed expected texts. The
 * table feeds each format and its arguments to TryFormat, which must report success and give the
 * exact text. A second test feeds items that can't be filled through TryFormat and Format, then
 * counts warnings in a log capture. The last test formats single values with ToString.
 */
#include "util/CompositeFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/LogCapture.h"

namespace {

using Arg = CompositeFormat::Arg;

// One table row. The arguments are owned by the row, while both texts are bare pointers: gtest
// keeps the rows until the suite runs, so they must point at string literals.
struct Case {
  const char* format;
  std::vector<Arg> args;
  const char* expected;
};

class CompositeFormatTable : public ::testing::TestWithParam<Case> {};

TEST_P(CompositeFormatTable, FillsLikeTheInvariantCulture) {
  const Case& c = GetParam();
  std::string out;
  // A non-fatal check, so a row that reports failure still shows the text it produced in the
  // comparison below.
  EXPECT_TRUE(CompositeFormat::TryFormat(c.format, c.args, out)) << c.format;
  EXPECT_EQ(out, c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFormatTable,
    ::testing::Values(
        // plain items, texts, bools, escapes, alignment
        Case{"{0} and {1}", {"a", 7}, "a and 7"}, Case{"{1}{0}{1}", {1, 2}, "212"},
        Case{"{0}", {true}, "True"}, Case{"{0:N0}", {"text"}, "text"},
        Case{"{{{0}}}", {5}, "{5}"}, Case{"[{0,5}]", {42}, "[   42]"}, Case{"[{0,-4}]", {"ab"}, "[ab  ]"},
        Case{"no items", {}, "no items"},
        // general form of numbers
        Case{"{0}", {1.5}, "1.5"}, Case{"{0}", {0.1 + 0.2}, "0.3"}, Case{"{0}", {0.1f}, "0.1"},
        Case{"{0}", {1.0 / 3.0}, "0.333333333333333"}, Case{"{0}", {1e20}, "1E+20"}, Case{"{0}", {0.00001}, "1E-05"},
        Case{"{0}", {-2.0}, "-2"}, Case{"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        Case{"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        // zero padding and custom patterns
        Case{"{0:00}:{1:00}", {5, 7}, "05:07"}, Case{"{0:00}", {123}, "123"}, Case{"{0:000}", {-7}, "-007"},
        Case{"{0:0.##}", {1.5}, "1.5"}, Case{"{0:0.##}", {2.0}, "2"}, Case{"{0:0.##}", {1.005}, "1.01"},
        Case{"{0:0.##}", {0.125}, "0.13"}, Case{"{0:0.##}", {-0.001}, "0"}, Case{"{0:0.##}", {2.675f}, "2.68"},
        Case{"{0:0.0}", {3}, "3.0"}, Case{"{0:0}", {2.5}, "3"}, Case{"{0:0}", {-2.5}, "-3"},
        Case{"{1:0.}", {0, 4.4}, "4"}, Case{"{0:.##}", {0.5}, ".5"}, Case{"{0:.##}", {1.25}, "1.25"},
        Case{"{0:#,0}", {1234567}, "1,234,567"}, Case{"{0:#,0}", {0}, "0"}, Case{"{0:#,0.#####}", {1234.5}, "1,234.5"},
        Case{"{0:#,0.##########}", {0.000001}, "0.000001"}, Case{"{0:0.000000}", {1.0 / 3.0}, "0.333333"},
        Case{"{0:#}", {0}, ""}, Case{"{0:00-00}", {1234}, "12-34"}, Case{"{0:0%}", {0.256}, "26%"},
        Case{"{0:0,}", {12345}, "12"}, Case{"{0:0'x'}", {3}, "3x"}, Case{"{0:\\#0}", {3}, "#3"},
        Case{"{0:0;(0);zero}", {-5}, "(5)"}, Case{"{0:0;(0);zero}", {0}, "zero"}, Case{"{0:0;(0)}", {-0.2}, "0"},
        // standard formats
        Case{"{0:N0}", {1234567.8}, "1,234,568"}, Case{"{0:n0}", {-1234}, "-1,234"}, Case{"{0:N1}", {0.05}, "0.1"},
        Case{"{0:N}", {1234.5}, "1,234.50"}, Case{"{0:F2}", {3.14159}, "3.14"}, Case{"{0:F0}", {2.5}, "3"},
        Case{"{0:F}", {1}, "1.00"}, Case{"{0:D2}", {5}, "05"}, Case{"{0:d}", {-12}, "-12"}, Case{"{0:D3}", {7.0}, "007"},
        Case{"{0:X2}", {10}, "0A"}, Case{"{0:x}", {255}, "ff"}, Case{"{0:P0}", {0.256}, "26 %"},
        Case{"{0:P}", {0.5}, "50.00 %"}, Case{"{0:C}", {1234.5}, "\u00a41,234.50"}, Case{"{0:C}", {-1}, "(\u00a41.00)"},
        Case{"{0:E2}", {12345.0}, "1.23E+004"}, Case{"{0:G3}", {12345.0}, "1.23E+04"}, Case{"{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
        Case{"{0:N0}", {std::uint64_t{18446744073709551615ull}}, "18,446,744,073,709,551,615"}));

// Every row must fail in TryFormat yet still yield a text: the bad part stays as written while
// good items beside it are filled, as in "a } b {0}" giving "a } b 1".
TEST(CompositeFormat, BadItemsStayAsWrittenAndAreReported) {
  engine::testing::LogCapture log;
  struct Bad {
    const char* format;
    std::vector<Arg> args;
    const char* expected;
  };
  const Bad cases[] = {
      {"a {1} b", {1}, "a {1} b"},          // missing argument
      {"a {x} b", {1}, "a {x} b"},          // not an index
      {"a {0", {1}, "a {0"},                // no closing brace
      {"a } b {0}", {1}, "a } b 1"},        // lone closing brace
      {"{0:D2}", {1.5}, "{0:D2}"},          // integer format for a fraction
      {"{0:Q}", {1}, "{0:Q}"},              // unknown standard format
      {"{-1}", {1}, "{-1}"},
  };
  for (const Bad& c : cases) {
    std::string out;
    EXPECT_FALSE(CompositeFormat::TryFormat(c.format, c.args, out)) << c.format;
    EXPECT_EQ(out, c.expected) << c.format;
    EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected) << c.format;
    // The second call meets a format text that has already been reported; the result must not
    // depend on that.
    EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected) << c.format;
  }
  // Reported once per format text, however often it is filled.
  static int run = 0;
  // Since a text is reported once, repeating the test in the same process with a fixed text would
  // log nothing new. The static counter makes the text different on each run: "unfilled {5} #1",
  // then "#2".
  std::string fresh = "unfilled {5} #" + std::to_string(++run);
  // Counting from a starting value makes the check depend only on the two calls that follow.
  int before = log.Count(engine::LogLevel::Warning, fresh);
  CompositeFormat::Format(fresh, {1});
  CompositeFormat::Format(fresh, {1});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, fresh) - before, 1);
}

TEST(CompositeFormat, ToStringFormatsOneValue) {
  engine::testing::LogCapture log;
  EXPECT_EQ(CompositeFormat::ToString(12000, "N0"), "12,000");
  EXPECT_EQ(CompositeFormat::ToString(0.5, "0.##"), "0.5");
  EXPECT_EQ(CompositeFormat::ToString(7), "7");
  // D2 can't take the fraction 1.5. Format would leave the item as written, but here there is no
  // item to leave, so the plain value comes back.
  EXPECT_EQ(CompositeFormat::ToString(1.5, "D2"), "1.5");  // unusable pattern: general form
  EXPECT_EQ(CompositeFormat::Format("{0}/{1}", {3, "x"}), "3/x");
}

}  // namespace
