#pragma once

#include <array>
#include <vector>

#include "features/chat/emoticon/UIEmoticonItemContext.h"
#include "features/chat/emoticon/UIEmoticonItemType.h"

// The picker's items: one list per item type, in static-data row order,
// and the items that are bookmarked, in bookmark order.
struct UIEmoticonItemContextList {
  std::array<std::vector<UIEmoticonItemContext>, static_cast<int>(UIEmoticonItemType::Max)> lstItemContext;
  std::vector<UIEmoticonItemContext> lstBookmarkItemContext;
};
