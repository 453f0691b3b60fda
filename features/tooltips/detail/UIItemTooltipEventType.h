#pragma once

// The events that tooltip buttons report with the item's instance id.
enum class UIItemTooltipEventType : int { Close = 0, Use = 1, Equip = 2, UnEquip = 3, Disassemble = 4, Move = 5, Cancel = 6 };

// What a tooltip shows: everything, or only the item's information (no
// buttons, no shortcuts).
enum class UIItemTooltipShowType : int { Default = 0, OnlyInfo = 1 };
