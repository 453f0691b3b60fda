/*
 * Turns a content offset into a first visible line and lays a fixed ring of cells over the
 * elements from that line on. A scroll event reaches OnScroll, which compares the line with the
 * last one and lets TurnTo shift the ring's pivot, so that cells leaving one end serve the other;
 * CoverWindow and ArrangeCell then place and bind them. Element e sits in slot (e - first line *
 * cells per line + pivot) modulo the ring length, and the ring code relies on that. A detail panel
 * move also addresses cells through the pivot, so a running move has to be finished before the
 * ring turns. Jumps and auto-scrolling set the content position and then call OnScroll or Refresh
 * themselves.
 */
#include "ui/framework/UICommonScrollViewCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingListItem.h"
#include "ui/framework/IScrollable.h"
#include "ui/framework/UIEasing.h"
#include "ui/framework/UIManager.h"

namespace {

// Null passes straight through, so a caller can hand over an empty slot's cell and test the result
// once.
engine::RectTransform* RectOf(engine::Component* c) { return c ? engine::RectTransform::Of(c) : nullptr; }

// The ring's one cell template in its pool.
constexpr const char* kCellTemplate = "cell";

}  // namespace

UICommonScrollViewCore::UICommonScrollViewCore(Direction direction, engine::ScrollRect* scrollRect,
                                               engine::SceneObject* originItem, UpdateItem listener, CloneItem clone,
                                               engine::RectTransform* detailPanel, bool reverse, bool noCalculateSize,
                                               float spacing, bool useIndex,
                                               std::function<engine::Component*(engine::SceneObject*)> cellOf)
    : _updateItemListener(std::move(listener)),
      _clone(std::move(clone)),
      _cellOf(std::move(cellOf)),
      _bReverseIndex(reverse),
      _originItem(originItem),
      _direction(direction),
      _scrollRect(scrollRect),
      _detailPanel(detailPanel),
      _isNoCalculateSize(noCalculateSize),
      _useIndex(useIndex),
      _spacing(spacing) {
  // The template is measured before SetUp re-parents and re-anchors it. The size includes the
  // template's scale: a rectangle of 200 x 80 at scale 0.5 gives a cell of 100 x 40.
  engine::Vector2 cell;
  if (auto* rect = originItem ? engine::RectTransform::Of(originItem) : nullptr) {
    const engine::Vector3 scale = rect->localScale();
    cell = {rect->rect().width * scale.x, rect->rect().height * scale.y};
  }
  // The template has to be in the pool before SetUp runs, because SetUp fills the ring and
  // MakeCell asks the pool for this name.
  _cellPool.Add(engine::RecyclingItemPool::ItemTemplate{
      kCellTemplate, [this](engine::Transform* parent) -> engine::SceneObject* {
        // The maker hands the cell's component to MakeCell through _madeCell, since the pool
        // itself returns its list item and not this component. A failed clone leaves _madeCell
        // null.
        engine::SceneObject* made =
            PlaceCellAtCorner(engine::RecyclingItemPool::MakeUnder(_clone, parent), _bReverseIndex);
        // The cell's own component goes on first, before the pool's list item.
        _madeCell = made && _cellOf ? _cellOf(made) : nullptr;
        return made;
      }});
  SetUp(cell);
}

UICommonScrollViewCore::~UICommonScrollViewCore() {
  // The scroll rectangle can outlive the list and its listener holds this object's address, so the
  // listener is taken off here.
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->onValueChanged.Remove(_scrollToken);
}

// Distance between the starts of two neighbouring lines: a cell of 90 with a spacing of 10 gives
// 100.
float UICommonScrollViewCore::Pitch() const {
  return (Vertical() ? _itemRect.height : _itemRect.width) + _spacing;
}

// Reversal changes the axis of a vertical list alone. A horizontal list runs left to right either
// way; its reversal shows in the corner its cells hang from and in the sign of y in
// GetItemLocalPosition.
engine::RecyclingAxis UICommonScrollViewCore::Axis() const {
  using Arrangement = engine::RecyclingAxis::Arrangement;
  if (!Vertical()) return engine::RecyclingAxis(Arrangement::LeftToRight);
  return engine::RecyclingAxis(_bReverseIndex ? Arrangement::BottomToTop : Arrangement::TopToBottom);
}

// Built anew on each call from the current cell size, spacing and cells per line, so a change to
// any of them holds for the next calculation without a cached layout to renew.
engine::RecyclingLineLayout UICommonScrollViewCore::Lines() const {
  return engine::RecyclingLineLayout{LayoutPitch(), Axis().Across({_itemRect.width, _itemRect.height}), _itemCountInLine};
}

// The MAX direction leaves the spacing out of the line distance; the other directions use the full
// pitch.
float UICommonScrollViewCore::LayoutPitch() const {
  return _direction == Direction::MAX ? _itemRect.height : Pitch();
}

