/*
 * Shows a large grid with cells only for the lines in view. Initialize hooks the scroll view, pins
 * the content and sets the count; after that UpdateGridView does the work whenever the layout is
 * asked for. It sizes the content, turns the scroll offset into a range of indices, has shown_
 * cover that range with cells from the factory and the pool, and places them. count_ and empty_
 * change together, because empty_ is indexed by item.
 */
#include "engine/ui/RecyclingGridView.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingGridView::AddTemplate(std::string name, RecyclingItemPool::Builder build, int preCreateCount) {
  // The final zero is the template's padding; gaps in a grid come from spacing_.
  AddRowTemplate(RecyclingItemPool::ItemTemplate{std::move(name), std::move(build), preCreateCount, 0.0f});
}

void RecyclingGridView::ClearTemplates() {
  ClearRows();
  factory_ = nullptr;
  count_ = 0;
  empty_.clear();
}

RecyclingAxis RecyclingGridView::Axis() const {
  return RecyclingAxis(direction_ == Direction::Vertical ? RecyclingAxis::Arrangement::TopToBottom
                                                         : RecyclingAxis::Arrangement::LeftToRight);
}

Vector2 RecyclingGridView::ViewportSize() const {
  const ScrollRect* s = scrollRect();
  const RectTransform* v = s ? s->viewport() : nullptr;
  return v ? v->rect().size() : Vector2();
}

RecyclingLineLayout RecyclingGridView::Layout() const {
  const RecyclingAxis axis = Axis();
  // pitch and step each hold a cell plus one gap, so a line's start is a plain multiple of the
  // pitch.
  return RecyclingLineLayout{axis.Along(cellSize_) + axis.Along(spacing_), axis.Across(cellSize_) + axis.Across(spacing_),
                             itemsPerLine()};
}

int RecyclingGridView::itemsPerLine() const {
  if (fixedPerLine_ > 0) return fixedPerLine_;
  const RecyclingAxis axis = Axis();
  // A hair of room to spare, so that rounding never drops a cell that fits.
  return RecyclingLineLayout::FitAcross(axis.Across(ViewportSize()) + 0.001f, axis.Across(cellSize_),
                                        axis.Across(spacing_));
}

int RecyclingGridView::lineCount() const { return Layout().LineCount(count_); }

float RecyclingGridView::ContentAlong(const RecyclingLineLayout& lines) const {
  // Four lines of 50 with gaps of 10 take 4 * 60 - 10 = 230. Without items the sum is -10, hence
  // the floor at zero.
  return std::max(0.0f, lines.LineStart(lines.LineCount(count_)) - Axis().Along(spacing_));
}

void RecyclingGridView::SetOffset(float offset) {
  ScrollRect* s = scrollRect();
  RectTransform* c = s ? s->content() : nullptr;
  if (!c) return;
  Axis().SetScrollOffset(c, offset);
  // Stops any movement still running, which would otherwise carry the content on from the new
  // offset.
  s->StopMovement();
}

bool RecyclingGridView::Initialize(int itemCount, Factory factory) {
  ScrollRect* s = HookScroll("RecyclingGridView");
  if (!s) return false;
  factory_ = std::move(factory);
  RecycleAll();
  RectTransform* c = s->content();
  // With anchors and pivot at the top-left, an anchored position of zero is the unscrolled place
  // in both directions.
  c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  c->SetPivot({0.0f, 1.0f});
  pool_.PreCreate(c);
  // Must be set before SetItemCount, whose call to UpdateGridView returns at once otherwise.
  initialized_ = true;
  SetItemCount(itemCount, true);
  return true;
}

void RecyclingGridView::RecycleAll() {
  for (const RecyclingShownItems::Shown& sh : shown_.entries())
    if (RecyclingListItem* item = sh.item.Get()) pool_.Give(item);
  shown_.Clear();
}

void RecyclingGridView::SetItemCount(int count, bool resetPosition) {
  count_ = std::max(0, count);
  empty_.assign(static_cast<std::size_t>(count_), false);
  RecycleAll();
  // Done before the update, which picks the lines in view from the content's offset.
  if (resetPosition) SetOffset(0.0f);
  UpdateGridView();
}

