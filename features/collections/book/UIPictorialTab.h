#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/UIPictorialTabItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// The strip of tabs across the top of the pictorial book for the chosen
// category: the tower regions of the world map for the monster category,
// the category's tabs of the book's group table for the others. Picking a
// tab (again, too) runs the change callback with its name. The recycling
// list of cells is made at the end of the strip's first frame.
class UIPictorialTab : public engine::Behaviour {
 public:
  using Changed = std::function<void(const std::string& tab)>;
  static constexpr const char* kEmpty = "empty";
  static UIPictorialTab* Build(engine::Transform* parent);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _itemObj;

  void Init(int filterKey);
  std::string GetSelectedTab() const;
  void ClearTabList() { _tabList.clear(); }
  void SetOnValueChangedListener(Changed callback) { _onValueChangedListener = std::move(callback); }
  void SetNoti(int key, int category);
  void SetAllOffNoti();
  const std::vector<std::string>& TabList() const { return _tabList; }
  UIPictorialTabItem* Cell(int index) { return _uiTabScrollView ? _uiTabScrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;

 private:
  engine::Routine StartUp();
  void UpdateTabItemListener(int index, UIPictorialTabItem* cell);
  void OnPick(int index);
  template <class F>
  void ForEachBound(F&& f);

  int _selectedTabIndex = 0;
  int filterKey_ = -1;
  std::vector<std::string> _tabList;
  std::unique_ptr<UICommonScrollView<UIPictorialTabItem>> _uiTabScrollView;
  Changed _onValueChangedListener;
};