// The size is that of the box around the corners of the rectangle and, unless _isNoCalculateSize
// is set, of its children too, all in the rectangle's own space. A rectangle of 100 x 100 with a
// child reaching 20 past its right edge measures 120 x 100.
engine::Vector2 UICommonScrollViewCore::MeasuredSize(const engine::RectTransform* rect) const {
  if (!rect) return {};
  std::vector<const engine::RectTransform*> rects{rect};
  if (!_isNoCalculateSize) {
    for (engine::RectTransform* r : rect->sceneObject()->GetComponentsInChildren<engine::RectTransform>(false))
      if (r != rect) rects.push_back(r);
  }
  // The limits start inside out, so the first corner replaces all four and no made-up point enters
  // the box.
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const engine::RectTransform* r : rects) {
    for (const engine::Vector3& corner : r->GetWorldCorners()) {
      const engine::Vector3 local = rect->InverseTransformPoint(corner);
      minX = std::min(minX, local.x);
      minY = std::min(minY, local.y);
      maxX = std::max(maxX, local.x);
      maxY = std::max(maxY, local.y);
    }
  }
  return {maxX - minX, maxY - minY};
}

// With both anchors and the pivot in one corner, a cell's anchored position is its offset from
// that corner of the content, which is the form ArrangeCell writes.
engine::SceneObject* UICommonScrollViewCore::PlaceCellAtCorner(engine::SceneObject* cell, bool fromBottom) {
  engine::RectTransform* rect = cell ? engine::RectTransform::Of(cell) : nullptr;
  if (!rect) return cell;
  const engine::Vector2 corner = fromBottom ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(0.0f, 1.0f);
  rect->SetAnchors(corner, corner);
  rect->SetPivot(corner);
  rect->SetAnchoredPosition({0, 0});
  return cell;
}

// Pins a rectangle to the content's starting corner, which is the bottom left one for a reversed
// list. The size is measured before the anchors move, because a size delta is relative to the
// anchors and equals the size once they meet in one point.
void UICommonScrollViewCore::AnchorTopLeft(engine::RectTransform* target, engine::Vector2 previousSize) {
  if (!target) return;
  const engine::Vector2 corner = _bReverseIndex ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(0.0f, 1.0f);
  engine::Vector2 size = MeasuredSize(target);
  target->SetAnchorMin(corner);
  target->SetAnchorMax(corner);
  target->SetPivot(corner);
  // The two sizes are compared by length and the winner is taken whole, not side by side: a
  // measured 300 x 400 (length 500) loses to an earlier 600 x 10 (just over 600), height included.
  if (previousSize.Magnitude() > size.Magnitude()) size = previousSize;
  target->SetSizeDelta(size);
}

// Runs from the constructor and again from ResizeItem, so each step has to bear being repeated.
// Without a scroll rectangle or a template it does nothing and the ring stays as it was.
void UICommonScrollViewCore::SetUp(engine::Vector2 cellSize) {
  engine::ScrollRect* scroll = _scrollRect.Get();
  engine::SceneObject* origin = _originItem.Get();
  if (!scroll || !origin) return;
  // Clears the whole event, so a repeated run does not leave two listeners of this list. Listeners
  // that others put on the same event go as well, so a screen has to add its own afterwards.
  scroll->onValueChanged.Clear();
  // The listener keeps a weak copy of the life token beside the plain pointer, and tests the token
  // before it touches the object.
  std::weak_ptr<int> life = _life;
  _scrollToken = scroll->onValueChanged.Add([this, life](engine::Vector2) {
    if (!life.expired()) OnScroll();
  });
  scroll->SetScrollSensitivity(80.0f);
  scroll->SetHorizontal(_direction == Direction::HORIZONTAL);
  scroll->SetVertical(_direction != Direction::HORIZONTAL);
  engine::RectTransform* content = scroll->content();
  engine::RectTransform* templateRect = engine::RectTransform::Of(origin);
  const engine::Vector2 templateSize = templateRect ? templateRect->sizeDelta() : engine::Vector2();
  const engine::Vector2 contentSize = content ? content->sizeDelta() : engine::Vector2();
  // The template moves under the content before the ring is filled, because MakeCell puts new
  // cells under the template's parent.
  if (content) origin->transform()->SetParent(content, false);
  if (_direction == Direction::HORIZONTAL) AnchorTopLeft(content, contentSize);
  if (_direction == Direction::VERTICAL) {
    AnchorTopLeft(content, contentSize);
    AnchorTopLeft(templateRect, templateSize);
  }
  const engine::Vector2 anchored = templateRect ? templateRect->anchoredPosition() : engine::Vector2();
  _itemRect = engine::Rect(anchored.x, anchored.y, cellSize.x, cellSize.y);
  if (engine::RectTransform* detail = _detailPanel.Get()) {
    detail->sceneObject()->SetActive(false);
    if (content) detail->SetParent(content, false);
  }
  _viewportSize = MeasuredSize(scroll->viewport());
  const engine::Vector2 contentMeasured = content ? content->rect().size() : engine::Vector2();
  // A viewport side of 1 or less counts as not measured, and the content's side stands in for it;
  // otherwise the ring would be sized for a view that holds next to nothing.
  if (_viewportSize.x <= 1.0f) _viewportSize.x = contentMeasured.x;
  if (_viewportSize.y <= 1.0f) _viewportSize.y = contentMeasured.y;
  const engine::RecyclingAxis axis = Axis();
  const float cellAcross = axis.Across({_itemRect.width, _itemRect.height});
  _itemCountInLine = engine::RecyclingLineLayout::FitAcross(axis.Across(_viewportSize), cellAcross, 0.0f);
  _visibleLineCount = Lines().LinesIn(axis.Along(_viewportSize)) + 1;
  if (_itemArray.empty()) SizeRing(std::max(1, _itemCountInLine * _visibleLineCount));
  if (isPullToRefresh) SetUpPull();
  origin->SetActive(false);
}

