#include "features/worldmap/panel/UIWorldmapPanel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/floorinfo/UIFloorInfoItem.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/panel/UIWorldMapInfoPopup.h"
#include "features/worldmap/panel/UIWorldMapRecommendStaff.h"
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"
#include "features/worldmap/panel/WorldMapButton.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/CombatFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/SceneLifecycle.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/field/UINpcLocationPanel.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/UIWeatherForecastPanel.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kLogTag = "UIWorldmapPanel";
constexpr int kCameraModeWorldmap = 7;
// IsPossibleTeleportArea: not possible, the player's own place, possible.
constexpr int kTeleportPossible = 2;
constexpr int kTeleportNotPossible = 0;

}  // namespace

void UIWorldmapPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIWorldmapPanel>();
}

UIWorldmapPanel* UIWorldmapPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1920, 1080});
  auto* panel = root.AddComponent<UIWorldmapPanel>();
  engine::Transform* t = root.transform();
  panel->_root = UiParts::Rect(t, "_root", {1920, 1080});
  engine::Transform* r = panel->_root->transform();
  engine::SceneObject* back = UiParts::Rect(r, "_backgroundRawImage", {1920, 1080});
  panel->_backgroundRawImage = back->AddComponent<engine::RawImage>();
  back->SetActive(false);
  panel->_worldmapTitleText = UiParts::MarkupLabel(UiParts::Rect(r, "TitleBar", {800, 60}, {0, 480})->transform(),
                                                   "_worldmapTitleText", {800, 60});
  panel->_worldmapUI = UiParts::Rect(r, "_worldmapUI", {1920, 900});
  panel->_villagemapUI = UiParts::Rect(r, "_villagemapUI", {1920, 900});
  panel->_towermapUI = UiParts::Rect(r, "_towermapUI", {1920, 900});
  panel->_tresureboxCount = UiParts::Rect(r, "_tresureboxCount", {200, 48}, {760, 420});
  panel->_tresureboxCountText = UiParts::MarkupLabel(panel->_tresureboxCount->transform(), "_tresureboxCountText",
                                                     {200, 48});
  panel->_tresureboxIcon = UiParts::Image(panel->_tresureboxCount->transform(), "_tresureboxIcon", {40, 40}, {-120, 0});
  panel->_helpMessage = UiParts::Rect(r, "_helpMessage", {320, 80});
  panel->_helpText = UiParts::MarkupLabel(panel->_helpMessage->transform(), "_helpText", {300, 70});
  panel->_worldMapBtn = UiParts::ShadedButton(r, "_worldMapBtn", {180, 64}, {-820, -470});
  panel->_myLocationMapBtn = UiParts::ShadedButton(r, "_myLocationMapBtn", {180, 64}, {-620, -470});
  panel->_moveWalkBtn = UiParts::ShadedButton(r, "_moveWalkBtn", {180, 64}, {620, -470});
  panel->_moveTeleportBtn = UiParts::ShadedButton(r, "_moveTeleportBtn", {180, 64}, {820, -470});
  panel->_buyTeleportBtn = UiParts::ShadedButton(r, "_buyTeleportBtn", {180, 64}, {820, -390});
  panel->_fastMoveBtns = UiParts::Rect(r, "_fastMoveBtns", {200, 220}, {600, 0});
  engine::Transform* fast = panel->_fastMoveBtns->transform();
  panel->_fastMoveUnionBtn = UiParts::ShadedButton(fast, "_fastMoveUnionBtn", {200, 64}, {0, 76});
  panel->_fastMoveFieldBtn = UiParts::ShadedButton(fast, "_fastMoveFieldBtn", {200, 64}, {0, 0});
  panel->_fastMoveFieldBtnLockImg = UiParts::Image(panel->_fastMoveFieldBtn->sceneObject()->transform(),
                                                   "_fastMoveFieldBtnLockImg", {32, 32})->sceneObject();
  panel->_fastMoveTowerBtn = UiParts::ShadedButton(fast, "_fastMoveTowerBtn", {200, 64}, {0, -76});
  panel->_fastMoveTowerBtnLockImg = UiParts::Image(panel->_fastMoveTowerBtn->sceneObject()->transform(),
                                                   "_fastMoveTowerBtnLockImg", {32, 32})->sceneObject();
  panel->_touchMovePanel = WorldmapTouchMovePanel::Build(*UiParts::Rect(r, "_touchMovePanel", {200, 110}));
  BuildAreaNavigation(*panel, r);
  BuildRightMenu(*panel, r);
  BuildFootMenuMarks(*panel);
  root.SetActive(wasActive);
  return panel;
}

void UIWorldmapPanel::Awake() {
  lstFloorInfoItemData.assign(kFloorInfoItemDataCount, FloorInfoItemData{});
  _teleportItemId = GameSystemValueData::GetValueById(kTeleportItemValueId);
  for (engine::SceneObject* object : {_worldmapUI.Get(), _villagemapUI.Get(), _rightMenu.Get(), _towermapUI.Get(),
                                      _root.Get(), _tresureboxCount.Get()})
    if (object) object->SetActive(false);
  if (_worldmapTitleText) _worldmapTitleText->sceneObject()->transform()->parent()->sceneObject()->SetActive(false);
  if (_fastMoveBtns) _fastMoveBtns->SetActive(false);
  UiParts::Show(_helpMessage, false);
  AddClicks();
  SetCaptions();
  engine::Ref<UIWorldmapPanel> self(this);
  _weatherToken = MirelHelper::EventWeatherForecastRes.Add([self](const KVNF::sc_weather_forecast_res& res) {
    if (UIWorldmapPanel* panel = self.Get()) panel->EventWeatherForecastResListener(res);
  });
  sceneObject()->SetActive(false);
}

void UIWorldmapPanel::OnDestroy() { MirelHelper::EventWeatherForecastRes.Remove(_weatherToken); }

void UIWorldmapPanel::OnEnable() {
  Core::UI::Manager::SetEnableLayer(false, {Core::UI::Layer::Ingame});
  TooltipsFace::Get().HideMonsterTooltip();
  InputCameraFace::Get().AddHideObject(sceneObject());
}

void UIWorldmapPanel::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  Core::UI::Manager::SetEnableLayer(true, {Core::UI::Layer::Ingame});
  HudFace& hud = HudFace::Get();
  if (_noticeToken != 0) hud.UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  TooltipsFace::Get().ReleaseMonsterTooltip();
  hud.CloseBossAppearTimeMessages();
}

void UIWorldmapPanel::EventWeatherForecastResListener(const KVNF::sc_weather_forecast_res& res) {
  // Forecasts the HUD asks for while the map is hidden leave the map's
  // weather alone.
  if (!IsShow()) return;
  if (res.infos_size() == 0 || res.infos(0).weather_size() == 0 || !_worldmap) return;
  _worldmap->LoadWeatherEffect(res.infos(0).weather(0).weather_type());
}

