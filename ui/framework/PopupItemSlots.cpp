/*
 * Reuses item widgets through a cursor, _used: Take moves it forward and ReturnAll sets it back to
 * the start.
 */
#include "ui/framework/PopupItemSlots.h"

#include "services/ItemsFace.h"

namespace UI::Common::PopupWindow {

void PopupItemSlots::ReturnAll() {
  for (std::size_t i = 0; i < _slots.size(); ++i)
    if (Alive(i)) _slots[i]->SetSlotActive(false);
  _used = 0;
}

IPopupItemSlot* PopupItemSlots::Take(engine::Transform* parent) {
  while (_used < static_cast<int>(_slots.size())) {
    const auto i = static_cast<std::size_t>(_used++);
    // The cursor has already moved on, so a destroyed widget is passed over until the next
    // ReturnAll.
    if (Alive(i)) {
      _slots[i]->SetSlotActive(true);
      return _slots[i];
    }
  }
  IPopupItemSlot* slot = ItemsFace::Get().CreateInvenItemSlot(parent);
  if (!slot) return nullptr;
  // The three vectors share one index and must grow together.
  _slots.push_back(slot);
  auto* object = dynamic_cast<engine::Object*>(slot);
  _alive.emplace_back(object);
  // A widget that is no engine object cannot be checked, so Alive treats it as living.
  _tracked.push_back(object != nullptr);
  ++_used;
  slot->SetSlotActive(true);
  return slot;
}

}  // namespace UI::Common::PopupWindow
