#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"

namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;

// What an equipment panel reports to the screen it serves: the panel fires
// these, the screen observes the ones it answers.
struct EquipPresetPanelContext {
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  // A touched slot (on, its item). A screen that takes the touched slots
  // itself observes it; while nothing observes it the panel opens the
  // slot's item tooltip (and hides it when the slot turns off).
  engine::Event<bool, const Item&> SlotValueChanged;
  // A slot touched twice (its widget, its position).
  engine::Event<UIInvenItem*, int> SlotDoubleClicked;
  // A lock changed from a slot's tooltip (item id, lock state).
  engine::Event<std::int64_t, int> ItemLockChanged;
  // The buttons of a slot's tooltip (UIItemTooltipEventType, item id).
  engine::Event<int, std::int64_t> TooltipEvent;
  // A view asked to come to the front (its position: 0 normal, 1 look),
  // before the panel decides whether it may.
  engine::Event<int> PresetChanged;
};
