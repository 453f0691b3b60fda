#include "features/worldmap/panel/UIWorldMapInfoPopup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIFloorRewardInfo.h"
#include "features/worldmap/floorinfo/UIMonsterDropInfo.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr engine::Vector2 kPopupSize{820, 720};
constexpr int kTabCount = 3;

// Appends one record per monster of the list, all of one area.
template <class List>
void AddMonsters(std::vector<TTowerAppearMonsterData>& out, const List& monsters, MirelAreaType area) {
  for (const KVNF::Map_MonsterInfo& monster : monsters)
    out.push_back({area, monster.actor_key(), monster.max_lvl(), monster.min_lvl()});
}

void ShowTopbar(bool on) {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->sceneObject()->SetActive(on);
}

}  // namespace

UIWorldMapInfoPopup::UIWorldMapInfoPopup() : tabNames{"map_move_field_name", "map_move_tower_name", "map_reward"} {}

void UIWorldMapInfoPopup::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIWorldMapInfoPopup>();
}

UIWorldMapInfoPopup* UIWorldMapInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1920, 1080});
  auto* popup = root.AddComponent<UIWorldMapInfoPopup>();
  engine::Transform* t = root.transform();
  popup->_backgroundButton = UiParts::ShadedButton(t, "_backgroundButton", {1920, 1080});
  // The frame takes the presses inside the popup; only the dim around it
  // closes it.
  engine::SceneObject* frame = UiParts::Panel(t, "Frame", kPopupSize, {0, 0}, UITheme::SlatePanel(0.1f))->sceneObject();
  engine::Transform* f = frame->transform();
  popup->_titleParent = UiParts::Rect(f, "_titleParent", {600, 56}, {0, 320});
  popup->_titleText = UiParts::MarkupLabel(popup->_titleParent->transform(), "_titleText", {600, 56});
  popup->_closeButton = UiParts::ShadedButton(f, "_closeButton", {56, 56}, {370, 320});
  UiParts::MarkupLabel(popup->_closeButton->transform(), "label", {56, 56})->SetText("X");
  engine::SceneObject* tabs = UiParts::Rect(f, "_uiCategoryTab", {kPopupSize.x, 56}, {0, 250});
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount), {.size = engine::Vector2{240, 52}, .first = engine::Vector2{-250, 0}, .step = {250, 0}});
  popup->_uiCategoryTab = tabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* body = UiParts::Rect(f, "Body", {kPopupSize.x, 580}, {0, -60});
  popup->_uiMonsterDropInfo = UIMonsterDropInfo::Build(body->transform());
  popup->_uiFloorRewardInfo = UIFloorRewardInfo::Build(body->transform());
  popup->_uiMonsterDropInfo->sceneObject()->SetActive(false);
  popup->_uiFloorRewardInfo->sceneObject()->SetActive(false);
  root.SetActive(wasActive);
  return popup;
}

void UIWorldMapInfoPopup::SetPanel(UIWorldmapPanel* panel) { _uiWorldmapPanel = panel; }

MirelWorldmap* UIWorldMapInfoPopup::Worldmap() const {
  UIWorldmapPanel* panel = _uiWorldmapPanel.Get();
  return panel ? panel->Worldmap() : nullptr;
}

void UIWorldMapInfoPopup::SetCategoryNotice(int tab, bool on) {
  if (UICatagoryTab* tabs = _uiCategoryTab.Get()) tabs->SetNoticeIcon(tab, on);
}

void UIWorldMapInfoPopup::InitControl() {
  if (!_uiWorldmapPanel) _uiWorldmapPanel = UIWorldmapPanel::GetDefault();
  if (MirelWorldmap* map = Worldmap(); map && !_manager) _manager = &map->Manager();
  if (UIMonsterDropInfo* view = _uiMonsterDropInfo.Get()) {
    view->Bind(_manager);
  }
  if (UIFloorRewardInfo* view = _uiFloorRewardInfo.Get()) {
    view->Bind(_manager);
  }
  if (_isInit) return;
  _curTabType = InfoTabType::FloorRewardInfo;
  engine::Ref<UIWorldMapInfoPopup> self(this);
  for (const engine::Ref<engine::Button>& button : {_closeButton, _backgroundButton}) {
    if (!button) continue;
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (self) self->Hide();
        },
        UISoundType::PopupClose);
  }
  if (UICatagoryTab* tab = _uiCategoryTab.Get())
    tab->SetTabNamesKey(tabNames)->SetValueChangedEvent([self](int index) {
      if (self) self->OnChangeCatagoryTab(index);
    });
  _isInit = true;
}

