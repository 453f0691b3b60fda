/*
 * Slides a circular list past the viewer with three page objects that keep their left, middle and
 * right roles; a change of element refills them through the listener instead of reordering them.
 * Drag events from any of the three pages feed one shared offset, and the page positions are
 * computed from it. Letting go starts a routine that shrinks the offset to zero, and a new drag
 * stops that routine first. The constructor only places and wires the pages, so MakePage has to be
 * called to fill them.
 */
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DragController.h"
#include "ui/framework/UIDragRelay.h"
#include "ui/framework/UIEasing.h"
#include "services/ClientCoreFace.h"

// A horizontal three-page swiper made from one page cell: the
// previous, current and next element of a circular list sit side by side, a
// drag slides them, a fast flick (800 units per second) changes the current
// element, and the pages then ease back into place over 0.3 s. The owner
// fills the pages through a listener. A plain object; its settle routine
// runs on the current page's component (so T is a Behaviour).
//
// The two other pages are made by a clone function (the engine has no
// generic object copy). Each page's drags come from a DragController,
// which shares one pointer with every other: one drag at a time in the
// whole client.
template <class T>
class UICommonSwiper {
 public:
  using PageListener = std::function<void(int elementIndex, T* page, bool isCurrent)>;
  using ClonePage = std::function<T*(engine::Transform* parent)>;
  using Page = std::pair<engine::Ref<T>, engine::Ref<engine::RectTransform>>;

  static constexpr float kFlickSpeed = 800.0f;
  static constexpr float kSettleSeconds = 0.3f;

  // Without a root page or its rect the constructor leaves all three page slots empty, so Host()
  // is null and no settle can start. If the clone function is missing or returns null, just that
  // neighbour's slot stays empty, and the listener then receives a null page for it.
  UICommonSwiper(T* rootPage, PageListener listener, ClonePage clone) : _onPageUpdateListener(std::move(listener)) {
    engine::RectTransform* rootRect = rootPage ? engine::RectTransform::Of(rootPage) : nullptr;
    if (!rootRect) return;
    _originAnchoredPosition = rootRect->anchoredPosition();
    _pageSize = rootRect->rect().size();
    Subscribe(rootPage);
    engine::Transform* parent = rootRect->parent();
    T* previous = clone ? clone(parent) : nullptr;
    if (previous) {
      engine::RectTransform* rect = engine::RectTransform::Of(previous);
      if (rect->parent() != parent) rect->SetParent(parent, false);
      // A root page that is the first child has sibling index 0, so 0 - 1 is raised to 0.
      rect->SetSiblingIndex(std::max(0, rootRect->GetSiblingIndex() - 1));
      rect->SetAnchoredPosition({_originAnchoredPosition.x - _pageSize.x, _originAnchoredPosition.y});
      Subscribe(previous);
    }
    T* next = clone ? clone(parent) : nullptr;
    if (next) {
      engine::RectTransform* rect = engine::RectTransform::Of(next);
      if (rect->parent() != parent) rect->SetParent(parent, false);
      rect->SetSiblingIndex(rootRect->GetSiblingIndex() + 1);
      rect->SetAnchoredPosition({_originAnchoredPosition.x + _pageSize.x, _originAnchoredPosition.y});
      Subscribe(next);
    }
    _uiPages = {Page(previous, previous ? engine::RectTransform::Of(previous) : nullptr), Page(rootPage, rootRect),
                Page(next, next ? engine::RectTransform::Of(next) : nullptr)};
  }

  ~UICommonSwiper() { StopSettle(); }
  UICommonSwiper(const UICommonSwiper&) = delete;
  UICommonSwiper& operator=(const UICommonSwiper&) = delete;

  // Fills the pages but leaves the offset and positions alone. The index is stored unchecked, so
  // the caller keeps it between 0 and count - 1.
  void MakePage(int count, int selectedIndex) {
    _elementCount = count;
    _currentIndex = selectedIndex;
    RefreshPages();
  }
  const std::array<Page, 3>& GetPages() const { return _uiPages; }
  // Wraps at the ends: with 5 elements, the one before 0 is 4 and the one after 4 is 0. With a
  // single element both neighbours are 0, so all three pages show the same one.
  int GetPrevIndex(int index) const { return index - 1 < 0 ? _elementCount - 1 : index - 1; }
  int GetNextIndex(int index) const { return _elementCount > 0 ? (index + 1) % _elementCount : 0; }

  int CurrentIndex() const { return _currentIndex; }
  void SetCurrentIndex(int value) {
    _currentIndex = value;
    RefreshPages();
  }
  int ElementCount() const { return _elementCount; }
  void SetElementCount(int value) {
    _elementCount = value;
    RefreshPages();
  }
  bool Enable() const { return _Enable; }
  void SetEnable(bool value) { _Enable = value; }

  // Read-outs for tests.
  float Offset() const { return _offset; }
  bool IsSettling() const { return _pullingRoutine.IsRunning(); }

