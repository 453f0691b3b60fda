#include "features/worldmap/panel/UIWorldmapPanel.h"

#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/frames/TooltipFrames.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/panel/UIWorldMapRecommendStaff.h"
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"
#include "features/worldmap/panel/WorldMapButton.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

using Fr = TooltipFrames;
constexpr const char* kLogTag = "UIWorldmapPanel";
constexpr int kCameraModeWorldmap = 7;
// IsPossibleTeleportArea: not possible, the player's own place, possible.
constexpr int kTeleportPossible = 2;
constexpr int kTeleportNotPossible = 0;

void Listen(const engine::Ref<engine::Button>& button, engine::Ref<UIWorldmapPanel> self,
            void (UIWorldmapPanel::*action)()) {
  if (!button) return;
  EngineEventExtensions::AddListener(
      button->onClick,
      [self, action] {
        if (UIWorldmapPanel* panel = self.Get()) (panel->*action)();
      },
      UISoundType::ButtonClick);
}

}  // namespace

void UIWorldmapPanel::RegisterTemplate() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    BuildTemplate(root);
  });
}

UIWorldmapPanel* UIWorldmapPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1920, 1080});
  auto* panel = root.AddComponent<UIWorldmapPanel>();
  engine::Transform* t = root.transform();
  panel->_root = Fr::Rect("_root", t, {1920, 1080});
  engine::Transform* r = panel->_root->transform();
  panel->_worldmapTitleText = Fr::Label("_worldmapTitleText", Fr::Rect("TitleBar", r, {800, 60}, {0, 480})->transform(),
                                        {800, 60});
  panel->_worldmapUI = Fr::Rect("_worldmapUI", r, {1920, 900});
  panel->_villagemapUI = Fr::Rect("_villagemapUI", r, {1920, 900});
  panel->_towermapUI = Fr::Rect("_towermapUI", r, {1920, 900});
  panel->_tresureboxCount = Fr::Rect("_tresureboxCount", r, {200, 48}, {760, 420});
  panel->_tresureboxCountText = Fr::Label("_tresureboxCountText", panel->_tresureboxCount->transform(), {200, 48});
  panel->_worldMapBtn = Fr::Press("_worldMapBtn", r, {180, 64}, {-820, -470});
  panel->_myLocationMapBtn = Fr::Press("_myLocationMapBtn", r, {180, 64}, {-620, -470});
  panel->_moveWalkBtn = Fr::Press("_moveWalkBtn", r, {180, 64}, {620, -470});
  panel->_moveTeleportBtn = Fr::Press("_moveTeleportBtn", r, {180, 64}, {820, -470});
  panel->_buyTeleportBtn = Fr::Press("_buyTeleportBtn", r, {180, 64}, {820, -390});
  panel->_fastMoveBtns = Fr::Rect("_fastMoveBtns", r, {200, 220}, {600, 0});
  engine::Transform* fast = panel->_fastMoveBtns->transform();
  panel->_fastMoveUnionBtn = Fr::Press("_fastMoveUnionBtn", fast, {200, 64}, {0, 76});
  panel->_fastMoveFieldBtn = Fr::Press("_fastMoveFieldBtn", fast, {200, 64}, {0, 0});
  panel->_fastMoveFieldBtnLockImg = Fr::Picture("_fastMoveFieldBtnLockImg", panel->_fastMoveFieldBtn->sceneObject()->transform(),
                                                {32, 32})->sceneObject();
  panel->_fastMoveTowerBtn = Fr::Press("_fastMoveTowerBtn", fast, {200, 64}, {0, -76});
  panel->_fastMoveTowerBtnLockImg = Fr::Picture("_fastMoveTowerBtnLockImg", panel->_fastMoveTowerBtn->sceneObject()->transform(),
                                                {32, 32})->sceneObject();
  panel->_touchMovePanel = WorldmapTouchMovePanel::Build(*Fr::Rect("_touchMovePanel", r, {200, 110}));
  BuildAreaNavigation(*panel, r);
  root.SetActive(wasActive);
  return panel;
}

