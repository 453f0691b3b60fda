/*
 * Runs the stamp window as a loop of requests and replies: a press sends a request, and the view
 * changes when the answer arrives. OnShow hides both tabs and asks for the carved list; the list
 * listener stores the reply, looks up the equipped and selected stamps in it and lets SwitchTab
 * show the tab named by _curTab. Setting _curTab before asking for the list therefore chooses the
 * tab that opens. Skill replies fill a cache by stamp key, which the panels read through this
 * window. The develop tab also keeps an entry on the top bar's back stack, and _developBackEntry
 * records whether it is still there.
 */
#include "features/collections/stamp/UIStampPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UIStampCarvePanel.h"
#include "features/collections/stamp/UIStampDevelopPanel.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
using M = CharacterDevelopmentManager;

// String keys of the two titles: the first stands while the carve tab is open, the second while
// the develop tab is.
constexpr const char* kTitle = "stamp";
constexpr const char* kDevelopTitle = "stamp_levelup_button_text1";

// An empty reference is skipped, so a template without one of the optional objects still works.
void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

// Builds the key shared by the control rows and the level rows: skill 9101 at level 3 gives
// "9101_3".
std::string SkillRowKey(int skillKey, int level) { return std::to_string(skillKey) + "_" + std::to_string(level); }

// Removes each entry with the key and keeps the order of the others; a key that is not in the list
// changes nothing.
void EraseKey(std::vector<KVNF::Skill>& list, int key) {
  list.erase(std::remove_if(list.begin(), list.end(), [key](const KVNF::Skill& s) { return s.key() == key; }),
             list.end());
}
}  // namespace

// The root stays inactive while the component is added and its references are filled, then gets
// its former state back. Awake returns early when it finds no carve panel and would leave that
// panel's buttons unconnected, so the references have to be set before it runs.
void UIStampPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIStampPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.05f));
  // Both markers stand where Root stands, at {0, -40}, so with this template the show animation
  // starts and ends at the same place.
  panel->acMoveOriginPos = UiParts::Rect(t, "MoveOrigin", {1, 1}, {0, -40});
  panel->acMoveTargetPos = UiParts::Rect(t, "MoveTarget", {1, 1}, {0, -40});
  engine::SceneObject* content = UiParts::Rect(t, "Root", {1280, 640}, {0, -40});
  panel->acCharacterDevelopmentPanelRoot = content;
  engine::Transform* in = content->transform();
  panel->_panelSelectBackGround =
      UiParts::Panel(in, "SelectBackGround", {1280, 640}, {0, 0}, UITheme::BlueGreyPanel(0.08f))->sceneObject();
  panel->_panelDevelopBackGround =
      UiParts::Panel(in, "DevelopBackGround", {1280, 640}, {0, 0}, UITheme::BlueGreyPanel(0.1f))->sceneObject();
  panel->_uiStampCarvePanel = UIStampCarvePanel::Build(in);
  panel->_uiStampDevelopPanel = UIStampDevelopPanel::Build(in);
  panel->FullScreenImage =
      UiParts::Panel(t, "FullScreenImage", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.0f))->sceneObject();
  root.SetActive(wasActive);
}

void UIStampPanel::Open() { UIContentsTopbar::PushContents<UIStampPanel>(); }

// Defined here, where both panel types are complete; the header only declares them forward.
UIStampPanel::UIStampPanel() = default;
UIStampPanel::~UIStampPanel() = default;

void UIStampPanel::Awake() {
  SetEnableFullScreenImage(false);
  UIStampCarvePanel* carve = _uiStampCarvePanel.Get();
  if (!carve) return;
  carve->CarvePressed.Add(this, &UIStampPanel::OnClickEquipButtonListener);
  carve->LevelUpPressed.Add(this, &UIStampPanel::OnClickLevelUpButtonListener);
}

// The flag keeps a repeated enable from adding the listeners twice. Without a manager it stays
// false, so the next enable tries again.
void UIStampPanel::OnEnable() {
  M* manager = M::Get();
  if (!manager || _subscribed) return;
  _subscribed = true;
  _skillListToken = manager->_EventSkillListRes.Add(this, &UIStampPanel::EventSkillListResListener);
  _skillChangeToken = manager->_EventSkillChangeRes.Add(this, &UIStampPanel::EventSkillChangeResListener);
  _stampListToken = manager->_EventStampListRes.Add(this, &UIStampPanel::EventStampListResListener);
  _stampActionToken = manager->_EventStampActionRes.Add(this, &UIStampPanel::EventStampActionResListener);
}

