#pragma once

#include <cstdint>
#include <functional>

// The storage screen's tooltip event entries: the first serves the bag's and
// the worn items, the second the storage's (event type, item instance id).
struct ItemStoragePanelContext {
  using TooltipEvent = std::function<void(int eventType, std::int64_t itemId)>;
  TooltipEvent ItemOnEventItemTooltipEvent;
  TooltipEvent ItemOnEventLeftItemTooltipEvent;
};