void UIWorldmapPanel::Awake() {
  _teleportItemId = GameSystemValueData::GetValueById(kTeleportItemValueId);
  for (engine::SceneObject* object :
       {_worldmapUI.Get(), _villagemapUI.Get(), _towermapUI.Get(), _root.Get(), _tresureboxCount.Get()})
    if (object) object->SetActive(false);
  if (_worldmapTitleText) _worldmapTitleText->sceneObject()->transform()->parent()->sceneObject()->SetActive(false);
  if (_fastMoveBtns) _fastMoveBtns->SetActive(false);
  AddClicks();
  SetCaptions();
  sceneObject()->SetActive(false);
}

void UIWorldmapPanel::SetCaptions() {
  Fr::SetText(_worldMapBtnText, StringsFace::Text("map_move_worldmap"));
  Fr::SetText(_myLocationMapBtnText, StringsFace::Text("map_move_myPIN"));
  Fr::SetText(_gotoFieldBtnText, StringsFace::Text("map_move_field"));
  Fr::SetText(_gotoTowerBtnText, StringsFace::Text("map_move_tower"));
  Fr::SetText(_fastMoveFieldBtnText, StringsFace::Text("map_move_field_name"));
  Fr::SetText(_fastMoveTowerBtnText, StringsFace::Text("map_move_tower_name"));
  Fr::SetText(_fastMoveUnionBtnText, StringsFace::Text("union_name"));
}

void UIWorldmapPanel::AddClicks() {
  if (_clicksAdded) return;
  _clicksAdded = true;
  engine::Ref<UIWorldmapPanel> self(this);
  Listen(_fastMoveUnionBtn, self, &UIWorldmapPanel::OnClickUnionFastMoveBtn);
  Listen(_fastMoveFieldBtn, self, &UIWorldmapPanel::OnClickFieldFastMoveBtn);
  Listen(_fastMoveTowerBtn, self, &UIWorldmapPanel::OnClickTowerFastMoveBtn);
  Listen(_moveWalkBtn, self, &UIWorldmapPanel::OnClickMoveWalkBtn);
  Listen(_moveTeleportBtn, self, &UIWorldmapPanel::OnClickMoveTeleportBtn);
  Listen(_buyTeleportBtn, self, &UIWorldmapPanel::OnClickBuyTeleportBtn);
  Listen(_myLocationMapBtn, self, &UIWorldmapPanel::OnMyLocationMapbtn);
  Listen(_worldMapBtn, self, &UIWorldmapPanel::OnClickWorldMapBtn);
  Listen(_gotoFieldBtn, self, &UIWorldmapPanel::OnClickGotoFieldBtn);
  Listen(_gotoTowerBtn, self, &UIWorldmapPanel::OnClickGotoTowerBtn);
}

// ---- opening and closing ----

bool UIWorldmapPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIWorldmapPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) {
  sceneObject()->SetActive(true);
  SetWorldmapTowerContent();
  SetAreaDropdown();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("map_title"));
  PlatformFace::PlayIfPresent("event:/es2d/ui/UI_window_open");
}

void UIWorldmapPanel::ShowInit() {
  if (_root) _root->SetActive(true);
  if (_touchMovePanel) _touchMovePanel->Hide();
}

void UIWorldmapPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (_root) _root->SetActive(false);
  StopAllRoutines();
  StopChangeWorldMapEffect();
  ResetWorldmapCommunityIconUI();
  sceneObject()->SetActive(false);
  InputCameraFace& camera = InputCameraFace::Get();
  if (_worldmap && camera.IsCameraState(kCameraModeWorldmap)) {
    camera.RevertCameraLayer();
    camera.SetHideWorldmapCamera();
  } else if (_worldmap) {
    // No map camera to end: the map's closing (and a move waiting for it)
    // happens now.
    _worldmap->OnHideEvent();
  }
  UIInteractionPushFromWorldMap(1);
  if (_worldmap) _worldmap->Hide();
}

void UIWorldmapPanel::UIInteractionPushFromWorldMap(int event_type) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid(kUiTag);
  push.set_event_type(event_type);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// ---- what the map shows ----