void UIWorldmapPanel::SetCaptions() {
  UiParts::SetText(_mapTitleText, StringsFace::Text("waypointUI_titleText"));
  UiParts::SetText(_worldMapBtnText, StringsFace::Text("map_move_worldmap"));
  UiParts::SetText(_myLocationMapBtnText, StringsFace::Text("map_move_myPIN"));
  UiParts::SetText(_gotoFieldBtnText, StringsFace::Text("map_move_field"));
  UiParts::SetText(_gotoTowerBtnText, StringsFace::Text("map_move_tower"));
  UiParts::SetText(_fastMoveFieldBtnText, StringsFace::Text("map_move_field_name"));
  UiParts::SetText(_fastMoveTowerBtnText, StringsFace::Text("map_move_tower_name"));
  UiParts::SetText(_fastMoveUnionBtnText, StringsFace::Text("union_name"));
}

void UIWorldmapPanel::AddClicks() {
  if (_clicksAdded) return;
  _clicksAdded = true;
  EngineEventExtensions::AddListener(_fastMoveUnionBtn.Get(), this, &UIWorldmapPanel::OnClickUnionFastMoveBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_fastMoveFieldBtn.Get(), this, &UIWorldmapPanel::OnClickFieldFastMoveBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_fastMoveTowerBtn.Get(), this, &UIWorldmapPanel::OnClickTowerFastMoveBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_moveWalkBtn.Get(), this, &UIWorldmapPanel::OnClickMoveWalkBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_moveTeleportBtn.Get(), this, &UIWorldmapPanel::OnClickMoveTeleportBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_buyTeleportBtn.Get(), this, &UIWorldmapPanel::OnClickBuyTeleportBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_myLocationMapBtn.Get(), this, &UIWorldmapPanel::OnMyLocationMapbtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_worldMapBtn.Get(), this, &UIWorldmapPanel::OnClickWorldMapBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_gotoFieldBtn.Get(), this, &UIWorldmapPanel::OnClickGotoFieldBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_gotoTowerBtn.Get(), this, &UIWorldmapPanel::OnClickGotoTowerBtn, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_worldMapInfoBtn.Get(), this, &UIWorldmapPanel::OnClickWorldMapInfoBtn, UISoundType::ButtonClick);
}

// ---- opening and closing ----

bool UIWorldmapPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIWorldmapPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  sceneObject()->SetActive(true);
  // The map is drawn full-screen: the bar keeps its title but not its back
  // image.
  if (param) {
    param->TitleStr = StringsFace::Text("map_title");
    param->IsActiveTopbarBackImage = false;
  }
  // The potion slots of the skill HUD stay hidden under the map.
  if (CombatFace& combat = CombatFace::Get(); combat.HasSkillHud()) combat.SetActiveUseItemSlot(false);
  SetWorldmapTowerContent();
  if (_noticeToken == 0) {
    engine::Ref<UIWorldmapPanel> self(this);
    _noticeToken = HudFace::Get().SubscribeNoticeInfo(
        [self] {
          if (self) self->NoticeUpdate();
        },
        true);
  }
  SetAreaDropdown();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("map_title"));
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIWorldmapPanel::ShowInit() {
  if (_root) _root->SetActive(true);
  PlayBackRawImageEffect();
  if (_touchMovePanel) _touchMovePanel->Hide();
  MakeFloorInfoScrollView();
  RefreshFootMenuPartyIcon();
  // The quest-and-party block sits on the map in the first layout while it
  // shows.
  Core::UI::Manager::SetEnableHud(true, Core::UI::LayerCanvasEnableType::DEFAULT);
  HudFace::Get().OpenQuestAndPartyHud(this, 0);
  Core::UI::Manager::SetEnableHud(false, Core::UI::LayerCanvasEnableType::DEFAULT);
  // A simple NPC interaction window stays drawn over the map.
  QuestsFace::Get().PlaceNPCInteractionSimpleAfter(*sceneObject());
}

void UIWorldmapPanel::PlayBackRawImageEffect() {
  engine::RawImage* image = _backgroundRawImage.Get();
  if (!image || !sceneObject()->activeInHierarchy()) return;
  image->sceneObject()->SetActive(true);
  // The game camera's blurred picture, when there is a game camera.
  InputCameraFace& camera = InputCameraFace::Get();
  if (engine::Texture2D* blur = camera.CaptureBlurBackGroundImage()) {
    image->SetTexture(blur);
    camera.SetGameCameraEnabled(false);
    _gameCameraOff = true;
  }
  if (showRoutine.IsRunning()) StopRoutine(showRoutine);
  showRoutine = StartRoutine(BackRawImageFade());
  if (engine::ScrollRect* floors = _floorInfoScrollView.Get()) floors->SetVertical(false);
}

engine::Routine UIWorldmapPanel::BackRawImageFade() {
  engine::Ref<engine::RawImage> image = _backgroundRawImage;
  float alpha = 1.0f;
  while (image) {
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
    if (alpha <= 0.0f) co_return;
    co_await engine::NextFrame();
    alpha = std::max(0.0f, alpha - kBackFadePerSecond * engine::Time::deltaTime());
  }
}

void UIWorldmapPanel::OnHide(ShowUIContentsParam* /*param*/) {
  HudFace& hud = HudFace::Get();
  hud.OpenQuestAndPartyHud(nullptr, SettingsFace::Get().Layout());
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) npcs->DeselectedImageAll();
  if (UIWorldMapInfoPopup* popup = _uiWorldMapInfoPopup.Get(); popup && popup->IsShow()) popup->Hide();
  HideBossAppearTimeGage();
  if (_uiRecommendStaff) _uiRecommendStaff->Hide();
  if (CombatFace& combat = CombatFace::Get(); combat.HasSkillHud()) combat.SetActiveUseItemSlot(true);
  if (_root) _root->SetActive(false);
  StopAllRoutines();
  StopChangeWorldMapEffect();
  QuestsFace::Get().ClearQuestCommunityLocationInfo();
  sceneObject()->SetActive(false);
  InputCameraFace& camera = InputCameraFace::Get();
  // The game camera the opening fade switched off draws again.
  if (_gameCameraOff) camera.SetGameCameraEnabled(true);
  _gameCameraOff = false;
  ResetWorldmapCommunityIconUI();
  HideAllBtnNotice();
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
  hud.OpenBottomMessage(false);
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
  UiParts::Show(_gotoFieldBtn.Get(), false);
  UiParts::Show(_gotoTowerBtn.Get(), false);
  UiParts::Show(_worldMapInfoBtn.Get(), false);
  if (uiWorldmapSeasonStatus) uiWorldmapSeasonStatus->Hide();
  // The world view hides the button; every other view shows it again, greyed
  // until its branch makes it usable.
  if (engine::Button* worldMapBtn = _worldMapBtn.Get()) {
    worldMapBtn->sceneObject()->SetActive(true);
    worldMapBtn->SetInteractable(false);
  }
  UiParts::Show(_rightMenu, true);
  UICatagoryTab* tabs = _rightMenuCatagoryTab.Get();
  if (tabs) tabs->SetAllToggleInteractable(true);
  _prevAreaType = _curAreaType;
  _curAreaType = area;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (_fastMoveUnionBtn)
    _fastMoveUnionBtn->SetInteractable(actors.GetAreaType() != static_cast<int>(MirelAreaType::Union));
  RefreshFootMenuPartyIcon();
  if (_uiNpcLocationPanel) _uiNpcLocationPanel->SetShowFastMoveToUnion(false);
  switch (area) {
    case MirelAreaType::Union:
      if (tabs) {
        tabs->SetToggleInteractable(0, false);
        tabs->SetToggleOn(1, false);
      }
      if (_worldMapBtn) _worldMapBtn->SetInteractable(true);
      UiParts::Show(_villagemapUI, true);
      UiParts::Show(_footMenu, true);
      HideBossAppearTimeGage();
      if (_uiRecommendStaff) _uiRecommendStaff->Hide();
      SetMainTitle(StringsFace::Text("union_name"), 0);
      if (_uiNpcLocationPanel) _uiNpcLocationPanel->SetShowFastMoveToUnion(true);
      ShowWeatherForecast(true);
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      if (tabs && _prevAreaType == MirelAreaType::Union) tabs->SetToggleOn(0, false);
      UiParts::Show(_worldMapInfoBtn.Get(), true);
      UiParts::Show(_footMenu, true);
      SetBossAppearTimeGage();
      UiParts::Show(area == MirelAreaType::Field ? _gotoTowerBtn.Get() : _gotoFieldBtn.Get(), true);
      if (_uiRecommendStaff) _uiRecommendStaff->Show(MirelWorldmap::CurrentAreaParam().towerKey, _cur_floor);
      if (_worldMapBtn) _worldMapBtn->SetInteractable(true);
      if (area == MirelAreaType::Tower) UiParts::Show(_towermapUI, true);
      if (uiWorldmapSeasonStatus) uiWorldmapSeasonStatus->Show(MirelWorldmap::CurrentAreaParam().towerKey);
      SetFootMenuButtonQUestIcon(area == MirelAreaType::Field ? StageType::DUNGEON : StageType::FIELD);
      ShowWeatherForecast(true);
      break;
    case MirelAreaType::World:
      HideBossAppearTimeGage();
      if (_uiRecommendStaff) _uiRecommendStaff->Hide();
      UiParts::Show(_worldmapUI, true);
      UiParts::Show(_footMenu, true);
      UiParts::Show(_worldMapBtn ? engine::Ref<engine::SceneObject>(_worldMapBtn->sceneObject()) : nullptr, false);
      SetEnableMyLocationMapBtn(true);
      if (tabs) tabs->SetToggleOn(0, false);
      UiParts::Show(_rightMenu, false);
      ShowWeatherForecast(false);
      break;
    default:
      break;
  }
}

