#pragma once

#include <memory>
#include <vector>

#include "data/rows/GameStampData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "features/collections/stamp/UILevelColumn.h"
#include "features/collections/stamp/UIStampDevelopSkillListItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

class UIStampDevelopStepListItem;
class UIStampDevelopUpgradePopup;
class UIStampInfoPanel;
namespace KVNF {
class sc_skill_change_res;
}
namespace engine {
class GridLayoutGroup;
class ScrollRect;
class Transform;
}  // namespace engine

// The stamp window's second tab: the selected stamp's special skills as a
// grid, one row per skill and one column per stamp level at which some
// step opens. A cell is one step (five levels) of one skill; its buttons
// open the upgrade popup, which buys the next level with the stamp's
// points. Beside the grid sit the stamp's information panel and, when the
// server answers a reset request, the reset confirmation. The row and
// heading lists follow the grid's scrolling.
class UIStampDevelopPanel : public UIWindow {
 public:
  static constexpr int kStepLevels = 5;
  static UIStampDevelopPanel* Build(engine::Transform* parent);

  engine::Ref<UIStampInfoPanel> _uiStampInfoPanel;
  // The row headings and the column headings: recycling lists over their
  // scroll areas, cells made from the "developPanelSpecItem" and
  // "PanelLevelItem" templates in the areas' contents; they exist from the
  // end of the first frame the tab is active.
  engine::Ref<engine::ScrollRect> ScrollRectSpecList, ScrollRectLevel, ScrollRectStepList;
  engine::Ref<engine::Transform> _gridContent;
  engine::Ref<engine::GridLayoutGroup> _uiStepLayout;
  engine::Vector2 _stepItemSize;
  engine::Ref<UIStampDevelopUpgradePopup> _uiUpgradePopup;
  std::unique_ptr<UICommonScrollView<UIStampDevelopSkillListItem>> _uiSpecScrollView;
  std::unique_ptr<UICommonScrollView<UILevelColumn>> _uiLevelScrollView;
  std::vector<engine::Ref<UIStampDevelopStepListItem>> _shownStepItems, _poolStepItem;

  void Show();
  void Hide();
  void Refresh();
  void UpdateResetItem();
  // The inventory's changes refresh the reset item count while watched.
  void WatchResetItems(bool on);
  void OnShowResetPopup(const KVNF::sc_skill_change_res& msg);
  void ShowSpecItemLevelUpEff(int level, int skillKey);

  const GameStampData::List& SpecList() const { return _specList; }
  const std::vector<int>& UnlockLevelList() const { return _unlockLevelList; }
  // The grid cell of (skill row, column), or none.
  UIStampDevelopStepListItem* Cell(std::size_t row, std::size_t column) const;
  bool ListsMade() const { return _listsMade; }
  // The row heading and the column heading shown for an element; none
  // while out of view or before the lists exist.
  UIStampDevelopSkillListItem* SpecCell(int index) const;
  UILevelColumn* LevelCell(int index) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReturnCells();
  UIStampDevelopStepListItem* TakeCell();
  void PrepareGrid();
  void UpdateSpecItem(int index, UIStampDevelopSkillListItem* cell);
  void UpdateLevelItem(int index, UILevelColumn* cell);
  void ShowScrollAreas(bool on);
  void OnInfo(const GameStampData& row, bool open, bool complete);
  void OnUpgrade(const GameStampData& row);
  void ShowUpgrade(const GameStampData& row, int level);
  void OnSpecScrolled();
  void OnGridScrolled();
  engine::Routine MakeLists();

  GameStampData::List _specList;
  std::vector<int> _unlockLevelList;
  int _levelUpEffectSkillKey = -1;
  int _levelUpEffectLevel = -1;
  bool _isInitControl = false;
  bool _listsMade = false;
  bool _listsPending = false;
  int _inventoryWatch = 0;
};
