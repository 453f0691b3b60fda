#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"

namespace engine {
class ScrollRect;
class Transform;
}

// A horizontal strip of text tabs on the framework's recycling list: one
// cell per localisation key, the selected tab highlighted, notice marks and
// locked tabs kept by the strip. Up to five tabs share the width; six or
// more are MIN_ITEM_WIDTH wide and the strip scrolls.
class UIScrollViewTab : public engine::Behaviour {
 public:
  static constexpr float MIN_ITEM_WIDTH = 320.0f;

  // A strip of `size` at `position` under the parent, with its scroll area
  // and tab cell template, ready for InitTab.
  static UIScrollViewTab* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);

  engine::Ref<UIScrollRectTabItem> _uiviewTabItem;
  float _spacing = 12.0f;
  engine::Ref<engine::ScrollRect> _scrollRectTab;
  std::function<void(int)> EventActiveTab;
  std::function<void(int)> EventLockTab;

  void InitTab(const std::vector<std::string>* tabStringKeys, std::function<void(int)> tabClickCallback,
               int initIndex, bool initWithoutNotify, const std::vector<int>* initLockTabIndexArray,
               std::function<void(int)> lockTabClickCallback);
  void SetActiveTab(int index, bool isWithoutNotify);
  void SetActiveNotice(int index, bool isActive);
  void SetAllLockTabCondition(const std::vector<int>* lockTabIndexList);
  void AddLockTabCondition(int index);
  void RemoveLockTabCondition(int index);
  void SetEventActiveTab(std::function<void(int)> callback) { EventActiveTab = std::move(callback); }
  void SetEventLockConditionTab(std::function<void(int)> callback) { EventLockTab = std::move(callback); }
  int TabCount() const { return _tabCount; }
  bool IsInitTab() const { return _isInitTab; }
  int SelectedIndex() const { return _selectedIndex; }
  UICommonScrollView<UIScrollRectTabItem>* ScrollView() const { return _scrollView.get(); }
  // The width the cells take for the current tab count.
  float CellWidth() const;

  UIScrollViewTab();
  ~UIScrollViewTab() override;

 protected:
  void Awake() override { InitControl(); }
  void Start() override;

 private:
  void InitControl();
  void InitControlExtra();
  void InitTabScroll();
  void UpdateTabs(int index, UIScrollRectTabItem* cell);
  void RefreshList();
  engine::Routine StartRoutineBody();
  UIScrollRectTabItem* ShownCell(int index) const;

  bool _isInit = false;
  bool _isInitScrollView = false;
  bool _isInitTab = false;
  int _initIndex = -1;
  bool _initWithoutNotify = false;
  std::unique_ptr<UICommonScrollView<UIScrollRectTabItem>> _scrollView;
  int _selectedIndex = -1;
  std::vector<std::string> _tabNames;
  std::vector<int> _noticeIndexList;
  std::set<int> _lockTabIndexHash;
  int _tabCount = 0;
};