// Changes the ring's length while the cells in the slots that remain stay where they are. It
// neither resets the pivot nor binds cells, so a caller that resizes a filled ring has to do both,
// as ResizeViewPort does.
void UICommonScrollViewCore::SizeRing(int wanted) {
  const int have = static_cast<int>(_itemArray.size());
  // Surplus cells are released before the array shrinks, since the resize drops the references to
  // them. A cell with a pool list item goes back through the pool; one without is destroyed
  // directly.
  for (int i = wanted; i < have; ++i) {
    engine::Component* cell = _itemArray[static_cast<std::size_t>(i)].Get();
    if (!cell) continue;
    if (auto* item = cell->sceneObject()->GetComponent<engine::RecyclingListItem>()) {
      _cellPool.Discard(item);
    } else {
      engine::Object::Destroy(cell->sceneObject());
    }
  }
  _itemArray.resize(static_cast<std::size_t>(wanted));
  // A new cell stays hidden until an element fills it: the list shows only
  // the cells covering its elements, also before it is first made.
  for (int i = have; i < wanted; ++i) {
    engine::Component* cell = MakeCell();
    if (cell) cell->sceneObject()->SetActive(false);
    _itemArray[static_cast<std::size_t>(i)] = cell;
  }
  // One start position for each cell of the ring, because PrepareMove indexes this buffer by a
  // cell's place in the ring.
  _startPosTemp.assign(_itemArray.size(), engine::Vector2());
}

engine::Component* UICommonScrollViewCore::MakeCell() {
  engine::SceneObject* origin = _originItem.Get();
  if (!origin || !_clone) return nullptr;
  // Cleared first, so that a pool call that never reaches the maker cannot return the component of
  // an earlier cell.
  _madeCell = nullptr;
  engine::RecyclingListItem* item = _cellPool.Make(kCellTemplate, origin->transform()->parent());
  engine::Component* cell = std::exchange(_madeCell, nullptr);
  return item ? cell : nullptr;
}

engine::Vector2 UICommonScrollViewCore::ContentPosition() const {
  engine::ScrollRect* scroll = _scrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  return content ? content->anchoredPosition() : engine::Vector2();
}

void UICommonScrollViewCore::SetContentPosition(engine::Vector2 p) {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (engine::RectTransform* content = scroll ? scroll->content() : nullptr) content->SetAnchoredPosition(p);
}

// The viewport as it is now, while _viewportSize keeps what was measured at set-up or by
// ResizeViewPort; that stored size serves when there is no viewport.
engine::Vector2 UICommonScrollViewCore::ViewportSizeLive() const {
  engine::ScrollRect* scroll = _scrollRect.Get();
  engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  return viewport ? viewport->rect().size() : _viewportSize;
}

// Derives the first line from the content's position each time, so it can differ from
// _prevLineOffset until the ring has turned.
int UICommonScrollViewCore::FirstLineNow() const {
  if (!_scrollRect) return 0;
  const engine::RecyclingAxis axis = Axis();
  const engine::RecyclingLineLayout lines = Lines();
  float offset = axis.OffsetOf(ContentPosition());
  // Past an open detail panel the lines sit the panel's length further on.
  if (const engine::RectTransform* detail = _detailPanel.Get(); detail && _prevDetailLineIdx >= 0) {
    // The panel lies from b to b + length. With b at 300 and a length of 150, an offset of 350 is
    // inside the panel and counts as 300, and an offset of 500 is past it and counts as 350.
    const float b = lines.LineStart(_prevDetailLineIdx + 1);
    const float length = axis.Along(detail->rect().size());
    if (b < offset && offset < b + length) {
      offset = b;
    } else if (offset >= b + length) {
      offset -= length;
    }
  }
  // Held so that the ring does not run past the last line: with ten lines and six in the ring the
  // first line is at most 4. A list shorter than the ring stays at 0, also while it is pulled
  // beyond its ends.
  return std::clamp(lines.FirstLineAt(offset), 0, std::max(0, _listMaxLineCount - _visibleLineCount));
}

// Places and binds the k-th cell of the window that starts at line first. With twelve cells and a
// pivot of 3, k = 10 lands in slot 1; with three cells per line and first = 2, k = 4 is element
// 10.
engine::RecyclingListItem* UICommonScrollViewCore::ArrangeCell(int first, int k) {
  const int C = static_cast<int>(_itemArray.size());
  const int slot = ((k + _arrayPivot) % C + C) % C;
  engine::Component* cell = _itemArray[static_cast<std::size_t>(slot)].Get();
  if (!cell) return nullptr;
  const int e = first * _itemCountInLine + k;
  // Beyond the last element a cell is hidden and the listener is not called, so UpdateItem sees
  // valid indexes alone. The cell is still given its place.
  const bool active = e >= 0 && e < _itemTotalCount;
  cell->sceneObject()->SetActive(active);
  engine::Vector2 p = GetItemLocalPosition(e);
  const engine::RectTransform* detail = _detailPanel.Get();
  if (_prevDetailLineIdx >= 0 && detail && Lines().LineOf(e) > _prevDetailLineIdx) {
    if (Vertical()) {
      p.y -= detail->rect().height;
    } else {
      p.x += detail->rect().width;
    }
  }
  if (engine::RectTransform* rect = RectOf(cell)) rect->SetAnchoredPosition(p);
  if (active && _updateItemListener) _updateItemListener(e, cell);
  return cell->sceneObject()->GetComponent<engine::RecyclingListItem>();
}

