/*
 * Owns the play items and finds one by the tutorial key it is playing, scanning in the order they
 * were added.
 */
#include "features/tutorials/play/TutorialPlayItems.h"

#include "features/tutorials/play/TutorialPlayItem.h"

// Defaulted here because destroying the owned items needs the complete TutorialPlayItem, which the
// header only forward-declares.
TutorialPlayItems::TutorialPlayItems() = default;
TutorialPlayItems::~TutorialPlayItems() = default;
TutorialPlayItems::TutorialPlayItems(TutorialPlayItems&&) noexcept = default;
TutorialPlayItems& TutorialPlayItems::operator=(TutorialPlayItems&&) noexcept = default;

TutorialPlayItem* TutorialPlayItems::GetItem(int tutorial_key) const {
  for (const auto& item : items) {
    if (item->IsTutorialPlayingByKey(tutorial_key)) return item.get();
  }
  return nullptr;
}

TutorialPlayItem& TutorialPlayItems::AddItem(std::unique_ptr<TutorialPlayItem> playItem) {
  // The item must not be null. The returned reference survives growth of the vector, which moves
  // only the pointers.
  items.push_back(std::move(playItem));
  return *items.back();
}
