#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"
#include "features/worldmap/waypoint/WaypointDropDownData.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class MirelWaypoint;
class WaypointDropDown;

// The panel a touched waypoint opens: a tower picked in a drop-down (the
// towers not open yet locked there with their reason), its
// floors in a scrolling list that makes only the rows in view, floor 1 at
// its foot (a ban mark on floors without a registered waypoint),
// and beside the selected floor the moves to its field and tower
// waypoints, plus a move to the union town; each move is confirmed, then
// asked of the waypoint manager for the waypoint actor that opened the
// panel. Main thread only.
class UIWaypoint : public KVUI::UITemplateBehaviour<UIWaypoint>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIWaypoint";
  static constexpr const char* kBuilder = "UIWaypoint";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void RegisterTemplate();
  static UIWaypoint* BuildTemplate(engine::SceneObject& root);

  void Bind(MirelWaypoint* waypoint) { _waypoint = waypoint; }
  // Opens for the waypoint actor touched.
  void Show(std::int64_t actorId);
  // Closes; the default instance is released.
  void Hide() override;
  bool IsShow() const override;
  void MakeList();
  static void UIInteractionPushFromWaypoint(int event_type);
  int GetCurSelectedTowerKey() const { return curSelectedTowerKey; }
  int SelectedFloor() const { return curSelectedFloorListIndex + 1; }
  bool IsMyTower() const { return isMyTower; }

  void OnChangeValueTower(int index);
  void OnSelectFloorListItem(int index, bool value);
  void OnClickField();
  void OnClickTower();
  void OnClickUnion();
  std::string GetMoveDescText(int areaType, int floor) const;
  // The rows in view, by floor (index 0 is floor 1).
  std::vector<UIWaypointFloorListItem*> Rows() const;
  // Eases the floor list, on the UI manager, from the kept scroll ratio to
  // `ratio` (in rows) over a quarter second, exponentially slowing; each
  // step keeps within [0, the floor count], and the end becomes the kept
  // ratio. A new call or the panel's hiding stops the one running.
  void AnimItemMoveToCenter(float ratio);
  float FloorScrollViewItemRatio() const { return floorScrollViewItemRatio; }
  static constexpr float kMoveToCenterSeconds = 0.25f;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::ScrollRect> FloorListScrollView;
  // The row template the list's rows are made after (inactive).
  engine::Ref<UIWaypointFloorListItem> floorListItemTemplate;
  engine::Ref<engine::Button> fieldButton;
  engine::Ref<engine::Button> towerButton;
  engine::Ref<engine::Button> unionButton;
  engine::Ref<engine::SceneObject> bottomButtons;
  engine::Ref<engine::SceneObject> fastMoveBtns;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> unionNameText;
  engine::Ref<engine::Text> fieldMoveBtnText;
  engine::Ref<engine::Text> towerMoveBtnText;
  engine::Ref<engine::SceneObject> fieldmapLockImage;
  engine::Ref<engine::SceneObject> towermapLockImage;
  engine::Ref<WaypointDropDown> towerDropdown;
  // The height range the move buttons keep to beside the selected floor.
  engine::Ref<engine::Transform> maxPosition;
  engine::Ref<engine::Transform> minPosition;

 protected:
  // While open the panel hides as the d-pad moves the player.
  void OnEnable() override;
  void OnDisable() override;
  // A press outside the frame and the move buttons closes the panel; one
  // inside the frame but beside the move buttons hides only them. Not while
  // a normal tutorial plays.
  void Update() override;

 private:
  void InitControl();
  void SelectControlActorTower();
  int MaxFloor(int towerKey) const;
  void OnUpdateFloorListItem(int index, UIWaypointFloorListItem* row);
  // The row in view of a floor index; none when it is out of view.
  UIWaypointFloorListItem* RowAt(int index) const;
  void UpdateBtns();
  // The move buttons at the selected row's height, within their range.
  void PlaceMoveButtons();
  bool IsCheckPossibleMove(int areaType) const;
  static engine::Routine MoveToCenterRoutine(engine::Ref<UIWaypoint> self, float ratio);
  void StopMoveToCenter();
  void ConfirmMove(const std::string& text, int towerKey, int floor, int areaType);

  MirelWaypoint* _waypoint = nullptr;
  std::unique_ptr<UICommonScrollView<UIWaypointFloorListItem>> uiWaypointFloorListItem;
  std::vector<WaypointDropDownData> dropDownDataList;
  std::vector<int> towerKeyArray;
  int curSelectedTowerKey = 0;
  int curSelectedFloorListIndex = -1;
  std::int64_t curSelectedAid = 0;
  int maxFloor = -1;
  // The row template's top offset.
  float floorItemHeight = 0.0f;
  bool isMyTower = false;
  bool isInit = false;
  // The floor list's scroll position (in rows) the eased scroll starts from.
  float floorScrollViewItemRatio = 0.0f;
  engine::RoutineHandle moveToCenterRoutine_;
  // The local player starting to move closes the panel.
  std::uint64_t moveEnterListen_ = 0;
};