void UIWorldmapPanel::SetAreaType(MirelAreaType area) {
  for (engine::SceneObject* object : {_worldmapUI.Get(), _villagemapUI.Get(), _towermapUI.Get(), _footMenu.Get()})
    if (object) object->SetActive(false);
  Fr::Show(_gotoFieldBtn.Get(), false);
  Fr::Show(_gotoTowerBtn.Get(), false);
  if (_uiRecommendStaff) _uiRecommendStaff->Hide();
  if (_worldMapBtn) _worldMapBtn->SetInteractable(false);
  _prevAreaType = _curAreaType;
  _curAreaType = area;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (_fastMoveUnionBtn)
    _fastMoveUnionBtn->SetInteractable(actors.GetAreaType() != static_cast<int>(MirelAreaType::Union));
  switch (area) {
    case MirelAreaType::Union:
      if (_worldMapBtn) _worldMapBtn->SetInteractable(true);
      Fr::Show(_villagemapUI, true);
      Fr::Show(_footMenu, true);
      SetMainTitle(StringsFace::Text("union_name"), 0);
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      Fr::Show(_footMenu, true);
      Fr::Show(area == MirelAreaType::Field ? _gotoTowerBtn.Get() : _gotoFieldBtn.Get(), true);
      if (_uiRecommendStaff) _uiRecommendStaff->Show(MirelWorldmap::CurrentAreaParam().towerKey, _cur_floor);
      if (_worldMapBtn) _worldMapBtn->SetInteractable(true);
      if (area == MirelAreaType::Tower) Fr::Show(_towermapUI, true);
      break;
    case MirelAreaType::World:
      Fr::Show(_worldmapUI, true);
      Fr::Show(_footMenu, true);
      Fr::Show(_worldMapBtn ? engine::Ref<engine::SceneObject>(_worldMapBtn->sceneObject()) : nullptr, false);
      break;
    default:
      break;
  }
}

void UIWorldmapPanel::SetMainTitle(const std::string& title, int floor) {
  if (!_worldmapTitleText) return;
  if (floor < 1)
    _worldmapTitleText->SetText(title);
  else
    _worldmapTitleText->SetText(CompositeFormat::Format("{0}<size=26>({1}{2})</size>",
                                                        {title, floor, StringsFace::Text("commonUI_floor")}));
  engine::SceneObject* bar = _worldmapTitleText->sceneObject()->transform()->parent()->sceneObject();
  if (!bar->activeSelf()) bar->SetActive(true);
}

void UIWorldmapPanel::UpdateCurrentFloorStatus(const TTowerInfoData& info) {
  _cur_floor = info.floor;
  const std::string& key = _curAreaType == MirelAreaType::Tower ? info.indoor_name : info.floor_name;
  SetMainTitle(StringsFace::Text(key), _cur_floor);
}

void UIWorldmapPanel::SetTresureBoxCount(bool isActive, int myCount, int totalCount) {
  if (myCount == -1) {
    Fr::SetText(_tresureboxCountText, std::string());
    return;
  }
  Fr::SetText(_tresureboxCountText, CompositeFormat::Format("{0} / {1}", {myCount, totalCount}));
  Fr::Show(_tresureboxCount, isActive);
}

bool UIWorldmapPanel::IgnoreOverGuiComponent(const engine::Vector3& /*screenPos*/) const {
  // Map touches are only held back over the floor list, which this panel
  // does not show.
  return false;
}

// ---- moves ----

UIWorldmapPanel::ShownPlace UIWorldmapPanel::Shown() const {
  return {MirelWorldmap::CurrentAreaParam().towerKey, _worldmap ? _worldmap->GetPhysicalFloor() : 0};
}

std::string UIWorldmapPanel::GetMoveTargetStr() const {
  if (_fastMoveAreaType == MirelAreaType::Tower) return StringsFace::Text("map_move_tower_name");
  if (_fastMoveAreaType == MirelAreaType::Field) return StringsFace::Text("map_move_field_name");
  return StringsFace::Text("map_move_scroll_town");
}

void UIWorldmapPanel::SetMoveOptionBtns(MirelAreaType type) {
  _fastMoveAreaType = type;
  const ShownPlace at = type == MirelAreaType::Union ? ShownPlace{} : Shown();
  WorldMapFace::Get().OnMoveReqWayPoint(at.towerKey, at.floor, static_cast<int>(type), 0);
}