void UICommonScrollViewCore::CoverWindow(int first) {
  const int C = static_cast<int>(_itemArray.size());
  if (C == 0) return;
  const int from = first * _itemCountInLine;
  // The ring keeps its cells: the cell of an element that left the window
  // stays in its slot and takes the element that came in there.
  _shown.Cover(from, from + C - 1, nullptr, nullptr, [this, first, from](int e) { return ArrangeCell(first, e - from); });
}

// Forgetting what is shown makes the cover pass bind the whole window again, including elements
// whose index has not changed but whose data may have.
void UICommonScrollViewCore::ArrangeAll(int first) {
  _shown.Clear();
  CoverWindow(first);
}

// Moves the pivot with the first line, so that elements staying in the window keep their slots.
// With twelve cells, three per line and pivot 0, two lines forward give pivot 6 and one line back
// gives 9.
void UICommonScrollViewCore::TurnTo(int first) {
  const int C = static_cast<int>(_itemArray.size());
  const int d = first - _prevLineOffset;
  _prevLineOffset = first;
  if (C == 0) return;
  // A jump of a full ring or more shares no element with the old window, so the shift stops at C.
  // That keeps the pivot within 0 .. C - 1 after the single correction below.
  const int m = std::min(_itemCountInLine * std::abs(d), C);
  if (d < 0) {
    _arrayPivot -= m;
    if (_arrayPivot < 0) _arrayPivot += C;
  } else {
    _arrayPivot = (_arrayPivot + m) % C;
  }
  CoverWindow(first);
}

engine::Vector2 UICommonScrollViewCore::GetContentSize() const {
  const engine::Vector2 view = ViewportSizeLive();
  const engine::RecyclingAxis axis = Axis();
  // A short list still fills the view. An open panel is added on top of that: two lines of 100 in
  // a view of 400 give 400, and 550 with a panel of 150.
  float along = std::max(axis.Along(view), Pitch() * static_cast<float>(_listMaxLineCount));
  if (const engine::RectTransform* detail = _detailPanel.Get(); detail && _prevDetailLineIdx >= 0)
    along += axis.Along(detail->rect().size());
  return axis.vertical() ? engine::Vector2(view.x, along) : engine::Vector2(along, view.y);
}

void UICommonScrollViewCore::UpdateContentSize() {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (engine::RectTransform* content = scroll ? scroll->content() : nullptr) content->SetSizeDelta(GetContentSize());
}

// Binds the window again without turning the pivot, so a cell may end up with another element than
// before. Storing the line first keeps the next OnScroll from turning the ring for a shift already
// laid out here.
void UICommonScrollViewCore::Refresh() {
  const int F = FirstLineNow();
  _prevLineOffset = F;
  ArrangeAll(F);
  UpdateContentSize();
}

// Starts from an emptied list, so a detail panel is closed and a running move ended before the new
// count takes effect.
void UICommonScrollViewCore::MakeList(int count, int contentIndex) {
  Clear();
  const int C = static_cast<int>(_itemArray.size());
  for (int i = 0; i < C; ++i)
    if (engine::Component* cell = _itemArray[static_cast<std::size_t>(i)].Get())
      cell->sceneObject()->SetActive(i < std::min(count, C));
  _itemTotalCount = count;
  _listMaxLineCount = Lines().LineCount(count);
  // The content moves first, so that each shown cell is bound once, where
  // it ends.
  if (contentIndex > _itemCountInLine) {
    // Clear has shrunk the content to the size of an empty list, so it gets its new length before
    // it is moved down that length.
    UpdateContentSize();
    MoveContentTo(contentIndex);
  }
  Refresh();
}

// The move is finished first, while its cell range and the pivot still belong together. The
// content's position is kept; with no lines left the first line comes out as 0 wherever the
// content stands.
void UICommonScrollViewCore::Clear() {
  FinishMove();
  _itemTotalCount = 0;
  _listMaxLineCount = 0;
  _prevDetailLineIdx = -1;
  if (engine::RectTransform* detail = _detailPanel.Get()) detail->sceneObject()->SetActive(false);
  for (auto& ref : _itemArray)
    if (engine::Component* cell = ref.Get()) cell->sceneObject()->SetActive(false);
  Refresh();
}

void UICommonScrollViewCore::OnScroll() {
  const int F = FirstLineNow();
  if (F != _prevLineOffset && !_itemArray.empty()) {
    // The move has to end before the turn, because its cells are found through the pivot.
    // FinishMove calls OnScroll in turn; it lowers _moving first, so the nested call does not come
    // back here for the same move.
    FinishMove();
    TurnTo(F);
  }
  _prevLineOffset = F;
  CheckPull();
}

engine::Component* UICommonScrollViewCore::Get(int elementIndex) {
  FinishMove();
  const int C = static_cast<int>(_itemArray.size());
  if (C == 0) return nullptr;
  const int slot = (elementIndex + _arrayPivot - FirstLineNow() * _itemCountInLine) % C;
  if (slot < 0) return nullptr;
  return _itemArray[static_cast<std::size_t>(slot)].Get();
}

