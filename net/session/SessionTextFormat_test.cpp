// The bounded numbered-place substitution for texts from outside.
#include <gtest/gtest.h>

#include "net/session/SessionTextFormat.h"

namespace {

TEST(SessionTextFormatTest, FillsOnlyPlainNumberedPlaces) {
  struct Case {
    const char* format;
    const char* expect;
  };
  for (const Case& c : {Case{"channel {0}", "channel 7"}, Case{"{1}-{0}-{1}", "b-7-b"},
                        Case{"{2} {0:N0} {x} {} {-1}", "{2} {0:N0} {x} {} {-1}"},
                        Case{"%s %n {{0}}", "%s %n {7}"}, Case{"{0", "{0"}, Case{"{0000}", "{0000}"}}) {
    EXPECT_EQ(SessionTextFormat::Substitute(c.format, {"7", "b"}), c.expect) << c.format;
  }
  // An argument is never read as a format itself.
  EXPECT_EQ(SessionTextFormat::Substitute("{0}", {"{0}{0}"}), "{0}{0}");
}

TEST(SessionTextFormatTest, TheResultIsCutAtTheLimitOnACharacterBoundary) {
  const std::string big(100, 'x');
  EXPECT_EQ(SessionTextFormat::Substitute("{0}{0}{0}", {big}, 150).size(), 150u);
  // "é" is two bytes: a cut inside it drops the whole character.
  EXPECT_EQ(SessionTextFormat::Substitute("a{0}", {"\xC3\xA9"}, 2), "a");
}

}  // namespace
