#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

// The storage screen's tooltip events (event type, item instance id): the
// first serves the bag's and the worn items, the second the storage's. The
// tooltips' buttons and the double touches fire them; the screen observes
// them and moves the item between bag and storage.
struct ItemStoragePanelContext {
  using TooltipEvent = std::function<void(int eventType, std::int64_t itemId)>;
  engine::Event<int, std::int64_t> ItemOnEventItemTooltipEvent;
  engine::Event<int, std::int64_t> ItemOnEventLeftItemTooltipEvent;
};
