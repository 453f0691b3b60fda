#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingShownItems.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RecyclingListItem;
class ScrollRect;

// What the recycling list and grid views share over the ScrollRect on their
// object: the named row templates and their pool, the rows shown (whose
// cover step moves the window as the view scrolls), and the hook that lays
// the rows out again on every scroll and in LateUpdate.
class RecyclingView : public UIBehaviour {
 public:
  const std::vector<RecyclingItemPool::ItemTemplate>& templates() const { return pool_.templates(); }
  bool isInitialized() const { return initialized_; }
  // A row from the named template (an idle one, or a new one); for the
  // factory.
  RecyclingListItem* NewListItem(std::string_view templateName);
  RecyclingListItem* GetShownItemByItemIndex(int index) const { return shown_.Find(index); }
  // Shown rows in index order.
  std::vector<RecyclingListItem*> shownItems() const { return shown_.InIndexOrder(); }
  // Every row made, idle ones included.
  std::vector<RecyclingListItem*> createdItems() const { return pool_.created(); }
  ScrollRect* scrollRect() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override { LayOut(); }
  // Lays the rows out for the current scroll place.
  virtual void LayOut() = 0;

  void AddRowTemplate(RecyclingItemPool::ItemTemplate t);
  // Destroys every row, forgets the templates and marks the view not
  // initialised.
  void ClearRows();
  // The ScrollRect on this object, now laying this view out on each of its
  // scrolls; null (and an error naming `kind`) without one that has a
  // content rect.
  ScrollRect* HookScroll(std::string_view kind);

  RecyclingItemPool pool_;
  RecyclingShownItems shown_;
  bool initialized_ = false;
  bool updating_ = false;

 private:
  EventToken scrollToken_;
  Ref<ScrollRect> scroll_;
};

}  // namespace engine
