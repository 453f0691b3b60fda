#pragma once

#include <cstdint>

#include "ui/widgets/itemmodel/ItemListModel.h"

// A list its owner sets (the items of a server answer, a fixed selection):
// each Set replaces the items and raises the change once.
class HeldItemList : public ItemListModel {
 public:
  HeldItemList() = default;
  explicit HeldItemList(ItemList items) : items_(std::move(items)) {}

  const ItemList& Items() const override { return items_; }
  std::uint64_t Version() const override { return version_; }
  void Set(ItemList items);

 private:
  ItemList items_;
  std::uint64_t version_ = 0;
};