void UIStampPanel::OnDisable() {
  if (!_subscribed) return;
  // Cleared before the manager is looked up, so that a manager already gone does not leave the
  // window marked as subscribed and block the next OnEnable.
  _subscribed = false;
  M* manager = M::Get();
  if (!manager) return;
  manager->_EventSkillListRes.Remove(_skillListToken);
  manager->_EventSkillChangeRes.Remove(_skillChangeToken);
  manager->_EventStampListRes.Remove(_stampListToken);
  manager->_EventStampActionRes.Remove(_stampActionToken);
}

void UIStampPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  MirelNetworkFieldServer::UIInteractionPushFromSkill(0, kUiEventValue);
  // Activation comes before the list request below, because the window hears replies only while it
  // is enabled.
  sceneObject()->SetActive(true);
  // Without a param the window opens all the same, with no title and no show animation.
  if (param) {
    param->TitleStr = StringsFace::Text(kTitle);
    param->SetShowDelayEvent(MirelHelper::uiAnimShowTime + MirelHelper::uiAnimWaitShowTime, [] {});
    engine::SceneObject* root = acCharacterDevelopmentPanelRoot.Get();
    engine::SceneObject* from = acMoveOriginPos.Get();
    engine::SceneObject* to = acMoveTargetPos.Get();
    if (root && from && to) {
      param->AddShowAnimationParam(root, from->transform()->position(), to->transform()->position(),
                                   MirelHelper::uiAnimShowTime, MirelHelper::uiAnimWaitShowTime,
                                   engine::Ease::OutCubic, nullptr);
    }
  }
  if (UIStampCarvePanel* carve = _uiStampCarvePanel.Get()) carve->Hide();
  Show(_panelSelectBackGround, false);
  if (UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get()) develop->sceneObject()->SetActive(false);
  Show(_panelDevelopBackGround, false);
  // The answer to the request below goes through SwitchTab(_curTab), so this line makes the window
  // open on the carve tab.
  _curTab = Tab::Carve;
  if (M* manager = M::Get()) manager->SendStampListReq(M::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
  if (UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get()) {
    develop->WatchResetItems(true);
    // The inventory's lists follow the server while the window shows; their
    // answer brings the reset item's count.
    const engine::Ref<UIStampDevelopPanel> tab(develop);
    // The callback holds a reference it checks, not a bare pointer, since the answer may come
    // after the window and its develop panel are gone.
    ItemsFace::Get().SendSubscribeReq(ItemsFace::kSubscribeInventory, [tab] {
      if (UIStampDevelopPanel* d = tab.Get()) d->UpdateResetItem();
    });
  }
}

void UIStampPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get()) develop->WatchResetItems(false);
  sceneObject()->SetActive(false);
  WorldFace& world = WorldFace::Get();
  if (world.HasDayControl()) {
    world.EnableFocusSpotLight(true);
    if (engine::Light* light = world.MainLight()) light->sceneObject()->SetActive(true);
  }
  MirelNetworkFieldServer::UIInteractionPushFromSkill(1, kUiEventValue);
  // Comes last because releasing the default instance destroys this window; no member may be
  // touched after it.
  if (GetDefault() == this) ReleaseDefault();
}

bool UIStampPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

bool UIStampPanel::EnableFullScreenImage() const {
  const engine::SceneObject* blocker = FullScreenImage.Get();
  return blocker && blocker->activeSelf();
}

void UIStampPanel::SetEnableFullScreenImage(bool on) { Show(FullScreenImage, on); }

// The action is taken by value so that it lives in the routine across the wait; a reference to the
// caller's temporary would dangle by the next frame. An empty action is skipped.
engine::Routine UIStampPanel::DoNextFrame(std::function<void()> action) {
  co_await engine::NextFrame();
  if (action) action();
}

void UIStampPanel::SwitchTab(Tab tab) {
  UIStampCarvePanel* carve = _uiStampCarvePanel.Get();
  UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get();
  if (tab == Tab::Develop) {
    if (carve) carve->Hide();
    ShowDevelopTab();
  } else if (tab == Tab::Carve) {
    // Leaving the develop tab by its panel's button takes its back entry
    // off the top bar, so that the back button then closes the window.
    if (_developBackEntry) {
      // Cleared before the pop: should the pop run the entry's callback, the nested SwitchTab
      // finds no entry left and does not pop a second one.
      _developBackEntry = false;
      UIContentsTopbar::PopOnlyHideEvent();
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text(kTitle));
    }
    if (develop) develop->Hide();
    // Passes null when no listed stamp is equipped, and the carve panel then opens without a
    // selection.
    if (carve) carve->Show(EquippedStampInfo());
  }
  _curTab = tab;
}

