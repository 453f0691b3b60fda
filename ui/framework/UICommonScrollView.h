#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "ui/framework/UICommonScrollViewCore.h"

// A list of any length inside a scroll rectangle with a fixed ring of cells
// (T is the cell component): just enough cells to cover the viewport plus
// one line; the cells that leave the view move to the other end and are
// re-bound through UpdateItem(element index, cell). Vertical or horizontal,
// several cells per line, optionally reversed, with spacing between lines;
// optional detail panel, pull-to-refresh and animated scrolling.
//
// A plain object owned by a screen. The owner forwards OnLateUpdate (after
// all frame updates) and OnUpdateAutoScroll (each frame) when it uses
// pull-to-refresh or auto-scrolling; the detail panel's move runs as a
// routine on the UI manager.
//
// The engine has no generic object copy, so a cell is made by a clone
// function (or from a template): it makes a copy of the template item under
// the given parent. The cell list logic lives in UICommonScrollViewCore.
template <class T>
class UICommonScrollView {
 public:
  using Direction = UICommonScrollViewCore::Direction;
  using UpdateItem = std::function<void(int index, T* target)>;
  using CloneItem = UICommonScrollViewCore::CloneItem;
  using AnimationInfo = UICommonScrollViewCore::AnimationInfo;

  // Detail panel, direction flag and spacing, with the cell clone function.
  UICommonScrollView(Direction direction, engine::ScrollRect* scrollRect, engine::SceneObject* originItem,
                     UpdateItem listener, CloneItem clone, engine::RectTransform* detailPanel = nullptr,
                     bool bReverseIndex = false, bool useIndex = false, float spacing = 0.0f)
      : UICommonScrollView(direction, scrollRect, originItem, std::move(listener), std::move(clone), false,
                           detailPanel, bReverseIndex, spacing, useIndex) {}

  // The same with the measuring flag (a rectangle measured by its own
  // corners only), with the cell clone function.
  UICommonScrollView(Direction direction, engine::ScrollRect* scrollRect, engine::SceneObject* originItem,
                     UpdateItem listener, CloneItem clone, bool bNoCalculateSize, engine::RectTransform* detailPanel,
                     bool bReverseIndex, float spacing, bool useIndex) {
    EnsureCell(originItem);
    core_ = std::make_unique<UICommonScrollViewCore>(
        direction, scrollRect, originItem,
        [listener = std::move(listener)](int index, engine::Component* target) {
          if (listener) listener(index, static_cast<T*>(target));
        },
        std::move(clone), detailPanel, bReverseIndex, bNoCalculateSize, spacing, useIndex,
        [](engine::SceneObject* cell) -> engine::Component* { return EnsureCell(cell); });
  }

  // Cells made from a registered template instead of a clone function.
  static CloneItem CloneFrom(const engine::Template* cellTemplate) {
    return [cellTemplate](engine::Transform* parent) -> engine::SceneObject* {
      return cellTemplate ? cellTemplate->Instantiate(parent) : nullptr;
    };
  }

  void MakeList(int count, int contentIndex = 0) { core_->MakeList(count, contentIndex); }
  void Refresh() { core_->Refresh(); }
  void Clear() { core_->Clear(); }
  void Free() { core_->Free(); }
  // The cell of an element in the window F x n .. F x n + C - 1, or none.
  T* Get(int elementIndex) { return static_cast<T*>(core_->Get(elementIndex)); }
  // The cells, in physical slots.
  std::vector<T*> GetPhysicsArray() const {
    std::vector<T*> cells;
    for (const engine::Ref<engine::Component>& cell : core_->GetPhysicsArray())
      cells.push_back(static_cast<T*>(cell.Get()));
    return cells;
  }
  void ResizeViewPort() { core_->ResizeViewPort(); }
  void ResizeItem(engine::Vector2 size) { core_->ResizeItem(size); }
  void SetContentsPosition(int arrayIndex) { core_->SetContentsPosition(arrayIndex); }
  void SetContentsPositionY(float ratio) { core_->SetContentsPositionY(ratio); }
  void SetCorrectionPosition(int startArrayIndex) { core_->SetCorrectionPosition(startArrayIndex); }
  void AutoScrollPosition(int arrayIndex, float sec) { core_->AutoScrollPosition(arrayIndex, sec); }
  void OnUpdateAutoScroll() { core_->OnUpdateAutoScroll(); }
  void OnLateUpdate() { core_->OnLateUpdate(); }
  void MoveScrollTo(float rate) { core_->MoveScrollTo(rate); }
  float GetScrollRate() const { return core_->GetScrollRate(); }
  void SetScrollEnable(bool value, Direction dir) { core_->SetScrollEnable(value, dir); }
  void SetPullToRefresh(bool enable) { core_->SetPullToRefresh(enable); }
  void SetUpPullToRefresh(bool isUpPull) { core_->SetUpPullToRefresh(isUpPull); }
  void EndRefreshing() { core_->EndRefreshing(); }
  void OpenDetailPanel(int elementIndex, bool playAni) { core_->OpenDetailPanel(elementIndex, playAni); }
  void CloseDetailPanel(bool playAni) { core_->CloseDetailPanel(playAni); }
  bool IsOpenDetail() const { return core_->IsOpenDetail(); }
  bool IsPerfectVisibleItem(int slot) const { return core_->IsPerfectVisibleItem(slot); }
  engine::Vector2 GetItemLocalPosition(int itemIndex) const { return core_->GetItemLocalPosition(itemIndex); }
  engine::Vector3 GetItemPosition(int itemIndex) const { return core_->GetItemPosition(itemIndex); }
  int GetVisibleLineCount() const { return core_->GetVisibleLineCount(); }
  int GetVisibleItemCount() const { return core_->GetVisibleItemCount(); }
  int GetItemTotalCount() const { return core_->GetItemTotalCount(); }
  engine::Vector2 GetContentSize() const { return core_->GetContentSize(); }
  engine::Vector2 GetItemSize() const { return core_->GetItemSize(); }
  bool IsAutuScrolling() const { return core_->IsAutuScrolling(); }
  bool IsRefreshing() const { return core_->IsRefreshing(); }
  float Progress() const { return core_->Progress(); }
  engine::Event<>& OnRefresh() { return core_->OnRefresh(); }

  // Read-outs of the ring for screens and tests.
  int ItemCountInLine() const { return core_->ItemCountInLine(); }
  int FirstLine() const { return core_->FirstLine(); }
  int ArrayPivot() const { return core_->ArrayPivot(); }

 private:
  // The cell's T, added when the object has none and T can be made (a
  // transform is never added: every object has its own).
  static T* EnsureCell(engine::SceneObject* cell) {
    if (!cell) return nullptr;
    T* component = cell->GetComponent<T>();
    if constexpr (std::default_initializable<T> && !std::is_base_of_v<engine::Transform, T>) {
      if (!component) component = cell->AddComponent<T>();
    }
    return component;
  }

  std::unique_ptr<UICommonScrollViewCore> core_;
};
