#pragma once

// How an item tooltip shows: with its buttons, or the information only.
enum class UIItemTooltipShowType : int { Default = 0, OnlyInfo = 1 };
