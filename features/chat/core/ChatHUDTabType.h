#pragma once

// The tabs of the chat panels: all lines, then one tab per channel.
enum class ChatHUDTabType : int {
  ALL = 0,
  COMMON = 1,
  WORLD = 2,
  CHANNEL = 3,
  DIMENSION = 4,
  ALLIANCE = 5,
  PARTY = 6,
  WHISPER = 7,
  GUILD = 8,
  SYSTEM = 9,
  NOTICE = 10,
  MAX = 11,
};