void UICommonScrollViewCore::SetContentsPosition(int arrayIndex) {
  if (!MoveContentTo(arrayIndex)) return;
  // The ring follows within this call instead of waiting for the scroll rectangle's own event, so
  // Get finds the new cells right after it.
  OnScroll();
}

float UICommonScrollViewCore::JumpLimit() const {
  const engine::RecyclingAxis axis = Axis();
  const float room = axis.Along(GetContentSize()) - axis.Along(_viewportSize);
  // A list that runs down never jumps before its start; the others may
  // when the content is shorter than the view was measured at set-up.
  return Vertical() && !_bReverseIndex ? std::max(room, 0.0f) : room;
}

// A reversed horizontal list jumps as a plain one: its lines run to the
// right as well, so moving the content right (as a list growing to the
// left would) would leave the element out of view.
bool UICommonScrollViewCore::MoveContentTo(int arrayIndex) {
  // An index at or past the end leaves the content alone and tells the caller so. The limit below
  // keeps the last lines from being pulled to the view's start: with content of 1000 and a view of
  // 400, a line starting at 800 stops at 600.
  if (arrayIndex >= _itemTotalCount) return false;
  const engine::RecyclingLineLayout lines = Lines();
  const float offset = std::min(lines.LineStart(lines.LineOf(arrayIndex)), JumpLimit());
  SetContentPosition(Axis().WithOffset(ContentPosition(), offset));
  return true;
}

void UICommonScrollViewCore::AutoScrollPosition(int arrayIndex, float seconds) {
  if (arrayIndex >= _itemTotalCount) return;
  // The element's line ends up three lines short of the ring's last one.
  const engine::RecyclingLineLayout lines = Lines();
  const float along = lines.LineStart(lines.LineOf(arrayIndex) - _visibleLineCount + 3);
  // The target is not held to the list's start: an element in the first
  // lines gives a target before it, and the scroll rectangle's own movement
  // rules (elastic or clamped) bring the content back.
  const float offset = Vertical() ? std::min(along, JumpLimit()) : along;
  const engine::Vector2 target = Axis().WithOffset(ContentPosition(), offset);
  // No duration means a jump in this call, which also keeps a zero out of the division in
  // OnUpdateAutoScroll.
  if (seconds == 0.0f) {
    SetContentPosition(target);
    OnScroll();
    return;
  }
  scrollStartPosition = ContentPosition();
  scrollFinishPosition = target;
  sec = seconds;
  deltaTime = 0.0f;
  isAutoScrolling = true;
}

void UICommonScrollViewCore::OnUpdateAutoScroll() {
  if (!isAutoScrolling) return;
  if (deltaTime < sec) {
    deltaTime += engine::Time::deltaTime();
    const float t = std::clamp(deltaTime / sec, 0.0f, 1.0f);
    // Interpolated from the stored start rather than from the present position, so a drag during
    // the scroll is overwritten at the next update. With 0.5 seconds in all, 0.1 seconds gives a
    // fifth of the way.
    SetContentPosition(scrollStartPosition + (scrollFinishPosition - scrollStartPosition) * t);
    OnScroll();
    return;
  }
  SetContentPosition(scrollFinishPosition);
  OnScroll();
  isAutoScrolling = false;
  sec = 0.0f;
  deltaTime = 0.0f;
}

// Moves a vertical list just far enough to show a line that the view cuts, and leaves it alone
// when the line is fully in view.
void UICommonScrollViewCore::SetCorrectionPosition(int startArrayIndex) {
  if (_direction != Direction::VERTICAL || startArrayIndex >= _itemTotalCount) return;
  const float R = GetContentSize().y - _viewportSize.y;
  const float Rp = R > 0.0f ? R + 13.0f : 0.0f;
  const engine::RecyclingLineLayout lines = Lines();
  const int L = lines.LineOf(startArrayIndex);
  // A fifth of the pitch stays free beside the line. With a pitch of 100, a line from 200 to 300
  // under an offset of 230 gives 180; a line ending at 800 in a view of 400 at offset 350 gives
  // 420, if the limit allows it.
  const float m = 0.2f * lines.pitch;
  const float top = lines.LineStart(L);
  const float bottom = lines.LineStart(L + 1);
  const float H = ViewportSizeLive().y;
  const engine::RecyclingAxis axis = Axis();
  const engine::Vector2 p = ContentPosition();
  const float offset = axis.OffsetOf(p);
  // A list that runs down first brings a line cut at the view's top into
  // view, a reversed one first a line cut at the view's bottom (the two
  // differ only for a line taller than the view).
  const bool cutAtTop = offset > top;
  const bool cutAtBottom = bottom > H + offset;
  float target = offset;
  if (cutAtTop && (!_bReverseIndex || !cutAtBottom)) {
    target = std::max(std::min(top - m, Rp), 0.0f);
  } else if (cutAtBottom) {
    target = std::min(bottom + m - H, Rp);
  } else {
    return;
  }
  SetContentPosition(axis.WithOffset(p, target));
  Refresh();
}

void UICommonScrollViewCore::SetContentsPositionY(float ratio) {
  engine::Vector2 p = ContentPosition();
  p.y = -_itemRect.height * ratio;
  SetContentPosition(p);
}

void UICommonScrollViewCore::MoveScrollTo(float rate) {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll) return;
  if (_direction == Direction::HORIZONTAL) {
    scroll->SetHorizontalNormalizedPosition(rate);
  } else {
    scroll->SetVerticalNormalizedPosition(rate);
  }
}

