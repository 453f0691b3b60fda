#pragma once

// The kind of a floor cell: a floor of no tower (the prologue), a tower
// header, or a floor under a tower header.
enum class QuestFloorType : int { Normal = 0, Parent = 1, Child = 2 };
