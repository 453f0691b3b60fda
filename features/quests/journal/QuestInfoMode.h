#pragma once

// Where a quest list's detail rows show: the quest journal or a quest board.
enum class QuestInfoMode : int { QuestInfo = 0, BoardInfo = 1 };