void UIWorldmapPanel::ConfirmThenClose(const std::string& text, std::function<void(ShownPlace)> move) {
  using UI::Common::PopupWindow::UIPopupButtonType;
  engine::Ref<UIWorldmapPanel> self(this);
  MirelWorldmap* worldmap = _worldmap;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([self, worldmap, move = std::move(move)] {
    if (!self || !worldmap) return;
    const ShownPlace at = self->Shown();
    engine::Ref<UIWorldmapPanel> panel = self;
    worldmap->SetHideEvent([panel, at, move] {
      const bool toUnion = panel && panel->_fastMoveAreaType == MirelAreaType::Union;
      move(toUnion ? ShownPlace{} : at);
    });
    UIContentsTopbar::Hide(false, true);
  });
  node->AddButton(UIPopupButtonType::Cancel);
  node->Execute();
}

void UIWorldmapPanel::OnClickMoveWalkBtn() {
  const std::string text = CompositeFormat::Format(StringsFace::Text("map_move_walk"), {Shown().floor, GetMoveTargetStr()});
  engine::Ref<UIWorldmapPanel> self(this);
  ConfirmThenClose(text, [self](ShownPlace at) {
    const int type = self ? static_cast<int>(self->_fastMoveAreaType) : 0;
    WorldMapFace::Get().SendTTowermapDestReq(at.towerKey, at.floor, false, std::string(), std::string(), 0, 0, type,
                                             engine::Vector3());
  });
}

void UIWorldmapPanel::OnClickMoveTeleportBtn() {
  const std::string text =
      CompositeFormat::Format(StringsFace::Text("UI_btn_floormove_msg"), {Shown().floor, GetMoveTargetStr()});
  engine::Ref<UIWorldmapPanel> self(this);
  ConfirmThenClose(text, [self](ShownPlace at) {
    const int type = self ? static_cast<int>(self->_fastMoveAreaType) : 0;
    WorldMapFace::Get().OnMoveReqWayPoint(at.towerKey, at.floor, type, 0);
  });
}

void UIWorldmapPanel::OnClickBuyTeleportBtn() {
  const int item = _teleportItemId;
  ConfirmThenClose(StringsFace::Text("map_move_scroll_buy"), [item](ShownPlace) {
    WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, std::string(), std::string(), 0, item, 0,
                                             engine::Vector3());
  });
}

void UIWorldmapPanel::ShowCurrentFloorFastMoveBtn(int floor) {
  if (!WorldMapFace::Get().HasWaypointManager() || !_fastMoveBtns) return;
  (void)floor;
  _fastMoveBtns->SetActive(true);
  UpdateFastMoveBtn();
}

void UIWorldmapPanel::SetFastMoveButton(engine::Button* button, engine::SceneObject* lock, int answer) {
  if (lock) lock->SetActive(answer == kTeleportNotPossible);
  if (button) button->SetInteractable(answer == kTeleportPossible);
}

void UIWorldmapPanel::UpdateFastMoveBtn() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const ShownPlace at = Shown();
  SetFastMoveButton(_fastMoveFieldBtn.Get(), _fastMoveFieldBtnLockImg.Get(),
                    actors.IsPossibleTeleportArea(at.towerKey, at.floor, static_cast<int>(MirelAreaType::Field)));
  SetFastMoveButton(_fastMoveTowerBtn.Get(), _fastMoveTowerBtnLockImg.Get(),
                    actors.IsPossibleTeleportArea(at.towerKey, at.floor, static_cast<int>(MirelAreaType::Tower)));
  if (_fastMoveFieldBtn) _fastMoveFieldBtn->sceneObject()->SetActive(true);
  if (_fastMoveTowerBtn)
    _fastMoveTowerBtn->sceneObject()->SetActive(MirelWorldmap::CurrentAreaParam().towerRoofFloor >= at.floor);
}

