#pragma once

// The behaviour class of a portal (a portal record's and an instance's type).
enum class PortalType : int {
  NONE = 0, JUMP = 1, ONLY_GATE = 2, A_TO_B = 3, A_AND_B = 4, INSTANT = 5, SUMMONED = 6, RANDOM_JUMP = 7,
  EVENT_OPEN_A_TO_B = 8, EVENT_OPEN_A_AND_B = 9, EVENT_OPEN_JUMP = 10, SKILL_MOVE = 11, SAMECAPSULE_MOVE = 12,
  BOSS_A_AND_B = 13, ARENA_A_AND_B = 14, EVENT_A_AND_B = 15, HOUSING_A_AND_B = 16, NEIGHBOR_A_AND_B = 17,
  TOWN_A_AND_B = 18, CIRCLE2 = 19, INSTANT_EVENT_OPEN_A_TO_B = 20, INSTANT_EVENT_OPEN_A_AND_B = 21,
  INSTANT_EVENT_OPEN_JUMP = 22, INSTANT_EVENT_CLOSE_A_TO_B = 23, INSTANT_EVENT_CLOSE_A_AND_B = 24,
  INSTANT_EVENT_CLOSE_JUMP = 25, EVENT_CLOSE_A_TO_B = 26, EVENT_CLOSE_A_AND_B = 27, EVENT_CLOSE_JUMP = 28,
  EVENT_OPEN_JUMP_DLCOMPLETE = 29,
};

// Portals placed at run time into a capsule.
enum class SummonedPortalType : int {
  None = 0, MyPocketDungeon = 1, InvadePocketDungeon = 2, OtherPocketDungeon = 3, MyArenaPocketDungeon = 4,
  InvadeArenaPocketDungeon = 5, ExitPocketDungeon = 6,
};

enum class PortalForm : int { NormalType = 0, invisible = 1 };
