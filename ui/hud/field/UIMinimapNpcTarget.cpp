/*
 * Runs the top right HUD area, in which a tab strip switches between the compass, the nearby
 * targets or NPCs, and the boss battle list. Tab clicks, tutorials, canvas changes and battle
 * calls all end in SetHUDMode, which shows the panels of the mode, refreshes their content and
 * brings the tab strip into line. Apart from the mode, a click can slide the whole content aside
 * and back. Dungeon state is kept in the view, so the battle list can be filled again after a
 * delay.
 */
#include "ui/hud/field/UIMinimapNpcTarget.h"

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/DungeonsFace.h"
#include "services/PrivateLandFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementCopyLayout.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UILocationNavigation.h"
#include "ui/hud/field/UINearTargetListPanel.h"
#include "ui/hud/field/UINpcLocationPanel.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/hud/notice/UIWeatherForecastPanel.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "util/CompositeFormat.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace {

// Tab 0 is the minimap, tab 1 the near lists and tab 2 the battle list. TabOfMode, the click
// handler and the three names set in InitControl depend on this count and order.
constexpr int kTabCount = 3;

}  // namespace

void UIMinimapNpcTarget::BuildTemplate(engine::SceneObject& root) {
  // The area sits in the screen's top right corner, clear of the field.
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) {
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-20, -50});
    rect->SetSizeDelta({360, 460});
  }
  UIMinimapNpcTarget* view = root.AddComponent<UIMinimapNpcTarget>();
  engine::SceneObject* area = UiParts::Rect(root.transform(), "root", {360, 460});
  view->_root = area;
  engine::SceneObject* move = UiParts::Rect(area->transform(), "moveContent", {360, 460});
  view->_moveContent = move->transform();
  // The target of the slide is a sibling of moveContent, not a child, so it stays in place while
  // the content moves towards it. Only its local x of 240 is used.
  engine::SceneObject* narrow = UiParts::Rect(area->transform(), "minShowModeTarget", {10, 10});
  narrow->transform()->SetLocalPosition({240, 0, 0});
  view->_minShowModeTarget = narrow->transform();
  engine::Transform* t = move->transform();
  view->_changeCatagoryTab = HudMenuParts::Tabs("changeCatagoryTab", t, kTabCount, 80.0f);
  engine::RectTransform::Of(view->_changeCatagoryTab->sceneObject())->SetAnchoredPosition({0, 200});
  view->_minimapTabUnionArray.emplace_back(UiParts::Rect(t, "minimapTabUnion", {40, 40}));
  view->_minimapTabTowerArray.emplace_back(UiParts::Rect(t, "minimapTabTower", {40, 40}));
  view->_activeFloorText = UiParts::Label(t, "activeFloorText", {60, 30});
  view->_inactiveFloorText = UiParts::Label(t, "inactiveFloorText", {60, 30});
  view->_uiLocationNavigation = UILocationNavigation::Build(*UiParts::Rect(t, "uiLocationNavigation", {320, 320}));
  engine::SceneObject* targets = UiParts::Rect(t, "targetActorPanel", {320, 320});
  // Both near lists share this parent, so ShowPanels switches one object and SetHUDMode picks the
  // list inside it.
  view->_targetActorPanel = targets;
  view->_uiNearTargetListPanel = UINearTargetListPanel::Build(*UiParts::Rect(targets->transform(), "uiNearTargetListPanel", {320, 320}));
  view->_uiNpcLocationPanel = UINpcLocationPanel::Build(*UiParts::Rect(targets->transform(), "uiNpcLocationPanel", {320, 320}));
  view->_bossBattleActorPanel = UiParts::Rect(t, "bossBattleActorPanel", {320, 320});
  view->_uiWeatherForecastPanel = UIWeatherForecastPanel::BuildTemplate(*UiParts::Rect(t, "uiWeatherForecastPanel", {320, 320}));
  UiParts::TouchOnlyButtons(root);
}

UIMinimapNpcTarget::UIMinimapNpcTarget() = default;
UIMinimapNpcTarget::~UIMinimapNpcTarget() = default;