void UIWorldmapPanel::CapsuleModelClickMove(const std::string& cuid, const engine::Vector3& serverPos,
                                            const engine::Vector3& hitPos) {
  engine::Camera* camera = WorldMapFace::Get().WorldmapCamera();
  if (!camera) camera = engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(hitPos) : hitPos;
  if (!_touchMovePanel) return;
  _touchMovePanel->Show(screen, [cuid, serverPos] {
    WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, cuid, std::string(), 0, 0, 0, serverPos);
  });
}

// ---- area navigation and the tower buttons ----

namespace {

// The drop-down's entry look, built in.
const engine::Template* DropDownItemTemplate() {
  static const std::unique_ptr<engine::Template> item = engine::Template::BuiltIn(UIWayPointDropDownItem::kBuilder);
  return item.get();
}

bool IsNullContentType(const NullableString& type) {
  std::string lower = type.str();
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type.IsNullOrEmpty() || lower == "null";
}

bool IsUnionStage(const std::string& stageKey) {
  std::string lower = stageKey;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("mirelunion") != std::string::npos;
}

}  // namespace

void UIWorldmapPanel::BuildAreaNavigation(UIWorldmapPanel& panel, engine::Transform* root) {
  panel._worldMapBtnNotiImg =
      Fr::Picture("_worldMapBtnNotiImg", panel._worldMapBtn->sceneObject()->transform(), {20, 20}, {80, 24})->sceneObject();
  engine::Transform* world = panel._worldmapUI->transform();
  engine::SceneObject* towers = Fr::Rect("TowerButtons", world, {1600, 420});
  Fr::Row(towers, 40);
  for (int i = 0; i < kWorldMapButtonCount; ++i) {
    engine::SceneObject* slot = Fr::Rect("WorldMapButton", towers->transform(), {340, 420});
    panel._worldMapButtons.emplace_back(WorldMapButton::Build(*slot, {340, 420}));
  }
  engine::SceneObject* drop = Fr::Rect("_areaDropdown", root, {360, 60}, {-760, 400});
  auto* dropdown = drop->AddComponent<WaypointDropDown>();
  dropdown->captionButton = Fr::Press("captionButton", drop->transform(), {360, 60});
  dropdown->captionText = Fr::Label("captionText", drop->transform(), {340, 60});
  dropdown->dropDownScrollRect = Fr::Rect("dropDownScrollRect", drop->transform(), {360, 300}, {0, -180});
  Fr::Column(dropdown->dropDownScrollRect.Get(), 0);
  dropdown->dropdownLayoutGroupContent = dropdown->dropDownScrollRect->transform();
  if (const engine::Template* item = DropDownItemTemplate()) dropdown->dropdownItems = {item};
  panel._areaDropdown = dropdown;
  panel._footMenu = Fr::Rect("_footMenu", root, {420, 72}, {0, -470});
  panel._gotoFieldBtn = Fr::Press("_gotoFieldBtn", panel._footMenu->transform(), {200, 64}, {-105, 0});
  panel._gotoFieldBtnText = Fr::Label("_gotoFieldBtnText", panel._gotoFieldBtn->sceneObject()->transform(), {200, 64});
  panel._gotoTowerBtn = Fr::Press("_gotoTowerBtn", panel._footMenu->transform(), {200, 64}, {105, 0});
  panel._gotoTowerBtnText = Fr::Label("_gotoTowerBtnText", panel._gotoTowerBtn->sceneObject()->transform(), {200, 64});
  const auto caption = [](const engine::Ref<engine::Button>& button, const char* name) {
    return Fr::Label(name, button->sceneObject()->transform(), button->sceneObject()->GetComponent<engine::RectTransform>()->sizeDelta());
  };
  panel._worldMapBtnText = caption(panel._worldMapBtn, "_worldMapBtnText");
  panel._myLocationMapBtnText = caption(panel._myLocationMapBtn, "_myLocationMapBtnText");
  panel._fastMoveFieldBtnText = caption(panel._fastMoveFieldBtn, "_fastMoveFieldBtnText");
  panel._fastMoveTowerBtnText = caption(panel._fastMoveTowerBtn, "_fastMoveTowerBtnText");
  panel._fastMoveUnionBtnText = caption(panel._fastMoveUnionBtn, "_fastMoveUnionBtnText");
  panel._uiRecommendStaff =
      UIWorldMapRecommendStaff::Build(*Fr::Rect("_uiRecommendStaff", root, {320, 40}, {-760, 340}));
  panel._uiRecommendStaff->sceneObject()->SetActive(false);
  engine::SceneObject* cloud = Fr::Picture("_worldmapChangeAnimator", panel.sceneObject()->transform(), {1920, 1080})->sceneObject();
  auto* animator = cloud->AddComponent<engine::Animator>();
  animator->SetClipSource([](std::string_view) -> std::optional<engine::Animator::ClipInfo> {
    return engine::Animator::ClipInfo{kCloudSeconds, false};
  });
  animator->SetController(cloud);
  panel._worldmapChangeAnimator = animator;
  cloud->SetActive(false);
}

