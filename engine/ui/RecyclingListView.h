#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RecyclingAxis.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingView.h"

namespace engine {

class RecyclingListItem;
class RectTransform;
class ScrollRect;

// A list of any length over the ScrollRect on the same object, with rows
// only for the items in view. The owner registers named row templates,
// initialises the list with an item count and a factory, and the list asks
// the factory for the row of an index when it comes into view:
//
//   list->AddTemplate("UIListItem", [](Transform* p) { return rowTemplate->Instantiate(p); }, 10);
//   list->Initialize(count, [&](RecyclingListView& v, int index) -> RecyclingListItem* {
//     RecyclingListItem* row = v.NewListItem("UIListItem");
//     ... fill row ...
//     return row;  // or null: no row for this index (it takes no room)
//   });
//
// Rows keep their own size along the list (read when made, again on
// OnItemSizeChanged); items not made yet count with the size of the last
// row made. Rows that leave the view go back to their template's pool and
// are reused. The content rect is anchored at the list's start and sized to
// the whole list; scrolling is the ScrollRect's.
class RecyclingListView : public RecyclingView {
 public:
  using Arrangement = RecyclingAxis::Arrangement;
  using Factory = std::function<RecyclingListItem*(RecyclingListView& view, int index)>;

  Arrangement arrangement() const { return arrangement_; }
  // Takes effect at Initialize.
  void SetArrangement(Arrangement arrangement) { arrangement_ = arrangement; }
  bool isVertical() const { return RecyclingAxis(arrangement_).vertical(); }

  void AddTemplate(std::string name, RecyclingItemPool::Builder build, int preCreateCount = 0, float padding = 0.0f);
  // Destroys every row, forgets the templates and marks the list not
  // initialised.
  void ClearTemplates();

  // Sets the list up over the ScrollRect and shows the first rows. Needs a
  // ScrollRect with a content rect on this object.
  bool Initialize(int itemCount, Factory factory);
  int itemCount() const { return count_; }
  // With resetPosition the list scrolls back to its start.
  void SetListItemCount(int count, bool resetPosition = true);
  // Asks the factory again for every shown row.
  void RefreshAllShownItems();
  void RefreshItemByItemIndex(int index);
  // The row of an index re-measures its size (its content changed).
  void OnItemSizeChanged(int index);

  int shownItemCount() const { return static_cast<int>(shown_.size()); }

  // Scrolls so that the item's start is `offset` past the view's start
  // (clamped to the list).
  void MovePanelToItemIndex(int index, float offset = 0.0f);
  // The item's start along the list from the list's start.
  float GetItemPosition(int index) const;
  float contentSize() const;
  // How far the list is scrolled from its start.
  float scrollOffset() const;

  // Lays the rows out for the current scroll position now (done on every
  // scroll and in LateUpdate).
  void UpdateListView();

 protected:
  void LayOut() override { UpdateListView(); }

 private:
  float ItemSize(int index) const;
  float Padding(int index) const;
  float MeasureAlongAxis(const RecyclingListItem* item) const;
  float ViewportSize() const;
  void SetScrollOffset(float offset);
  void PlaceContent();
  void Place(RecyclingListItem* item, float position);
  void RecycleAll();
  // The factory's row of an index, measured; `changed` set when the list's
  // layout moved (a new size, padding or emptiness).
  RecyclingListItem* BuildRow(int index, bool& changed);

  Arrangement arrangement_ = Arrangement::TopToBottom;
  Factory factory_;
  int count_ = 0;
  std::vector<float> sizes_;
  std::vector<bool> measured_;
  std::vector<bool> empty_;
  std::vector<float> paddings_;
  float defaultSize_ = 100.0f;
};

}  // namespace engine
