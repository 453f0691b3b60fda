/*
 * Runs the guild window from opening to release. OnShow prepares the panel and picks the normal or
 * the detail-only mode; Enter then sends two requests in turn, and ChoiceLayout uses the answers
 * to choose a layout. Init turns that layout into a list of sub panel types, one per tab, and a
 * tab change shows the matching sub panel, which is created on first use and kept in _dicSubPanel.
 * Replies and listeners arrive later, so they hold a reference to the panel and test it before
 * use.
 */
#include "features/guilds/ui/UIGuildManagementPanel.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanelAllianceInfoItem.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildRecommendListSubPanel.h"
#include "features/guilds/ui/UIGuildSettingPopup.h"
#include "net/connector/records/guild.pb.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

using PanelType = UIGuildManagementPanel::UIGuildPanelType;
using SubType = UIGuildManagementPanel::UIGuildSubPanelType;
// Enough for the longest menus, the preview's and the member's with three entries each; the menu
// before joining uses two.
constexpr int kTabSlots = 3;

// A null object gives null, so callers need to test only the result.
template <class T>
T* PanelOf(engine::SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void UIGuildManagementPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIGuildManagementPanel>();
  engine::Transform* t = root.transform();
  panel->MainCamBackGndRawImage = UiParts::Rect(t, "BackGround", {1280, 720})->AddComponent<engine::RawImage>();
  panel->acWindow = UiParts::Rect(t, "Window", {1280, 720});
  panel->acWindow->AddComponent<engine::Image>()->SetColor({0.1f, 0.12f, 0.16f, 0.92f});
  engine::Transform* w = panel->acWindow->transform();
  engine::SceneObject* tabs = UiParts::Rect(w, "Tabs", {900, 60}, {-100, 310});
  // The menu's tabs are wider than the tab template's own, on a dark back.
  for (engine::SceneObject* item : UICatagoryTabStrip::Build(
           *tabs, UICatagoryTabStrip::Alike("Tab", kTabSlots),
           {.size = engine::Vector2{260, 56}, .first = engine::Vector2{-280, 0}, .step = {280, 0}})) {
    if (auto* back = item->GetComponent<engine::Image>()) back->SetColor({0.16f, 0.18f, 0.24f, 1.0f});
    // A caption tab: no icon over its label.
    if (auto* tab = item->GetComponent<UICatagoryTabItem>(); tab && tab->acTabIcon) tab->acTabIcon->SetColor({1, 1, 1, 0});
  }
  panel->acMenuTabGroup = tabs->AddComponent<UICatagoryTab>();
  panel->acContentsPanel = UiParts::Rect(w, "Contents", {1240, 600}, {0, -60});
  panel->acBackButton = UiParts::TextButton(w, "Back", {60, 60}, {-600, 330});
}

void UIGuildManagementPanel::Open() { UIContentsTopbar::PushContents<UIGuildManagementPanel>(); }

// OnShow takes these arguments by position and exact type: the id first as std::int64_t, then the
// callback as std::function<void()>. Wrapping another type, such as a plain int, would make its
// any_cast yield null, and the id would be read as 0.
void UIGuildManagementPanel::OpenForDetailInfo(std::int64_t guildId, std::function<void()> onClose) {
  UIContentsTopbar::PushContents<UIGuildManagementPanel>({std::any(guildId), std::any(std::move(onClose))});
}

void UIGuildManagementPanel::ShowGuildDetailInfo(std::int64_t guildID) {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // The window is pushed only after the guild's information has arrived with result 0; on a
  // failure nothing opens.
  manager->SendGuildInfoRequest(guildID, [guildID](GuildActionType, int result) {
    if (result != 0) return;
    // The back button runs this callback instead of hiding the panel, so it has to take the
    // content off the top bar itself.
    std::function<void()> onClose = [] { UIContentsTopbar::PopContent<UIGuildManagementPanel>(); };
    UIContentsTopbar::PushChildConents<UIGuildManagementPanel>(nullptr, {std::any(guildID), std::any(std::move(onClose))});
  });
}

// Gives the string key of a tab, not the text itself. The player's own guild and another guild
// share the same keys.
std::string UIGuildManagementPanel::GetSubPanelTypeName(UIGuildSubPanelType type) {
  switch (type) {
    case SubType::Info: case SubType::OtherInfo: return "guild_config_30";
    case SubType::RecommendList: return "guild_config_32";
    case SubType::Create: return "guild_config_8";
    case SubType::MemberList: case SubType::OtherGuildMemberList: return "guild_config_31";
    case SubType::GuildBuffList: return "guild_config_64";
    default: return "None";
  }
}

