/*
 * Turns one number, _offset, into a looping list: SetPosition works out from it the slot, content
 * and place of each page and the selection, and reports to the two listeners. Dragging, throwing,
 * snapping and moving to a page change _offset and call SetPosition again. The timed motions run
 * as routines on the UI manager, and a direct jump stops them first. MakeList has to give the
 * content count before contents or a selection are reported. Routines and button callbacks can
 * outlive the object, so they test the _life token.
 */
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UICommonSingleDragController.h"
#include "ui/framework/UIDragRelay.h"
#include "ui/framework/UIEasing.h"
#include "ui/framework/UIManager.h"
#include "services/ClientCoreFace.h"

// A wrap-around picker: an odd number of page cells (T, a UI
// component) slides along one axis over a drag area, the contents repeat
// without end, and the content under the middle page is the selection.
// Dragging moves the pages one for one, releasing throws them with inertia,
// and they always come to rest snapped to a whole page. The owner hears of
// every page that shows a new content (to fill it) and of every change of
// the selection. A plain object owned by a screen; its routines run on the
// UI manager.
//
// The pages other than the first are made by a clone function (the engine
// has no generic object copy). The drag area's events come from a
// UICommonSingleDragController added to it.
template <class T>
class UICommonScrollSelector {
 public:
  enum class Direction { VERTICAL = 0, HORIZONTAL = 1 };
  using UpdateListener = std::function<void(int contentIndex, T* item)>;
  using SelectedListener = std::function<void(int contentIndex, bool stopped, T* item)>;
  using ClonePage = std::function<T*(engine::Transform* parent)>;

  // One page cell and its present place. viewportIndex is its slot along the axis, from 0 to
  // PageCount() - 1. contentRealIndex is the unwrapped content number; contentIndex is the same
  // number wrapped into the content count, so with 3 contents on 5 pages two cells can share it.
  struct PageInfo {
    int viewportIndex = 0;
    int contentIndex = 0;
    int contentRealIndex = 0;
    engine::Ref<T> item;
    engine::Ref<engine::RectTransform> tr;
    UICommonScrollSelector* _selecter = nullptr;
  };

  static constexpr float kSnapSeconds = 0.4f;
  static constexpr float kPageClickSeconds = 0.2f;

  UICommonScrollSelector(Direction direction, engine::Graphic* dragArea, T* pageObject, UpdateListener onUpdate,
                         SelectedListener onSelected, ClonePage clone)
      : _direction(direction),
        _dragArea(dragArea),
        _pageObject(pageObject),
        _onUpdateListener(std::move(onUpdate)),
        _onSelectedListener(std::move(onSelected)),
        _clone(std::move(clone)) {
    // The page size is read once here, before MakePages derives the page count from it; a later
    // resize of the page object is not noticed.
    if (engine::RectTransform* rect = pageObject ? engine::RectTransform::Of(pageObject) : nullptr)
      _itemSize = _direction == Direction::HORIZONTAL ? rect->rect().width : rect->rect().height;
    MakePages();
    if (dragArea) {
      engine::SceneObject* area = dragArea->sceneObject();
      _ctrller = area->GetComponent<UIDragRelay>();
      if (!_ctrller) _ctrller = area->AddComponent<UICommonSingleDragController>();
      std::weak_ptr<int> life = _life;
      _ctrller->SetPointerDownListener([this, life](engine::Vector2) {
        if (!life.expired()) OnPointerDown();
      });
      _ctrller->SetPointerUpListener([this, life](engine::Vector2) {
        if (!life.expired()) OnPointerUp();
      });
      _ctrller->SetDragListener([this, life](engine::Vector2 delta) {
        if (!life.expired()) OnDrag(delta);
      });
      _ctrller->SetEndDragListener([this, life](engine::Vector2 total, float seconds) {
        if (!life.expired()) OnEndDrag(total, seconds);
      });
    }
  }

  ~UICommonScrollSelector() {
    Destroy();
    // The relay sits on the drag area and can outlast the selector, so its listeners are taken
    // off. The page buttons keep theirs, which end at the _life test.
    if (UIDragRelay* relay = _ctrller.Get()) {
      relay->SetPointerDownListener(nullptr);
      relay->SetPointerUpListener(nullptr);
      relay->SetDragListener(nullptr);
      relay->SetEndDragListener(nullptr);
    }
  }
  UICommonScrollSelector(const UICommonScrollSelector&) = delete;
  UICommonScrollSelector& operator=(const UICommonScrollSelector&) = delete;

