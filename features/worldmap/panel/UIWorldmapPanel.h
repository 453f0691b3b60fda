#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "features/worldmap/net/WorldmapStageType.h"
#include "features/worldmap/panel/FloorInfoItemData.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UICommonScrollView.h"
#include "features/worldmap/panel/WorldMapButtonData.h"
#include "features/worldmap/panel/WorldmapIconType.h"
#include "features/worldmap/waypoint/WaypointDropDownData.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace KVNF {
class WorldMapSummary;
class sc_weather_forecast_res;
}

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace engine {
class RawImage;
class Animator;
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

class MirelWorldmap;
class UICatagoryTab;
class UIFloorInfoItem;
class UINpcLocationPanel;
class UIPartyIcon;
class UIQuestIcon;
class UIWorldMapInfoPopup;
class UIWorldMapRecommendStaff;
class UIWorldmapSeasonAlaram;
class UIWeatherForecastPanel;
class WaypointDropDown;
class WorldMapButton;
class WorldmapTouchMovePanel;
struct TTowerInfoData;

// The screen over the 3D world map: its title, the area overlays, the
// treasure box counter and the move buttons. The map opens it under the
// contents top bar and drives it (which area, which floor); the panel turns
// the player's choices into the map's area changes or into moves: a walk
// or a waypoint jump to the shown floor after a confirmation (sent once
// the map has closed), a fast move of the shown floor, or a walk to a
// tapped point of the map. Closing it closes the map. Main thread only.
class UIWorldmapPanel : public KVUI::UITemplateBehaviour<UIWorldmapPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/WorldMap/UIWorldmapPanel";
  static constexpr const char* kBuilder = "UIWorldmapPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr const char* kUiTag = "worldmap";
  static constexpr int kTeleportItemValueId = 96;
  static void RegisterTemplate();
  static UIWorldmapPanel* BuildTemplate(engine::SceneObject& root);

  // The map the panel shows; its operations read and close it.
  void Bind(MirelWorldmap* worldmap) { _worldmap = worldmap; }
  MirelWorldmap* Worldmap() const { return _worldmap; }

  bool IsShow() const;
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  // The map's opening finished: its UI shows.
  void ShowInit();
  // The blurred snapshot of the game view behind the map, fading out in
  // half a second (only while the panel is active).
  static constexpr float kBackFadePerSecond = 2.0f;
  void PlayBackRawImageEffect();
  void SetAreaType(MirelAreaType area);
  void UpdateCurrentFloorStatus(const TTowerInfoData& info);
  void SetMainTitle(const std::string& title, int floor);
  // The weather forecast shows for every area but the world view.
  void ShowWeatherForecast(bool show);
  void SetTresureBoxCount(bool isActive, int myCount, int totalCount);
  // The floating help bubble: shown or hidden with its text, 50 pixels
  // above the screen point of a map position when one is given.
  void ShowHelpMessage(bool bShow, const std::string& text, const engine::Vector3& messagePos);
  // The boss gauge of the shown floor: only the ordeal tower (key 3) has
  // one; the controller's form comes with the boss status answer.
  static constexpr int kBossGaugeTowerKey = 3;
  void SetBossAppearTimeGage();
  void SetBossAppearTimeGage(int status, int cur, int max, int ttowerKey, int reqBeginFloor, int reqEndFloor,
                             float hpRatio);

  // ---- red dots and button looks ----
  enum class NoticeIconType { Worldmap = 0, ChangeField = 1, ChangeTower = 2, Reward = 3 };
  static constexpr const char* kTowerNoticeKey = "ttower_notice";
  static constexpr float kDisabledAlpha = 0.196f;
  static constexpr float kFirstImageAlpha = 0.6274509f;
  // The shown floor's reward notice (the reward marks, the info button's
  // icons and caption) and the world map button's dot for a reward waiting
  // in another tower; run on every notice change while the panel shows.
  void NoticeUpdate();
  // A reconnect: the map controller's refresh, when one is bound.
  void OnRefresh() override;
  void SetNotice(NoticeIconType type, bool value);
  void SetWorldMapInfoBtnState(int rewardStatus);
  void HideAllBtnNotice();
  // Interactable or greyed: the button's child images and its caption take
  // full or faded alpha (the first image a softer full alpha).
  static void SetEnableButton(bool active, engine::Button* button, engine::Text* label);
  void SetEnableMyLocationMapBtn(bool value);
  void SetEnableGotoFieldBtn(bool value);
  void SetEnableGotoTowerBtn(bool value);
  bool IgnoreOverGuiComponent(const engine::Vector3& screenPos) const;
  // The height of the shown floor's field model plus addValue; 0 outside a
  // play scene or without a bound map.
  float GetModifyFloorHeight(float addValue) const;
  // Hides the fast-move buttons for a touch outside them (in a play scene,
  // while no normal tutorial plays).
  void CheckTouchHide(const engine::Vector3& screenPos);
  static void UIInteractionPushFromWorldMap(int event_type);

  // ---- moves ----
  void OnClickMoveWalkBtn();
  void OnClickMoveTeleportBtn();
  void OnClickBuyTeleportBtn();
  void OnClickUnionFastMoveBtn() { SetMoveOptionBtns(MirelAreaType::Union); }
  void OnClickFieldFastMoveBtn() { SetMoveOptionBtns(MirelAreaType::Field); }
  void OnClickTowerFastMoveBtn() { SetMoveOptionBtns(MirelAreaType::Tower); }
  void SetMoveOptionBtns(MirelAreaType type);
  std::string GetMoveTargetStr() const;
  void ShowCurrentFloorFastMoveBtn(int floor);
  void UpdateFastMoveBtn();
  void CapsuleModelClickMove(const std::string& cuid, const engine::Vector3& serverPos, const engine::Vector3& hitPos);
  // Party matching for the shown map: the field's or the tower interior's
  // capsule of the shown floor, once no world-map waiting entry exists.
  void OnClickPartyMatchingBtn();
  static constexpr int kWorldMapWaitingType = 2;  // PROTO_WAITTING_ACTION_TYPE.WORLD_MAP
  static constexpr int kWaitingRequest = 1;       // PROTO_WAITTING_ACTION.REQUEST

  // ---- area navigation and the tower buttons ----
  static constexpr int kWorldMapButtonCount = 4;
  static constexpr const char* kCloudSound = "event:/se2d/ui/tower_cloud_move";
  static constexpr const char* kCloudState = "cloud_move";
  static constexpr float kCloudChangeTime = 0.4f;
  static constexpr float kCloudSeconds = 1.2f;
  void OnClickWorldMapBtn();
  void OnMyLocationMapbtn();
  void OnClickGotoFieldBtn();
  void OnClickGotoTowerBtn();
  void OnClickVillageMapBtn();
  void OnClickTowerFieldMapBtn(int towerKey);
  void ShowChangeWorldMapEffect(std::function<void()> callback);
  void SetInitAreaDropdown(int curTowerKey);
  void OnChangeAreaEvent(int index);
  std::vector<WorldMapButtonData> GetWorldMapButtonData() const;
  void SetWorldmapTowerContent();
  void SetSummaryCommunityIconUI(int towerKey, WorldmapIconType type, bool value);
  void UpdateSummaryCommunityIcon(const google::protobuf::RepeatedPtrField<KVNF::WorldMapSummary>& list);
  void UpdateSummaryCommunityPartyIcon();
  void ResetWorldmapCommunityIconUI();
  WorldMapButton* GetWorldMapButtonIndexByTowerKey(int towerKey) const;
  bool IsChangingArea() const { return _routineAnimation.IsRunning(); }

  // ---- the floor list, the right menu and the foot menu ----
  static constexpr int kFloorInfoItemDataCount = 500;
  static constexpr int kFloorListRows = 100;
  static constexpr int kFloorListVisibleRows = 7;
  static constexpr int kFootMenuPartyIcons = 4;
  void MakeFloorInfoScrollView();
  void UpdatetFloorInfoItemDataList();
  void OnUpdateFloorInfoItemList(int index, UIFloorInfoItem* item);
  void UpdateFloorSelectImg(int floor);
  void MoveFloorInfoItem(float ratio);
  // The list's content offset in rows for the tower's position (floors
  // above the first) and the roof floor.
  static float FloorInfoScrollOffset(float itemHeight, int roofFloor, float ratio);
  void RefreshFloorItemMark();
  void RefreshWaypointData();
  void OnChangeRightMenuCatagoryTab(int index);
  void RefreshNPCLocation();
  void ClearNPCLocation();
  void RefreshFootMenuPartyIcon();
  void SetFootMenuButtonPartyIconState(StageType st);
  void SetFootMenuButtonQUestIcon(StageType st);
  void ResetFootMenuButtonPartyIcon();
  void OnChangePartyState(MirelAreaType area);
  void ShowFieldMapUI(bool value);
  // A forecast answer while the panel shows: the weather of its first
  // floor's first forecast shows in front of the map camera.
  void EventWeatherForecastResListener(const KVNF::sc_weather_forecast_res& res);
  bool HasFloorInfoScrollView() const { return static_cast<bool>(uiFloorInfoScrollViewItemList); }
  const std::vector<FloorInfoItemData>& FloorInfoItemDataList() const { return lstFloorInfoItemData; }
  std::vector<UIFloorInfoItem*> FloorInfoItems() const;
  UIFloorInfoItem* SelectedFloorItem() const { return _selectedFloorItem.Get(); }
  float FloorItemHeight() const { return _floorItemHeight; }

  // ---- the floor info popup ----
  void OnClickWorldMapInfoBtn();
  void ShowWorldmapInfo(int towerKey, int floor);
  int GetWorldMapFloorRewardStatus(int towerKey, int floor) const;
  UIWorldMapInfoPopup* InfoPopup() const { return _uiWorldMapInfoPopup.Get(); }
  bool IsWorldmapInfoPopupShow() const;

  MirelAreaType CurAreaType() const { return _curAreaType; }
  MirelAreaType PrevAreaType() const { return _prevAreaType; }
  MirelAreaType FastMoveAreaType() const { return _fastMoveAreaType; }
  int CurFloor() const { return _cur_floor; }

  // Set by the map.

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::RawImage> _backgroundRawImage;
  engine::Ref<engine::Text> _worldmapTitleText;
  engine::Ref<engine::SceneObject> _worldmapUI;
  engine::Ref<engine::SceneObject> _villagemapUI;
  engine::Ref<engine::SceneObject> _towermapUI;
  engine::Ref<engine::SceneObject> _tresureboxCount;
  engine::Ref<engine::Text> _tresureboxCountText;
  engine::Ref<engine::Image> _tresureboxIcon;
  engine::Ref<engine::SceneObject> _helpMessage;
  engine::Ref<engine::Text> _helpText;
  engine::Ref<engine::Button> _worldMapBtn;
  engine::Ref<engine::Button> _myLocationMapBtn;
  engine::Ref<engine::SceneObject> _fastMoveBtns;
  engine::Ref<engine::Button> _fastMoveUnionBtn;
  engine::Ref<engine::Button> _fastMoveFieldBtn;
  engine::Ref<engine::SceneObject> _fastMoveFieldBtnLockImg;
  engine::Ref<UIQuestIcon> _fastMoveFieldBtnUIQuestIcon;
  engine::Ref<engine::Button> _fastMoveTowerBtn;
  engine::Ref<engine::SceneObject> _fastMoveTowerBtnLockImg;
  engine::Ref<UIQuestIcon> _fastMoveTowerBtnUIQuestIcon;
  engine::Ref<engine::Button> _moveWalkBtn;
  engine::Ref<engine::Button> _moveTeleportBtn;
  engine::Ref<engine::Button> _buyTeleportBtn;
  engine::Ref<WorldmapTouchMovePanel> _touchMovePanel;
  engine::Ref<engine::SceneObject> _worldMapBtnNotiImg;
  engine::Ref<engine::SceneObject> _myLocationMapBtnNotiImg;
  engine::Ref<engine::SceneObject> _gotoFieldBtnNotiImg;
  engine::Ref<engine::SceneObject> _gotoTowerBtnNotiImg;
  std::vector<engine::Ref<engine::SceneObject>> _rewardNoticeArray;
  engine::Ref<engine::Text> _mapTitleText;
  engine::Ref<engine::Text> _worldMapInfoBtnText;
  // Index 0 the plain look, 1 a reward ready.
  std::vector<engine::Ref<engine::SceneObject>> _worldMapInfoIcons;
  std::vector<engine::Ref<WorldMapButton>> _worldMapButtons;
  std::vector<WorldMapButtonData> _worldMapButtonData;
  engine::Ref<engine::Animator> _worldmapChangeAnimator;
  engine::Ref<WaypointDropDown> _areaDropdown;
  std::vector<WaypointDropDownData> _dropDownDataList;
  std::vector<std::string> _strTowerNameArray;
  std::vector<int> _towerKeyArray;
  engine::Ref<engine::SceneObject> _footMenu;
  engine::Ref<engine::Button> _gotoFieldBtn;
  engine::Ref<engine::Button> _gotoTowerBtn;
  engine::Ref<UIWorldMapRecommendStaff> _uiRecommendStaff;
  engine::Ref<UIWorldmapSeasonAlaram> uiWorldmapSeasonStatus;
  engine::Ref<engine::SceneObject> _uiBossAppearTimeGage;
  engine::Ref<UIWeatherForecastPanel> _uiWeatherForecastPanel;
  engine::Ref<engine::Text> _worldMapBtnText;
  engine::Ref<engine::Text> _myLocationMapBtnText;
  engine::Ref<engine::Text> _gotoFieldBtnText;
  engine::Ref<engine::Text> _gotoTowerBtnText;
  engine::Ref<engine::Text> _fastMoveFieldBtnText;
  engine::Ref<engine::Text> _fastMoveTowerBtnText;
  engine::Ref<engine::Text> _fastMoveUnionBtnText;
  engine::Ref<engine::Button> _worldMapInfoBtn;
  engine::Ref<engine::SceneObject> _rightMenu;
  engine::Ref<UICatagoryTab> _rightMenuCatagoryTab;
  engine::Ref<engine::SceneObject> _floorInfoUI;
  engine::Ref<engine::ScrollRect> _floorInfoScrollView;
  engine::Ref<engine::SceneObject> _floorInfoItem;
  engine::Ref<UINpcLocationPanel> _uiNpcLocationPanel;
  std::vector<engine::Ref<UIPartyIcon>> _gotoFieldBtnPartyIcons;
  std::vector<engine::Ref<UIPartyIcon>> _gotoTowerBtnPartyIcons;
  engine::Ref<UIQuestIcon> _gotoFieldBtnUIQuestIcon;
  engine::Ref<UIQuestIcon> _gotoTowerBtnUIQuestIcon;

 protected:
  void Awake() override;
  // The floor list is made at the end of the panel's first frame.
  void Start() override;
  void OnDestroy() override;
  // While the panel shows, the in-game UI layer is off and the touch d-pad
  // hides the panel when it moves the player.
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ShownPlace {
    int towerKey = 0;
    int floor = 0;
  };
  void AddClicks();
  void SetCaptions();
  void HideBossAppearTimeGage();
  engine::Routine BackRawImageFade();
  ShownPlace Shown() const;
  // Asks, and on confirm closes the map; the move leaves once it closed.
  void ConfirmThenClose(const std::string& text, bool modal, int clickFloor, std::function<void(ShownPlace)> move);
  void SetFastMoveButton(engine::Button* button, engine::SceneObject* lock, int answer);
  static void BuildAreaNavigation(UIWorldmapPanel& panel, engine::Transform* root);
  static void BuildRightMenu(UIWorldmapPanel& panel, engine::Transform* root);
  static void BuildFootMenuMarks(UIWorldmapPanel& panel);
  engine::Routine MakeFloorListAtEndOfFrame();
  void CreateFloorInfoScrollView();
  std::vector<engine::Ref<UIPartyIcon>>& FootMenuPartyIcons(StageType st);
  void SetAreaDropdown();
  void SetTowerButton(WorldMapButton& button, const WorldMapButtonData& data);
  void StopChangeWorldMapEffect();
  engine::Routine WaitForAnimation(engine::Ref<engine::Animator> target, std::function<void()> callbackChange,
                                   std::function<void()> callbackEnd);
  void ChangeArea(MirelAreaType area, int towerKey, int floor);

  MirelWorldmap* _worldmap = nullptr;
  MirelAreaType _fastMoveAreaType = MirelAreaType::None;
  MirelAreaType _curAreaType = MirelAreaType::None;
  MirelAreaType _prevAreaType = MirelAreaType::None;
  int _cur_floor = -1;
  int _teleportItemId = 0;
  bool _clicksAdded = false;
  // The opening fade switched the game camera off (OnHide turns it on).
  bool _gameCameraOff = false;
  engine::RoutineHandle _routineAnimation;
  engine::RoutineHandle showRoutine;
  std::vector<FloorInfoItemData> lstFloorInfoItemData;
  std::unique_ptr<UICommonScrollView<UIFloorInfoItem>> uiFloorInfoScrollViewItemList;
  float _floorItemHeight = 0.0f;
  float _floorInfoScrollViewportHeight = 0.0f;
  engine::Ref<UIFloorInfoItem> _selectedFloorItem;
  engine::Ref<UIWorldMapInfoPopup> _uiWorldMapInfoPopup;
  engine::EventToken _weatherToken;
  int _noticeToken = 0;
};
