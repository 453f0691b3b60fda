#include "features/worldmap/panel/UIWorldmapPanel.h"

#include <utility>

#include "data/rows/GameSystemValueData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/frames/TooltipFrames.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Fr = TooltipFrames;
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
  panel->_touchMovePanel = WorldmapTouchMovePanel::Build(*Fr::Rect("_touchMovePanel", r, {160, 56}));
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
  sceneObject()->SetActive(false);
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
  if (_myLocationMapBtn)
    EngineEventExtensions::AddListener(
        _myLocationMapBtn->onClick,
        [self] {
          if (self && self->_onChangeMyArea) self->_onChangeMyArea();
        },
        UISoundType::ButtonClick);
}

// ---- opening and closing ----

bool UIWorldmapPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIWorldmapPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) {
  sceneObject()->SetActive(true);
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
  for (engine::SceneObject* object : {_worldmapUI.Get(), _villagemapUI.Get(), _towermapUI.Get()})
    if (object) object->SetActive(false);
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
      SetMainTitle(StringsFace::Text("union_name"), 0);
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      if (_worldMapBtn) _worldMapBtn->SetInteractable(true);
      if (area == MirelAreaType::Tower) Fr::Show(_towermapUI, true);
      break;
    case MirelAreaType::World:
      Fr::Show(_worldmapUI, true);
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
