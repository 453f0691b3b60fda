#include "launcher/TutoResult.h"

#include <gtest/gtest.h>

namespace {

TEST(TutoResultTest, MapsAnAnswerWithBothFields) {
  std::string error;
  const std::optional<TutoResult> r = TutoResult::FromJson(R"({"tuto_done": true, "result_code": 7})", &error);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->tuto_done);
  EXPECT_EQ(r->result_code, 7);
  EXPECT_TRUE(error.empty());
}

// A text that names the field but is no JSON reports the parser's message;
// a text that never names it, or an object missing a field (or holding one
// of the wrong kind), reports the missing fields.
TEST(TutoResultTest, RefusesAnswersItCannotMap) {
  const std::string missing = "[WebCall][ToturialDone] Response is not valid json or missing fields.";
  const struct {
    const char* text;
    bool parserMessage;
  } cases[] = {{"not json", false},
               {"", false},
               {"<html>tuto_done</html>", true},
               {"{\"tuto_done\": tr", true},
               {R"({"result_code": 0})", false},
               {R"({"tuto_done": false})", false},
               {R"({"tuto_done": "no", "result_code": 0})", false},
               {R"({"tuto_done": false, "result_code": "0"})", false},
               {R"(["tuto_done"])", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(TutoResult::FromJson(c.text, &error).has_value());
    if (c.parserMessage) {
      EXPECT_FALSE(error.empty());
      EXPECT_NE(error, missing);
    } else {
      EXPECT_EQ(error, missing);
    }
  }
}

}  // namespace