void UIMinimapNpcTarget::Awake() {
  // The handler holds a Ref and asks it for the view on each call, so a call that comes after the
  // view is gone does nothing. This subscription lasts from Awake to OnDestroy and so also covers
  // times when the view is disabled.
  const engine::Ref<UIMinimapNpcTarget> self(this);
  _canvasToken = MirelHelper::EventChangeHUDCanvasState.Add([self](bool isShow) {
    if (UIMinimapNpcTarget* view = self.Get()) view->OnChangeHUDCanvasState(isShow);
  });
  InitControl();
}

// The layout chosen in the settings is applied once at the start; without an ElementCopyLayout
// component SetLayout does nothing.
void UIMinimapNpcTarget::Start() { SetLayout(SettingsFace::Get().Layout()); }

void UIMinimapNpcTarget::SetLayout(int index) {
  if (auto* copy = GetComponent<Core::UI::View::Element::ElementCopyLayout>()) copy->SetLayoutByResourceIndex(index);
}

// The tutorial and notice listeners live from enable to disable, unlike the canvas one. OnDisable
// has to release both, or each new enable would add another tutorial listener.
void UIMinimapNpcTarget::OnEnable() {
  const engine::Ref<UIMinimapNpcTarget> self(this);
  _tutorialListener = TutorialsFace::Get().AddTutorialEvent([self](int tutorialKey, int eventStatus) {
    if (UIMinimapNpcTarget* view = self.Get()) view->OnTutorialEvent(tutorialKey, eventStatus);
  });
  _worldMapNotice.Listen([self](bool lit) {
    if (UIMinimapNpcTarget* view = self.Get())
      if (UICatagoryTab* tabs = view->_changeCatagoryTab.Get()) tabs->SetNoticeIcon(0, lit);
  });
}

void UIMinimapNpcTarget::OnDisable() {
  _worldMapNotice.Stop();
  // 0 stands for no listener, so a second disable removes nothing.
  if (_tutorialListener != 0) TutorialsFace::Get().RemoveTutorialEvent(_tutorialListener);
  _tutorialListener = 0;
}

void UIMinimapNpcTarget::ShowNoticeMinimap() {
  if (UICatagoryTab* tabs = _changeCatagoryTab.Get()) tabs->SetNoticeIcon(0, WorldMapNotice::IsLit());
}

void UIMinimapNpcTarget::OnTutorialEvent(int tutorialKey, int eventStatus) {
  UILocationNavigation* compass = _uiLocationNavigation.Get();
  // A step of either tutorial brings the minimap forward, and the world-map one also locks the map
  // button until that tutorial stops. Stopping the compass tutorial changes nothing here.
  if (eventStatus == TutorialsFace::kTutorialSetStep &&
      (tutorialKey == kCompassTutorial || tutorialKey == kWorldmapTutorial)) {
    if (tutorialKey == kWorldmapTutorial && compass) compass->SetEnableWorldmap(false);
    SetHUDMode(HUDMode::MiniMap, true, false);
  } else if (eventStatus == TutorialsFace::kTutorialStop && tutorialKey == kWorldmapTutorial && compass) {
    compass->SetEnableWorldmap(true);
  }
}

void UIMinimapNpcTarget::OnDestroy() {
  MirelHelper::EventChangeHUDCanvasState.Remove(_canvasToken);
  // A battle list call may still be waiting; it is cancelled while the view is still whole, before
  // the base class takes it down.
  StopBattleListCall();
  if (UIWeatherForecastPanel* weather = _uiWeatherForecastPanel.Get()) weather->UnsubscribeWeatherEvent();
  BaseUIView::OnDestroy();
}

void UIMinimapNpcTarget::InitControl() {
  // Tab and weather listeners are added below, so a second run would make each click and weather
  // event count twice.
  if (_isInit) return;
  _isInit = true;
  if (UICatagoryTab* tabs = _changeCatagoryTab.Get()) {
    const engine::Ref<UIMinimapNpcTarget> self(this);
    tabs->SetTabNames({"", "", ""})
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->SetCheckTextColor(engine::Color(0.4f, 0.4f, 0.4f, 1))
        ->Apply();
    tabs->AddOnClickTabListener([self](int index, bool isOn) {
      if (UIMinimapNpcTarget* view = self.Get()) view->OnClickCatagoryTab(index, isOn);
    });
  }
  SetSwitchBossModeTab(false);
  SetHUDMode(HUDMode::MiniMap, true, false);
  if (UIWeatherForecastPanel* weather = _uiWeatherForecastPanel.Get()) weather->SubscribeWeatherEvent();
}