UIGuildManagementPanel::UIGuildManagementPanel() : _guildmemberPopupGuid(MirelUtil::GetGuidHashString()) {}

UIGuildManagementPanel::~UIGuildManagementPanel() = default;

void UIGuildManagementPanel::InitOnce() {
  // OnShow calls this every time; the flag keeps a later show from dropping the captured
  // background and the sub panels already made.
  if (isInit) return;
  isInit = true;
  backgroundTexture = nullptr;
  titleStr = StringsFace::Text("guild_config_29");
  engine::Ref<UIGuildManagementPanel> self(this);
  EngineEventExtensions::ReplaceListener(
      acBackButton.Get(),
      [self] {
        if (self) self->OnClickBack();
      }, UISoundType::ButtonClick);
  _lstSubMenuPanelTypeData.clear();
  _dicSubPanel.clear();
  // The ordeal tower's waypoints, for the move button of the ordeal box.
  WorldMapFace::Get().SendWayPointListReq(UIGuildInfoDetailSubPanelAllianceInfoItem::kOrdealTower, nullptr);
}

// ------------------------------------------------------------ top bar

void UIGuildManagementPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& arguments) {
  // Has to come first: it resets the background and sets titleStr, and both are used below.
  InitOnce();
  if (!arguments.empty()) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a wrong
    // argument falls back to id 0 or no callback.
    const std::int64_t* id = std::any_cast<std::int64_t>(&arguments[0]);
    std::function<void()> onClose;
    if (arguments.size() > 1) {
      if (const auto* close = std::any_cast<std::function<void()>>(&arguments[1])) onClose = *close;
    }
    // Opened over another screen: the picture that screen captured.
    backgroundTexture = InputCameraFace::Get().LastBlurBackGroundImage();
    ShowForDetailInfo(id ? *id : 0, std::move(onClose));
  } else {
    // Captured before Show turns the window on, and kept, so showing the same panel again reuses
    // the picture.
    if (!backgroundTexture) backgroundTexture = InputCameraFace::Get().CaptureBlurBackGroundImage();
    SetTitleText(titleStr);
    Show();
  }
  if (MainCamBackGndRawImage) {
    MainCamBackGndRawImage->SetTexture(backgroundTexture);
    // Without a picture of the game the plain window is the background.
    UiParts::Show(MainCamBackGndRawImage->sceneObject(), backgroundTexture != nullptr);
  }
}

// Undoes what the panel built up: stored action data, sub panels, tab listeners and popups.
// ReleaseDefault stands last because the steps before it still work on this panel's members.
void UIGuildManagementPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (GameGuildManager::IsCheckInstance()) GameGuildManager::Instance()->DicActionClear();
  for (auto& [type, panel] : _dicSubPanel) {
    if (panel) KVUI::UITemplateBehaviourManager::Release(panel.Get());
  }
  if (acMenuTabGroup) acMenuTabGroup->AllRemoveClickTabListener();
  if (UIGuildSettingPopup* settings = UIGuildSettingPopup::GetDefault()) settings->Release();
  _dicSubPanel.clear();
  if (UIGuildCommonPopup::GetDefault()) UIGuildCommonPopup::ReleaseDefault();
  ReleaseDefault();
}

// Clearing the flag along with the subscription lets the next member layout in Init subscribe
// again. Token 0 means there is no subscription to end.
void UIGuildManagementPanel::OnDisable() {
  _isInitNotice = false;
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
}

// ------------------------------------------------------------ layout

void UIGuildManagementPanel::Show() {
  UiParts::Show(acWindow.Get(), true);
  UIFrameworkFace::Get().Hide(_guildmemberPopupGuid);
  Enter();
}

// The mode and the target are stored before Enter, since ChoiceLayout reads them only when the
// replies are in.
void UIGuildManagementPanel::ShowForDetailInfo(std::int64_t guid, std::function<void()> OnClose) {
  EventClosePanel = std::move(OnClose);
  isOnlyDetailInfo = true;
  UiParts::Show(acWindow.Get(), true);
  infoTargetGuildID = guid;
  Enter();
}

// The second request is sent from the first one's reply, so the layout is chosen after both.
// Neither callback looks at its result code; ChoiceLayout reads the outcome of entering from the
// manager's stored data. Without a manager nothing is requested and the layout stays as it is.
void UIGuildManagementPanel::Enter() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildManagementPanel> self(this);
  manager->SendSearchGuildJoinList(
      [self](GuildActionType, int) {
        GameGuildManager* m = GameGuildManager::Instance();
        if (!self || !m) return;
        m->SendEnterGuildRequest([self](GuildActionType, int) {
          if (self) self->ChoiceLayout();
        });
      },
      true);
}

