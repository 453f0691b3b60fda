#pragma once

// The kinds of quest progress message; the kind decides how long a
// message shows.
enum class EMsgType : int { eMsgQuest = 0, eMsgMission = 1, eMsgQuestTimeLimit = 2, eMsgTimeCrystal = 3 };