void UIWorldmapPanel::ShowWeatherForecast(bool show) {
  UIWeatherForecastPanel* forecast = _uiWeatherForecastPanel.Get();
  if (!forecast) return;
  if (show)
    forecast->Show();
  else
    forecast->Hide();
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
  NoticeUpdate();
  const std::string& key = _curAreaType == MirelAreaType::Tower ? info.indoor_name : info.floor_name;
  SetMainTitle(StringsFace::Text(key), _cur_floor);
  RefreshFloorItemMark();
}

void UIWorldmapPanel::SetTresureBoxCount(bool isActive, int myCount, int totalCount) {
  if (myCount == -1) {
    UiParts::SetText(_tresureboxCountText, std::string());
    return;
  }
  UiParts::SetText(_tresureboxCountText, CompositeFormat::Format("{0} / {1}", {myCount, totalCount}));
  UiParts::Show(_tresureboxCount, isActive);
}

void UIWorldmapPanel::ShowHelpMessage(bool bShow, const std::string& text, const engine::Vector3& messagePos) {
  engine::SceneObject* bubble = _helpMessage.Get();
  if (!bubble) return;
  bubble->SetActive(bShow);
  if (messagePos.SqrMagnitude() >= 1e-10f) {
    engine::Camera* camera = WorldMapFace::Get().WorldmapCamera();
    if (!camera) camera = engine::Camera::main();
    engine::Vector3 at = camera ? camera->WorldToScreenPoint(messagePos) : messagePos;
    at.y += 50.0f;
    bubble->transform()->SetPosition(at);
  }
  UiParts::SetText(_helpText, text);
}

void UIWorldmapPanel::HideBossAppearTimeGage() {
  if (engine::SceneObject* gauge = _uiBossAppearTimeGage.Get()) DungeonsFace::Get().HideBossAppearTimeGage(*gauge);
}

void UIWorldmapPanel::SetBossAppearTimeGage() {
  engine::SceneObject* gauge = _uiBossAppearTimeGage.Get();
  if (!gauge) return;
  const ShownPlace shown = Shown();
  if (shown.towerKey != kBossGaugeTowerKey) {
    HideBossAppearTimeGage();
    return;
  }
  TTowerDungeonBossStatusData boss;
  const bool found = _worldmap && _worldmap->GetBossStatusData(kBossGaugeTowerKey, shown.floor, boss);
  DungeonsFace::Get().ShowBossAppearTimeGage(*gauge, found ? boss.status : 0, 0);
}

void UIWorldmapPanel::SetBossAppearTimeGage(int status, int cur, int max, int ttowerKey, int reqBeginFloor,
                                            int reqEndFloor, float hpRatio) {
  engine::SceneObject* gauge = _uiBossAppearTimeGage.Get();
  if (!gauge) return;
  DungeonsFace& dungeons = DungeonsFace::Get();
  dungeons.SetBossAppearReReqInfo(*gauge, ttowerKey, reqBeginFloor, reqEndFloor);
  if (_curAreaType == MirelAreaType::Field || _curAreaType == MirelAreaType::Tower)
    dungeons.ShowBossAppearTimeGage(*gauge, status, ttowerKey);
  dungeons.SetBossAppearTimer(*gauge, cur, max);
  const float ratio = max == 0 ? 0.0f : static_cast<float>(static_cast<double>(cur) / static_cast<double>(max));
  dungeons.SetBossAppearGauge(*gauge, status != 0 ? hpRatio : ratio);
}

// The panel's choices go to the world map it is bound to.
void UIWorldmapPanel::OnRefresh() {
  if (_worldmap) _worldmap->OnRefresh();
}

void UIWorldmapPanel::ChangeArea(MirelAreaType area, int towerKey, int floor) {
  if (_worldmap) _worldmap->ChangeArea(area, towerKey, floor);
}

void UIWorldmapPanel::NoticeUpdate() {
  HudFace& hud = HudFace::Get();
  const int towerKey = MirelWorldmap::CurrentAreaParam().towerKey;
  const int value = hud.GetNoticeValue(MirelNoticeManager::GetWorldMapNoticeKey(towerKey, _cur_floor));
  SetNotice(NoticeIconType::Reward, value == 1);
  SetWorldMapInfoBtnState(value);
  // Lit while a tower other than the shown one waits with a reward.
  const std::vector<int> towers = hud.NoticeDetails(kTowerNoticeKey);
  SetNotice(NoticeIconType::Worldmap,
            std::any_of(towers.begin(), towers.end(), [towerKey](int key) { return key != towerKey; }));
}

void UIWorldmapPanel::SetNotice(NoticeIconType type, bool value) {
  switch (type) {
    case NoticeIconType::Worldmap:
      UiParts::Show(_worldMapBtnNotiImg, value);
      break;
    case NoticeIconType::ChangeField:
      UiParts::Show(_gotoFieldBtnNotiImg, value);
      break;
    case NoticeIconType::ChangeTower:
      UiParts::Show(_gotoTowerBtnNotiImg, value);
      break;
    case NoticeIconType::Reward:
      for (const engine::Ref<engine::SceneObject>& mark : _rewardNoticeArray) UiParts::Show(mark, value);
      break;
  }
}