void UIWorldmapPanel::OnClickWorldMapBtn() {
  Fr::Show(_worldMapBtnNotiImg, false);
  SetMainTitle(StringsFace::Text("hollin"), 0);
  ChangeArea(MirelAreaType::World, 0, 1);
}

void UIWorldmapPanel::OnMyLocationMapbtn() {
  if (_onChangeMyArea) _onChangeMyArea();
}

void UIWorldmapPanel::OnClickGotoFieldBtn() { ChangeArea(MirelAreaType::Field, Shown().towerKey, 0); }

void UIWorldmapPanel::OnClickGotoTowerBtn() { ChangeArea(MirelAreaType::Tower, Shown().towerKey, 0); }

void UIWorldmapPanel::OnClickVillageMapBtn() {
  engine::Ref<UIWorldmapPanel> self(this);
  ShowChangeWorldMapEffect([self] {
    if (self) self->ChangeArea(MirelAreaType::Union, 0, 1);
  });
}

int UIWorldmapPanel::GetTowerDefaultFloor(int towerKey) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return 1;
  const int area = actors.GetAreaType();
  const std::optional<MirelTowerFloor> at = actors.ControlActorTowerFloor();
  if (at && at->towerKey == towerKey &&
      (area == static_cast<int>(MirelAreaType::Field) || area == static_cast<int>(MirelAreaType::Tower)))
    return at->floor;
  const int cleared = MirelWorldmapData::GetClearFloor(towerKey, 0);
  return cleared < 0 ? 1 : cleared;
}

void UIWorldmapPanel::OnClickTowerFieldMapBtn(int towerKey) {
  const int floor = GetTowerDefaultFloor(towerKey);
  engine::Ref<UIWorldmapPanel> self(this);
  ShowChangeWorldMapEffect([self, towerKey, floor] {
    if (self) self->ChangeArea(MirelAreaType::Field, towerKey, floor);
  });
}

void UIWorldmapPanel::StopChangeWorldMapEffect() {
  if (_routineAnimation.IsRunning()) StopRoutine(_routineAnimation);
  _routineAnimation = engine::RoutineHandle();
  engine::Animator* animator = _worldmapChangeAnimator.Get();
  if (!animator) return;
  animator->sceneObject()->transform()->SetParent(sceneObject()->transform(), false);
  animator->sceneObject()->SetActive(false);
}

void UIWorldmapPanel::ShowChangeWorldMapEffect(std::function<void()> callback) {
  if (_routineAnimation.IsRunning()) StopRoutine(_routineAnimation);
  engine::Animator* animator = _worldmapChangeAnimator.Get();
  if (!animator) {
    // Without the cloud the switch happens at once.
    if (callback) callback();
    return;
  }
  engine::SceneObject* cloud = animator->sceneObject();
  cloud->SetActive(true);
  if (engine::Transform* parent = sceneObject()->transform()->parent()) cloud->transform()->SetParent(parent, false);
  animator->Play(kCloudState, 0, 0.0f);
  PlatformFace::PlayIfPresent(kCloudSound);
  engine::Ref<UIWorldmapPanel> self(this);
  _routineAnimation = StartRoutine(WaitForAnimation(animator, std::move(callback), [self] {
    if (!self) return;
    self->_routineAnimation = engine::RoutineHandle();
    self->StopChangeWorldMapEffect();
  }));
}

