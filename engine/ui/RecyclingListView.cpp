/*
 * Turns the scroll offset into a window of item indexes and keeps rows for that window alone.
 * Sizes, emptiness and paddings sit in vectors indexed by item, and running sums over them give
 * the items' starts and the content's length. Public calls change these vectors or the offset and
 * then run UpdateListView, which has BuildRow make the missing rows and feeds their measured sizes
 * back into the same vectors. Until Initialize has succeeded, UpdateListView does nothing.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Passes of measuring newly made rows and laying out again.
constexpr int kLayoutPasses = 4;

}  // namespace

void RecyclingListView::AddTemplate(std::string name, RecyclingItemPool::Builder build, int preCreateCount, float padding) {
  AddRowTemplate(RecyclingItemPool::ItemTemplate{std::move(name), std::move(build), preCreateCount, padding});
}

void RecyclingListView::ClearTemplates() {
  ClearRows();
  // defaultSize_ is kept, so a list set up after this counts its unmade items with the size of the
  // last row built before, until it builds its own.
  factory_ = nullptr;
  count_ = 0;
  sizes_.clear();
  measured_.clear();
  empty_.clear();
  paddings_.clear();
}

bool RecyclingListView::Initialize(int itemCount, Factory factory) {
  ScrollRect* s = HookScroll("RecyclingListView");
  if (!s) return false;
  factory_ = std::move(factory);
  RecycleAll();
  PlaceContent();
  pool_.PreCreate(s->content());
  // Set before the count: SetListItemCount ends in UpdateListView, which returns at once while
  // this is false.
  initialized_ = true;
  SetListItemCount(itemCount, true);
  return true;
}

void RecyclingListView::PlaceContent() {
  RectTransform* c = scrollRect() ? scrollRect()->content() : nullptr;
  if (!c) return;
  const RecyclingAxis axis(arrangement_);
  c->SetAnchors(axis.OnStartEdge({0.0f, 0.0f}), axis.OnStartEdge({1.0f, 1.0f}));
  c->SetPivot(axis.OnStartEdge({0.5f, 0.5f}));
  Vector2 size = c->sizeDelta();
  (isVertical() ? size.x : size.y) = 0.0f;
  c->SetSizeDelta(size);
}

float RecyclingListView::ViewportSize() const {
  const ScrollRect* s = scrollRect();
  const RectTransform* v = s ? s->viewport() : nullptr;
  if (!v) return 0.0f;
  return RecyclingAxis(arrangement_).Along(v->rect().size());
}

// Emptiness is tested first, because an item that turns empty keeps its old entry in sizes_. A
// negative index becomes a huge one in the cast and so answers defaultSize_.
float RecyclingListView::ItemSize(int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (i < empty_.size() && empty_[i]) return 0.0f;
  return i < measured_.size() && measured_[i] ? sizes_[i] : defaultSize_;
}

float RecyclingListView::Padding(int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (i < empty_.size() && empty_[i]) return 0.0f;
  return i < paddings_.size() ? paddings_[i] : 0.0f;
}

// Padding counts after the last item too: three measured rows of 100 with a padding of 10 make a
// list of 330. An index beyond count_ answers the whole length.
float RecyclingListView::GetItemPosition(int index) const {
  float pos = 0.0f;
  for (int k = 0; k < index && k < count_; ++k) pos += ItemSize(k) + Padding(k);
  return pos;
}

float RecyclingListView::contentSize() const { return GetItemPosition(count_); }

float RecyclingListView::scrollOffset() const {
  const ScrollRect* s = scrollRect();
  return RecyclingAxis(arrangement_).ScrollOffset(s ? s->content() : nullptr);
}

void RecyclingListView::SetScrollOffset(float offset) {
  ScrollRect* s = scrollRect();
  RectTransform* c = s ? s->content() : nullptr;
  if (!c) return;
  RecyclingAxis(arrangement_).SetScrollOffset(c, offset);
  s->StopMovement();
}

float RecyclingListView::MeasureAlongAxis(const RecyclingListItem* item) const {
  const RectTransform* rt = item ? item->rectTransform() : nullptr;
  if (!rt) return 0.0f;
  const Vector3 scale = rt->localScale();
  return isVertical() ? rt->rect().height * scale.y : rt->rect().width * scale.x;
}

void RecyclingListView::Place(RecyclingListItem* item, float position) {
  RectTransform* rt = item->rectTransform();
  if (!rt) return;
  // Only the along-list axis is driven; rows keep their layout across.
  const RecyclingAxis axis(arrangement_);
  // Read in full before the first setter runs, so the across position written back is the one the
  // row came with.
  const Vector2 min = axis.OnStartEdge(rt->anchorMin());
  const Vector2 max = axis.OnStartEdge(rt->anchorMax());
  const Vector2 pivot = axis.OnStartEdge(rt->pivot());
  const Vector2 anchored = axis.WithAlong(rt->anchoredPosition(), position);
  rt->SetAnchors(min, max);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(anchored);
}

void RecyclingListView::RecycleAll() {
  while (!shown_.empty()) shown_.RecycleAt(shown_.size() - 1, pool_);
}

void RecyclingListView::SetListItemCount(int count, bool resetPosition) {
  count_ = std::max(0, count);
  const auto n = static_cast<std::size_t>(count_);
  // Indexes that remain keep their size, padding and emptiness; added ones start unmeasured and
  // count with defaultSize_.
  sizes_.resize(n, defaultSize_);
  measured_.resize(n, false);
  empty_.resize(n, false);
  paddings_.resize(n, 0.0f);
  // Walks down because RecycleAt erases the entry, which shifts the later ones.
  for (std::size_t i = shown_.size(); i-- > 0;)
    if (shown_.entries()[i].index >= count_) shown_.RecycleAt(i, pool_);
  if (resetPosition) SetScrollOffset(0.0f);
  UpdateListView();
}

RecyclingListItem* RecyclingListView::BuildRow(int index, bool& changed) {
  RecyclingListItem* item = nullptr;
  if (factory_) Guard::Run("recycling list factory", this, [&] { item = factory_(*this, index); });
  const auto i = static_cast<std::size_t>(index);
  if (!item) {
    // Only a change of emptiness asks for another pass. The flag then makes UpdateListView skip
    // the item, so the factory is not asked again until a refresh clears it.
    if (!empty_[i]) changed = true;
    empty_[i] = true;
    return nullptr;
  }
  if (empty_[i]) changed = true;
  empty_[i] = false;
  item->view_ = this;
  const float size = MeasureAlongAxis(item);
  const RecyclingItemPool::ItemTemplate* t = pool_.Find(item->templateName());
  const float padding = t ? t->padding : 0.0f;
  if (!measured_[i] || sizes_[i] != size || paddings_[i] != padding) changed = true;
  sizes_[i] = size;
  measured_[i] = true;
  paddings_[i] = padding;
  // Unmeasured items take their size from here, so a new value moves them all and the window has
  // to be worked out again.
  if (size != defaultSize_) {
    defaultSize_ = size;
    changed = true;
  }
  return item;
}

void RecyclingListView::UpdateListView() {
  if (!initialized_ || updating_) return;
  ScrollRect* s = scrollRect();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  // Keeps a factory that calls back into the list from starting a second layout inside this one.
  updating_ = true;
  const RectTransform::Axis axis = isVertical() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
  std::vector<float> pos(static_cast<std::size_t>(count_) + 1, 0.0f);
  // Example: with a view of 400 and a default of 100 the first pass covers 0 to 3. If those rows
  // measure 50, the second pass covers 0 to 7, and when 4 to 7 also measure 50 nothing changed and
  // the loop ends.
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    for (int k = 0; k < count_; ++k)
      pos[static_cast<std::size_t>(k) + 1] = pos[static_cast<std::size_t>(k)] + ItemSize(k) + Padding(k);
    content->SetSizeWithCurrentAnchors(axis, pos.back());
    const float start = scrollOffset();
    const float end = start + ViewportSize();
    int first = count_;
    int last = -1;
    for (int k = 0; k < count_; ++k) {
      const float a = pos[static_cast<std::size_t>(k)];
      const float b = a + ItemSize(k);
      // An item of no length can't overlap the view, so it counts when it lies within the view or
      // on either edge.
      const bool inView = (b > start && a < end) || (a == b && a >= start && a <= end);
      if (inView) {
        first = std::min(first, k);
        last = std::max(last, k);
      }
    }
    bool changed = false;
    shown_.Cover(
        first, last, pool_, [this](int k) { return empty_[static_cast<std::size_t>(k)]; },
        [&](int k) { return BuildRow(k, changed); });
    if (!changed) break;
  }
  for (const RecyclingShownItems::Shown& sh : shown_.entries()) {
    if (RecyclingListItem* item = sh.item.Get()) Place(item, pos[static_cast<std::size_t>(sh.index)]);
  }
  updating_ = false;
}

void RecyclingListView::RefreshAllShownItems() {
  std::fill(empty_.begin(), empty_.end(), false);
  const std::vector<RecyclingListItem*> rows = shown_.InIndexOrder();
  shown_.Clear();
  // Lent from the highest index down while Cover asks from the lowest up, so that an index gets
  // its own row back.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) pool_.Lend(*it);
  UpdateListView();
  // Must come after the layout: rows still lent by then were not taken again and are turned off.
  pool_.Settle();
}

void RecyclingListView::RefreshItemByItemIndex(int index) {
  if (index < 0 || index >= count_) return;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (shown_.entries()[i].index == index) {
      shown_.RecycleAt(i, pool_);
      break;
    }
  }
  empty_[static_cast<std::size_t>(index)] = false;
  UpdateListView();
}

// Does nothing for an item that is not shown. Unlike BuildRow it leaves defaultSize_ alone, so one
// grown row does not change what unmade items count for.
void RecyclingListView::OnItemSizeChanged(int index) {
  RecyclingListItem* item = GetShownItemByItemIndex(index);
  if (!item) return;
  const float size = MeasureAlongAxis(item);
  const auto i = static_cast<std::size_t>(index);
  if (measured_[i] && sizes_[i] == size) return;
  sizes_[i] = size;
  measured_[i] = true;
  UpdateListView();
}

void RecyclingListView::MovePanelToItemIndex(int index, float offset) {
  if (!initialized_ || count_ <= 0) return;
  index = std::clamp(index, 0, count_ - 1);
  // Never below 0, which keeps the clamp's bounds in order for a list shorter than its view. For
  // 50 rows of 100 in a view of 400 it is 4600, so a jump to row 49 (at 4900) stops there.
  const float maxOffset = std::max(0.0f, contentSize() - ViewportSize());
  SetScrollOffset(std::clamp(GetItemPosition(index) - offset, 0.0f, maxOffset));
  UpdateListView();
}

}  // namespace engine
