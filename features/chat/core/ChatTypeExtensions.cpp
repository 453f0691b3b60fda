/*
 * Converts between category, speak type and tab through a single table with one row per channel.
 * Every enum-to-enum conversion finds the row by the field it is given and reads the wanted field
 * from it. Unknown values land on a row of MAX values, and the ALL tab, which has no row, is
 * answered before the lookup.
 */
#include "features/chat/core/ChatTypeExtensions.h"

#include <array>

namespace {

// One row per channel: category, speak type, tab.
struct ChannelRow {
  ChatCategoryType category;
  ChatSpeakType speak;
  ChatHUDTabType tab;
};

// The enumerations number the channels differently, so a cast will not do: PARTY is category 2 but
// tab 6. Keep the array size equal to the rows, as a spare row would be zero-filled and match the
// value 0.
constexpr std::array<ChannelRow, 10> kChannels = {{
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
}};

constexpr ChannelRow kNone{ChatCategoryType::MAX, ChatSpeakType::MAX, ChatHUDTabType::MAX};

// The member pointer picks the column to search. The result refers to a constant with static
// lifetime, so callers may read from it freely.
template <class Key>
const ChannelRow& RowOf(Key ChannelRow::*field, Key value) {
  for (const ChannelRow& row : kChannels) {
    if (row.*field == value) return row;
  }
  return kNone;
}

}  // namespace

ChatSpeakType ChatTypeExtensions::ToChatSpeakType(ChatCategoryType category) {
  return RowOf(&ChannelRow::category, category).speak;
}

ChatHUDTabType ChatTypeExtensions::ToChatHUDTabType(ChatCategoryType category) {
  return RowOf(&ChannelRow::category, category).tab;
}

ChatCategoryType ChatTypeExtensions::ToChatCategoryType(ChatSpeakType speak) {
  return RowOf(&ChannelRow::speak, speak).category;
}

ChatHUDTabType ChatTypeExtensions::ToChatHUDTabType(ChatSpeakType speak) { return RowOf(&ChannelRow::speak, speak).tab; }

ChatSpeakType ChatTypeExtensions::ToChatSpeakType(ChatHUDTabType tab) {
  // Without this case ALL would fall through to kNone and give MAX.
  if (tab == ChatHUDTabType::ALL) return ChatSpeakType::CHANNEL;
  return RowOf(&ChannelRow::tab, tab).speak;
}

ChatCategoryType ChatTypeExtensions::ToChatCategoryType(ChatHUDTabType tab) {
  if (tab == ChatHUDTabType::ALL) return ChatCategoryType::COMMON;
  return RowOf(&ChannelRow::tab, tab).category;
}
