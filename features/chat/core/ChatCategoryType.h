#pragma once

// The chat channel of a line as it travels in the protocol records.
enum class ChatCategoryType : int {
  COMMON = 1,
  PARTY = 2,
  GUILD = 3,
  WORLD = 4,
  CHANNEL = 5,
  DIMENSION = 6,
  ALLIANCE = 7,
  SYSTEM = 8,
  NOTICE = 9,
  WHISPER = 10,
  MAX = 11,
};
