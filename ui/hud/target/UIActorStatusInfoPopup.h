/*
 * Declares the stats popup: a caller opens it with a refresh callback, the callback fetches the
 * stats, and SetData hands them back to be listed. The full set is kept apart from the entries of
 * the chosen tab, so ChangeStatViewMode can switch tabs without asking for the stats again. A
 * third list holds the entries of the open tooltip. Hiding drops the callback, so a later
 * UpdateStatData asks nothing until the popup is opened again.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/hud/target/StatListItemData.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace google::protobuf {
// Declared here because SetData only takes the container by reference, which spares includers the
// protobuf header.
template <typename Element>
class RepeatedPtrField;
}

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

class UICatagoryTabItem;
class UIDetailStatusListItem;

// A character's detailed stats in two tabs (basic and detail), grouped
// under their group titles, with the item level on the basic tab and a
// tooltip per stat that explains it and lists its related stats. The
// server sends the stats as text items; the stat group and stat view rows
// place them.
class UIActorStatusInfoPopup : public KVUI::UITemplateBehaviour<UIActorStatusInfoPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/CharacterDevelopment/UIActorStatusInfoPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  // The tab numbers equal the tabID column of GameStatGroupData, so a group with tabID 2 belongs
  // to the detail tab.
  static constexpr int kBasicTab = 1;
  static constexpr int kDetailTab = 2;
  static constexpr int kItemLevelDesign = 1;
  static constexpr int kTooltipDesign = 3;
  // Id of the GameSystemValueData row with the tooltip's lifetime in milliseconds: a value of 2000
  // closes it after two seconds.
  static constexpr int kTooltipCloseSystemValue = 246;
  static void BuildTemplate(engine::SceneObject& root);

  UIActorStatusInfoPopup();
  // Defined out of line because the list members are templates over UIDetailStatusListItem, which
  // is only forward declared here.
  ~UIActorStatusInfoPopup() override;

  // Works as a toggle: on a hidden popup it opens, runs updateCallback once and returns true; on a
  // shown one it hides, leaves the callback uncalled and returns false.
  bool ShowPopup(std::function<void()> updateCallback, bool IsAnimActive);
  void SetData(const google::protobuf::RepeatedPtrField<KVNF::TextItem>& textItemList);
  void UpdateStatData();
  bool IsShow() const override;
  void Show();
  void ShowWithAnim() { Show(); }
  void Hide() override;
  void ChangeStatViewMode(int tabID);
  void SetItemLevel(double fvalue);
  void HideTooltip();

  std::function<void()> OnHideEvent;
  std::function<void()> OnClickCloseEvent;

  int StatViewMode() const { return statViewMode; }
  // Refers to the live vector, so copy what must outlast the next SetData or tab change.
  const std::vector<StatListItemData>& ShownEntries() const { return _statViewDataList; }
  const std::vector<StatListItemData>& TooltipEntries() const { return _tooltipViewDataList; }
  UIDetailStatusListItem* CellOf(int statKey) const;
  bool IsTooltipShown() const;

  engine::Ref<engine::RectTransform> _popupRoot;
  engine::Ref<engine::Button> _refreshButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _closeLabel;
  engine::Ref<engine::Text> _titleText;
  std::vector<engine::Ref<UICatagoryTabItem>> _tabItems;
  engine::Ref<engine::ScrollRect> _statScrollRect;
  engine::Ref<engine::SceneObject> _statRowTemplate;
  engine::Ref<engine::SceneObject> _itemLevelObj;
  engine::Ref<engine::RectTransform> _itemLevelOuterBg;
  engine::Ref<engine::RectTransform> _itemLevelFillBg;
  engine::Ref<engine::Text> _itemLevelText;
  engine::Ref<engine::RectTransform> _tooltipRect;
  engine::Ref<engine::Text> _tooltipName;
  engine::Ref<engine::Text> _tooltipDesc;
  engine::Ref<engine::Button> _tooltipClose;
  engine::Ref<engine::ScrollRect> _tooltipScrollRect;
  engine::Ref<engine::SceneObject> _tooltipRowTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void InitControl();
  void InitTabs();
  void SelectTabEntries();
  void RebuildLists();
  void OnUpdateDetailStatusItem(int index, UIDetailStatusListItem* cell);
  void OnUpdateTooltipItem(int index, UIDetailStatusListItem* cell);
  void ShowTooltip(int statKey);
  void FillTooltipEntries(int statKey);
  bool IsLastOfGroup(int index) const;
  engine::Routine CloseTooltipLater();
  bool IsPointerOutside(engine::Vector2 point) const;

  std::unique_ptr<UICommonScrollView<UIDetailStatusListItem>> _statList;
  std::unique_ptr<UICommonScrollView<UIDetailStatusListItem>> _tooltipList;
  std::function<void()> OnUpdateStatData;
  // Holds more than the tab lists show, since a stat with hide value 2 appears only in tooltips.
  std::vector<StatListItemData> _statAllDataList;
  std::vector<StatListItemData> _statViewDataList;
  std::vector<StatListItemData> _tooltipViewDataList;
  std::map<int, engine::Ref<UIDetailStatusListItem>> _showingItemDictionary;
  int statViewMode = kBasicTab;
  int _currentTooltipID = 0;
  engine::RoutineHandle _tooltipCloseRoutine;
  bool _isInit = false;
  int _changedItemHandle = 0;
};
