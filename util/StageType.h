#pragma once

// Kind of a stage, as it travels in data. Values are those used in data and on the wire.
enum class StageType : int { FIELD = 0, DUNGEON = 1, TOWN = 2, POCKET = 3, UNION = 4, UNKNOWN = 5, INSTANCE = 6 };