void UIStampPanel::ShowDevelopTab() {
  UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get();
  if (!develop) return;
  // Each list reply on the develop tab comes through here again. The back entry is pushed only
  // when the tab was closed, so refreshes do not pile up entries that the player would have to
  // step back through.
  if (!develop->sceneObject()->activeSelf()) {
    const engine::Ref<UIStampPanel> self(this);
    _developBackEntry = UIContentsTopbar::GetDefault() != nullptr;
    UIContentsTopbar::PushOnlyHideEvent<UIStampDevelopPanel>([self] {
      // The title is restored before the window is checked, so it comes back even if the window is
      // gone.
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text(kTitle));
      UIStampPanel* p = self.Get();
      if (!p) return;
      // The bar has already taken this entry off; with the flag still set, SwitchTab would pop
      // another one.
      p->_developBackEntry = false;
      p->SwitchTab(Tab::Carve);
    });
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text(kDevelopTitle));
  }
  develop->Show();
}

// Sends the wish to equip and leaves the mark alone; EventStampActionResListener moves it once the
// server agrees.
void UIStampPanel::OnClickEquipButtonListener(int stampKey) {
  PlatformFace::PlayIfPresent(kEquipSound);
  if (M* manager = M::Get()) manager->SendStampActionReq(kEquipContext, M::TYPE_STAMP_ACTION_EQUIP, stampKey, 0, 0);
}