float UICommonScrollViewCore::GetScrollRate() const {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll) return 0.0f;
  return _direction == Direction::HORIZONTAL ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

// MAX addresses both axes; with another value the axis not named keeps its setting.
void UICommonScrollViewCore::SetScrollEnable(bool value, Direction dir) {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll) return;
  if (dir == Direction::VERTICAL || dir == Direction::MAX) scroll->SetVertical(value);
  if (dir == Direction::HORIZONTAL || dir == Direction::MAX) scroll->SetHorizontal(value);
}

void UICommonScrollViewCore::ResizeViewPort() {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll || _itemArray.empty()) return;
  UpdateContentSize();
  if (auto* own = engine::RectTransform::Of(scroll)) _viewportSize = own->rect().size();
  const engine::RecyclingAxis axis = Axis();
  _visibleLineCount = Lines().LinesIn(axis.Along(_viewportSize)) + 1;
  // A resized view holds the spacing after every cell across.
  _itemCountInLine = engine::RecyclingLineLayout::FitAcross(axis.Across(_viewportSize), Lines().step + _spacing, 0.0f);
  const int wanted = std::max(1, _visibleLineCount * _itemCountInLine);
  // The list is rebuilt when the number of cells changes; with the same number the present cells
  // stay bound as they are.
  if (wanted != static_cast<int>(_itemArray.size())) {
    SizeRing(wanted);
    // A pivot kept from a longer ring could lie past the new end, while TurnTo expects it inside
    // the ring.
    _arrayPivot = 0;
    // The count travels by value, which matters because Clear, called inside MakeList, sets the
    // member to 0.
    MakeList(_itemTotalCount, 0);
  }
}

void UICommonScrollViewCore::ResizeItem(engine::Vector2 size) {
  engine::SceneObject* origin = _originItem.Get();
  engine::RectTransform* templateRect = origin ? engine::RectTransform::Of(origin) : nullptr;
  if (templateRect) templateRect->SetSizeDelta(size);
  // The cells take their new size here, but their places come from ArrangeCell; a Refresh or
  // MakeList afterwards lays the window out by the new pitch.
  for (auto& ref : _itemArray)
    if (engine::RectTransform* rect = RectOf(ref.Get())) rect->SetSizeDelta(size);
  const engine::Vector3 scale = templateRect ? templateRect->localScale() : engine::Vector3(1, 1, 1);
  SetUp({size.x * scale.x, size.y * scale.y});
}

// --- detail panel ---------------------------------------------------------------

void UICommonScrollViewCore::OpenDetailPanel(int elementIndex, bool playAni) {
  engine::RectTransform* detail = _detailPanel.Get();
  if (!detail) return;
  const engine::RecyclingLineLayout lines = Lines();
  const int P = lines.LineOf(elementIndex);
  // Opening the panel on the line where it already stands changes nothing and starts no move.
  if (_prevDetailLineIdx == P) return;
  FinishMove();
  detail->sceneObject()->SetActive(true);
  detail->SetAnchoredPosition(Vertical() ? engine::Vector2(0.0f, -lines.LineStart(P + 1))
                                         : engine::Vector2(lines.LineStart(P + 1), 0.0f));
  const engine::Vector2 D = Vertical() ? engine::Vector2(0.0f, -detail->rect().height) : engine::Vector2(detail->rect().width, 0.0f);
  const int F = FirstLineNow();
  const int n = _itemCountInLine;
  const int C = static_cast<int>(_itemArray.size());
  const int Q = _prevDetailLineIdx;
  int start = 0, count = 0;
  engine::Vector2 move = D;
  if (Q < 0) {
    start = (P + 1) * n - F * n;
    count = C - start;
  } else if (Q < P) {
    start = std::max(0, (Q + 1) * n - F * n);
    count = n * (P - F + 1) - start;
    move = engine::Vector2(-D.x, -D.y);
  } else {
    start = (P + 1) * n - F * n;
    count = std::min(C, n * (Q - F + 1)) - start;
  }
  // A scroll the ring has not followed yet (the content moved since its last
  // scroll event) turns it first, so that the cells the panel pushes show
  // the elements of the lines they sit at rather than those they showed.
  TurnTo(F);
  // Set after the turn and before the content is resized: TurnTo has to place cells by the old
  // panel line, since the move starts from there, and the content's length has to count the open
  // panel.
  _prevDetailLineIdx = P;
  PrepareMove(start, count, move, playAni);
  UpdateContentSize();
}

void UICommonScrollViewCore::CloseDetailPanel(bool playAni) {
  engine::RectTransform* detail = _detailPanel.Get();
  if (!detail || _prevDetailLineIdx < 0) return;
  FinishMove();
  const int Q = _prevDetailLineIdx;
  const engine::Vector2 D = Vertical() ? engine::Vector2(0.0f, detail->rect().height) : engine::Vector2(-detail->rect().width, 0.0f);
  const int F = FirstLineNow();
  const int start = std::max(0, (Q + 1) * _itemCountInLine - F * _itemCountInLine);
  // The turn comes while the panel still counts as open, so cells entering now get the panel's
  // offset, which the move then takes away from all cells past it.
  TurnTo(F);
  _prevDetailLineIdx = -1;
  detail->sceneObject()->SetActive(false);
  PrepareMove(start, static_cast<int>(_itemArray.size()) - start, D, playAni);
  UpdateContentSize();
}

