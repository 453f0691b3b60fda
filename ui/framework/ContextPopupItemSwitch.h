#pragma once

#include <cstdint>
#include <memory>

#include "ui/framework/BaseUIContext.h"

namespace KVNF {
class InvenItem;
}

namespace UI::Common::PopupWindow {

class UIViewItemSwitch;

// Shows an item and what it turns into.
class ContextPopupItemSwitch : public Core::UI::BaseUIContext<ContextPopupItemSwitch, UIViewItemSwitch> {
 public:
  using ItemCopy = std::shared_ptr<KVNF::InvenItem>;

  ContextPopupItemSwitch();

  ItemCopy CurrentItemInven;
  ItemCopy NextItemInven;

  // Both looked up in the character inventory.
  ContextPopupItemSwitch* Set(std::int64_t currentInstanceId, std::int64_t nextInstanceId);
  ContextPopupItemSwitch* Set(ItemCopy current, ItemCopy next);
  // Two new copies with id 0 and count 1.
  ContextPopupItemSwitch* SetKeys(std::int32_t currentKey, std::int32_t nextKey);
};

}  // namespace UI::Common::PopupWindow
