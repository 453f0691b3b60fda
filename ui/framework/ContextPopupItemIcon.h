#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/BaseUIContext.h"

namespace KVNF {
class InvenItem;
}

namespace UI::Common::PopupWindow {

class UIViewItemIcon;

// A row of item icons.
class ContextPopupItemIcon : public Core::UI::BaseUIContext<ContextPopupItemIcon, UIViewItemIcon> {
 public:
  using ItemCopy = std::shared_ptr<KVNF::InvenItem>;

  ContextPopupItemIcon();

  std::vector<ItemCopy> ItemInvens;
  bool IsUseTooltip = true;
  bool IsUseToggle = true;

  // Appends the copies.
  ContextPopupItemIcon* Set(const std::vector<ItemCopy>& items);
  // Appends the item of that inventory (nothing when it is not there).
  ContextPopupItemIcon* Set(std::int64_t instanceId, std::int32_t invenType);
  // Appends a new copy with id 0.
  ContextPopupItemIcon* SetKey(std::int32_t itemKey, std::int64_t count);
  // Replaces the list by copies of the records.
  ContextPopupItemIcon* Set(const std::vector<KVNF::InvenItem>& records);
  // Replaces the list.
  ContextPopupItemIcon* SetList(std::vector<ItemCopy> items);
  // Merges item changes (anything with `key` and `count`) by key.
  template <class Change>
    requires requires(const Change& c) {
      c.key;
      c.count;
    }
  ContextPopupItemIcon* Set(const std::vector<Change>& changes) {
    for (const Change& c : changes) MergeChange(static_cast<std::int32_t>(c.key), static_cast<std::int64_t>(c.count));
    return this;
  }
  ContextPopupItemIcon* SetUseTootip(bool use);
  ContextPopupItemIcon* SetUseToggle(bool use);

 private:
  void MergeChange(std::int32_t key, std::int64_t count);
};

}  // namespace UI::Common::PopupWindow
