/*
 * Checks which JSON texts are read as messages and which are refused, and that a written message
 * reads back unchanged.
 */
#include "platform/web/WebviewCommunication.h"

#include <gtest/gtest.h>

namespace {

using UI::Webview::WebviewCommunication;

TEST(WebviewCommunicationTest, ReadsRecordsAndRefusesOtherTexts) {
  struct Case {
    const char* text;
    bool read;
    std::string method;
    std::vector<std::string> param;
  };
  // A missing or null param reads as an empty list, but a bare string or a list holding a number
  // refuses the message, as does a method that is missing or not a string.
  const Case cases[] = {
      {R"({"method":"PlaySFX","param":["a","b"]})", true, "PlaySFX", {"a", "b"}},
      {R"({"method":"CloseWebView"})", true, "CloseWebView", {}},
      {R"({"method":"CloseWebView","param":null})", true, "CloseWebView", {}},
      {R"({"param":["a"]})", false, {}, {}},
      {R"({"method":3})", false, {}, {}},
      {R"({"method":"GoToURL","param":"x"})", false, {}, {}},
      {R"({"method":"GoToURL","param":[1]})", false, {}, {}},
      {R"(["method"])", false, {}, {}},
      {"not json", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto record = WebviewCommunication::FromJson(c.text);
    ASSERT_EQ(record.has_value(), c.read);
    // A refused text has no fields to compare.
    if (!record) continue;
    EXPECT_EQ(record->method, c.method);
    EXPECT_EQ(record->param, c.param);
  }
}

// The address with its query and quotes must survive both directions.
TEST(WebviewCommunicationTest, WrittenRecordsReadBackTheSame) {
  const WebviewCommunication message{"RefreshWebView", {"http://127.0.0.1/a?b='c'"}};
  const auto back = WebviewCommunication::FromJson(message.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->method, message.method);
  EXPECT_EQ(back->param, message.param);
}

}  // namespace
