/*
 * Checks the channel conversions in two parts: the ten channels in all six directions between the
 * enumerations, then the values that have no channel row. The first test walks a table of expected
 * triples, the second pins the fixed answers and the plain integer casts.
 */
#include "features/chat/core/ChatTypeExtensions.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  ChatCategoryType category;
  ChatSpeakType speak;
  ChatHUDTabType tab;
};

// Written out again rather than shared with the converter, so a wrong row there shows up as a
// mismatch here.
const Row kRows[] = {
    {ChatCategoryType::COMMON, ChatSpeakType::COMMON, ChatHUDTabType::COMMON},
    {ChatCategoryType::PARTY, ChatSpeakType::PARTY, ChatHUDTabType::PARTY},
    {ChatCategoryType::GUILD, ChatSpeakType::GUILD, ChatHUDTabType::GUILD},
    {ChatCategoryType::WORLD, ChatSpeakType::WORLD, ChatHUDTabType::WORLD},
    {ChatCategoryType::CHANNEL, ChatSpeakType::CHANNEL, ChatHUDTabType::CHANNEL},
    {ChatCategoryType::DIMENSION, ChatSpeakType::DIMENSION, ChatHUDTabType::DIMENSION},
    {ChatCategoryType::ALLIANCE, ChatSpeakType::ALLIANCE, ChatHUDTabType::ALLIANCE},
    {ChatCategoryType::SYSTEM, ChatSpeakType::SYSTEM, ChatHUDTabType::SYSTEM},
    {ChatCategoryType::NOTICE, ChatSpeakType::NOTICE, ChatHUDTabType::NOTICE},
    {ChatCategoryType::WHISPER, ChatSpeakType::WHISPER, ChatHUDTabType::WHISPER},
};

TEST(ChatTypeExtensions, EveryChannelConvertsBothWaysBetweenTheThreeEnumerations) {
  for (const Row& row : kRows) {
    // Names the failing row by its category number.
    SCOPED_TRACE(static_cast<int>(row.category));
    EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(row.category), row.speak);
    EXPECT_EQ(ChatTypeExtensions::ToChatHUDTabType(row.category), row.tab);
    EXPECT_EQ(ChatTypeExtensions::ToChatCategoryType(row.speak), row.category);
    EXPECT_EQ(ChatTypeExtensions::ToChatHUDTabType(row.speak), row.tab);
    EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(row.tab), row.speak);
    EXPECT_EQ(ChatTypeExtensions::ToChatCategoryType(row.tab), row.category);
  }
}

TEST(ChatTypeExtensions, TheAllTabAndValuesOutsideTheChannelsHaveFixedAnswers) {
  EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(ChatHUDTabType::ALL), ChatSpeakType::CHANNEL);
  EXPECT_EQ(ChatTypeExtensions::ToChatCategoryType(ChatHUDTabType::ALL), ChatCategoryType::COMMON);
  // Category 0 lies below COMMON, so no row matches and the fallback answers.
  EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(static_cast<ChatCategoryType>(0)), ChatSpeakType::MAX);
  EXPECT_EQ(ChatTypeExtensions::ToChatHUDTabType(ChatCategoryType::MAX), ChatHUDTabType::MAX);
  EXPECT_EQ(ChatTypeExtensions::ToChatCategoryType(ChatSpeakType::MAX), ChatCategoryType::MAX);
  EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(ChatHUDTabType::MAX), ChatSpeakType::MAX);
  // The integer overloads only cast. As a speak type 7 is GUILD, while the category numbered 7 is
  // ALLIANCE.
  EXPECT_EQ(ChatTypeExtensions::ToChatSpeakType(7), ChatSpeakType::GUILD);
  // No range check either: 42 stays 42 and does not become MAX.
  EXPECT_EQ(ChatTypeExtensions::ToChatCategoryType(42), static_cast<ChatCategoryType>(42));
}

}  // namespace
