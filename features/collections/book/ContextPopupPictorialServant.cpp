/*
 * Fills the servant's values in one call, led by an actor key where the item contexts take an item
 * key, and returns the context.
 */
#include "features/collections/book/ContextPopupPictorialServant.h"

#include "features/collections/book/UIViewPictorialServant.h"

namespace UI::Common::PopupWindow {

ContextPopupPictorialServant::ContextPopupPictorialServant() = default;

ContextPopupPictorialServant* ContextPopupPictorialServant::Set(int actor_key, int group, int collection_number) {
  ActorKey = actor_key;
  Group = group;
  CollectionNumber = collection_number;
  return this;
}

}  // namespace UI::Common::PopupWindow
