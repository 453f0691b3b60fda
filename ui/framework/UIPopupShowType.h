#pragma once

#include <cstdint>

// Which message-box view shows a request: the centre box with a title, or
// the small box at the left. The value is the view's index.
enum class UIPopupShowType : std::int32_t { TitleView = 0, LeftAlaramView = 1, Max = 2 };
