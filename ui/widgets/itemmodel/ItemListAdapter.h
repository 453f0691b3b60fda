#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "ui/widgets/itemmodel/ItemListModel.h"

// A model made from another one (its base): its list is made from the
// base's when read after the base or the adapter's rule changed, and the
// base's change is passed on once. When the base goes first, the adapter
// lists nothing from then on and says so with a change. The base outlives
// the adapter or tells it that it went.
class ItemListAdapter : public ItemListModel {
 public:
  explicit ItemListAdapter(ItemListModel& base);
  ~ItemListAdapter() override;

  const ItemList& Items() const override;
  std::uint64_t Version() const override;
  bool HasBase() const { return base_ != nullptr; }
  const ItemListModel* Base() const { return base_; }
  // What the adapter's rule reads changed: the list is made again when
  // next read, with no change raised (the caller draws).
  void Invalidate() { stale_ = true; }
  // The same, with the change raised.
  void Refresh();

 protected:
  // The list drawn from the base's items.
  virtual ItemList Make(const ItemList& baseItems) const = 0;

 private:
  void Update() const;
  void OnBaseGone();

  ItemListModel* base_;
  engine::EventToken changedToken_;
  engine::EventToken goneToken_;
  mutable ItemList items_;
  mutable std::uint64_t version_ = 0;
  mutable std::uint64_t seenBaseVersion_ = 0;
  mutable bool stale_ = true;
};