void UIGuildManagementPanel::ChoiceLayout() {
  // The detail-only mode wins over membership, so even a guild member sees the preview of the
  // requested guild here.
  if (isOnlyDetailInfo) {
    Init(PanelType::InfoPreview, infoTargetGuildID);
    return;
  }
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* enter = manager ? manager->GetDicActionData(GuildActionType::Enter) : nullptr;
  // Membership needs both a successful enter result and a joined guild record. The test of enter
  // comes first and also covers a null manager, because enter is then null too.
  const bool member = enter && enter->result == 0 && manager->JoinedGuildInfo();
  Init(member ? PanelType::JoinAfter : PanelType::JoinBefore, 0);
}

// Returns 0 when there is no manager or no joined guild; LoadSubPanel relies on that to skip
// loading.
std::int64_t UIGuildManagementPanel::JoinedGuildId() const {
  GameGuildManager* manager = GameGuildManager::Instance();
  const KVNF::JoinedGuildInfo* info = manager ? manager->JoinedGuildInfo() : nullptr;
  return info ? info->guild_id() : 0;
}

// Switches the window to another layout and may be called repeatedly, also from a list row while
// the window is open. The guild id matters only for the preview.
void UIGuildManagementPanel::Init(UIGuildPanelType initType, std::int64_t guildID) {
  // The sub panel shown so far goes; the new tab strip selects its first.
  if (_currentSubPanelType != SubType::None && _currentSubPanelType != SubType::Create)
    SetActiveSubPanel(_currentSubPanelType, false);
  // Reset before the tabs are set up: otherwise a first tab of the same type as the old one, as
  // when going from one preview to another, would be taken for already shown and not load the new
  // guild.
  _currentSubPanelType = SubType::None;
  _currentPanelType = initType;
  _lstSubMenuPanelTypeData.clear();
  UICatagoryTab* tabs = acMenuTabGroup.Get();
  if (tabs) {
    tabs->SetNoticeIcon(0, false);
    tabs->SetNoticeIcon(1, false);
  }
  // Cleared for the other layouts because the buff tab prefers this id to the joined guild. If 42
  // were left over from a preview, a member would see guild 42's buffs.
  infoTargetGuildID = 0;
  switch (initType) {
    case PanelType::InfoPreview:
      // The order is the tab order: a tab's index is looked up in this list, and entry 0 is the
      // one shown first.
      _lstSubMenuPanelTypeData = {SubType::OtherInfo, SubType::OtherGuildMemberList, SubType::GuildBuffList};
      infoTargetGuildID = guildID;
      break;
    case PanelType::JoinAfter:
      _lstSubMenuPanelTypeData = {SubType::Info, SubType::MemberList, SubType::GuildBuffList};
      break;
    case PanelType::JoinBefore:
      SetTitleText(StringsFace::Text("guild_config_29"));
      _lstSubMenuPanelTypeData = {SubType::RecommendList, SubType::Create};
      break;
    default:
      break;
  }
  if (!_lstSubMenuPanelTypeData.empty() && tabs) {
    std::vector<std::string> keys;
    for (SubType type : _lstSubMenuPanelTypeData) keys.push_back(GetSubPanelTypeName(type));
    // Listeners from the previous layout go first, so that one tab change is not handled several
    // times.
    tabs->AllRemoveClickTabListener();
    engine::Ref<UIGuildManagementPanel> self(this);
    tabs->AddOnClickTabListener([self](int index, bool isOn) {
      if (self) self->OnGuildMenuItemValueChanged(index, isOn);
    });
    // The off changes this may raise are ignored by the handler, which acts only on a tab being
    // switched on.
    for (int i = 0; i < tabs->GetTabCount(); ++i) tabs->SetToggleOn(i, false);
    tabs->SetTabNamesKey(keys)->SetToggleOnIndex(0)->Apply();
    // The strip's start tab raises no change while it is being set up.
    if (_currentSubPanelType == SubType::None) OnGuildMenuItemValueChanged(0, true);
  }
  // Subscribes once even if the member layout is set up again; OnDisable ends the subscription and
  // clears the flag.
  if (initType == PanelType::JoinAfter && !_isInitNotice) {
    _isInitNotice = true;
    engine::Ref<UIGuildManagementPanel> self(this);
    _noticeToken = HudFace::Get().SubscribeNoticeInfo(
        [self] {
          if (UIGuildManagementPanel* panel = self.Get()) panel->NoticeUpdate();
        },
        true);
  }
  NoticeUpdate();
}