  void MakeList(int count, int selectIndex) {
    _contentCount = count;
    _contentSize = _itemSize * static_cast<float>(count);
    // Puts content 0 in the middle slot. With size 100, 5 pages and 10 contents the offset is 100
    // + 200 = 300, from which SetPosition gets b = 8, and 8 + 2 wraps to content 0.
    _offset = _itemSize + _itemSize * static_cast<float>(PageCount() / 2);
    // No slot has this number, so the next SetPosition treats each page as changed and refills it.
    for (PageInfo& page : _pages) page.viewportIndex = 2 * PageCount();
    if (selectIndex < 0) {
      SetPosition(true);
    } else {
      SetPositionByIndex(selectIndex, false);
    }
  }

  void SetPositionByIndex(int index, bool isStopEvent) {
    if (_contentCount <= 0) return;
    StopAll();
    _selectedIndex = -1;
    // Each index lowers the offset by one page: index 3 with size 100 and 5 pages gives 100 + 100
    // x (2 - 3) = 0, which SetPosition reads as content 3.
    _offset = _itemSize + _itemSize * static_cast<float>(PageCount() / 2 - index);
    for (PageInfo& page : _pages) page.viewportIndex = 2 * PageCount();
    SetPosition(isStopEvent);
  }

  void SetPositionAsyncByIndex(int real_index, float duration) {
    if (_contentCount <= 0) return;
    StopAll();
    const PageInfo* page = GetByContentRealIndex(real_index);
    // Just the contents now on a page can be reached; for another index the running motions stop
    // and nothing moves.
    if (!page) return;
    // Moves from the current offset itself: restarting from the offset
    // within the viewport would re-base the content mapping once the list
    // has scrolled past one viewport length, and the pages would then show
    // other contents than the selection reports.
    const float start = _offset;
    const float target = start + _itemSize * static_cast<float>(PageCount() / 2 - page->viewportIndex);
    _asyncPosition = StartOnHost(MoveToRoutine(start, target, duration));
  }

  PageInfo* GetByContentIndex(int value) {
    for (PageInfo& page : _pages)
      if (page.contentIndex == value) return &page;
    return nullptr;
  }
  PageInfo* GetByContentRealIndex(int value) {
    for (PageInfo& page : _pages)
      if (page.contentRealIndex == value) return &page;
    return nullptr;
  }
  PageInfo* GetByViewportIndex(int value) {
    for (PageInfo& page : _pages)
      if (page.viewportIndex == value) return &page;
    return nullptr;
  }
  float GetItemSize() const { return _itemSize; }
  float GetSelectPosition() const {
    return _itemSize * static_cast<float>(PageCount() / 2) - _startLineSpacing / 2.0f;
  }
  const std::vector<PageInfo>& GetPhysicalPagesEnumerator() const { return _pages; }
  void Destroy() { StopAll(); }
  void SetStopDragEvent(bool value) { _stopDragEvent = value; }

  // Read-outs for screens and tests.
  int PageCount() const { return static_cast<int>(_pages.size()); }
  int SelectedIndex() const { return _selectedIndex; }
  float Offset() const { return _offset; }
  float StartLineSpacing() const { return _startLineSpacing; }
  bool IsMoving() const { return _scrollingRoutine.IsRunning() || _pullingRoutine.IsRunning() || _asyncPosition.IsRunning(); }

  // Number of pages for a page size and a drag area length: 3 without a
  // size; else k = ceil(length / size) and k + 2 (k odd) or k + 1 (k even).
  static int PageCountFor(float itemSize, float areaLength) {
    // With size 100 a length of 300 gives k = 3 and 5 pages, and 350 gives k = 4 and also 5. The
    // count comes out odd, so PageCount() / 2 is a true middle.
    if (itemSize <= 0.0f) return 3;
    const int k = static_cast<int>(std::ceil(areaLength / itemSize));
    return k % 2 != 0 ? k + 2 : k + 1;
  }

 private:
  float AreaLength() const {
    engine::RectTransform* rect = _dragArea ? engine::RectTransform::Of(_dragArea.Get()) : nullptr;
    if (!rect) return 0.0f;
    return _direction == Direction::HORIZONTAL ? rect->rect().width : rect->rect().height;
  }

  // The copies are made before AddPage touches the page object, which then goes to the front of
  // _pages. A copy that fails is left out.
  void MakePages() {
    _pages.clear();
    const float length = AreaLength();
    const int count = PageCountFor(_itemSize, length);
    _startLineSpacing = (_itemSize * static_cast<float>(count) - length) / 2.0f;
    engine::Transform* area = _dragArea ? _dragArea->transform() : nullptr;
    std::vector<T*> clones;
    for (int i = 0; i < count - 1 && _clone; ++i) {
      T* page = _clone(area);
      if (page) clones.push_back(page);
    }
    for (T* page : clones) AddPage(page, false);
    if (_pageObject) AddPage(_pageObject.Get(), true);
    _viewportSize = _itemSize * static_cast<float>(PageCount());
  }

