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
class ScrollRect;
}  // namespace engine

// A vertical virtualised list over a scroll rectangle: rows made from one
// named template through the list's pool, filled by OnUpdateListItem when
// they come into view.
class UICommonLoopListView : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollRect> _scrollRect;
  // The row template: its name and how a row is made.
  std::string _uiListItemName;
  engine::RecyclingItemPool::Builder _uiListItemObject;
  std::function<void(engine::RecyclingListItem*, int)> OnUpdateListItem;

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
