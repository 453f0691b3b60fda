#include "features/chat/core/MirelChatFilter.h"

#include <gtest/gtest.h>

#include "features/chat/testing/ChatRowTables.h"

namespace {

constexpr const char* kBanned = R"([
  {"key": 1, "text": "Bad", "chat": 0, "ID": 0},
  {"key": 2, "text": "badword", "chat": 0, "ID": 1},
  {"key": 3, "text": "admin", "chat": 1, "ID": 0},
  {"key": 4, "text": "0", "chat": 0, "ID": 0},
  {"key": 5, "text": "dog", "chat": 0, "ID": 1},
  {"key": 6, "text": "goat", "chat": 0, "ID": 1},
  {"key": 7, "text": "ÄRGER", "chat": 0, "ID": 1},
  {"key": 8, "text": "", "chat": 0, "ID": 0}])";

class SlangFilter : public ::testing::Test {
 protected:
  void SetUp() override { MirelChatFilter::Load(); }
  ChatRowTables rows{{.banTexts = kBanned}};
};

TEST_F(SlangFilter, MasksEachBannedWordAtItsLongestAndGoesOnBehindIt) {
  struct Case {
    const char* text;
    const char* masked;
  };
  const Case cases[] = {
      {"you are bAD", "you are ***"},              // any case, stored in any case
      {"BadWord!", "*******!"},                    // the longer word whole
      {"badwo", "***wo"},                          // only its own letters match
      {"a dogoat", "a ***oat"},                    // overlap: the scan resumes behind "dog"
      {"so ärger here", "so ***** here"},          // letters beyond ASCII lower too
      {"Ärger", "*****"},
      {"café is bad", "café is ***"},             // an ASCII word in a text beyond ASCII
      {"0 zero", "0 zero"},                        // the word "0" is never loaded
      {"", ""},
      {"nothing to see", "nothing to see"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirelChatFilter::Filter(c.text, ChatFilterType::Chat), c.masked) << c.text;
  }
}

TEST_F(SlangFilter, EachListTakesOnlyTheRowsMarkedForIt) {
  EXPECT_EQ(MirelChatFilter::Filter("admin", ChatFilterType::Chat), "admin");
  EXPECT_TRUE(MirelChatFilter::IsSlang("the admin", ChatFilterType::ID));
  EXPECT_FALSE(MirelChatFilter::IsSlang("dog", ChatFilterType::ID));
  EXPECT_TRUE(MirelChatFilter::IsSlang("hotdog", ChatFilterType::Chat));
  EXPECT_EQ(MirelChatFilter::Match("badwords", ChatFilterType::Chat), 7);
  EXPECT_EQ(MirelChatFilter::Match("a bad", ChatFilterType::Chat), 0);
}

TEST_F(SlangFilter, AMaskCoversEveryUtf16UnitOfTheMatch) {
  MirelChatFilter::AddSlang("\xF0\x9F\x98\x80x", ChatFilterType::Chat);  // an emoji outside the BMP, then x
  EXPECT_EQ(MirelChatFilter::Filter("a \xF0\x9F\x98\x80x b", ChatFilterType::Chat), "a *** b");
}

TEST(SlangFilterUnloaded, BeforeLoadOrAfterClearingNothingIsMasked) {
  ChatRowTables rows{{.banTexts = kBanned}};
  EXPECT_EQ(MirelChatFilter::Filter("bad", ChatFilterType::Chat), "bad");
  MirelChatFilter::Load();
  EXPECT_EQ(MirelChatFilter::Filter("bad", ChatFilterType::Chat), "***");
  MirelChatFilter::ClearVariables();
  EXPECT_TRUE(MirelChatFilter::IsLoaded());
  MirelChatFilter::Load();  // loads once only
  EXPECT_EQ(MirelChatFilter::Filter("bad", ChatFilterType::Chat), "bad");
}

// Masking a range of units: the range is held to the units there are.
TEST(SlangFilterReplace, MasksTheUnitsOfTheRangeThatExist) {
  struct Case {
    std::u16string units;
    int start, count;
    std::string masked;
  };
  const Case cases[] = {
      {u"abcdef", 1, 3, "a***ef"},
      {u"abc", 2, 5, "ab*"},      // past the end
      {u"abc", 5, 1, "abc"},      // from past the end
      {u"abc", -1, 2, "**c"},     // from before the start
      {u"abc", 0, 0, "abc"},
      {u"\u00e9t\u00e9", 0, 1, "*t\xc3\xa9"},  // the text comes back as UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirelChatFilter::Replace(c.units, c.start, c.count), c.masked) << c.start << " " << c.count;
  }
}

}  // namespace