// ---- modes ----

int UIMinimapNpcTarget::TabOfMode(HUDMode mode) const {
  // Several modes share a tab: a fighter in a boss battle stays on the near tab, and a spectator
  // gets the battle tab. Any mode not named falls to the minimap tab.
  switch (mode) {
    case HUDMode::Near_Target:
    case HUDMode::Battle_User:
    case HUDMode::Near_NPC:
      return 1;
    case HUDMode::Battle_Spectator:
      return 2;
    default:
      return 0;
  }
}

void UIMinimapNpcTarget::ShowPanels(HUDMode mode) {
  auto show = [](const engine::Ref<engine::SceneObject>& object, bool value) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(value);
  };
  // All three panels are set from the new mode alone, so the result does not depend on which mode
  // was shown before.
  if (UILocationNavigation* compass = _uiLocationNavigation.Get()) compass->sceneObject()->SetActive(mode == HUDMode::MiniMap);
  show(_targetActorPanel, mode == HUDMode::Near_Target || mode == HUDMode::Near_NPC || mode == HUDMode::Battle_User);
  show(_bossBattleActorPanel, mode == HUDMode::Battle_Spectator);
}

void UIMinimapNpcTarget::SetHUDMode(HUDMode mode, bool value, bool useRefresh) {
  // Setting the current mode again does nothing unless a refresh is asked for. `value` matters
  // just to the target list, where false shows the panel without starting a search.
  if (mode == _curMode && !useRefresh) return;
  _curMode = mode;
  ShowPanels(mode);
  UINearTargetListPanel* near = _uiNearTargetListPanel.Get();
  UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get();
  if (mode == HUDMode::Near_Target || mode == HUDMode::Battle_User) {
    if (npcs) npcs->Hide();
    if (near) {
      near->Show();
      if (value) near->FindTargets();
    }
  } else if (mode == HUDMode::Near_NPC) {
    if (near) near->Hide();
    if (npcs) npcs->Show(UINpcLocationPanel::QuestHUDShowType::InGame);
  } else if (mode == HUDMode::Battle_Spectator) {
    // A call still waiting from an earlier switch is dropped first, so at most one is pending. The
    // list itself is filled by SetBattleList after kBattleListDelay.
    StopBattleListCall();
    const engine::Ref<UIMinimapNpcTarget> self(this);
    _battleListCall = engine::Tween::DelayedCall(this, kBattleListDelay, [self] {
                        if (UIMinimapNpcTarget* view = self.Get()) view->SetBattleList();
                      }).id();
  }
  UICatagoryTab* tabs = _changeCatagoryTab.Get();
  const int tab = TabOfMode(mode);
  // After a click the tab is already on; this covers modes set from code, such as a tutorial or
  // the start of a battle.
  if (tabs && !tabs->IsToggleOn(tab)) tabs->SetToggleOn(tab, false);
}

void UIMinimapNpcTarget::StopBattleListCall() {
  if (_battleListCall) engine::Tween::Cancel(_battleListCall);
  _battleListCall = 0;
}

void UIMinimapNpcTarget::OnClickCatagoryTab(int index, bool isOn) {
  // The tab being switched off also reports here and is ignored, so one change of tab is handled
  // once.
  if (!isOn) return;
  bool refresh = true;
  if (_curMode == HUDMode::MiniMap) {
    refresh = false;
    // On the minimap, a click on the tab clicked last folds the content away or brings it back; a
    // click on another tab opens it fully. For example, tab 0 clicked twice after an earlier click
    // on it goes to MinShow and then to MaxShow, and tab 1 after that keeps MaxShow and changes
    // the mode.
    if (index == _prevClickCatagoryTab)
      SetShowMode(_curShowMode == ShowMode::MinShow ? ShowMode::MaxShow : ShowMode::MinShow);
    else
      SetShowMode(ShowMode::MaxShow);
  } else {
    SetShowMode(ShowMode::MaxShow);
  }
  // From a mode other than the minimap `refresh` is true, so clicking the near tab while it is
  // open searches for targets again.
  const HUDMode mode = index == 0 ? HUDMode::MiniMap : index == 1 ? GetCurrentNearMode() : GetCurrentBattleMode();
  SetHUDMode(mode, true, refresh);
  _prevClickCatagoryTab = index;
}

