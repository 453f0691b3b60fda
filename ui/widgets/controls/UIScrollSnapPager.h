#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
}

// Pages of one width side by side in a content rectangle that slides
// horizontally under this object: a drag moves the content with the finger
// (while swipe gestures are on), the release snaps to a whole page, one
// page further when the drag went past a quarter of a page. The page shown
// at the start is the starting page; every change of page is told.
class UIScrollSnapPager : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  engine::Ref<engine::RectTransform> _content;
  float _pageWidth = 0.0f;
  int _pageCount = 1;

  engine::Event<int> OnPageChanged;

  void SetStartingPage(int page);
  int StartingPage() const { return _startingPage; }
  void SetGestures(bool on) { _gestures = on; }
  bool Gestures() const { return _gestures; }
  bool IsDragging() const { return _dragging; }
  int CurrentPage() const { return _currentPage; }
  // Shows the page (clamped to the pages there are) at once; before the
  // start, it becomes the starting page.
  void GoToPage(int page);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  int Clamp(int page) const;
  void Place(float offset);

  int _startingPage = 0;
  int _currentPage = 0;
  bool _gestures = true;
  bool _dragging = false;
  bool _started = false;
  float _dragged = 0.0f;
  float _baseX = 0.0f;
};