void UIWorldmapPanel::SetWorldMapInfoBtnState(int rewardStatus) {
  const bool ready = rewardStatus == 1;
  if (!_worldMapInfoIcons.empty()) UiParts::Show(_worldMapInfoIcons[0], !ready);
  if (_worldMapInfoIcons.size() > 1) UiParts::Show(_worldMapInfoIcons[1], ready);
  UiParts::SetText(_worldMapInfoBtnText, StringsFace::Text(ready ? "map_arrive_reward" : "btn_action04"));
}

void UIWorldmapPanel::HideAllBtnNotice() { UiParts::Show(_worldMapBtnNotiImg, false); }

void UIWorldmapPanel::SetEnableButton(bool active, engine::Button* button, engine::Text* label) {
  if (!button) return;
  button->SetInteractable(active);
  float alpha = active ? 1.0f : kDisabledAlpha;
  engine::Transform* t = button->sceneObject()->transform();
  bool first = true;
  // Images and caption all take the caption's own tint; only the alpha tells
  // an enabled button from a greyed one.
  // (Without a caption each image keeps its own tint.)
  for (int i = 0; i < t->childCount(); ++i) {
    auto* image = t->GetChild(i)->sceneObject()->GetComponent<engine::Image>();
    if (!image) continue;
    alpha = active ? (first ? kFirstImageAlpha : 1.0f) : kDisabledAlpha;
    first = false;
    engine::Color tint = label ? label->color() : image->color();
    tint.a = alpha;
    image->SetColor(tint);
  }
  if (!label) return;
  engine::Color tint = label->color();
  tint.a = alpha;
  label->SetColor(tint);
}

void UIWorldmapPanel::SetEnableMyLocationMapBtn(bool value) {
  SetEnableButton(value, _myLocationMapBtn.Get(), _myLocationMapBtnText.Get());
}

void UIWorldmapPanel::SetEnableGotoFieldBtn(bool value) {
  SetEnableButton(value, _gotoFieldBtn.Get(), _gotoFieldBtnText.Get());
}

void UIWorldmapPanel::SetEnableGotoTowerBtn(bool value) {
  SetEnableButton(value, _gotoTowerBtn.Get(), _gotoTowerBtnText.Get());
}

bool UIWorldmapPanel::IgnoreOverGuiComponent(const engine::Vector3& screenPos) const {
  // Map touches are only held back over the floor list, in a play scene.
  if (!SceneLifecycle::IsRunning(LifecycleScene::Play) || !sceneObject()->activeInHierarchy() || !_floorInfoUI || !_floorInfoUI->activeInHierarchy()) return false;
  const engine::RectTransform* rect = engine::RectTransform::Of(_floorInfoUI.Get());
  return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {screenPos.x, screenPos.y}, nullptr);
}

float UIWorldmapPanel::GetModifyFloorHeight(float addValue) const {
  if (!SceneLifecycle::IsRunning(LifecycleScene::Play) || !_worldmap) return 0.0f;
  return MirelWorldmap::GetFieldMapFloorHeight(Shown().floor) + addValue;
}

void UIWorldmapPanel::CheckTouchHide(const engine::Vector3& screenPos) {
  if (!SceneLifecycle::IsRunning(LifecycleScene::Play) || !sceneObject()->activeInHierarchy() || !_fastMoveBtns ||
      !_fastMoveBtns->activeSelf() || TutorialsFace::Get().IsPlayingNormal())
    return;
  const engine::RectTransform* rect = engine::RectTransform::Of(_fastMoveBtns.Get());
  if (rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {screenPos.x, screenPos.y}, nullptr))
    return;
  _fastMoveBtns->SetActive(false);
}

void UIWorldmapPanel::ShowFieldMapUI(bool value) {
  if (_curAreaType == MirelAreaType::Field) UiParts::Show(_rightMenu, value);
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

// The floor is the one shown when the move was asked for; the tower is
// read when the player confirms. Cancel leaves the map open and sends
// nothing.
void UIWorldmapPanel::ConfirmThenClose(const std::string& text, bool modal, int clickFloor,
                                       std::function<void(ShownPlace)> move) {
  engine::Ref<UIWorldmapPanel> self(this);
  MirelWorldmap* worldmap = _worldmap;
  auto confirm = [self, worldmap, clickFloor, move = std::move(move)] {
    if (!self || !worldmap) return;
    const ShownPlace at{self->Shown().towerKey, clickFloor};
    engine::Ref<UIWorldmapPanel> panel = self;
    worldmap->SetHideEvent([panel, at, move] {
      const bool toUnion = panel && panel->_fastMoveAreaType == MirelAreaType::Union;
      move(toUnion ? ShownPlace{} : at);
    });
    UIContentsTopbar::Hide(false, true);
  };
  UIPopupManager::Show(text, std::move(confirm), [] {}, modal);
}

void UIWorldmapPanel::OnClickMoveWalkBtn() {
  const int floor = Shown().floor;
  const std::string text = CompositeFormat::Format(StringsFace::Text("map_move_walk"), {floor, GetMoveTargetStr()});
  engine::Ref<UIWorldmapPanel> self(this);
  ConfirmThenClose(text, true, floor, [self](ShownPlace at) {
    const int type = self ? static_cast<int>(self->_fastMoveAreaType) : 0;
    WorldMapFace::Get().SendTTowermapDestReq(at.towerKey, at.floor, false, std::string(), std::string(), 0, 0, type,
                                             engine::Vector3());
  });
}

void UIWorldmapPanel::OnClickMoveTeleportBtn() {
  const int floor = Shown().floor;
  const std::string text = CompositeFormat::Format(StringsFace::Text("UI_btn_floormove_msg"), {floor, GetMoveTargetStr()});
  engine::Ref<UIWorldmapPanel> self(this);
  ConfirmThenClose(text, true, floor, [self](ShownPlace at) {
    const int type = self ? static_cast<int>(self->_fastMoveAreaType) : 0;
    WorldMapFace::Get().OnMoveReqWayPoint(at.towerKey, at.floor, type, 0);
  });
}

void UIWorldmapPanel::OnClickBuyTeleportBtn() {
  const int item = _teleportItemId;
  // The scroll's question alone is not modal.
  ConfirmThenClose(StringsFace::Text("map_move_scroll_buy"), false, Shown().floor, [item](ShownPlace) {
    WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, std::string(), std::string(), 0, item, 0,
                                             engine::Vector3());
  });
}

