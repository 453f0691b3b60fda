#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/framework/IPopupItemSlot.h"

namespace UI::Common::PopupWindow {

// The reusable icon widgets of an item section: made under a parent through
// the inventory's icon factory, kept, and shown again for the next request.
class PopupItemSlots {
 public:
  // Hides every widget (they wait for the next request).
  void ReturnAll();
  // The next free widget under `parent`, made when none waits; none without
  // an icon factory.
  IPopupItemSlot* Take(engine::Transform* parent);
  int Count() const { return static_cast<int>(_slots.size()); }

 private:
  bool Alive(std::size_t i) const { return !_tracked[i] || static_cast<bool>(_alive[i]); }

  std::vector<IPopupItemSlot*> _slots;
  // Widgets that are engine objects are checked for life.
  std::vector<engine::Ref<engine::Object>> _alive;
  std::vector<bool> _tracked;
  int _used = 0;
};

}  // namespace UI::Common::PopupWindow
