// The single callback waiting for a request's answer.
#include "net/session/ReplySlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReplySlot, AnAnswerReachesTheWaitingCallbackOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "wait:<tag>", "answer:<value>", "clear"
    std::vector<std::string> heard;
    bool waitingAfter;
  };
  const Case cases[] = {
      {"one answer", {"wait:a", "answer:1"}, {"a1"}, false},
      {"a second answer finds none", {"wait:a", "answer:1", "answer:2"}, {"a1"}, false},
      {"a later request takes the slot", {"wait:a", "wait:b", "answer:1"}, {"b1"}, false},
      {"clear drops the callback", {"wait:a", "clear", "answer:1"}, {}, false},
      {"no answer yet", {"wait:a"}, {}, true},
  };
  for (const Case& c : cases) {
    ReplySlot<int> slot;
    std::vector<std::string> heard;
    for (const std::string& step : c.steps) {
      if (step.rfind("wait:", 0) == 0) {
        const std::string tag = step.substr(5);
        slot.Wait([&heard, tag](int value) { heard.push_back(tag + std::to_string(value)); });
      } else if (step.rfind("answer:", 0) == 0) {
        slot.Answer(std::stoi(step.substr(7)));
      } else {
        slot.Clear();
      }
    }
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_EQ(slot.IsWaiting(), c.waitingAfter) << c.name;
  }
}

TEST(ReplySlot, TheCallbackMayWaitAgainForTheNextAnswer) {
  ReplySlot<const std::string&> slot;
  std::vector<std::string> heard;
  slot.Wait([&](const std::string& first) {
    heard.push_back(first);
    slot.Wait([&](const std::string& second) { heard.push_back(second); });
  });
  EXPECT_TRUE(slot.Answer(std::string("first")));
  EXPECT_TRUE(slot.IsWaiting());
  EXPECT_TRUE(slot.Answer(std::string("second")));
  EXPECT_FALSE(slot.Answer(std::string("third")));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST(ReplySlot, ATakenCallbackLeavesTheSlotEmpty) {
  ReplySlot<int> slot;
  int heard = 0;
  slot.Wait([&](int value) { heard = value; });
  ReplySlot<int>::Callback taken = slot.Take();
  EXPECT_FALSE(slot.IsWaiting());
  EXPECT_FALSE(slot.Answer(1));
  ASSERT_TRUE(taken);
  taken(2);
  EXPECT_EQ(heard, 2);
}

}  // namespace