void UIWorldmapPanel::ShowCurrentFloorFastMoveBtn(int floor) {
  if (!WorldMapFace::Get().HasWaypointManager() || !_fastMoveBtns) return;
  _fastMoveBtns->SetActive(true);
  for (UIQuestIcon* icon : {_fastMoveFieldBtnUIQuestIcon.Get(), _fastMoveTowerBtnUIQuestIcon.Get()}) {
    if (!icon) continue;
    icon->SetFloor(floor);
    icon->ApplyStatus();
  }
  // The buttons sit half a row above the selected floor's row.
  if (const UIFloorInfoItem* row = _selectedFloorItem.Get()) {
    engine::Transform* group = _fastMoveBtns->transform();
    engine::Vector3 at = group->position();
    at.y = row->transform()->position().y + _floorItemHeight * 0.5f;
    group->SetPosition(at);
  }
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
  engine::Ref<UIWorldmapPanel> self(this);
  _touchMovePanel->Show(screen, [self, cuid, serverPos, hitPos] {
    WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, cuid, std::string(), 0, 0, 0, serverPos);
    // The map stays open with the walk's target marked.
    UIWorldmapPanel* panel = self.Get();
    if (panel && panel->_worldmap) panel->_worldmap->PositionIcon().ShowMoveTargetIcon(hitPos);
  });
}

void UIWorldmapPanel::OnClickPartyMatchingBtn() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || actors.HasWaittingEntry(kWorldMapWaitingType)) return;
  const ShownPlace at = Shown();
  const std::shared_ptr<TTowerInfoData> info = MirelWorldmapData::Get(at.floor, at.towerKey, 0);
  if (!info) return;
  std::string mapId;
  if (_curAreaType == MirelAreaType::Tower) {
    mapId = info->indoor_suid;
  } else if (_curAreaType == MirelAreaType::Field) {
    mapId = info->floor_suid;
  } else {
    return;
  }
  GuildsPartiesFace::Get().SendPartyMatching("MAP#" + mapId, kWorldMapWaitingType, kWaitingRequest);
}

// ---- area navigation and the tower buttons ----

namespace {

// The drop-down's entry look, built in.
const engine::Template* DropDownItemTemplate() {
  static const std::unique_ptr<engine::Template> item = engine::Template::BuiltIn(UIWayPointDropDownItem::kBuilder);
  return item.get();
}

bool IsNullContentType(const NullableString& type) {
  std::string lower = StringHelpers::Lower(type.str());
  return type.IsNullOrEmpty() || lower == "null";
}

bool IsUnionStage(const std::string& stageKey) {
  std::string lower = StringHelpers::Lower(stageKey);
  return lower.find("mirelunion") != std::string::npos;
}

}  // namespace

void UIWorldmapPanel::BuildAreaNavigation(UIWorldmapPanel& panel, engine::Transform* root) {
  panel._worldMapBtnNotiImg =
      UiParts::Image(panel._worldMapBtn->sceneObject()->transform(), "_worldMapBtnNotiImg", {20, 20},
                     {80, 24})->sceneObject();
  engine::Transform* world = panel._worldmapUI->transform();
  engine::SceneObject* towers = UiParts::Rect(world, "TowerButtons", {1600, 420});
  UiParts::Row(towers, 40);
  for (int i = 0; i < kWorldMapButtonCount; ++i) {
    engine::SceneObject* slot = UiParts::Rect(towers->transform(), "WorldMapButton", {340, 420});
    panel._worldMapButtons.emplace_back(WorldMapButton::Build(*slot, {340, 420}));
  }
  engine::SceneObject* drop = UiParts::Rect(root, "_areaDropdown", {360, 60}, {-760, 400});
  auto* dropdown = drop->AddComponent<WaypointDropDown>();
  dropdown->captionButton = UiParts::ShadedButton(drop->transform(), "captionButton", {360, 60});
  dropdown->captionText = UiParts::WithoutTouches(UiParts::MarkupLabel(drop->transform(), "captionText", {340, 60}));
  dropdown->dropDownScrollRect = UiParts::Rect(drop->transform(), "dropDownScrollRect", {360, 300}, {0, -180});
  UiParts::Column(dropdown->dropDownScrollRect.Get(), 0);
  dropdown->dropdownLayoutGroupContent = dropdown->dropDownScrollRect->transform();
  if (const engine::Template* item = DropDownItemTemplate()) dropdown->dropdownItems = {item};
  panel._areaDropdown = dropdown;
  panel._footMenu = UiParts::Rect(root, "_footMenu", {420, 72}, {0, -470});
  panel._gotoFieldBtn = UiParts::ShadedButton(panel._footMenu->transform(), "_gotoFieldBtn", {200, 64}, {-105, 0});
  panel._gotoFieldBtnText = UiParts::MarkupLabel(panel._gotoFieldBtn->sceneObject()->transform(), "_gotoFieldBtnText",
                                                 {200, 64});
  panel._gotoTowerBtn = UiParts::ShadedButton(panel._footMenu->transform(), "_gotoTowerBtn", {200, 64}, {105, 0});
  panel._gotoTowerBtnText = UiParts::MarkupLabel(panel._gotoTowerBtn->sceneObject()->transform(), "_gotoTowerBtnText",
                                                 {200, 64});
  const auto redDot = [](const engine::Ref<engine::Button>& button, const char* name) {
    engine::SceneObject* dot = UiParts::Image(button->sceneObject()->transform(), name, {20, 20}, {80, 24})->sceneObject();
    dot->SetActive(false);
    return engine::Ref<engine::SceneObject>(dot);
  };
  panel._myLocationMapBtnNotiImg = redDot(panel._myLocationMapBtn, "_myLocationMapBtnNotiImg");
  panel._gotoFieldBtnNotiImg = redDot(panel._gotoFieldBtn, "_gotoFieldBtnNotiImg");
  panel._gotoTowerBtnNotiImg = redDot(panel._gotoTowerBtn, "_gotoTowerBtnNotiImg");
  panel._mapTitleText = UiParts::MarkupLabel(root, "_mapTitleText", {360, 32}, {-760, 446});
  const auto caption = [](const engine::Ref<engine::Button>& button, const char* name) {
    return UiParts::MarkupLabel(button->sceneObject()->transform(), name,
                                button->sceneObject()->GetComponent<engine::RectTransform>()->sizeDelta());
  };
  panel._worldMapBtnText = caption(panel._worldMapBtn, "_worldMapBtnText");
  panel._myLocationMapBtnText = caption(panel._myLocationMapBtn, "_myLocationMapBtnText");
  panel._fastMoveFieldBtnText = caption(panel._fastMoveFieldBtn, "_fastMoveFieldBtnText");
  panel._fastMoveTowerBtnText = caption(panel._fastMoveTowerBtn, "_fastMoveTowerBtnText");
  panel._fastMoveUnionBtnText = caption(panel._fastMoveUnionBtn, "_fastMoveUnionBtnText");
  panel._uiRecommendStaff =
      UIWorldMapRecommendStaff::Build(*UiParts::Rect(root, "_uiRecommendStaff", {320, 40}, {-760, 340}));
  panel._uiRecommendStaff->sceneObject()->SetActive(false);
  panel.uiWorldmapSeasonStatus =
      UIWorldmapSeasonAlaram::Build(*UiParts::Rect(root, "uiWorldmapSeasonStatus", {360, 48}, {0, 420}));
  panel.uiWorldmapSeasonStatus->Hide();
  panel._uiBossAppearTimeGage = UiParts::Rect(root, "_uiBossAppearTimeGage", {420, 80}, {0, 340});
  panel._uiBossAppearTimeGage->SetActive(false);
  // On the right, clear of the quest-and-party block the panel hosts on its left.
  panel._uiWeatherForecastPanel =
      UIWeatherForecastPanel::BuildTemplate(*UiParts::Rect(root, "_uiWeatherForecastPanel", {320, 80}, {560, 330}));
  panel._uiWeatherForecastPanel->_weatherDataType = UIWeatherForecastPanel::WeatherDataType::Worldmap;
  engine::SceneObject* cloud = UiParts::Image(panel.sceneObject()->transform(), "_worldmapChangeAnimator",
                                              {1920, 1080})->sceneObject();
  auto* animator = cloud->AddComponent<engine::Animator>();
  animator->SetClipSource([](std::string_view) -> std::optional<engine::Animator::ClipInfo> {
    return engine::Animator::ClipInfo{kCloudSeconds, false};
  });
  animator->SetController(cloud);
  panel._worldmapChangeAnimator = animator;
  cloud->SetActive(false);
}

