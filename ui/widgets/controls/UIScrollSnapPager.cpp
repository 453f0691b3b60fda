/*
 * Places a content rectangle so that the current page sits where the content first stood, and
 * turns swipes into page changes. Start records that first position, so pages asked for earlier
 * are only stored and then applied by Start.
 */
#include "ui/widgets/controls/UIScrollSnapPager.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void UIScrollSnapPager::Start() {
  if (const engine::RectTransform* content = _content.Get()) _baseX = content->anchoredPosition().x;
  _started = true;
  GoToPage(_startingPage);
}

void UIScrollSnapPager::SetStartingPage(int page) {
  _startingPage = page;
  if (_started) GoToPage(page);
}

// With no pages the upper bound is 0 and not -1, since std::clamp needs a range that is not
// reversed.
int UIScrollSnapPager::Clamp(int page) const { return std::clamp(page, 0, std::max(_pageCount - 1, 0)); }

void UIScrollSnapPager::Place(float offset) {
  if (engine::RectTransform* content = _content.Get()) {
    engine::Vector2 at = content->anchoredPosition();
    // Worked out from the base each time, so drags don't add up errors. With base 10, width 300,
    // page 1 and a drag of -40, x is 10 - 300 - 40 = -330.
    at.x = _baseX - static_cast<float>(_currentPage) * _pageWidth + offset;
    content->SetAnchoredPosition(at);
  }
}

void UIScrollSnapPager::GoToPage(int page) {
  if (!_started) {
    _startingPage = page;
    return;
  }
  const int target = Clamp(page);
  const bool changed = target != _currentPage;
  _currentPage = target;
  Place(0.0f);
  // Told after the page and position are set, so a listener that reads the pager sees the new
  // page.
  if (changed) OnPageChanged.Invoke(_currentPage);
}

void UIScrollSnapPager::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (!_gestures) return;
  _dragging = true;
  _dragged = 0.0f;
}

void UIScrollSnapPager::OnDrag(engine::PointerEventData& eventData) {
  if (!_dragging) return;
  _dragged += eventData.delta.x;
  Place(_dragged);
}

void UIScrollSnapPager::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (!_dragging) return;
  _dragging = false;
  // With a width of 300 the threshold is 75: a drag of -90 goes to the next page, while exactly
  // -75 stays.
  const float threshold = _pageWidth * 0.25f;
  int page = _currentPage;
  if (_dragged < -threshold) ++page;
  if (_dragged > threshold) --page;
  _dragged = 0.0f;
  GoToPage(page);
}