void UIWorldMapInfoPopup::Show(int tabType, const std::string& title, int towerKey, int floor,
                               std::function<void()> closeEvent) {
  InitControl();
  OnCloseEvent = std::move(closeEvent);
  UIWorldmapPanel* panel = _uiWorldmapPanel.Get();
  const bool panelShown = panel && panel->IsShow();
  if (panelShown) panel->ShowFieldMapUI(false);
  sceneObject()->transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  if (panelShown) panel->ShowFieldMapUI(true);
  ShowTopbar(false);
  MirelWorldmap* map = Worldmap();
  if (map) map->SetIsTouchEnable(false);
  _curTabType = static_cast<InfoTabType>(tabType);
  if (towerKey == 0 && map) towerKey = map->GetCurrentTowerKey();
  // Floor 0 is the floor the map shows, which is there before its floor
  // status has arrived.
  if (floor == 0) floor = map ? map->GetPhysicalFloor() : panel ? panel->CurFloor() : 0;
  _currentTTowerKey = towerKey;
  _targetFloor = floor;
  SetTitle(title);
  if (UICatagoryTab* tab = _uiCategoryTab.Get()) {
    tab->SetToggleOnIndex(static_cast<int>(_curTabType));
    tab->Apply();
  }
  if (_manager) {
    engine::Ref<UIWorldMapInfoPopup> self(this);
    _manager->SendTTowermapInfoReq(kInfoType, kDimensionKey, towerKey, floor, floor,
                                   [self](const KVNF::sc_ttowermap_info_res& res) {
                                     if (UIWorldMapInfoPopup* live = self.Get()) live->SetData(res);
                                   });
  }
  if (_noticeToken == 0) {
    engine::Ref<UIWorldMapInfoPopup> self(this);
    _noticeToken = HudFace::Get().SubscribeNoticeInfo(
        [self] {
          if (self) self->NoticeUpdate();
        },
        true);
  }
}

bool UIWorldMapInfoPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIWorldMapInfoPopup::Hide() {
  if (MirelWorldmap* map = Worldmap()) map->SetIsTouchEnable(true);
  ShowTopbar(true);
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  std::function<void()> onClose = std::move(OnCloseEvent);
  OnCloseEvent = nullptr;
  if (onClose) onClose();
  sceneObject()->SetActive(false);
  if (GetDefault() == this) ReleaseDefault();
}

// Gone without its close (the map torn down with it): the notice
// listener goes and the map answers touches again.
void UIWorldMapInfoPopup::OnDestroy() {
  if (_noticeToken != 0 && FaceSlot<HudFace>::IsProvided()) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  if (!OnCloseEvent) return;
  OnCloseEvent = nullptr;
  if (MirelWorldmap* map = Worldmap()) map->SetIsTouchEnable(true);
}

void UIWorldMapInfoPopup::SetTitle(const std::string& title) {
  UiParts::SetText(_titleText, title);
  engine::Transform* above = _titleParent ? _titleParent->transform()->parent() : nullptr;
  if (above && !above->sceneObject()->activeSelf()) above->sceneObject()->SetActive(true);
}

void UIWorldMapInfoPopup::SetData(const KVNF::sc_ttowermap_info_res& res) {
  for (const KVNF::TTowerInfo_UnitMonsterInfo& entry : res.monster_list()) {
    if (entry.floor() != _targetFloor) continue;
    _field_suid = entry.floor_suid();
    _tower_suid = entry.indoor_suid();
    _fieldMonsterInfo.clear();
    AddMonsters(_fieldMonsterInfo, entry.field_monster_list(), MirelAreaType::Field);
    _towerMonsterInfo.clear();
    AddMonsters(_towerMonsterInfo, entry.tower_monster_list(), MirelAreaType::Tower);
  }
  if (IsShow()) OnChangeCatagoryTab(static_cast<int>(_curTabType));
}

void UIWorldMapInfoPopup::SetData(int /*towerKey*/, const KVNF::TTowerInfo& info) {
  _field_suid = info.floor_suid();
  _tower_suid = info.indoor_suid();
  _fieldMonsterInfo.clear();
  for (const KVNF::Map_UnitInfo& unit : info.field_unit_list())
    AddMonsters(_fieldMonsterInfo, unit.monster_list(), MirelAreaType::Field);
  _towerMonsterInfo.clear();
  for (const KVNF::Map_UnitInfo& unit : info.tower_unit_list())
    AddMonsters(_towerMonsterInfo, unit.monster_list(), MirelAreaType::Tower);
  if (IsShow()) OnChangeCatagoryTab(static_cast<int>(_curTabType));
}

void UIWorldMapInfoPopup::OnChangeCatagoryTab(int type) {
  if (!_isInit || _selecting) return;
  if (UICatagoryTab* tab = _uiCategoryTab.Get(); tab && !tab->IsToggleOn(type)) {
    _selecting = true;
    tab->SetToggleOn(type, false);
    _selecting = false;
  }
  _curTabType = static_cast<InfoTabType>(type);
  UIMonsterDropInfo* monsters = _uiMonsterDropInfo.Get();
  UIFloorRewardInfo* reward = _uiFloorRewardInfo.Get();
  switch (_curTabType) {
    case InfoTabType::MonsterInfo_Field:
      if (reward) reward->Hide();
      if (monsters) monsters->Show(_currentTTowerKey, _targetFloor, _field_suid, _fieldMonsterInfo, MirelAreaType::Field);
      break;
    case InfoTabType::MonsterInfo_Tower:
      if (reward) reward->Hide();
      if (monsters) monsters->Show(_currentTTowerKey, _targetFloor, _tower_suid, _towerMonsterInfo, MirelAreaType::Tower);
      break;
    case InfoTabType::FloorRewardInfo:
      if (monsters) monsters->Hide();
      if (reward) reward->Show(_currentTTowerKey, _targetFloor);
      break;
    default:
      break;
  }
}

void UIWorldMapInfoPopup::NoticeUpdate() {
  UICatagoryTab* tab = _uiCategoryTab.Get();
  if (!tab) return;
  const std::string key = MirelNoticeManager::GetWorldMapNoticeKey(_currentTTowerKey, _targetFloor);
  tab->SetNoticeIcon(static_cast<int>(InfoTabType::FloorRewardInfo), HudFace::Get().GetNoticeValue(key) == 1);
}