void UIWorldmapPanel::OnClickWorldMapBtn() {
  HideAllBtnNotice();
  SetMainTitle(StringsFace::Text("hollin"), 0);
  ChangeArea(MirelAreaType::World, 0, 1);
}

void UIWorldmapPanel::OnMyLocationMapbtn() {
  if (_worldmap) _worldmap->GotoMyLocation();
}

void UIWorldmapPanel::OnClickGotoFieldBtn() { ChangeArea(MirelAreaType::Field, Shown().towerKey, 0); }

void UIWorldmapPanel::OnClickGotoTowerBtn() { ChangeArea(MirelAreaType::Tower, Shown().towerKey, 0); }

void UIWorldmapPanel::OnClickVillageMapBtn() {
  engine::Ref<UIWorldmapPanel> self(this);
  ShowChangeWorldMapEffect([self] {
    if (self) self->ChangeArea(MirelAreaType::Union, 0, 1);
  });
}

void UIWorldmapPanel::OnClickTowerFieldMapBtn(int towerKey) {
  const int floor = MirelWorldmap::GetTowerDefaultFloor(towerKey);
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
  if (_worldmap) _worldmap->OnChangeAreaValue(_dropDownDataList[static_cast<std::size_t>(index)].context);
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
    const int key = MirelUtil::TowerKeyOfCapsule(member->stagekey());
    if (key > 0 || IsUnionStage(member->stagekey())) SetSummaryCommunityIconUI(key, WorldmapIconType::PARTY, true);
  }
}

void UIWorldmapPanel::UpdateSummaryCommunityPartyIcon() {
  std::set<int> keys;
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    const int key = MirelUtil::TowerKeyOfCapsule(member->stagekey());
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

// ---- the floor list, the right menu and the foot menu ----

namespace {

constexpr engine::Vector2 kFloorRowSize{220, 56};
// QuestStat.COMPLETABLE, the status of a quest ready to hand in.
constexpr int kQuestCompletable = 3;
constexpr const char* kRightMenuTabIcons[] = {"UI/Mirel/world_map/floor_list.png", "UI/Mirel/world_map/npc_list.png"};

bool IsStoneMonster(std::int64_t actorId) {
  const std::optional<MirelActorInfo> actor = ActorsFace::Get().GetActor(actorId);
  return actor && actor->actorTypeValue == ActorsFace::STONE_MONSTER;
}

// The record of a floor of 1 to 500, or none.
FloorInfoItemData* FloorMarks(std::vector<FloorInfoItemData>& list, int floor) {
  if (floor < 1 || floor > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(floor - 1)];
}

}  // namespace

void UIWorldmapPanel::BuildRightMenu(UIWorldmapPanel& panel, engine::Transform* root) {
  panel._worldMapInfoBtn = UiParts::ShadedButton(root, "_worldMapInfoBtn", {160, 64}, {460, 480});
  engine::Transform* info = panel._worldMapInfoBtn->sceneObject()->transform();
  for (const char* name : {"PlainIcon", "RewardIcon"})
    panel._worldMapInfoIcons.emplace_back(UiParts::Image(info, name, {40, 40}, {-50, 0})->sceneObject());
  panel._worldMapInfoBtnText = UiParts::MarkupLabel(info, "_worldMapInfoBtnText", {100, 64}, {25, 0});
  engine::SceneObject* rewardDot = UiParts::Image(info, "RewardNotice", {20, 20}, {70, 24})->sceneObject();
  rewardDot->SetActive(false);
  panel._rewardNoticeArray.emplace_back(rewardDot);
  panel._rightMenu = UiParts::Rect(root, "_rightMenu", {240, 470}, {820, 40});
  engine::Transform* menu = panel._rightMenu->transform();
  engine::SceneObject* tabs = UiParts::Rect(menu, "_rightMenuCatagoryTab", {240, 56}, {0, 207});
  // Named apart, so that the template dresses each.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("Tab", 2), {.size = engine::Vector2{116, 52}, .first = engine::Vector2{-60, 0}, .step = {120, 0}});
  panel._rightMenuCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  const float listHeight = kFloorRowSize.y * static_cast<float>(kFloorListVisibleRows);
  panel._floorInfoUI = UiParts::Rect(menu, "_floorInfoUI", {kFloorRowSize.x, listHeight}, {0, -30});
  engine::SceneObject* list = UiParts::Rect(panel._floorInfoUI->transform(), "_floorInfoScrollView",
                                            {kFloorRowSize.x, listHeight});
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*list, RecyclingRows::Axis::Down);
  panel._floorInfoScrollView = scroll;
  UIFloorInfoItem* row = UIFloorInfoItem::Build(scroll->content());
  row->sceneObject()->SetActive(false);
  panel._floorInfoItem = row->sceneObject();
  engine::SceneObject* npcs = UiParts::Rect(menu, "_uiNpcLocationPanel", {240, 410}, {0, -30});
  panel._uiNpcLocationPanel = UINpcLocationPanel::Build(*npcs);
  npcs->SetActive(false);
}

void UIWorldmapPanel::BuildFootMenuMarks(UIWorldmapPanel& panel) {
  // Each button's marker shows the quests of the shown floor's field or
  // tower interior.
  const auto marks = [](engine::Button* button, std::vector<engine::Ref<UIPartyIcon>>& icons,
                        engine::Ref<UIQuestIcon>& quest, UIQuestIcon::ShowCoditionType condition) {
    engine::Transform* t = button->sceneObject()->transform();
    for (int i = 0; i < kFootMenuPartyIcons; ++i) {
      UIPartyIcon* icon = UIPartyIcon::Build("PartyIcon", t, {20, 20});
      icon->sceneObject()->transform()->SetLocalPosition(engine::Vector3(-60.0f + 22.0f * static_cast<float>(i), 40, 0));
      icon->ShowPartyIcon(false, 0);
      icons.emplace_back(icon);
    }
    quest = UIQuestIcon::Build("UIQuestIcon", t, {28, 28});
    quest->sceneObject()->transform()->SetLocalPosition(engine::Vector3(86, 24, 0));
    quest->SetTypeShowCondition(condition);
  };
  marks(panel._gotoFieldBtn.Get(), panel._gotoFieldBtnPartyIcons, panel._gotoFieldBtnUIQuestIcon,
        UIQuestIcon::ShowCoditionType::FIELD_AND_FLOOR);
  marks(panel._gotoTowerBtn.Get(), panel._gotoTowerBtnPartyIcons, panel._gotoTowerBtnUIQuestIcon,
        UIQuestIcon::ShowCoditionType::TOWER_AND_FLOOR);
  // The fast-move buttons beside the selected floor mark that floor's
  // quests of their side the same way.
  const auto fastMark = [](engine::Button* button, engine::Ref<UIQuestIcon>& quest,
                           UIQuestIcon::ShowCoditionType condition) {
    quest = UIQuestIcon::Build("UIQuestIcon", button->sceneObject()->transform(), {28, 28});
    quest->sceneObject()->transform()->SetLocalPosition(engine::Vector3(86, 20, 0));
    quest->SetTypeShowCondition(condition);
  };
  fastMark(panel._fastMoveFieldBtn.Get(), panel._fastMoveFieldBtnUIQuestIcon,
           UIQuestIcon::ShowCoditionType::FIELD_AND_FLOOR);
  fastMark(panel._fastMoveTowerBtn.Get(), panel._fastMoveTowerBtnUIQuestIcon,
           UIQuestIcon::ShowCoditionType::TOWER_AND_FLOOR);
}