UIMinimapNpcTarget::HUDMode UIMinimapNpcTarget::GetCurrentNearMode() const {
  const CapsuleData capsule = MirelCapsuleManager::Instance()->FindCapsuleDataByCUID(
      MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
  // NPCs are listed in a town outside private land. An unknown capsule counts as no town and gives
  // the target list.
  const bool town = capsule.IS_VALID() && capsule.capsuleType == CapsuleType::TOWN;
  return town && !PrivateLandFace::Get().IsPrivateLandEnter() ? HUDMode::Near_NPC : HUDMode::Near_Target;
}

void UIMinimapNpcTarget::FindNearTarget() {
  if (UINearTargetListPanel* near = _uiNearTargetListPanel.Get()) near->FindTargets();
}

void UIMinimapNpcTarget::FindNpcLocation() {
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) npcs->UpdateNpcList();
}

void UIMinimapNpcTarget::SetBattleModeHUD(bool isActive, bool isBattleUser) {
  // A fighter keeps the near tab and sees Battle_User there. `value` is false when the battle
  // starts, so the panel opens without a search. A spectator has the near tab replaced by the
  // battle tab, and gets it back when the battle ends.
  if (isBattleUser) {
    SetSwitchBossModeTab(false);
    SetHUDMode(isActive ? HUDMode::Battle_User : HUDMode::MiniMap, !isActive, true);
    return;
  }
  SetSwitchBossModeTab(isActive);
  SetHUDMode(isActive ? HUDMode::Battle_Spectator : HUDMode::MiniMap, true, false);
}

void UIMinimapNpcTarget::SetSwitchBossModeTab(bool isBattleTab) {
  _isBattleTabActive = isBattleTab;
  if (UICatagoryTab* tabs = _changeCatagoryTab.Get()) {
    // Tabs 1 and 2 take turns: exactly one of them is shown at a time.
    tabs->SetActiveTabItem(1, !isBattleTab);
    tabs->SetActiveTabItem(2, isBattleTab);
  }
}

// ---- the slide ----

void UIMinimapNpcTarget::SetShowMode(ShowMode showMode) {
  engine::Transform* content = _moveContent.Get();
  // A request made during a slide is dropped, not queued. Refusing the current mode also protects
  // _originPos: a second MinShow would otherwise store the folded position as the one to return
  // to.
  if (!isAnimatable || showMode == _curShowMode || !content) return;
  _curShowMode = showMode;
  engine::Tween::Cancel(content);
  if (showMode == ShowMode::MinShow) {
    // The resting x is stored just before leaving it. With content resting at 0 and the template's
    // target, the slide goes from 0 to 240, and MaxShow later returns it to 0. If the target is
    // gone, the content slides to where it already is.
    _originPos = content->localPosition().x;
    const engine::Transform* target = _minShowModeTarget.Get();
    Slide(target ? target->localPosition().x : _originPos);
  } else if (showMode == ShowMode::MaxShow) {
    Slide(_originPos);
  } else {
    // Any other show mode puts the content back at its stored x at once, without a tween.
    engine::Vector3 at = content->localPosition();
    at.x = _originPos;
    content->SetLocalPosition(at);
  }
}

void UIMinimapNpcTarget::Slide(float toX) {
  // Locks SetShowMode until the tween completes; the completion handler is what opens it again.
  isAnimatable = false;
  const engine::Ref<UIMinimapNpcTarget> self(this);
  engine::Tween::MoveLocalX(_moveContent.Get(), toX, _tweenTimeMinimap)
      .SetEase(engine::Ease::InOutCubic)
      .SetOnComplete([self] {
        if (UIMinimapNpcTarget* view = self.Get()) view->isAnimatable = true;
      });
}

// ---- the canvas, the floor and the boss battle ----

void UIMinimapNpcTarget::OnChangeHUDCanvasState(bool isShow) {
  // Work is done when the canvas comes back, not when it goes. The near mode is chosen again, as
  // the player may have moved between a town and another capsule, but no target search is started.
  if (!isShow) return;
  if (_curMode == HUDMode::Near_Target || _curMode == HUDMode::Near_NPC) {
    SetHUDMode(GetCurrentNearMode(), false, true);
  } else if (_curMode == HUDMode::Battle_Spectator) {
    // The mode is already the spectator one and no refresh is asked for, so this just sets the
    // tabs again and does not schedule a new battle list.
    SetBattleModeHUD(true, false);
  }
  SetFloor();
  SetMinimapTabState();
}

