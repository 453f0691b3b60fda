/*
 * Reads an inventory's live list through replaceable functions and turns its notices into model
 * changes. Items hands out the live list without copying it, so the version is what tells adapters
 * that its contents moved. Switching the inventory or the access stops the old listener, listens
 * anew and raises one change.
 */
#include "ui/widgets/itemmodel/ItemQueryList.h"

#include "services/FaceSlot.h"
#include "services/ItemsFace.h"

ItemQueryList::Access ItemQueryList::FaceAccess() {
  Access access;
  access.list = [](std::int32_t invenType) -> const ItemList* {
    return FaceSlot<ItemsFace>::IsProvided() ? ItemsFace::Get().GetInvenItems(invenType) : nullptr;
  };
  access.listen = [](std::int32_t invenType, std::function<void()> onChanged) {
    return FaceSlot<ItemsFace>::IsProvided() ? ItemsFace::Get().AddChangedItemEvent(invenType, std::move(onChanged)) : 0;
  };
  access.stopListening = [](std::int32_t /*invenType*/, int handle) {
    if (FaceSlot<ItemsFace>::IsProvided()) ItemsFace::Get().RemoveChangedItemEvent(handle);
  };
  return access;
}

ItemQueryList::ItemQueryList(Access access, std::int32_t invenType) : access_(std::move(access)), invenType_(invenType) {
  Listen();
}

ItemQueryList::~ItemQueryList() { StopListening(); }

void ItemQueryList::SetInvenType(std::int32_t invenType) {
  if (invenType == invenType_) return;
  // The removal needs the old inventory type and handle, so it runs before invenType_ changes.
  StopListening();
  invenType_ = invenType;
  Listen();
  OnChanged();
}

void ItemQueryList::SetAccess(Access access) {
  StopListening();
  access_ = std::move(access);
  Listen();
  OnChanged();
}

const ItemListModel::ItemList& ItemQueryList::Items() const {
  // A shared empty list keeps the returned reference valid when there is no live one.
  static const ItemList kNone;
  const ItemList* live = access_.list ? access_.list(invenType_) : nullptr;
  return live ? *live : kNone;
}

std::uint64_t ItemQueryList::Version() const {
  if (access_.changeCount) {
    const std::int64_t count = access_.changeCount(invenType_);
    // One push may move the version here and in OnChanged; adapters only test for a difference, so
    // the size of the step does not matter.
    if (count != seenChangeCount_) {
      seenChangeCount_ = count;
      ++version_;
    }
  }
  return version_;
}

void ItemQueryList::OnChanged() {
  ++version_;
  RaiseChanged();
}

void ItemQueryList::Listen() {
  if (access_.listen) handle_ = access_.listen(invenType_, [this] { OnChanged(); });
}

void ItemQueryList::StopListening() {
  if (handle_ != 0 && access_.stopListening) access_.stopListening(invenType_, handle_);
  handle_ = 0;
}