// Records the cells' start positions and the distance they travel, for MoveRoutine to animate and
// FinishMove to complete. An earlier move must be finished by the caller, since its record is
// overwritten here.
void UICommonScrollViewCore::PrepareMove(int start, int count, engine::Vector2 displacement, bool playAni) {
  // A panel opened above the first line shown names cells before the ring's
  // start; there are none, so the move begins at the ring's first cell
  // (else the start positions would be read and written before the buffer).
  if (start < 0) {
    // The count gives up what the start gains: a start of -3 with a count of 15 becomes 0 and 12.
    count += start;
    start = 0;
  }
  _movingInfo = AnimationInfo{start, std::max(0, count), displacement};
  const int C = static_cast<int>(_itemArray.size());
  for (int i = 0; i < _movingInfo._count && start + i < C; ++i) {
    const int slot = ((start + i + _arrayPivot) % C + C) % C;
    engine::RectTransform* rect = RectOf(_itemArray[static_cast<std::size_t>(slot)].Get());
    // Stored by the cell's place in the window, not by its slot; reading it back relies on the
    // pivot staying the same until the move ends.
    _startPosTemp[static_cast<std::size_t>(start + i)] = rect ? rect->anchoredPosition() : engine::Vector2();
  }
  if (engine::RectTransform* detail = _detailPanel.Get()) {
    // The pivot decides which edge stays fixed while the panel is scaled open. When cells move
    // back, the panel grows from its far edge, and its position shifts by its own length so that
    // it covers the same area: a top at -300 with a height of 200 becomes a bottom at -500.
    if (!Vertical() && displacement.x < 0.0f) {
      detail->SetPivot({1.0f, 1.0f});
      detail->SetAnchoredPosition(detail->anchoredPosition() + engine::Vector2(detail->rect().width, 0.0f));
    } else if (Vertical() && displacement.y >= 0.0f) {
      detail->SetPivot({0.0f, 0.0f});
      detail->SetAnchoredPosition(detail->anchoredPosition() - engine::Vector2(0.0f, detail->rect().height));
    } else {
      detail->SetPivot({0.0f, 1.0f});
    }
  }
  _moving = true;
  UIManager* host = UIManager::Instance();
  // Without animation, or without a UI manager to run the routine, the move is completed at once
  // and the cells end at the same places.
  if (playAni && host) {
    _animationRoutine = host->StartRoutine(MoveRoutine());
  } else {
    FinishMove();
  }
}

engine::Routine UICommonScrollViewCore::MoveRoutine() {
  // The weak copy belongs to the routine, so after a wait it can tell whether the list still
  // exists before a member is touched.
  std::weak_ptr<int> life = _life;
  float elapsed = 0.0f;
  while (true) {
    if (life.expired()) co_return;
    // The eased value is taken before the time is advanced, so the first pass draws the state at
    // time zero.
    const float p = UIEasing::ExponentialOut(elapsed / kDetailMoveSeconds);
    elapsed += engine::Time::deltaTime();
    if (engine::RectTransform* detail = _detailPanel.Get())
      detail->SetLocalScale(Vertical() ? engine::Vector3(1.0f, p, 1.0f) : engine::Vector3(p, 1.0f, 1.0f));
    const int C = static_cast<int>(_itemArray.size());
    for (int i = 0; i < _movingInfo._count && _movingInfo._startLogicIdx + i < C; ++i) {
      const int k = _movingInfo._startLogicIdx + i;
      const int slot = ((k + _arrayPivot) % C + C) % C;
      if (engine::RectTransform* rect = RectOf(_itemArray[static_cast<std::size_t>(slot)].Get()))
        rect->SetAnchoredPosition(_startPosTemp[static_cast<std::size_t>(k)] + _movingInfo._moveInterval * p);
    }
    if (p >= 1.0f) break;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  if (life.expired()) co_return;
  // The handle is dropped before FinishMove, which would otherwise try to stop the routine that is
  // calling it.
  _animationRoutine = engine::RoutineHandle();
  FinishMove();
}

// Can be called at any time and does nothing without a move. It sets the final places from the
// stored starts, so it gives the same result however far the animation got.
void UICommonScrollViewCore::FinishMove() {
  if (!_moving) return;
  _moving = false;
  if (_animationRoutine.IsRunning())
    if (UIManager* host = UIManager::Instance()) host->StopRoutine(_animationRoutine);
  _animationRoutine = engine::RoutineHandle();
  const int C = static_cast<int>(_itemArray.size());
  for (int i = 0; i < _movingInfo._count && _movingInfo._startLogicIdx + i < C; ++i) {
    const int k = _movingInfo._startLogicIdx + i;
    const int slot = ((k + _arrayPivot) % C + C) % C;
    if (engine::RectTransform* rect = RectOf(_itemArray[static_cast<std::size_t>(slot)].Get()))
      rect->SetAnchoredPosition(_startPosTemp[static_cast<std::size_t>(k)] + _movingInfo._moveInterval);
  }
  if (engine::RectTransform* detail = _detailPanel.Get()) detail->SetLocalScale({1.0f, 1.0f, 1.0f});
  // An opened or closed panel changes which line an offset stands for, so the first line is worked
  // out again once the cells have settled.
  OnScroll();
}

// --- pull to refresh ----------------------------------------------------------------

void UICommonScrollViewCore::SetPullToRefresh(bool enable) {
  isPullToRefresh = enable;
  if (enable) SetUpPull();
}

void UICommonScrollViewCore::SetUpPull() {
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll) return;
  const bool verticalOnly = scroll->vertical() && !scroll->horizontal();
  // The content's present y becomes the zero for pulls at the start of the list, so this has to
  // run while the content is at rest. A repeated SetUp takes it again.
  initialPosition = verticalOnly ? ContentPosition().y : -1.0f;
  positionStop = {ContentPosition().x, initialPosition - kPullDistanceRequiredRefresh};
  // A scroll rectangle that does not offer IScrollable gives null here, and CheckPull then treats
  // it as not being dragged.
  scrollView = dynamic_cast<IScrollable*>(scroll);
  TransIconLoading = scroll->transform()->Find("TransIconLoading");
  if (engine::Transform* icon = TransIconLoading.Get()) icon->sceneObject()->SetActive(false);
}