// The direct call covers a toggle that raises no change. If it did raise one, the second call
// finds the type already current and does nothing.
void UIGuildManagementPanel::SelectTab(int index) {
  if (UICatagoryTab* tabs = acMenuTabGroup.Get()) tabs->SetToggleOn(index, true);
  OnGuildMenuItemValueChanged(index, true);
}

// Acts only on a tab switched on with an index inside the current menu. The old sub panel is
// therefore hidden when the next tab comes on, not when its own goes off.
void UIGuildManagementPanel::OnGuildMenuItemValueChanged(int index, bool changedValue) {
  if (index < 0 || index >= static_cast<int>(_lstSubMenuPanelTypeData.size()) || !changedValue) return;
  const SubType type = _lstSubMenuPanelTypeData[static_cast<std::size_t>(index)];
  if (type == _currentSubPanelType) return;
  // None and Create have no sub panel object, so there is nothing to hide for them.
  if (_currentSubPanelType != SubType::None && _currentSubPanelType != SubType::Create)
    SetActiveSubPanel(_currentSubPanelType, false);
  SetActiveSubPanel(type, true);
  _currentSubPanelType = type;
}

// Uses find, so asking for a type that was never made gives null and adds no empty entry.
engine::SceneObject* UIGuildManagementPanel::SubPanel(UIGuildSubPanelType type) const {
  auto it = _dicSubPanel.find(type);
  return it == _dicSubPanel.end() ? nullptr : it->second.Get();
}

// Makes the sub panel of a type and stores it for later showings. Info and OtherInfo use the same
// class but are separate entries, so each gets its own instance, and so do the two member lists.
// Types without a sub panel give null.
engine::SceneObject* UIGuildManagementPanel::MakeSubPanel(UIGuildSubPanelType type) {
  engine::SceneObject* object = nullptr;
  switch (type) {
    case SubType::Info: case SubType::OtherInfo:
      if (auto* p = UIGuildInfoDetailSubPanel::Instantiate()) object = p->sceneObject();
      break;
    case SubType::RecommendList:
      if (auto* p = UIGuildRecommendListSubPanel::Instantiate()) object = p->sceneObject();
      break;
    case SubType::MemberList: case SubType::OtherGuildMemberList:
      if (auto* p = UIGuildMemberInfoListSubPanel::Instantiate()) object = p->sceneObject();
      break;
    case SubType::GuildBuffList:
      if (auto* p = UIGuildBuffInfoSubPanel::Instantiate()) object = p->sceneObject();
      break;
    default:
      return nullptr;
  }
  if (!object) return nullptr;
  if (acContentsPanel) object->transform()->SetParent(acContentsPanel->transform(), false);
  _dicSubPanel[type] = object;
  return object;
}

// A sub panel is made the first time it is shown; hiding one that was never made does nothing.
void UIGuildManagementPanel::SetActiveSubPanel(UIGuildSubPanelType type, bool isActive) {
  if (type == SubType::Create) {
    // The founding popup goes on the contents canvas, last, over the window.
    if (isActive) UIGuildCommonPopup::Open(UIGuildCommonPopup::GuildPopupType::Create, nullptr);
    return;
  }
  engine::SceneObject* panel = SubPanel(type);
  if (!panel && isActive) panel = MakeSubPanel(type);
  if (!panel) return;
  panel->SetActive(isActive);
  // Runs at every showing, not just the first, so a kept sub panel picks up the guild that is
  // current now.
  if (isActive) LoadSubPanel(type, panel);
}