  void AddPage(T* item, bool first) {
    engine::RectTransform* rect = engine::RectTransform::Of(item);
    if (rect) {
      // Anchored to the top centre with a centred pivot, so in a vertical list y places the page's
      // centre relative to the top edge, negative downwards.
      rect->SetAnchorMin({0.5f, 1.0f});
      rect->SetAnchorMax({0.5f, 1.0f});
      rect->SetPivot({0.5f, 0.5f});
      if (_dragArea) rect->SetParent(_dragArea->transform(), false);
    }
    PageInfo info;
    info.item = item;
    info.tr = rect;
    info._selecter = this;
    engine::SceneObject* object = item->sceneObject();
    engine::Button* button = object->GetComponent<engine::Button>();
    if (!button) button = object->AddComponent<engine::Button>();
    if (button) {
      std::weak_ptr<int> life = _life;
      engine::Ref<T> page(item);
      button->onClick.Add([this, life, page] {
        if (life.expired() || !page) return;
        // Looked up by item at click time: the content number changes while scrolling, and
        // inserting at the front moves the entries of _pages.
        for (const PageInfo& p : _pages)
          if (p.item == page) {
            SetPositionAsyncByIndex(p.contentRealIndex, kPageClickSeconds);
            return;
          }
      });
    }
    if (first) {
      _pages.insert(_pages.begin(), std::move(info));
    } else {
      _pages.push_back(std::move(info));
    }
  }

  static float NonNegativeMod(float value, float modulus) {
    // fmod keeps the sign of value, so -50 with modulus 500 stays -50 and then becomes 450.
    float r = std::fmod(value, modulus);
    if (r < 0.0f) r += modulus;
    return r;
  }

  void SetPosition(bool isStopEvent) {
    const int P = PageCount();
    const int N = _contentCount;
    if (P == 0 || _itemSize <= 0.0f) return;
    const float s = _itemSize;
    // Example with size 100, 5 pages, 10 contents and offset 300: c and v are 250, g = 2 and f =
    // -50. Page 0 stands in slot 2, page 1 in slot 3, and page 3 wraps round to slot 0.
    const float c = _offset - s / 2.0f;
    const float v = NonNegativeMod(c, s * static_cast<float>(P));
    const int g = static_cast<int>(v / s);
    const float f = -(v - s * static_cast<float>(g));
    // Without contents the pages are only placed (there is nothing to
    // wrap around).
    const int b = N > 0 ? N - static_cast<int>(NonNegativeMod(c, s * static_cast<float>(N)) / s) : 0;
    for (PageInfo& page : _pages) {
      const int i = static_cast<int>(&page - _pages.data());
      const int slot = (g + i) % P;
      // With several pages, a step of one page changes every slot, so the listener also hears
      // again of pages whose content stayed the same.
      if (slot != page.viewportIndex && N > 0) {
        page.contentRealIndex = b + slot;
        page.contentIndex = ((b + slot) % N + N) % N;
        if (_onUpdateListener) _onUpdateListener(page.contentIndex, page.item.Get());
      }
      page.viewportIndex = slot;
      if (engine::RectTransform* rect = page.tr.Get()) {
        engine::Vector2 position = rect->anchoredPosition();
        // With an area length of 300 the spacing is 100, so slot 2 gives -50 - (200 - 100) = -150,
        // the middle of the area.
        const float along = f - (s * static_cast<float>(slot) - _startLineSpacing);
        if (_direction == Direction::HORIZONTAL) {
          position.x = along;
        } else {
          position.y = along;
        }
        rect->SetAnchoredPosition(position);
      }
    }
    if (N <= 0) return;
    const int r = b + P / 2;
    const int selected = r % N;
    if (selected == _selectedIndex && !isStopEvent) return;
    _selectedIndex = selected;
    if (_onSelectedListener) {
      const PageInfo* page = GetByContentRealIndex(r);
      _onSelectedListener(selected, isStopEvent, page ? page->item.Get() : nullptr);
    }
  }

  void OnPointerDown() {
    if (_stopDragEvent) return;
    StopAll();
  }
  void OnPointerUp() {
    if (_stopDragEvent) return;
    // The press may have halted a motion between two pages, so the release snaps. When OnEndDrag
    // follows, it stops this snap and starts the throw.
    StartSnap();
  }
  void OnDrag(engine::Vector2 delta) {
    if (_stopDragEvent) return;
    _offset -= _direction == Direction::HORIZONTAL ? delta.x : delta.y;
    SetPosition(false);
  }
  void OnEndDrag(engine::Vector2 total, float seconds) {
    Stop(_pullingRoutine);
    float speed = -(_direction == Direction::HORIZONTAL ? total.x : total.y) / seconds;
    if (!std::isfinite(speed)) speed = 0.0f;  // a drag of no measurable duration just snaps
    Stop(_scrollingRoutine);
    _scrollingRoutine = StartOnHost(InertiaRoutine(speed));
    Stop(_asyncPosition);
  }

