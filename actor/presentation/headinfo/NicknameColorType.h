#pragma once

// The colour bits of a plate's name; the first of PARTY, TENDENCY_ATTACK,
// TENDENCY_DEFNSE, PK and MYSUMMON_DEFAULT that is set picks the colour.
struct NicknameColorType {
  static constexpr int DEFAULT = 4, PK = 8, PARTY = 16, TENDENCY_ATTACK = 32, TENDENCY_DEFNSE = 64,
                       MYSUMMON_DEFAULT = 128, ALL = 252;
};

// The kinds of icon over a plate.
struct ActorHeadIconType {
  static constexpr int FLAG = 0, NPC_ICON = 1, MAZE_FLAG = 2;
};
