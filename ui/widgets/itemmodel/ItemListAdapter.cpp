/*
 * Keeps a cached list in step with a base model. The base's events are only passed on; the list is
 * remade inside Items or Version, when the base's version or the stale flag shows that it is out
 * of date.
 */
#include "ui/widgets/itemmodel/ItemListAdapter.h"

ItemListAdapter::ItemListAdapter(ItemListModel& base) : base_(&base) {
  changedToken_ = base.Changed().Add([this] { RaiseChanged(); });
  goneToken_ = base.Gone().Add([this] { OnBaseGone(); });
}

ItemListAdapter::~ItemListAdapter() {
  // A base that went first has cleared the pointer, and its events no longer exist.
  if (!base_) return;
  base_->Changed().Remove(changedToken_);
  base_->Gone().Remove(goneToken_);
}

const ItemListModel::ItemList& ItemListAdapter::Items() const {
  Update();
  return items_;
}

std::uint64_t ItemListAdapter::Version() const {
  // Updating first lets an adapter stacked on this one notice a change further down the chain.
  Update();
  return version_;
}

void ItemListAdapter::Refresh() {
  Invalidate();
  RaiseChanged();
}

void ItemListAdapter::Update() const {
  if (!base_) return;
  const std::uint64_t baseVersion = base_->Version();
  if (!stale_ && baseVersion == seenBaseVersion_) return;
  items_ = Make(base_->Items());
  seenBaseVersion_ = baseVersion;
  stale_ = false;
  ++version_;
}

void ItemListAdapter::OnBaseGone() {
  base_ = nullptr;
  items_.clear();
  ++version_;
  RaiseChanged();
}
