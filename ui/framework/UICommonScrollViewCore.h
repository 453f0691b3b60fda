#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RecyclingAxis.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingLineLayout.h"
#include "engine/ui/RecyclingShownItems.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class IScrollable;

// The list logic of UICommonScrollView<T>, on cells of any component type:
// a ring of cells just large enough to cover the viewport plus one line,
// re-bound as lines scroll into view. It runs on the recycling views' engine:
// the lines' arithmetic (which line a scroll place starts at, where a cell
// sits, how far a jump goes) is engine::RecyclingLineLayout along an
// engine::RecyclingAxis; the cells are made and destroyed by an
// engine::RecyclingItemPool (each a engine::RecyclingListItem that knows
// the element it shows); and the window of elements the ring shows is kept
// by engine::RecyclingShownItems, whose cover step binds the elements that
// come in as the list scrolls. What is the ring's own is which cell takes an
// element: the cells keep their physical slots and the ring's origin turns.
// See UICommonScrollView.
class UICommonScrollViewCore {
 public:
  enum class Direction { VERTICAL = 0, HORIZONTAL = 1, MAX = 2 };
  using UpdateItem = std::function<void(int index, engine::Component* target)>;
  // Makes a new cell (a copy of the template item) under the parent.
  using CloneItem = engine::RecyclingItemPool::Builder;
  // Which cells a detail-panel move shifts and by how much.
  struct AnimationInfo {
    int _startLogicIdx = 0;
    int _count = 0;
    engine::Vector2 _moveInterval;
  };

  static constexpr float kPullDistanceRequiredRefresh = 110.0f;
  static constexpr float kDetailMoveSeconds = 0.3f;
  // A cell placed from the content's top left corner (bottom left for a
  // list that runs upwards) as the list places its template: the list's
  // positions are offsets from that corner. The list places every cell its
  // clone function makes so.
  static engine::SceneObject* PlaceCellAtCorner(engine::SceneObject* cell, bool fromBottom = false);

  UICommonScrollViewCore(Direction direction, engine::ScrollRect* scrollRect, engine::SceneObject* originItem,
                         UpdateItem listener, CloneItem clone, engine::RectTransform* detailPanel, bool reverse,
                         bool noCalculateSize, float spacing, bool useIndex,
                         std::function<engine::Component*(engine::SceneObject*)> cellOf);
  ~UICommonScrollViewCore();
  UICommonScrollViewCore(const UICommonScrollViewCore&) = delete;
  UICommonScrollViewCore& operator=(const UICommonScrollViewCore&) = delete;

  void MakeList(int count, int contentIndex);
  void Refresh();
  void Clear();
  void Free();
  engine::Component* Get(int elementIndex);
  const std::vector<engine::Ref<engine::Component>>& GetPhysicsArray() const { return _itemArray; }
  void ResizeViewPort();
  void ResizeItem(engine::Vector2 size);
  void SetContentsPosition(int arrayIndex);
  void SetContentsPositionY(float ratio);
  void SetCorrectionPosition(int startArrayIndex);
  void AutoScrollPosition(int arrayIndex, float sec);
  void OnUpdateAutoScroll();
  void OnLateUpdate();
  void MoveScrollTo(float rate);
  float GetScrollRate() const;
  void SetScrollEnable(bool value, Direction dir);
  void SetPullToRefresh(bool enable);
  void SetUpPullToRefresh(bool isUpPull) { isUpPullRefresh = isUpPull; }
  void EndRefreshing();
  void OpenDetailPanel(int elementIndex, bool playAni);
  void CloseDetailPanel(bool playAni);
  bool IsOpenDetail() const { return _prevDetailLineIdx >= 0; }
  bool IsPerfectVisibleItem(int slot) const;
  engine::Vector2 GetItemLocalPosition(int itemIndex) const;
  engine::Vector3 GetItemPosition(int itemIndex) const;
  int GetVisibleLineCount() const { return _visibleLineCount - 1; }
  int GetVisibleItemCount() const { return _visibleLineCount * _itemCountInLine; }
  int GetItemTotalCount() const { return _itemTotalCount; }
  engine::Vector2 GetContentSize() const;
  engine::Vector2 GetItemSize() const { return {_itemRect.width, _itemRect.height}; }
  bool IsAutuScrolling() const { return isAutoScrolling; }
  bool IsRefreshing() const { return isRefreshing; }
  float Progress() const { return progress; }
  engine::Event<>& OnRefresh() { return onRefresh; }
  int ItemCountInLine() const { return _itemCountInLine; }
  int FirstLine() const { return FirstLineNow(); }
  int ArrayPivot() const { return _arrayPivot; }

