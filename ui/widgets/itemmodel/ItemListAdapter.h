#pragma once

#include "engine/core/Event.h"
#include "ui/widgets/itemmodel/ItemListModel.h"

// A model made from another one (its base): it rebuilds its list from the
// base's at once and whenever the base changes, then raises its own change
// once. When the base goes first, the adapter lists nothing from then on
// and says so with a change. The base outlives the adapter or tells it
// that it went.
class ItemListAdapter : public ItemListModel {
 public:
  explicit ItemListAdapter(ItemListModel& base);
  ~ItemListAdapter() override;

  const ItemList& Items() const override { return items_; }
  bool HasBase() const { return base_ != nullptr; }
  // What the adapter's rule reads changed: the list is made again and its
  // change raised.
  void Refresh() { Rebuild(); }

 protected:
  // The list drawn from the base's items.
  virtual ItemList Make(const ItemList& baseItems) const = 0;
  // Rebuilds (after a rule of the adapter changed) and raises the change.
  void Rebuild();
  // The first build: derived adapters call it once their rule is set.
  void Build();

 private:
  void OnBaseGone();

  ItemListModel* base_;
  engine::EventToken changedToken_;
  engine::EventToken goneToken_;
  ItemList items_;
};
