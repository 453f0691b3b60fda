#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RecyclingItemPool.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class ScrollRect;
}  // namespace engine

// A vertical virtualised list over a scroll rectangle: rows made from one
// named template through the list's pool, filled by OnUpdateListItem when
// they come into view.
class UICommonLoopListView : public engine::Behaviour {
 public:
  using BindRow = std::function<void(engine::RecyclingListItem* row, int index)>;

  // The loop list on `area`: a "Content" child of the area's size, the
  // scroll rectangle and the list, whose rows are made from the template
  // `rowName` by `makeRow`. The list starts after its first frame.
  static UICommonLoopListView* Make(engine::SceneObject& area, std::string rowName,
                                    engine::RecyclingItemPool::Builder makeRow);
  // Shows `count` rows (none included) on a loop list, each bound by
  // `bind`; once the list has started the scroll place is kept.
  static void Show(UICommonLoopListView* list, int count, BindRow bind);

  engine::Ref<engine::ScrollRect> _scrollRect;
  // The row template: its name and how a row is made.
  std::string _uiListItemName;
  engine::RecyclingItemPool::Builder _uiListItemObject;
  BindRow OnUpdateListItem;

  void MakeList(int count);
  void RefreshList();
  engine::RecyclingListView* ListView() const { return _LoopScrollView.Get(); }

 protected:
  void Start() override;

 private:
  engine::Routine InitAfterFirstFrame();
  void InitScrollView();

  int _makeListCount = 0;
  engine::Ref<engine::RecyclingListView> _LoopScrollView;
};
