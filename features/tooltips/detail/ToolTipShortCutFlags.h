#pragma once

// The shortcut buttons an item tooltip may offer (ToolTipShortCut's
// FLAG_USE_BUTTON_TYPE), a bit set.
namespace ToolTipShortCutFlags {

enum FLAG_USE_BUTTON_TYPE : int { NONE = 0, EXCHANGE = 2, COLLECTION = 4, PICTORIAL = 8, ENCHANT = 16, ALL = 30 };

}  // namespace ToolTipShortCutFlags
