#include "ui/widgets/itemmodel/ItemListAdapter.h"

ItemListAdapter::ItemListAdapter(ItemListModel& base) : base_(&base) {
  changedToken_ = base.Changed().Add([this] { Rebuild(); });
  goneToken_ = base.Gone().Add([this] { OnBaseGone(); });
}

ItemListAdapter::~ItemListAdapter() {
  if (!base_) return;
  base_->Changed().Remove(changedToken_);
  base_->Gone().Remove(goneToken_);
}

void ItemListAdapter::Build() { items_ = base_ ? Make(base_->Items()) : ItemList(); }

void ItemListAdapter::Rebuild() {
  Build();
  RaiseChanged();
}

void ItemListAdapter::OnBaseGone() {
  base_ = nullptr;
  items_.clear();
  RaiseChanged();
}
