#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::Common::PopupWindow {
class ContextPopupPrivateLandNeighbor;
}

namespace UI::PrivateLand {

class UIViewInformationListItem;
class UIViewLevelAbilityItem;
class UIViewPlacementCostItem;

// The information tab of the private land window, drawn from one answer to
// the information request: level and experience, the day's help medals,
// the skin in use with its height and space, the placement costs, what the
// next level raises, the crop and game-machine lists with their red dots,
// the land's public or private access, and the buttons to the own land,
// the helped log, the neighbours and the land management. It starts the
// crops' named timers and reserves the gather notification for the crop
// that ripens last. Main thread only.
class UIViewInformation : public UIWindow {
 public:
  static constexpr int kTabCrops = 0;
  static constexpr int kTabMachines = 1;
  static constexpr int kGatherPushId = 1001;
  static constexpr int kFriendActionMyLand = 8;

  static UIViewInformation* Build(engine::Transform* parent);

  void Set(const KVNF::sc_housing_info_res& info);
  void OnSelectTab(int index);
  // The my-land button on the player's own land: the information screen
  // that holds the tab observes it and closes.
  engine::Event<> CloseRequested;
  // Opens the helped log and the neighbour list with the last answer's lists.
  void OnClickHelped();
  void OnClickNeighbor();
  // The neighbour section's context: the last answer's neighbours; its
  // refresh asks for the information again and redraws the open section.
  std::shared_ptr<UI::Common::PopupWindow::ContextPopupPrivateLandNeighbor> MakeNeighborContext();
  void OnClickMyLand();
  void OnClickManagement();
  void OnChangePublic(bool is_toggle);

  int SelectedListTab() const { return _selectListTab; }
  int ListCount() const { return _listCount; }
  const std::vector<KVNF::Housing_info_seeds>& Crops() const { return _crops; }
  const std::vector<KVNF::Housing_info_helped_user>& HelpedUsers() const { return _helpedUsers; }
  const std::vector<KVNF::HousingFavoriteInfoUnit>& Neighbors() const { return _neighbors; }
  const std::vector<engine::Ref<UIViewLevelAbilityItem>>& LevelRows() const { return _levelRows; }
  const std::vector<engine::Ref<UIViewPlacementCostItem>>& CostRows() const { return _costRows; }
  UIViewInformationListItem* ListRow(int index);

  engine::Ref<engine::Slider> _expSlider, _helpSlider;
  engine::Ref<engine::RichTextLabel> _levelLabel, _expLabel, _helpTitle, _helpLabel, _skinName, _heightLabel,
      _spaceLabel, _managementLabel, _myLandLabel, _helpedLabel, _neighborLabel, _publicLabel, _privateLabel,
      _cropTitle, _machineTitle, _emptyLabel;
  engine::Ref<engine::Image> _skinIcon;
  engine::Ref<engine::Button> _buttonManagement, _buttonMyLand, _buttonHelped, _buttonNeighbor;
  engine::Ref<engine::SceneObject> _myLandRedDot, _cropRedDot, _machineRedDot, _emptyMarker, _costGroup,
      _levelGroup;
  engine::Ref<Core::UI::View::Element::ElementToggle> _togglePublic, _tabCrops, _tabMachines;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rowTemplate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindControls();
  void SetCrops(const KVNF::sc_housing_info_res& info);
  void SetLevel(const KVNF::PrivateStage_Default_Info& d);
  void SetSkin(const KVNF::sc_housing_info_res& info);
  UIViewPlacementCostItem* TakeCostRow(std::size_t index);
  UIViewLevelAbilityItem* TakeLevelRow(std::size_t index);
  void UpdateRow(int index, UIViewInformationListItem* row);

  std::vector<KVNF::Housing_info_seeds> _crops;
  std::vector<KVNF::Housing_info_games> _machines;
  std::vector<KVNF::Housing_info_helped_user> _helpedUsers;
  std::vector<KVNF::HousingFavoriteInfoUnit> _neighbors;
  std::vector<engine::Ref<UIViewPlacementCostItem>> _costRows;
  std::vector<engine::Ref<UIViewLevelAbilityItem>> _levelRows;
  std::unique_ptr<UICommonScrollView<UIViewInformationListItem>> _list;
  int _selectListTab = kTabCrops;
  int _listCount = 0;
  bool _destroyed = false;
};

}  // namespace UI::PrivateLand
