#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace KVNFCopyClass {
class InvenItem;
}

// A list of items that views draw and follow: the items in their shown
// order, a version that moves whenever that list may have changed, a change
// event raised once per change, and a gone event raised as the model goes
// (adapters over it then list nothing). Sources read an inventory; adapters
// filter or order another model and compose, making their list when it is
// read. Main thread only.
class ItemListModel {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;

  ItemListModel() = default;
  ItemListModel(const ItemListModel&) = delete;
  ItemListModel& operator=(const ItemListModel&) = delete;
  virtual ~ItemListModel();

  virtual const ItemList& Items() const = 0;
  virtual std::uint64_t Version() const = 0;
  engine::Event<>& Changed() { return changed_; }
  engine::Event<>& Gone() { return gone_; }

 protected:
  void RaiseChanged() const { changed_.Invoke(); }

 private:
  engine::Event<> changed_;
  engine::Event<> gone_;
};