// Does not open the tab itself: it names the tab, then asks for the list, and the reply opens it
// with fresh values. The pressed key is ignored, as the selection is already held in
// _curSelectStampKey.
void UIStampPanel::OnClickLevelUpButtonListener(int /*stampKey*/) {
  _curTab = Tab::Develop;
  if (M* manager = M::Get()) manager->SendStampListReq(M::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
}

// Null means that no list has arrived for the stamp, while an empty list means that it has learnt
// nothing. The pointer leads into the cache, whose contents the next skill reply may rewrite.
const std::vector<KVNF::Skill>* UIStampPanel::GetStampSPSkill(int stampKey) const {
  auto it = _dicStampSPSkill.find(stampKey);
  return it == _dicStampSPSkill.end() ? nullptr : &it->second;
}

UIStampPanel::SkillInfo UIStampPanel::GetStampSkillInfo(int skillKey, int skillLevel) {
  const NullableString key(SkillRowKey(skillKey, skillLevel));
  SkillInfo info;
  info.control = GameSkillStampControlData::Find(key);
  info.level = GameSkillStampControlLevelData::Find(key);
  return info;
}

// With 9101 cached at level 3 this reads the rows "9101_3" and reports it learnt; 9102, absent
// from the cache, gets the rows "9102_1" and learnt false. Without a selected stamp each skill
// counts as not learnt.
UIStampPanel::SkillInfo UIStampPanel::GetStampSkillInfo(int skillKey) const {
  bool learnt = false;
  int level = 1;
  if (_selectStampInfo) {
    if (const std::vector<KVNF::Skill>* skills = GetStampSPSkill(_curSelectStampKey)) {
      for (const KVNF::Skill& s : *skills) {
        if (s.key() != skillKey) continue;
        learnt = true;
        level = s.level();
        break;
      }
    }
  }
  SkillInfo info = GetStampSkillInfo(skillKey, level);
  info.learnt = learnt;
  return info;
}

// The result points into the stored reply, so it must not be kept past the next list reply; the
// listener copies what it needs.
const KVNF::StampInfo* UIStampPanel::ListedStamp(int stampKey) const {
  if (!_stampListRes) return nullptr;
  for (const KVNF::StampInfo& s : _stampListRes->stamps()) {
    if (s.stampkey() == stampKey) return &s;
  }
  return nullptr;
}

void UIStampPanel::EventSkillListResListener(const KVNF::sc_skill_list_res& msg) {
  // Every skill list reply reaches every growth screen; only the stamps'
  // lists belong in the cache.
  if (msg.content_type() != M::PROTO_SKILL_CONTENTSTYPE_STAMP) return;
  // Replaces the whole list, so skills that are no longer learnt drop out. An empty reply still
  // makes an entry, which marks the stamp's skills as known.
  _dicStampSPSkill[msg.stamp_key()].assign(msg.stamp().begin(), msg.stamp().end());
  RefreshCurrentTab();
}

void UIStampPanel::RefreshCurrentTab() {
  if (_curTab == Tab::Develop) {
    if (UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get()) develop->Refresh();
  } else if (_curTab == Tab::Carve) {
    if (UIStampCarvePanel* carve = _uiStampCarvePanel.Get()) carve->Refresh();
  }
}

bool UIStampPanel::IsSelectedStampChange(const KVNF::sc_skill_change_res& msg) const {
  return !msg.pictorial() && msg.constellation_key() == 0 && msg.stamp_key() != 0 &&
         msg.stamp_key() == _curSelectStampKey;
}

void UIStampPanel::EventSkillChangeResListener(const KVNF::sc_skill_change_res& msg) {
  // The character's own skills, the constellation and the book answer
  // through the same event: only a change of the selected stamp is ours.
  if (!_selectStampInfo || !IsSelectedStampChange(msg)) return;
  // The cache is brought up to date first, so the popup and the tabs read the new levels before
  // the stamp list returns with the stamp's own values.
  ApplyChanges(msg);
  UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get();
  // A reset reply without bcommit answers the question of what a reset would give back, so it
  // opens the confirmation; a committed one needs no popup.
  if (msg.action() == M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON && !msg.bcommit() && develop) {
    develop->OnShowResetPopup(msg);
  }
  if (M* manager = M::Get()) manager->SendStampListReq(M::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
}

void UIStampPanel::ApplyChanges(const KVNF::sc_skill_change_res& msg) {
  auto it = _dicStampSPSkill.find(_curSelectStampKey);
  // A change is no full list: with nothing cached, storing it would make a partial list look like
  // the whole one.
  if (it == _dicStampSPSkill.end()) return;
  std::vector<KVNF::Skill>& list = it->second;
  for (int key : msg.del_list()) EraseKey(list, key);
  UIStampDevelopPanel* develop = _uiStampDevelopPanel.Get();
  for (const auto* changed : {&msg.add_list(), &msg.update_list()}) {
    for (const KVNF::Skill& skill : *changed) {
      // Erasing before adding keeps one entry per key: 9101 at level 3 updated to 4 leaves a
      // single 9101 at level 4, now at the end of the list.
      EraseKey(list, skill.key());
      list.push_back(skill);
      if (develop) develop->ShowSpecItemLevelUpEff(skill.level(), skill.key());
    }
  }
}

void UIStampPanel::EventStampListResListener(const KVNF::sc_stamp_list_res& msg) {
  // Stored first, because ListedStamp below searches this copy.
  _stampListRes = msg;
  _EquippedStampInfo.reset();
  if (msg.equipped_stamp_key() > 0) {
    if (const KVNF::StampInfo* equipped = ListedStamp(msg.equipped_stamp_key())) _EquippedStampInfo = *equipped;
  }
  // A selected stamp that is not in the list keeps its former record, as happens for a stamp type
  // that is not carved yet.
  if (const KVNF::StampInfo* selected = ListedStamp(_curSelectStampKey)) _selectStampInfo = *selected;
  // Shown after both records are set, since the tabs read them while they build their view.
  SwitchTab(_curTab);
  SetStampNotices(msg);
}

void UIStampPanel::SetStampNotices(const KVNF::sc_stamp_list_res& msg) {
  if (!MirelNoticeManager::IsDefault()) return;
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  // The tab's old notices go before the new ones are set, so that one the server no longer sends
  // does not linger.
  notices->RemoveNoticeInfoByGroupType(MirelNoticeManager::NoticeGroupType::StampTab, false);
  notices->SetMultiStamptNoticeState(&msg.notices());
}

void UIStampPanel::EventStampActionResListener(const KVNF::sc_stamp_action_res& msg) {
  // A refusal leaves the window as it was: no mark moves, no effect plays and no list is asked
  // for.
  if (msg.result() != 0) return;
  if (msg.context() == kEquipContext && msg.action() == M::TYPE_STAMP_ACTION_EQUIP) {
    if (UIStampCarvePanel* carve = _uiStampCarvePanel.Get()) {
      carve->PlayCarvedEffect(msg.stampkey());
      carve->SetEquipped(msg.stampkey());
    }
  } else if (msg.context() == kLevelUpContext && msg.action() == M::TYPE_STAMP_ACTION_LEVEL_UP) {
    // The reply is not used for the new level; the list is asked for again, and its answer
    // refreshes the open tab.
    if (M* manager = M::Get()) manager->SendStampListReq(M::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
  }
}
