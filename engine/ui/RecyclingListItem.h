#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class UIBehaviour;

// A row (or cell) of a recycling view (the list, the grid or the common
// scroll view's ring): made from a named template by the view's pool, shown
// for one item index at a time, and reused for other indexes after it
// scrolls out of view. Added to the template's root object when that has
// none. Row components (the game's) sit beside it.
class RecyclingListItem : public UIBehaviour {
 public:
  // The index it shows (-1 while pooled).
  int itemIndex() const { return itemIndex_; }
  const std::string& templateName() const { return templateName_; }
  // The list or grid view it belongs to (none for a ring's cell).
  UIBehaviour* view() const { return view_.Get(); }

  // Free for the row's owner (the game's binders keep ids here).
  int userIntData = 0;
  std::string userStringData;

 private:
  friend class RecyclingItemPool;
  friend class RecyclingListView;
  friend class RecyclingGridView;
  friend class RecyclingShownItems;
  friend class RecyclingView;

  int itemIndex_ = -1;
  std::string templateName_;
  Ref<UIBehaviour> view_;
};

}  // namespace engine