void RecyclingGridView::RefreshAllShownItems() {
  // Indices the factory gave nothing for get another chance here.
  std::fill(empty_.begin(), empty_.end(), false);
  RecycleAll();
  UpdateGridView();
}

Vector2 RecyclingGridView::GetItemPosition(int index) const {
  const RecyclingLineLayout lines = Layout();
  return Axis().PointAt(lines.LineStart(lines.LineOf(index)), lines.CellAcross(index));
}

RecyclingListItem* RecyclingGridView::MakeCell(int index, bool& sized) {
  RecyclingListItem* item = nullptr;
  if (factory_) Guard::Run("recycling grid factory", this, [&] { item = factory_(*this, index); });
  if (!item) {
    // Remembered so that the index can be skipped on later updates, until SetItemCount or
    // RefreshAllShownItems resets the flag.
    empty_[static_cast<std::size_t>(index)] = true;
    return nullptr;
  }
  item->view_ = this;
  // If either side is missing, both are taken from this cell. sized tells UpdateGridView that the
  // layout it is working with is out of date.
  if (cellSize_.x <= 0.0f || cellSize_.y <= 0.0f) {
    if (const RectTransform* rt = item->rectTransform()) {
      cellSize_ = rt->rect().size();
      sized = true;
    }
  }
  return item;
}

void RecyclingGridView::UpdateGridView() {
  // updating_ turns away calls that arrive during an update, for instance from the factory, which
  // is handed the view. Any new return further down must clear it first, or the grid stops
  // updating.
  if (!initialized_ || updating_) return;
  ScrollRect* s = scrollRect();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  updating_ = true;
  const RecyclingAxis axis = Axis();
  // The first pass may run without a cell size. If a cell made in it supplies one, the second pass
  // works out lines, content size and range again.
  for (int pass = 0; pass < 2; ++pass) {
    const RecyclingLineLayout lines = Layout();
    const int n = lines.perLine;
    const int lineTotal = lines.LineCount(count_);
    const float along = ContentAlong(lines);
    const float across = static_cast<float>(n) * lines.step;
    content->SetSizeDelta(axis.vertical() ? Vector2(across, along) : Vector2(along, across));
    int firstLine = 0;
    int lastLine = lineTotal - 1;
    // Without a pitch no line can be told from the offset, so the range stays at all lines.
    if (lines.pitch > 0.0f) {
      const float start = axis.ScrollOffset(content);
      firstLine = lines.FirstLineAt(start);
      lastLine = lines.LastLineAt(start, axis.Along(ViewportSize()), lineTotal);
    }
    const int first = firstLine * n;
    const int last = std::min(count_ - 1, (lastLine + 1) * n - 1);
    bool sized = false;
    shown_.Cover(
        first, last, pool_, [this](int k) { return empty_[static_cast<std::size_t>(k)]; },
        [&](int k) { return MakeCell(k, sized); });
    if (!sized) break;
  }
  // Kept cells are placed again too, since the cells per line or the pitch may have changed.
  for (const RecyclingShownItems::Shown& sh : shown_.entries()) {
    RectTransform* rt = sh.item ? sh.item->rectTransform() : nullptr;
    if (!rt) continue;
    rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt->SetPivot({0.0f, 1.0f});
    rt->SetAnchoredPosition(GetItemPosition(sh.index));
  }
  updating_ = false;
}

void RecyclingGridView::MovePanelToItemIndex(int index) {
  if (!initialized_ || count_ <= 0) return;
  index = std::clamp(index, 0, count_ - 1);
  const RecyclingLineLayout lines = Layout();
  // With a content of 230 and a view of 100 the offset stops at 130, even for a line starting at
  // 180.
  SetOffset(lines.JumpOffset(index, ContentAlong(lines) - Axis().Along(ViewportSize())));
  UpdateGridView();
}

}  // namespace engine
