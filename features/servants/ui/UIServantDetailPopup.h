#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/ServantDetailContext.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Data::Servant {
class TargetInformation;
}

class UIViewDetailEvolution;
class UIViewDetailInformation;
class UIViewDetailItem;
class UIViewDetailSkill;
class UIViewEquipItems;
class UIViewServantDefaultInformation;
class UIViewServantEvolution;
class UIViewServantServantExperience;

namespace Core::UI::View::Element {
class ElementToggle;
class ElementToggleGroup;
}  // namespace Core::UI::View::Element

// The servant window's detail area: a strip of four tabs (information,
// skills, equipment, rank-up), each showing its tab view for the selected
// servant of the servant information. Tabs are named by their objects'
// names; a tab whose view the area lacks shows none. Showing the area
// starts on the first tab. Its own gauges (rank and experience) show with
// the information tab, the rank gauge also with the rank-up tab; the
// equipment tab stays locked until its content opens. The tabs are one
// single-select toggle group, so the chosen tab shows as on; hiding the area
// switches off every toggle of its hide groups. In the fusion screen the
// area closes on a press outside it.
class UIServantDetailPopup : public UIWindow {
 public:
  static constexpr int kTabs = 4;
  static constexpr std::array<const char*, kTabs> kTabNames{
      "element_toggle_tab_information", "element_toggle_tab_skill", "element_toggle:tab_item",
      "element_toggle_tab_evolve"};
  // The equipment content.
  static constexpr int kGuardianEquip = 73;
  // The tab views are built under `root` by the caller and handed in; the
  // gauges are the area's own.
  static UIServantDetailPopup* BuildTemplate(engine::SceneObject& root, engine::SceneObject& tabStrip);
  // The area with its own tab views (information, skills, rank-up and the
  // summary strip), as the fusion screen holds it.
  static UIServantDetailPopup* BuildWithTabViews(engine::SceneObject& root);
  // The fusion screen's area under `parent`, made there in fusion mode on
  // first use, shown for the selected servant with that moving button;
  // `onHide` runs when it closes.
  static UIServantDetailPopup* OpenForFusion(engine::SceneObject& parent, int movingType, std::function<void()> onHide);
  static constexpr const char* kObjectName = "UIServantDetailPopup";
  // A press outside the panel's rect in this frame (left and bottom edges
  // inside, right and top outside); no panel counts as outside.
  static bool OnClickOutside(engine::SceneObject* panel);

  engine::Ref<Core::UI::View::Element::ElementToggleGroup> _elementToggleGroupManagerTab;
  // The equipment tab's toggle.
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleTabItem;
  std::vector<engine::Ref<Core::UI::View::Element::ElementToggleGroup>> _hideToggleGroup;
  engine::Ref<engine::SceneObject> _skillReddot, _evolveReddot;
  engine::Ref<UIViewDetailInformation> _uiViewDetailInformation;
  engine::Ref<UIViewDetailEvolution> _uiViewEvolution;
  engine::Ref<UIViewDetailSkill> _uiViewDetailSkill;
  engine::Ref<UIViewDetailItem> _uiViewItems;
  // The servant's worn gear, shown with the equipment tab.
  engine::Ref<UIViewEquipItems> _uiViewEquipItems;
  engine::Ref<UIViewServantDefaultInformation> _uiViewDefalutInformation;
  engine::Ref<engine::SceneObject> _gaugeObject;
  engine::Ref<UIViewServantServantExperience> _uiViewServantLevel;
  engine::Ref<UIViewServantEvolution> _uiViewServantRank;
  engine::Ref<engine::Button> _buttonLockItem;
  std::function<void()> OnHideEvent;
  // Fires with the chosen tab's index before the tab shows; the servant
  // window observes it.
  engine::Event<int> TabSelected;

  void Show();
  void Hide();
  void OnSelectTab(int index);
  // Redraws the shown tab for the selected servant.
  void Refresh();
  // A change of the servant information while shown: the summary strip and
  // both gauges at once, the information tab and the red dots on the next
  // frame.
  void Refresh(Data::Servant::TargetInformation& target);
  void RefreshReddot();
  // The equipment tab follows its content: usable when open, else covered
  // by the lock button that tells how it opens.
  void RefreshContentsMap();
  // In the fusion screen the information tab's moving button takes the
  // experience button's place and closes the area after its action.
  void SetFusionMode();
  // The moving button's action: kMoveIn places the selected servant in the
  // fusion slot ("comn_move"), kMoveOut empties the slot
  // ("invenUI_btn_removal").
  void SetMovingBtnType(int type);
  static constexpr int kMoveOut = 0, kMoveIn = 1;
  bool IsClickOutside() const { return _isClickOutside; }
  int SelectedTab() const { return _selectedTab; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string TabName(int index) const;
  // The skill tab opens on the servant's first skill unless one of its
  // skills is shown already.
  static void SelectFirstSkill();

  void ShowTabParts(bool information, bool evolve);
  // Hands the tab views the area's context and observes it: the
  // information view's food preview drives the experience gauge, its food
  // mode hides the rank gauge; the rank-up view's answer refreshes the
  // fusion window's servant list.
  void HookTabViews();
  // Placing refused keeps the area open; any other action closes it.
  void OnMovingItemClick(int action);
  void OnRankUpReceived();
  void OnFoodCountChanged(int food, int count);
  void OnLevelupModeChanged(bool on);

  int _selectedTab = -1;
  int _noticeToken = 0;
  engine::EventToken _informationToken{};
  int _contentsToken = 0;
  bool _isClickOutside = false;
  // What the tab views announce; the area observes it from its first showing.
  std::shared_ptr<ServantDetailContext> _context = std::make_shared<ServantDetailContext>();
  bool _observesContext = false;
};