void UIMinimapNpcTarget::SetFloor() {
  const int floor = MirelPlayer::currentFloor;
  // Floor 3 reads "3F"; below 1 the text is empty. Both labels get the same text, one for each
  // state of the tab.
  const std::string text = floor >= 1 ? CompositeFormat::Format("{0}F", {floor}) : std::string();
  if (engine::Text* active = _activeFloorText.Get()) active->SetText(text);
  if (engine::Text* inactive = _inactiveFloorText.Get()) inactive->SetText(text);
}

void UIMinimapNpcTarget::SetMinimapTabState() {
  // The same limit as in SetFloor: from floor 1 up the tower icons show, otherwise the union ones.
  const bool tower = MirelPlayer::currentFloor >= 1;
  for (const auto& obj : _minimapTabUnionArray)
    if (obj.Get()) obj->SetActive(!tower);
  for (const auto& obj : _minimapTabTowerArray)
    if (obj.Get()) obj->SetActive(tower);
}

void UIMinimapNpcTarget::SetShowTab(bool isShow) {
  if (UICatagoryTab* tabs = _changeCatagoryTab.Get()) tabs->sceneObject()->SetActive(isShow);
}

void UIMinimapNpcTarget::SetShowHUDPanel(bool isShow) {
  if (engine::SceneObject* root = _root.Get()) root->SetActive(isShow);
}

void UIMinimapNpcTarget::ClearNPCList() {
  if (UINpcLocationPanel* npcs = _uiNpcLocationPanel.Get()) npcs->ClearNPCListUI();
}

void UIMinimapNpcTarget::ChangeProllogueUI(bool value) {
  // In an instant dungeon the call changes nothing, neither hiding nor showing.
  if (DungeonsFace::Get().IsAreaInstantDungeon()) return;
  SetShowTab(!value);
  if (UILocationNavigation* compass = _uiLocationNavigation.Get()) compass->sceneObject()->SetActive(!value);
}

void UIMinimapNpcTarget::UpdateDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) {
  // The view keeps its own copy, so SetBattleList can show the fighters again later, and the copy
  // is stored even when there is no panel to fill.
  _dungeonInfo = std::make_unique<KVNF::PCControlTTowerDungeon>(dungeonInfo);
  if (engine::SceneObject* battle = _bossBattleActorPanel.Get()) {
    DungeonsFace::Get().SetBossBattlePlayers(*battle, *_dungeonInfo);
  }
}

void UIMinimapNpcTarget::UpdateDungeonBossStatus(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& fixActors) {
  // The new list replaces the old one whole, so a boss missing from it is gone from the kept state
  // too.
  _fixActors.assign(fixActors.begin(), fixActors.end());
  if (engine::SceneObject* battle = _bossBattleActorPanel.Get()) DungeonsFace::Get().SetBossBattleBosses(*battle, _fixActors);
}

void UIMinimapNpcTarget::ResetDungeonPlayerStatus() {
  // The kept state is cleared along with the panel; otherwise a battle list call still waiting
  // would bring the old fighters back.
  _dungeonInfo.reset();
  _fixActors.clear();
  if (engine::SceneObject* battle = _bossBattleActorPanel.Get()) DungeonsFace::Get().ResetBossBattle(*battle);
}

// The battle list shows the kept fighters and bosses again.
void UIMinimapNpcTarget::SetBattleList() {
  // The delayed call has just run, so its id is forgotten and StopBattleListCall won't cancel a
  // finished one.
  _battleListCall = 0;
  engine::SceneObject* battle = _bossBattleActorPanel.Get();
  if (!battle) return;
  // Fighters are shown if an update has arrived since the last reset. Bosses are passed on even
  // when the list is empty.
  if (_dungeonInfo) DungeonsFace::Get().SetBossBattlePlayers(*battle, *_dungeonInfo);
  DungeonsFace::Get().SetBossBattleBosses(*battle, _fixActors);
}