void UIWorldmapPanel::Start() {
  StartRoutine(MakeFloorListAtEndOfFrame());
}

engine::Routine UIWorldmapPanel::MakeFloorListAtEndOfFrame() {
  co_await engine::EndOfFrame();
  CreateFloorInfoScrollView();
}

void UIWorldmapPanel::CreateFloorInfoScrollView() {
  if (uiFloorInfoScrollViewItemList || !_floorInfoScrollView || !_floorInfoItem) return;
  engine::Ref<UIWorldmapPanel> self(this);
  uiFloorInfoScrollViewItemList = RecyclingRows::Vertical<UIFloorInfoItem>(
      _floorInfoScrollView.Get(), _floorInfoItem.Get(),
      [self](int index, UIFloorInfoItem* item) {
        if (UIWorldmapPanel* panel = self.Get()) panel->OnUpdateFloorInfoItemList(index, item);
      },
      {.clone =
           [origin = _floorInfoItem](engine::Transform* parent) {
             // A new row sits in the list as the row template does.
             engine::SceneObject* cell = UIFloorInfoItem::Build(parent)->sceneObject();
             const engine::RectTransform* from = origin ? engine::RectTransform::Of(origin.Get()) : nullptr;
             if (engine::RectTransform* to = engine::RectTransform::Of(cell); from && to) {
               to->SetAnchorMin(from->anchorMin());
               to->SetAnchorMax(from->anchorMax());
               to->SetPivot(from->pivot());
             }
             return cell;
           },
       .measureCorners = true,
       .reverseIndex = true});
  if (UICatagoryTab* tabs = _rightMenuCatagoryTab.Get()) {
    tabs->SetTabNames({std::string(), std::string()})
        ->SetTabIconPath({kRightMenuTabIcons[0], kRightMenuTabIcons[1]})
        ->SetValueChangedEvent([self](int index) {
          if (UIWorldmapPanel* panel = self.Get()) panel->OnChangeRightMenuCatagoryTab(index);
        });
    tabs->Apply();
  }
  if (const engine::RectTransform* rect = engine::RectTransform::Of(_floorInfoItem.Get()))
    _floorItemHeight = rect->offsetMax().y;
  if (engine::RectTransform* viewport = _floorInfoScrollView->viewport())
    _floorInfoScrollViewportHeight = viewport->offsetMax().y;
  MakeFloorInfoScrollView();
}

void UIWorldmapPanel::MakeFloorInfoScrollView() {
  if (!uiFloorInfoScrollViewItemList) return;
  UpdatetFloorInfoItemDataList();
  uiFloorInfoScrollViewItemList->MakeList(kFloorListRows, 0);
}

void UIWorldmapPanel::UpdatetFloorInfoItemDataList() {
  for (FloorInfoItemData& data : lstFloorInfoItemData) data.Reset();
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    if (!member || IsStoneMonster(member->id())) continue;
    if (FloorInfoItemData* marks = FloorMarks(lstFloorInfoItemData, MirelWorldmap::FloorOfCapsule(member->cuid())))
      marks->bParty = true;
  }
  for (const ChatFace::FriendLocation& friendAt : ChatFace::Get().GetFriendLocations())
    if (FloorInfoItemData* marks = FloorMarks(lstFloorInfoItemData, friendAt.floor)) marks->bFriend = true;
  // A quest the store does not hold marks its floor as active; a later
  // place on the same floor decides both marks.
  QuestsFace& quests = QuestsFace::Get();
  if (quests.HasQuestManager()) {
    for (const QuestsFace::QuestLocation& place : quests.GetQuestCommunityLocationInfo()) {
      FloorInfoItemData* marks = FloorMarks(lstFloorInfoItemData, place.floor);
      if (!marks) continue;
      const std::optional<QuestsFace::QuestProgress> state =
          place.quest_id.empty() ? std::nullopt : quests.GetQuestState(place.quest_id);
      const bool completable = state && state->status == kQuestCompletable;
      marks->bQuestComplete = completable;
      marks->bQuestActive = !completable;
    }
  }
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    const int area = actors.GetAreaType();
    const std::optional<MirelTowerFloor> at = actors.ControlActorTowerFloor();
    const bool fieldOrTower =
        area == static_cast<int>(MirelAreaType::Field) || area == static_cast<int>(MirelAreaType::Tower);
    if (at && fieldOrTower && at->towerKey == Shown().towerKey)
      if (FloorInfoItemData* marks = FloorMarks(lstFloorInfoItemData, at->floor)) marks->bMe = true;
  }
  if (UIWorldMapRecommendStaff* staff = _uiRecommendStaff.Get(); staff && staff->sceneObject()->activeSelf())
    staff->Show(Shown().towerKey, _cur_floor);
}

void UIWorldmapPanel::OnUpdateFloorInfoItemList(int index, UIFloorInfoItem* item) {
  if (!item) return;
  const int floor = index + 1;
  if (floor > MirelWorldmap::GetCurrentAreaExsitStageRoofFloor()) {
    item->ShowFloor(false);
    return;
  }
  item->ShowFloor(true);
  item->SetIndex(index);
  item->SetFloorText(floor);
  const ShownPlace at = Shown();
  item->ShowDisableIcon(!WorldMapFace::Get().IsEnableFloor(at.towerKey, floor, static_cast<int>(_curAreaType)));
  item->ShowMyIcon(false);
  item->RefreshPartyIcons();
  if (!item->gotoFloor) {
    engine::Ref<UIWorldmapPanel> self(this);
    item->gotoFloor = [self](int target, bool animate) {
      if (UIWorldmapPanel* panel = self.Get(); panel && panel->_worldmap) panel->_worldmap->GotoFloor(target, animate);
    };
  }
  if (item->UpdateFloorSelectImg(at.floor)) {
    _selectedFloorItem = item;
    ShowCurrentFloorFastMoveBtn(floor);
  }
  if (const FloorInfoItemData* marks = FloorMarks(lstFloorInfoItemData, floor)) item->ShowMyIcon(marks->bMe);
}

