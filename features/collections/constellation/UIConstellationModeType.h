#pragma once

// The two pages of the constellation window: every constellation browsed
// in the preview list, or the chosen constellation's talents.
enum class UIConstellationModeType : int { PreviewList = 0, SelectedContellation = 1 };