engine::Routine UIWorldmapPanel::WaitForAnimation(engine::Ref<engine::Animator> target,
                                                  std::function<void()> callbackChange,
                                                  std::function<void()> callbackEnd) {
  bool changed = false;
  co_await engine::NextFrame();
  while (true) {
    const float time = target ? target->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
    if (!changed && time >= kCloudChangeTime) {
      changed = true;
      if (callbackChange) callbackChange();
    }
    if (time >= 1.0f) {
      if (callbackEnd) callbackEnd();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void UIWorldmapPanel::SetAreaDropdown() {
  _towerKeyArray = GameWorldmapInfoData::GetTowerKeyList();
  _strTowerNameArray.clear();
  for (const NullableString& name : GameWorldmapInfoData::GetTowerNameList()) _strTowerNameArray.push_back(name.str());
  _dropDownDataList.clear();
  for (std::size_t i = 0; i < _towerKeyArray.size() && i < _strTowerNameArray.size(); ++i) {
    std::string reason;
    const bool open = MirelWaypoint::CheckOpenTower(_strTowerNameArray[i], reason);
    WaypointDropDownData entry;
    entry.SetData(static_cast<int>(i), 0, _towerKeyArray[i], StringsFace::Text(_strTowerNameArray[i]), std::string(),
                  open);
    _dropDownDataList.push_back(entry);
  }
  WaypointDropDown* drop = _areaDropdown.Get();
  if (!drop) return;
  drop->SetDropDownList(_dropDownDataList);
  engine::Ref<UIWorldmapPanel> self(this);
  drop->OnChangeValue = [self](int index) {
    if (self) self->OnChangeAreaEvent(index);
  };
}

void UIWorldmapPanel::SetInitAreaDropdown(int curTowerKey) {
  WaypointDropDown* drop = _areaDropdown.Get();
  if (!drop) return;
  for (const WaypointDropDownData& entry : _dropDownDataList) {
    if (entry.context != curTowerKey) continue;
    drop->SetSelectedIndex(entry.index);
    drop->Refresh();
    return;
  }
}

void UIWorldmapPanel::OnChangeAreaEvent(int index) {
  engine::Log::Debug(kLogTag, "[TEST_WAYPOINT] OnChangeAreaEvent INDEX : {}", index);
  if (index < 0 || index >= static_cast<int>(_dropDownDataList.size())) return;
  if (_changeAreaEvent) _changeAreaEvent(_dropDownDataList[static_cast<std::size_t>(index)].context);
  if (WaypointDropDown* drop = _areaDropdown.Get()) {
    drop->SetSelectedIndex(index);
    drop->Refresh();
  }
}

std::vector<WorldMapButtonData> UIWorldmapPanel::GetWorldMapButtonData() const {
  std::vector<WorldMapButtonData> list;
  for (std::size_t i = 0; i < _worldMapButtons.size(); ++i) {
    WorldMapButtonData data;
    if (GameWorldmapInfoData::ConstPtr row = GameWorldmapInfoData::FindByOrder(static_cast<int>(i) + 1)) {
      data._showType = row->showType.str();
      data._towerKey = row->showTypeValue01_int;
      data._towerName = row->name.str();
      data._ad_LvMin = row->ad_LvMin;
      data._ad_LvMax = row->ad_LvMax;
      data._towerIcon = row->towerIcon.str();
      if (!IsNullContentType(row->contentsType)) data._openContentType = row->contentsType.str();
    }
    list.push_back(std::move(data));
  }
  return list;
}

void UIWorldmapPanel::SetWorldmapTowerContent() {
  _worldMapButtonData = GetWorldMapButtonData();
  for (std::size_t i = 0; i < _worldMapButtons.size() && i < _worldMapButtonData.size(); ++i)
    if (WorldMapButton* button = _worldMapButtons[i].Get()) SetTowerButton(*button, _worldMapButtonData[i]);
}

void UIWorldmapPanel::SetTowerButton(WorldMapButton& button, const WorldMapButtonData& data) {
  button.SetData(data);
  button.OnClickEvent = nullptr;
  auto topMessage = [](std::string text) {
    return [text = std::move(text)] { HudFace::Get().OpenTopMessage(text, 3.0f, 100); };
  };
  engine::Ref<UIWorldmapPanel> self(this);
  const int towerKey = data._towerKey;
  if (towerKey == -1) {
    button.SetLock(true, false);
    button.OnClickEvent = topMessage(StringsFace::Text("system_updataComingSoon"));
  } else if (data._showType == "ttower") {
    if (button._uiSeasonStatus) button._uiSeasonStatus->Show(towerKey);
    bool open = true;
    std::string condition;
    if (data._openContentType) {
      TutorialsFace& tutorials = TutorialsFace::Get();
      if (std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentMapDataByContentType(*data._openContentType)) {
        open = tutorials.IsOpenContentsMapData(row.get());
        condition = tutorials.GetOpeningConditionString(row.get());
      }
    }
    button.SetLock(!open, true);
    if (open)
      button.OnClickEvent = [self, towerKey] {
        if (self) self->OnClickTowerFieldMapBtn(towerKey);
      };
    else
      button.OnClickEvent = topMessage(condition);
  } else if (data._towerName == "union_name") {
    button.SetLock(false, true);
    button.SetShowLevelState(WorldMapButton::LevelState::Hide);
    button.OnClickEvent = [self] {
      if (self) self->OnClickVillageMapBtn();
    };
  }
}

WorldMapButton* UIWorldmapPanel::GetWorldMapButtonIndexByTowerKey(int towerKey) const {
  for (std::size_t i = 0; i < _worldMapButtonData.size() && i < _worldMapButtons.size(); ++i)
    if (_worldMapButtonData[i]._towerKey == towerKey) return _worldMapButtons[i].Get();
  return nullptr;
}

void UIWorldmapPanel::SetSummaryCommunityIconUI(int towerKey, WorldmapIconType type, bool value) {
  if (WorldMapButton* button = GetWorldMapButtonIndexByTowerKey(towerKey)) button->SetCommunityIcon(type, value);
}

void UIWorldmapPanel::UpdateSummaryCommunityIcon(
    const google::protobuf::RepeatedPtrField<KVNF::WorldMapSummary>& list) {
  for (const KVNF::WorldMapSummary& summary : list) {
    GameWorldmapInfoData::ConstPtr row = GameWorldmapInfoData::FindByIndex(summary.index());
    if (!row) continue;
    const int key = row->showTypeValue01_int;
    SetSummaryCommunityIconUI(key, WorldmapIconType::FRIEND, summary.friend_mark());
    SetSummaryCommunityIconUI(key, WorldmapIconType::PARTY, summary.party_mark());
    SetSummaryCommunityIconUI(key, WorldmapIconType::QUEST_ACTIVE, summary.quest_active_mark());
    SetSummaryCommunityIconUI(key, WorldmapIconType::QUEST_COMPLETABLE, summary.quest_completable_mark());
  }
  const std::int64_t me = ActorsFace::Get().ControlActorId();
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    if (member->id() == me) continue;
    const int key = MirelUtil::GetTTowerKeyFromTTowerStr(member->stagekey());
    if (key > 0 || IsUnionStage(member->stagekey())) SetSummaryCommunityIconUI(key, WorldmapIconType::PARTY, true);
  }
}

void UIWorldmapPanel::UpdateSummaryCommunityPartyIcon() {
  std::set<int> keys;
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    const int key = MirelUtil::GetTTowerKeyFromTTowerStr(member->stagekey());
    if (key > 0 || IsUnionStage(member->stagekey())) keys.insert(key);
  }
  for (const GameWorldmapInfoData::ConstPtr& row : GameWorldmapInfoData::GetCache())
    SetSummaryCommunityIconUI(row->showTypeValue01_int, WorldmapIconType::PARTY,
                              keys.count(row->showTypeValue01_int) > 0);
}

void UIWorldmapPanel::ResetWorldmapCommunityIconUI() {
  for (const engine::Ref<WorldMapButton>& button : _worldMapButtons)
    if (button) button->ResetCommunityIcon();
}