 private:
  void SetUp(engine::Vector2 cellSize);
  // The ring's window brought to first line F: the elements that came into
  // it are placed and bound, in element order.
  void CoverWindow(int first);
  // Every cell of the ring placed and bound again for first line F.
  void ArrangeAll(int first);
  // The cell of logic index k for first line F placed (and, when it shows
  // an element of the list, bound); its list item, or null without a cell.
  engine::RecyclingListItem* ArrangeCell(int first, int k);
  // The ring turned to first line F (its origin moved by the lines it
  // moved) and the lines that came in bound.
  void TurnTo(int first);
  int FirstLineNow() const;
  float Pitch() const;
  float LayoutPitch() const;
  // The way the lines run and their layout (the ring's arithmetic).
  engine::RecyclingAxis Axis() const;
  engine::RecyclingLineLayout Lines() const;
  // How far a jump may scroll: the content's length past the view's.
  float JumpLimit() const;
  bool Vertical() const { return _direction != Direction::HORIZONTAL; }
  engine::Vector2 MeasuredSize(const engine::RectTransform* rect) const;
  void AnchorTopLeft(engine::RectTransform* target, engine::Vector2 previousSize);
  void UpdateContentSize();
  void OnScroll();
  void CheckPull();
  void SetUpPull();
  engine::Component* MakeCell();
  // The ring grown (new cells after the old) or cut (the last ones
  // destroyed) to `wanted` cells.
  void SizeRing(int wanted);
  void PrepareMove(int start, int count, engine::Vector2 displacement, bool playAni);
  void FinishMove();
  engine::Routine MoveRoutine();
  engine::Vector2 ViewportSizeLive() const;
  engine::Vector2 ContentPosition() const;
  void SetContentPosition(engine::Vector2 p);
  // SetContentsPosition without binding the cells; false past the list.
  bool MoveContentTo(int arrayIndex);

  UpdateItem _updateItemListener;
  CloneItem _clone;
  std::function<engine::Component*(engine::SceneObject*)> _cellOf;
  // The cell component the pool's template made last, taken by MakeCell.
  engine::Component* _madeCell = nullptr;
  int _arrayPivot = 0;
  std::vector<engine::Ref<engine::Component>> _itemArray;
  engine::RecyclingItemPool _cellPool;
  engine::RecyclingShownItems _shown;
  engine::Rect _itemRect;
  int _listMaxLineCount = 0;
  int _visibleLineCount = 0;
  int _itemCountInLine = 1;
  int _itemTotalCount = 0;
  int _prevLineOffset = 0;
  int _prevDetailLineIdx = -1;
  bool _bReverseIndex = false;
  engine::Ref<engine::SceneObject> _originItem;
  Direction _direction = Direction::VERTICAL;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _detailPanel;
  engine::Vector2 _viewportSize;
  std::vector<engine::Vector2> _startPosTemp;
  engine::RoutineHandle _animationRoutine;
  bool _isNoCalculateSize = false;
  bool _useIndex = false;
  float _spacing = 0.0f;
  engine::Vector2 scrollStartPosition;
  engine::Vector2 scrollFinishPosition;
  float sec = 0.0f;
  float deltaTime = 0.0f;
  bool isAutoScrolling = false;
  AnimationInfo _movingInfo;
  bool isPullToRefresh = false;
  engine::Ref<engine::Transform> TransIconLoading;
  float LoadingSpeed = 200.0f;
  engine::Event<> onRefresh;
  bool isUpPullRefresh = true;
  float initialPosition = 0.0f;
  float progress = 0.0f;
  bool isPulled = false;
  bool isRefreshing = false;
  engine::Vector2 positionStop;
  IScrollable* scrollView = nullptr;
  engine::EventToken _scrollToken;
  bool _moving = false;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