std::vector<UIFloorInfoItem*> UIWorldmapPanel::FloorInfoItems() const {
  return uiFloorInfoScrollViewItemList ? uiFloorInfoScrollViewItemList->GetPhysicsArray()
                                       : std::vector<UIFloorInfoItem*>();
}

void UIWorldmapPanel::UpdateFloorSelectImg(int floor) {
  if (uiFloorInfoScrollViewItemList)
    for (UIFloorInfoItem* item : FloorInfoItems())
      if (item) item->UpdateFloorSelectImg(floor);
  RefreshFootMenuPartyIcon();
}

float UIWorldmapPanel::FloorInfoScrollOffset(float itemHeight, int roofFloor, float ratio) {
  if (itemHeight <= 0.0f) return 0.0f;
  const float h = itemHeight;
  const float v = std::max(h * static_cast<float>(kFloorListVisibleRows - roofFloor), 2.0f * h - h * ratio);
  return v / h < 0.0f ? -v / h : 0.0f;
}

void UIWorldmapPanel::MoveFloorInfoItem(float ratio) {
  if (!uiFloorInfoScrollViewItemList) return;
  uiFloorInfoScrollViewItemList->SetContentsPositionY(
      FloorInfoScrollOffset(_floorItemHeight, MirelWorldmap::GetCurrentAreaExsitStageRoofFloor(), ratio));
}

void UIWorldmapPanel::RefreshFloorItemMark() {
  if (!uiFloorInfoScrollViewItemList) return;
  UpdatetFloorInfoItemDataList();
  uiFloorInfoScrollViewItemList->Refresh();
}

void UIWorldmapPanel::RefreshWaypointData() {
  if (!uiFloorInfoScrollViewItemList) return;
  uiFloorInfoScrollViewItemList->Refresh();
  UpdateFastMoveBtn();
}

void UIWorldmapPanel::OnChangeRightMenuCatagoryTab(int index) {
  if (index == 0) {
    UiParts::Show(_floorInfoUI, true);
    if (_uiNpcLocationPanel) _uiNpcLocationPanel->Hide();
    return;
  }
  UiParts::Show(_floorInfoUI, false);
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) {
    npcs->Show(UINpcLocationPanel::QuestHUDShowType::Worldmap);
    npcs->OnClickedSelectedBar();
  }
}

void UIWorldmapPanel::RefreshNPCLocation() {
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) npcs->OnClickedSelectedBar();
}

void UIWorldmapPanel::ClearNPCLocation() {
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) npcs->ClearList();
}

void UIWorldmapPanel::RefreshFootMenuPartyIcon() {
  if (_curAreaType != MirelAreaType::Field && _curAreaType != MirelAreaType::Tower) {
    ResetFootMenuButtonPartyIcon();
    return;
  }
  // The other side of the floor: out of the tower, or into it.
  const StageType st = _curAreaType == MirelAreaType::Tower ? StageType::FIELD : StageType::DUNGEON;
  SetFootMenuButtonPartyIconState(st);
  SetFootMenuButtonQUestIcon(st);
}

std::vector<engine::Ref<UIPartyIcon>>& UIWorldmapPanel::FootMenuPartyIcons(StageType st) {
  return st == StageType::DUNGEON ? _gotoTowerBtnPartyIcons : _gotoFieldBtnPartyIcons;
}

void UIWorldmapPanel::SetFootMenuButtonPartyIconState(StageType st) {
  const std::vector<const KVNF::PartyMember*> members = GuildsPartiesFace::Get().GetPartyMembersWithoutMe();
  const ShownPlace at = Shown();
  std::vector<engine::Ref<UIPartyIcon>>& icons = FootMenuPartyIcons(st);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    UIPartyIcon* icon = icons[i].Get();
    if (!icon) continue;
    const KVNF::PartyMember* member = i < members.size() ? members[i] : nullptr;
    const bool here = member && member->stagetype() == static_cast<int>(st) &&
                      MirelUtil::TowerKeyOfCapsule(member->stagekey()) == at.towerKey &&
                      MirelWorldmap::FloorOfCapsule(member->stagekey()) == at.floor;
    icon->ShowPartyIcon(here, here ? member->index() : 0);
  }
}

void UIWorldmapPanel::SetFootMenuButtonQUestIcon(StageType st) {
  if (st != StageType::FIELD && st != StageType::DUNGEON) return;
  UIQuestIcon* icon = st == StageType::DUNGEON ? _gotoTowerBtnUIQuestIcon.Get() : _gotoFieldBtnUIQuestIcon.Get();
  if (!icon) return;
  icon->SetFloor(Shown().floor);
  icon->ApplyStatus();
}

void UIWorldmapPanel::ResetFootMenuButtonPartyIcon() {
  for (std::vector<engine::Ref<UIPartyIcon>>* icons : {&_gotoFieldBtnPartyIcons, &_gotoTowerBtnPartyIcons})
    for (const engine::Ref<UIPartyIcon>& icon : *icons)
      if (icon) icon->ShowPartyIcon(false, 0);
}

void UIWorldmapPanel::OnChangePartyState(MirelAreaType area) {
  if (area == MirelAreaType::Field || area == MirelAreaType::Tower) {
    RefreshFloorItemMark();
    RefreshFootMenuPartyIcon();
  } else if (area == MirelAreaType::World) {
    UpdateSummaryCommunityPartyIcon();
  }
}

// ---- the floor info popup ----

void UIWorldmapPanel::OnClickWorldMapInfoBtn() { ShowWorldmapInfo(Shown().towerKey, _cur_floor); }

int UIWorldmapPanel::GetWorldMapFloorRewardStatus(int towerKey, int floor) const {
  if (!_worldmap) return 0;
  if (towerKey == 0) towerKey = _worldmap->GetCurrentTowerKey();
  if (floor == 0) floor = _cur_floor;
  const std::shared_ptr<TTowerInfoData> info = MirelWorldmapData::Get(floor, towerKey, 0);
  return info ? info->reward_status : 0;
}

void UIWorldmapPanel::ShowWorldmapInfo(int towerKey, int floor) {
  const int rewardStatus = GetWorldMapFloorRewardStatus(towerKey, floor);
  UIWorldMapInfoPopup* popup = UIWorldMapInfoPopup::CreateOrGetDefault();
  _uiWorldMapInfoPopup = popup;
  if (!popup) return;
  popup->SetPanel(this);
  const std::string title = _worldmapTitleText ? _worldmapTitleText->text() : std::string();
  using Tab = UIWorldMapInfoPopup::InfoTabType;
  Tab tab = _curAreaType == MirelAreaType::Tower ? Tab::MonsterInfo_Tower : Tab::MonsterInfo_Field;
  if (rewardStatus == 1) tab = Tab::FloorRewardInfo;
  engine::Ref<UIWorldmapPanel> self(this);
  popup->Show(static_cast<int>(tab), title, towerKey, floor, [self] {
    if (self) self->_uiWorldMapInfoPopup = nullptr;
  });
}

bool UIWorldmapPanel::IsWorldmapInfoPopupShow() const {
  UIWorldMapInfoPopup* popup = _uiWorldMapInfoPopup.Get();
  return popup && popup->IsShow();
}