void UICommonScrollViewCore::CheckPull() {
  if (!isPullToRefresh) return;
  const engine::Vector2 pos = ContentPosition();
  // How far the content is pulled past its edge. At the far end, content of 1000 in a view of 400
  // with y at 650 is 50 past it; a negative result means the edge has not been reached.
  const float distance = isUpPullRefresh ? initialPosition - pos.y : pos.y + ViewportSizeLive().y - GetContentSize().y;
  if (distance < 0.0f) return;
  const bool dragging = scrollView && scrollView->Dragging();
  if (isRefreshing && std::fabs(distance) < 1.0f) {
    isRefreshing = false;
    return;
  }
  if (isPulled && dragging) return;
  progress = distance / kPullDistanceRequiredRefresh;
  if (progress < 1.0f) return;
  // Refreshing takes two steps: reaching the full distance sets isPulled, and a later call with
  // the drag released and the distance still reached raises the event. isRefreshing keeps it from
  // being raised again meanwhile.
  if (!isRefreshing && isPulled && !dragging) {
    isRefreshing = true;
    onRefresh.Invoke();
  }
  progress = 0.0f;
  isPulled = true;
}

void UICommonScrollViewCore::OnLateUpdate() {
  if (!isPullToRefresh || !isPulled) return;
  if (engine::Transform* icon = TransIconLoading.Get(); icon && icon->sceneObject()->activeSelf())
    icon->Rotate(engine::Vector3(0.0f, 0.0f, -LoadingSpeed * engine::Time::deltaTime()));
  // The content is pinned after the frame's updates, so that the scroll rectangle's own movement
  // does not carry it back while the refresh runs.
  if (isRefreshing) SetContentPosition(positionStop);
}

void UICommonScrollViewCore::EndRefreshing() {
  // With both flags down OnLateUpdate stops pinning the content, and the next full pull can set
  // isPulled again.
  isPulled = false;
  isRefreshing = false;
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

// --- queries ----------------------------------------------------------------------

bool UICommonScrollViewCore::IsPerfectVisibleItem(int slot) const {
  // The argument is a physical slot of the ring, not an element index, so it goes with
  // GetPhysicsArray rather than with Get.
  if (slot < 0 || slot >= static_cast<int>(_itemArray.size())) return false;
  engine::Component* cell = _itemArray[static_cast<std::size_t>(slot)].Get();
  if (!cell || !cell->sceneObject()->activeInHierarchy()) return false;
  engine::ScrollRect* scroll = _scrollRect.Get();
  engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  engine::RectTransform* rect = RectOf(cell);
  if (!viewport || !rect) return false;
  // Corners are compared in world space as an upright box, from bottom left round to top right. A
  // corner exactly on the view's edge still counts as visible.
  const auto v = viewport->GetWorldCorners();
  for (const engine::Vector3& c : rect->GetWorldCorners())
    if (c.x < v[0].x || c.x > v[2].x || c.y < v[0].y || c.y > v[1].y) return false;
  return true;
}

// The place in a list without a detail panel; ArrangeCell adds the panel's length for the lines
// behind it.
engine::Vector2 UICommonScrollViewCore::GetItemLocalPosition(int itemIndex) const {
  const engine::RecyclingLineLayout lines = Lines();
  engine::Vector2 p = Axis().PointAt(lines.LineStart(lines.LineOf(itemIndex)), lines.CellAcross(itemIndex));
  // A reversed horizontal list stands on its content's bottom edge: its
  // lines still run to the right, the cells of a line stack upward.
  if (!Vertical() && _bReverseIndex) p.y = -p.y;
  return p;
}

engine::Vector3 UICommonScrollViewCore::GetItemPosition(int itemIndex) const {
  const engine::Vector2 local = GetItemLocalPosition(itemIndex);
  engine::SceneObject* origin = _originItem.Get();
  engine::Transform* t = origin ? origin->transform() : nullptr;
  return t ? t->TransformPoint({local.x, local.y, 0.0f}) : engine::Vector3(local.x, local.y, 0.0f);
}

void UICommonScrollViewCore::Free() {
  // The move ends while the cells still exist, and the listener comes off before they are
  // destroyed, so a later scroll does not reach this list.
  FinishMove();
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->onValueChanged.Remove(_scrollToken);
  for (auto& ref : _itemArray)
    if (engine::Component* cell = ref.Get()) engine::Object::Destroy(cell);
}