  void StartSnap() {
    Stop(_pullingRoutine);
    _pullingRoutine = StartOnHost(SnapRoutine());
  }

  engine::Routine InertiaRoutine(float speed) {
    std::weak_ptr<int> life = _life;
    // The first step is half a frame's travel and each later one is 5 percent shorter: speed 2400
    // at 1/60 s starts with 20 and is down to 2 after about 45 frames.
    float a = speed * engine::Time::deltaTime() / 2.0f;
    while (true) {
      // Tested before the members are touched, since the selector may be gone after the wait.
      if (life.expired()) co_return;
      if (std::fabs(a) <= 2.0f) {
        StartSnap();
        co_return;
      }
      _offset += a;
      SetPosition(false);
      a *= 0.95f;
      co_await engine::NextFrame();
    }
  }

  engine::Routine SnapRoutine() {
    std::weak_ptr<int> life = _life;
    const float s = _itemSize;
    const float start = _offset;
    // Rounds to the nearest multiple of the page size on either side of zero: with size 100, 260
    // becomes 310 and then 300, and -260 becomes -310 and then -300.
    const float c = start < 0.0f ? start - s / 2.0f : start + s / 2.0f;
    const float destination = c - std::fmod(c, s);
    // An offset already on a whole page ends here, without another stop report.
    if (std::fabs(destination - start) <= std::numeric_limits<float>::denorm_min()) co_return;
    const float startTime = ClientCoreFace::Get().RealtimeSinceStartup();
    float p = 0.0f;
    while (p <= 1.0f) {
      p = (ClientCoreFace::Get().RealtimeSinceStartup() - startTime) / kSnapSeconds;
      _offset = start + engine::Mathf::Clamp01(UIEasing::ExponentialOut(p)) * (destination - start);
      SetPosition(false);
      co_await engine::NextFrame();
      if (life.expired()) co_return;
    }
    _offset = destination;
    SetPosition(true);
  }

  engine::Routine MoveToRoutine(float start, float target, float duration) {
    std::weak_ptr<int> life = _life;
    float t = 0.0f;
    // A duration of zero skips the loop and with it the division. With 1 s and frames of 0.25 s
    // the fractions are 0, 0.25, 0.5 and 0.75 before the landing.
    while (t < duration) {
      _offset = start + engine::Mathf::Clamp01(t / duration) * (target - start);
      t += engine::Time::deltaTime();
      SetPosition(false);
      co_await engine::NextFrame();
      if (life.expired()) co_return;
    }
    _offset = target;
    SetPosition(true);
    // The move covers whole pages, so a start between two pages ends between two as well: with
    // size 100, 260 moves to 160 and the snap goes on to 200.
    StartSnap();
  }

  engine::RoutineHandle StartOnHost(engine::Routine routine) {
    UIManager* host = UIManager::Instance();
    return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
  }
  void Stop(engine::RoutineHandle& handle) {
    if (handle.IsRunning())
      if (UIManager* host = UIManager::Instance()) host->StopRoutine(handle);
    handle = engine::RoutineHandle();
  }
  void StopAll() {
    Stop(_scrollingRoutine);
    Stop(_pullingRoutine);
    Stop(_asyncPosition);
  }

  Direction _direction = Direction::VERTICAL;
  engine::Ref<engine::Graphic> _dragArea;
  engine::Ref<T> _pageObject;
  float _itemSize = 0.0f;
  std::vector<PageInfo> _pages;
  float _viewportSize = 0.0f;
  float _contentSize = 0.0f;
  // Scroll position in the units of the page size. It is not wrapped and may be negative;
  // SetPosition wraps it on each use.
  float _offset = 0.0f;
  float _startLineSpacing = 0.0f;
  engine::RoutineHandle _scrollingRoutine;
  engine::RoutineHandle _pullingRoutine;
  engine::RoutineHandle _asyncPosition;
  UpdateListener _onUpdateListener;
  SelectedListener _onSelectedListener;
  int _contentCount = 0;
  int _selectedIndex = -1;
  bool _stopDragEvent = false;
  engine::Ref<UIDragRelay> _ctrller;
  ClonePage _clone;
  // Released with the selector, which makes the weak copies held by routines and callbacks expire.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