 private:
  // A relay already on the page is reused and switched to Shared mode. The page objects can
  // outlive the swiper, so each listener tests the life token before it touches this.
  void Subscribe(T* page) {
    engine::SceneObject* object = page->sceneObject();
    UIDragRelay* relay = object->GetComponent<UIDragRelay>();
    if (!relay) relay = object->AddComponent<DragController>();
    relay->SetMode(UIDragRelay::Mode::Shared);
    std::weak_ptr<int> life = _life;
    relay->SetBeginDragListener([this, life](engine::Vector2) {
      // Stops the settle but keeps the offset, so a page caught on its way back goes on from where
      // it is instead of being pulled from under the finger.
      if (!life.expired() && _Enable) StopSettle();
    });
    relay->SetDragListener([this, life](engine::Vector2 delta) {
      if (!life.expired() && _Enable) OnDrag(delta);
    });
    relay->SetEndDragListener([this, life](engine::Vector2 total, float seconds) {
      if (!life.expired() && _Enable) OnEndDrag(total, seconds);
    });
  }

  void RefreshPages() {
    if (!_onPageUpdateListener) return;
    _onPageUpdateListener(GetPrevIndex(_currentIndex), _uiPages[0].first.Get(), false);
    _onPageUpdateListener(_currentIndex, _uiPages[1].first.Get(), true);
    _onPageUpdateListener(GetNextIndex(_currentIndex), _uiPages[2].first.Get(), false);
  }

  // A positive offset shifts the pages left. With origin 0, width 1000 and offset 200 they stand
  // at -1200, -200 and 800.
  void PlacePages() {
    const float w = _pageSize.x;
    const float xs[3] = {_originAnchoredPosition.x - (_offset + w), _originAnchoredPosition.x - _offset,
                         _originAnchoredPosition.x - (_offset - w)};
    for (int i = 0; i < 3; ++i)
      if (engine::RectTransform* rect = _uiPages[static_cast<std::size_t>(i)].second.Get())
        rect->SetAnchoredPosition({xs[i], _originAnchoredPosition.y});
  }

  void OnDrag(engine::Vector2 delta) {
    const float w = _pageSize.x;
    _offset -= delta.x;
    bool changed = false;
    if (_offset >= w) {
      _currentIndex = GetNextIndex(_currentIndex);
      changed = true;
    } else if (_offset <= -w) {
      _currentIndex = GetPrevIndex(_currentIndex);
      changed = true;
    }
    if (changed) {
      RefreshPages();
      // Refilling moves each element one slot over, so a full page width comes off the offset to
      // keep the picture still. At width 1000 an offset of 1010 becomes 10, and fmod keeps the
      // sign, so -1010 becomes -10.
      _offset = std::fmod(_offset, w);
    }
    PlacePages();
  }

  // The speed is averaged over the whole drag: 240 units to the left in 0.2 s gives -1200, which
  // counts as a flick to the next element. A slower release keeps the current element, and the
  // pages just ease back.
  void OnEndDrag(engine::Vector2 total, float seconds) {
    const float speed = total.x / seconds;
    const float w = _pageSize.x;
    if (speed <= -kFlickSpeed) {
      _currentIndex = GetNextIndex(_currentIndex);
      // The new current element must start where the next page stood. With width 1000 and offset
      // 300 that is 700 right of the origin, which is what an offset of -700 gives the middle
      // page.
      _offset -= w;
      RefreshPages();
      PlacePages();
    } else if (speed >= kFlickSpeed) {
      _currentIndex = GetPrevIndex(_currentIndex);
      _offset += w;
      RefreshPages();
      PlacePages();
    }
    StartSettle();
  }

  T* Host() const { return _uiPages[1].first.Get(); }

  void StartSettle() {
    StopSettle();
    if (T* host = Host()) _pullingRoutine = host->StartRoutine(SettleRoutine());
  }
  // Stops the routine on the same component that started it, which holds because the middle slot
  // is not reassigned after construction.
  void StopSettle() {
    if (_pullingRoutine.IsRunning())
      if (T* host = Host()) host->StopRoutine(_pullingRoutine);
    _pullingRoutine = engine::RoutineHandle();
  }

  engine::Routine SettleRoutine() {
    std::weak_ptr<int> life = _life;
    const float start = ClientCoreFace::Get().RealtimeSinceStartup();
    float p = 0.0f;
    while (p < 1.0f) {
      p = (ClientCoreFace::Get().RealtimeSinceStartup() - start) / kSettleSeconds;
      // The factor is applied to the offset already reduced in earlier frames, so the pages close
      // in faster than the easing curve alone would bring them.
      _offset *= 1.0f - engine::Mathf::Clamp01(UIEasing::QuinticOut(p));
      PlacePages();
      co_await engine::NextFrame();
      // The swiper may be destroyed while the routine waits for the next frame, so the token, held
      // in the routine itself, is tested before any member is used.
      if (life.expired()) co_return;
    }
    _offset = 0.0f;
    PlacePages();
  }

  float _offset = 0.0f;
  engine::Vector2 _originAnchoredPosition;
  engine::Vector2 _pageSize;
  PageListener _onPageUpdateListener;
  std::array<Page, 3> _uiPages;
  engine::RoutineHandle _pullingRoutine;
  int _currentIndex = 0;
  int _elementCount = 1;
  // Read by the drag listeners alone; pages can still be filled and changed from code while it is
  // false.
  bool _Enable = true;
  // The sole strong reference, so destroying the swiper expires the weak copies held by the
  // listeners and the settle routine.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