// Gives a sub panel the guild it should show: the joined guild for the player's own tabs,
// infoTargetGuildID for the preview's tabs. An own tab without a joined guild is left unloaded.
void UIGuildManagementPanel::LoadSubPanel(UIGuildSubPanelType type, engine::SceneObject* panel) {
  const std::int64_t joined = JoinedGuildId();
  switch (type) {
    case SubType::Info:
      if (joined > 0) {
        if (auto* p = PanelOf<UIGuildInfoDetailSubPanel>(panel)) p->Set(joined);
        if (GameGuildManager* m = GameGuildManager::Instance()) SetTitleText(m->GetJoindGuildName());
      }
      break;
    case SubType::MemberList:
      if (joined != 0) {
        if (auto* p = PanelOf<UIGuildMemberInfoListSubPanel>(panel)) p->Set(joined);
      }
      break;
    case SubType::OtherGuildMemberList:
      if (auto* p = PanelOf<UIGuildMemberInfoListSubPanel>(panel)) p->Set(infoTargetGuildID);
      break;
    case SubType::OtherInfo:
      if (infoTargetGuildID > 0) {
        if (auto* p = PanelOf<UIGuildInfoDetailSubPanel>(panel)) p->Set(infoTargetGuildID);
      }
      break;
    case SubType::GuildBuffList: {
      // The buff tab belongs to both layouts, so the preview's target goes first: target 42 with
      // joined guild 7 loads 42, target 0 loads 7.
      const std::int64_t id = infoTargetGuildID > 0 ? infoTargetGuildID : joined;
      if (id > 0) {
        if (auto* p = PanelOf<UIGuildBuffInfoSubPanel>(panel)) p->Set(id);
      }
      break;
    }
    default:
      break;
  }
}

void UIGuildManagementPanel::ReDrawPanel() {
  // The founding tab has no panel to reload: redrawing it would pop the
  // founding popup up again over whatever the player is doing.
  if (_currentSubPanelType == SubType::None || _currentSubPanelType == SubType::Create) return;
  // Hiding and showing again is what triggers LoadSubPanel; the object itself is kept.
  SetActiveSubPanel(_currentSubPanelType, false);
  SetActiveSubPanel(_currentSubPanelType, true);
}

// An empty title leaves the current one in place. The title is remembered even when there is no
// top bar to show it.
void UIGuildManagementPanel::SetTitleText(const std::string& title) {
  if (title.empty()) return;
  _title = title;
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(title);
}

void UIGuildManagementPanel::ShowGuildSettingPopup(const KVNF::Guild& guild) {
  UIGuildSettingPopup* popup = UIGuildSettingPopup::CreateOrGetDefault(sceneObject()->transform());
  if (!popup) return;
  _uiGuildSettingPopup = popup;
  engine::Ref<UIGuildManagementPanel> self(this);
  // The popup opens with the guild's present settings. Its callback fetches the popup anew instead
  // of holding the pointer, hides it and then reloads the current sub panel.
  popup->Show(guild.open(), guild.join_type(), guild.language(), [self] {
    if (!self) return;
    if (UIGuildSettingPopup* p = UIGuildSettingPopup::GetDefault()) p->Hide();
    self->ReDrawPanel();
  });
}

// Back has three meanings: leave a detail-only view through its callback, return from a preview to
// the normal layout, or close the window.
void UIGuildManagementPanel::OnClickBack() {
  if (isOnlyDetailInfo) {
    isOnlyDetailInfo = false;
    // Moved out and cleared before the call because closing can release this panel. The local copy
    // stays valid while it runs, and no member is touched afterwards.
    std::function<void()> close = std::move(EventClosePanel);
    EventClosePanel = nullptr;
    if (close) close();
    return;
  }
  if (_currentPanelType == PanelType::InfoPreview) {
    SetTitleText(titleStr);
    // Show goes through the requests again, so the layout returned to follows the membership at
    // that time.
    Show();
    return;
  }
  Hide();
}

// The window and its popups are hidden first; taking the content off the top bar comes last.
void UIGuildManagementPanel::Hide() {
  UiParts::Show(acWindow.Get(), false);
  if (UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault(); popup && popup->IsShow()) popup->Hide();
  if (UIGuildSettingPopup* popup = UIGuildSettingPopup::GetDefault()) popup->Hide();
  UIContentsTopbar::PopContent<UIGuildManagementPanel>();
}

bool UIGuildManagementPanel::IsShow() const { return sceneObject()->activeSelf(); }

// The icons go by tab index, and only in the member layout are tabs 0 and 1 the guild information
// and the member list. Other layouts clear both, so no mark lands on a tab with another meaning.
void UIGuildManagementPanel::NoticeUpdate() {
  UICatagoryTab* tabs = acMenuTabGroup.Get();
  if (!tabs) return;
  if (_currentPanelType != PanelType::JoinAfter) {
    tabs->SetNoticeIcon(0, false);
    tabs->SetNoticeIcon(1, false);
    return;
  }
  HudFace& hud = HudFace::Get();
  // Either count above 0 lights the first tab: attendance 0 with reward 1 still shows the icon.
  tabs->SetNoticeIcon(0, hud.GetNoticeValue("guild_attendance") > 0 || hud.GetNoticeValue("guild_attendance_reward") > 0);
  tabs->SetNoticeIcon(1, hud.GetNoticeValue("guild_waitting_member") > 0);
}
