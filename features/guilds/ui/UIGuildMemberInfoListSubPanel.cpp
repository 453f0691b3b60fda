/*
 * Builds the guild window's member panel and keeps its rows in step with replies from the guild
 * manager. Set stores the guild and asks for its info; that reply lays out the tabs, and choosing
 * a tab requests either members or applicants. A member reply asks for the guild info again,
 * because the rows need the guild's level and experience, and only then is the list sorted and
 * shown. Applicants are sorted and shown straight from their reply. Both tabs share one member
 * vector, which the row binder reads by index, so Rebuild must follow a change to it.
 */
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"

#include <algorithm>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildMemberListItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionDropdown.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Sub = UIGuildMemberInfoListSubPanel::SubMenuType;
constexpr const char* kRowName = "acUIGuildMemberListItem";

GameGuildManager* Manager() { return GameGuildManager::Instance(); }

}  // namespace

void UIGuildMemberInfoListSubPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1240, 600});
  auto* panel = root.AddComponent<UIGuildMemberInfoListSubPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "Tabs", {600, 50}, {-300, 270});
  // The two tabs are 240 wide with their centres 260 apart, at -130 and 130, which leaves a gap of
  // 20 between them.
  for (engine::SceneObject* item :
       UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", 2), {.size = engine::Vector2{240, 46}, .first = engine::Vector2{-130, 0}, .step = {260, 0}})) {
    // A caption tab: no icon over its label.
    if (auto* tab = item->GetComponent<UICatagoryTabItem>(); tab && tab->acTabIcon) tab->acTabIcon->SetColor({1, 1, 1, 0});
  }
  panel->_acCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  // Its image takes the touch that opens the list.
  panel->acSortFilterDropDown =
      UiParts::Image(t, "SortFilter", {200, 46}, {380, 270})->sceneObject()->AddComponent<engine::Dropdown>();
  panel->acSortOptionButton = UiParts::TextButton(t, "SortOption", {140, 46}, {560, 270});
  panel->acSortOptionArrowImage =
      UiParts::Rect(panel->acSortOptionButton->sceneObject()->transform(), "Arrow", {20, 20}, {55, 0});
  panel->acSortOptionArrowImage->AddComponent<engine::Image>();
  engine::SceneObject* scrollRect = UiParts::Rect(t, "acMemberListScrollRect", {1200, 520}, {0, -30});
  // The builder makes a bare row and adds the recycling part to it; the member is put on later by
  // OnMemberListUpdate, so one row can serve several members.
  panel->_uiMemberListScrollView = UICommonLoopListView::Make(*scrollRect, kRowName, [](engine::Transform* parent) {
    engine::SceneObject* row = UIGuildMemberListItem::Build(parent)->sceneObject();
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  });
  panel->acEmptyPanel = UiParts::Rect(t, "Empty", {1200, 520}, {0, -30});
  panel->acEmptyText = UiParts::Label(panel->acEmptyPanel->transform(), "Text", {800, 60});
}

void UIGuildMemberInfoListSubPanel::Awake() {
  // The callbacks hold a Ref and test it before use, so a click or reply that comes after the
  // panel is gone does nothing.
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  if (engine::Dropdown* sort = acSortFilterDropDown.Get()) {
    Core::UI::ExtensionDropdown::SetDropDownSound(sort);
    sort->ClearOptions();
    // The order must match SortType, because the chosen index is cast to it: 0 is LoginTime and 1
    // is UserLevel.
    sort->AddOptions({StringsFace::Text("guild_config_80"), StringsFace::Text("guild_config_48")});
    sort->onValueChanged.Add([self](int index) {
      if (self) self->OnValueChangedSortFilter(index);
    });
  }
  EngineEventExtensions::ReplaceListener(acSortOptionButton.Get(), [self] {
    if (self) self->OnClickChangeSortFilter();
  }, UISoundType::ButtonClick);
  ShowSortOption();
  UiParts::Show(acEmptyPanel.Get(), false);
  UiParts::SetText(acEmptyText.Get(), StringsFace::Text("guild_apply_null_desc"));
}

void UIGuildMemberInfoListSubPanel::OnEnable() {
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIGuildMemberInfoListSubPanel* panel = self.Get()) panel->NoticeUpdate();
      },
      true);
}

void UIGuildMemberInfoListSubPanel::OnDisable() {
  // Zero stands for no subscription, so a second disable does not unsubscribe again.
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  // Back to None, so that the next showing loads its first tab. If MemberList stayed here,
  // OnChangeCatagoryTab would take tab 0 as already chosen and send no request.
  _curSubmenuType = Sub::None;
  _lstGuildMembers.clear();
  Rebuild();
}

// Gives 0 when there is no manager or the player is in no guild, so callers must not take 0 as a
// real guild.
std::int64_t UIGuildMemberInfoListSubPanel::MyGuildId() const {
  const KVNF::JoinedGuildInfo* info = Manager() ? Manager()->JoinedGuildInfo() : nullptr;
  return info ? info->guild_id() : 0;
}

// The player's grade counts only in the guild being shown. For another guild this is None, which
// keeps the applicant tab and the grade-bound row parts away.
GuildGradeType UIGuildMemberInfoListSubPanel::MyGrade() const {
  const KVNF::JoinedGuildInfo* info = Manager() ? Manager()->JoinedGuildInfo() : nullptr;
  return info && info->guild_id() == targetGuildID ? static_cast<GuildGradeType>(info->member_grade())
                                                    : GuildGradeType::None;
}

void UIGuildMemberInfoListSubPanel::Set(std::int64_t guildID) {
  _sortOption = true;
  // Each showing sorts in the first direction again; the direction button
  // says so too, rather than keeping the direction of the last showing.
  ShowSortOption();
  // Stored before the request goes out, since the reply handler compares it with the player's own
  // guild.
  targetGuildID = guildID;
  GameGuildManager* manager = Manager();
  if (!manager) return;
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  manager->SendGuildInfoRequest(guildID, [self](GuildActionType, int result) {
    if (self) self->OnGetGuildInfoForTabs(result);
  });
}

void UIGuildMemberInfoListSubPanel::OnGetGuildInfoForTabs(int /*result*/) {
  const auto* copy = Manager()->GetDicActionData(GuildActionType::GetGuildInfo);
  if (!copy || copy->guild_list.empty()) return;
  const KVNF::Guild& guild = copy->guild_list.front();
  // The test against 0 matters: MyGuildId is also 0 for a player without a guild, and two zeros
  // would otherwise count as the own guild.
  const bool own = MyGuildId() == targetGuildID && targetGuildID != 0;
  if (!own) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
      window->SetTitleText(CompositeFormat::Format(StringsFace::Text("guild_info_look"), {guild.guild_name()}));
  }
  // Positions here are the tab indexes: 0 is the member list and 1, when present, the applicants.
  // OnChangeCatagoryTab looks the type up by that index.
  _lstSubMenuTypes = {Sub::MemberList};
  if (own && MyGrade() > GuildGradeType::Crew) _lstSubMenuTypes.push_back(Sub::WaittngList);
  UICatagoryTab* tabs = _acCatagoryTab.Get();
  if (!tabs) {
    OnChangeCatagoryTab(0);
    return;
  }
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  std::vector<bool> shown;
  // Both tabs exist in the template, so the one without a submenu is hidden. With only MemberList
  // in the list this gives true, false.
  for (int i = 0; i < 2; ++i) shown.push_back(i < static_cast<int>(_lstSubMenuTypes.size()));
  tabs->SetTabNamesKey({"guild_config_31", "guild_config_39"})
      ->SetIsShowTabNames({true, true})
      ->SetUnCheckTextColor(engine::Color::White())
      ->SetValueChangedEvent([self](int index) {
        if (self) self->OnChangeCatagoryTab(index);
      })
      ->SetToggleOnIndex(0)
      ->Apply();
  for (int i = 0; i < 2; ++i) tabs->SetActiveTabItem(i, shown[static_cast<std::size_t>(i)]);
  // Covers the case where switching tab 0 on did not raise the change event. If it did, the type
  // is no longer None and no second request is sent.
  if (_curSubmenuType == Sub::None) OnChangeCatagoryTab(0);
}

void UIGuildMemberInfoListSubPanel::OnChangeCatagoryTab(int index) {
  if (index < 0 || index >= static_cast<int>(_lstSubMenuTypes.size())) return;
  const Sub type = _lstSubMenuTypes[static_cast<std::size_t>(index)];
  // Choosing the current tab again sends nothing.
  if (type == _curSubmenuType) return;
  _curSubmenuType = type;
  GameGuildManager* manager = Manager();
  if (!manager) return;
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  if (type == Sub::WaittngList) {
    manager->SendGuildWaittingMemberListRequest([self](GuildActionType, int result) {
      if (self) self->OnGuildWattingMemberList(result);
    });
    // The flag is set here and not cleared again in this class, so the applicant notice is closed
    // once per panel object, on the first visit to this tab.
    if (!_isCloseIntegratedAlarm) {
      _isCloseIntegratedAlarm = true;
      HudFace::Get().CloseNoticeAtLastTime("guild_waitting_member");
    }
    return;
  }
  auto onMembers = [self](GuildActionType, int result) {
    if (self) self->OnGuildMemberListResponse(result);
  };
  // The own guild has a request of its own, without an id. Both requests end in the same handler.
  if (MyGuildId() == targetGuildID) {
    manager->SendJoinedGuildMemberListRequest(onMembers);
  } else {
    manager->SendGuildMemberListRequest(targetGuildID, onMembers);
  }
}

void UIGuildMemberInfoListSubPanel::OnGuildMemberListResponse(int result) {
  // Cleared before the checks, so a failed or empty reply does not leave the members of an earlier
  // one behind.
  _lstGuildMembers.clear();
  const auto* copy = Manager()->GetDicActionData(GuildActionType::JoinedMemberList);
  if (result != 0 || !copy || copy->guild_member_list.empty()) return;
  _lstGuildMembers = copy->guild_member_list;
  const std::int64_t id = _lstGuildMembers.front().guild_id();
  if (id == 0) return;
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  // The rows show figures that depend on the guild's level and experience, so sorting and showing
  // wait for this second reply. The members are already copied and do not rely on the manager's
  // data meanwhile.
  Manager()->SendGuildInfoRequest(id, [self](GuildActionType, int r) {
    if (self) self->OnGetGuildInfo(r);
  });
}

void UIGuildMemberInfoListSubPanel::OnGetGuildInfo(int /*result*/) {
  // The applicant tab may have left the empty notice up, and both tabs use the same area.
  UiParts::Show(acEmptyPanel.Get(), false);
  const auto* copy = Manager()->GetDicActionData(GuildActionType::GetGuildInfo);
  if (!copy || copy->guild_list.empty()) return;
  _guild = copy->guild_list.front();
  if (!_lstGuildMembers.empty()) SortAndShow();
}

void UIGuildMemberInfoListSubPanel::OnGuildWattingMemberList(int /*result*/) {
  // With no stored reply the list stays empty, and the empty notice is shown below.
  _lstGuildMembers.clear();
  if (const auto* copy = Manager()->GetDicActionData(GuildActionType::WattingMemberList))
    _lstGuildMembers = copy->guild_member_list;
  SortAndShow();
  UiParts::Show(acEmptyPanel.Get(), _lstGuildMembers.empty());
}

// Flipping option reverses every key, not just the first. By login, take A online, B away since
// 200 and C away since 100: true gives A, B, C and false gives C, B, A. By level, true puts the
// lower level first, so 10 comes before 30. Join date is the last key; members equal in all keys
// keep their order.
void UIGuildMemberInfoListSubPanel::Sort(std::vector<KVNF::GuildMember>& members, SortType type, bool option) {
  // Each key decides only when the two members differ in it, and full equals compare as false both
  // ways, as std::stable_sort requires.
  auto byLogin = [option](const KVNF::GuildMember& a, const KVNF::GuildMember& b) {
    if (a.online() != b.online()) return option ? a.online() : b.online();
    if (a.last_login_date() != b.last_login_date())
      return option ? a.last_login_date() > b.last_login_date() : a.last_login_date() < b.last_login_date();
    return option ? a.joined_date() < b.joined_date() : a.joined_date() > b.joined_date();
  };
  auto byLevel = [option](const KVNF::GuildMember& a, const KVNF::GuildMember& b) {
    if (a.char_level() != b.char_level()) return option ? a.char_level() < b.char_level() : a.char_level() > b.char_level();
    if (a.online() != b.online()) return option ? a.online() : b.online();
    return option ? a.joined_date() < b.joined_date() : a.joined_date() > b.joined_date();
  };
  if (type == SortType::LoginTime) std::stable_sort(members.begin(), members.end(), byLogin);
  if (type == SortType::UserLevel) std::stable_sort(members.begin(), members.end(), byLevel);
}

void UIGuildMemberInfoListSubPanel::SortAndShow() {
  Sort(_lstGuildMembers, _sortType, _sortOption);
  Rebuild();
}

void UIGuildMemberInfoListSubPanel::OnValueChangedSortFilter(int index) {
  // The range check keeps the cast below within the two SortType values; a repeated choice needs
  // no new sort.
  if (index == static_cast<int>(_sortType) || index < 0 || index > 1) return;
  _sortType = static_cast<SortType>(index);
  SortAndShow();
}

void UIGuildMemberInfoListSubPanel::OnClickChangeSortFilter() {
  // The members already held are sorted anew, without a request to the server.
  _sortOption = !_sortOption;
  ShowSortOption();
  SortAndShow();
}

void UIGuildMemberInfoListSubPanel::ShowSortOption() {
  UiParts::SetText(UiParts::CaptionOf(acSortOptionButton.Get()),
                   StringsFace::Text(_sortOption ? "guild_config_41" : "guild_config_40"));
  // A negative vertical scale turns the same arrow image upside down for the second direction.
  if (engine::SceneObject* arrow = acSortOptionArrowImage.Get())
    arrow->transform()->SetLocalScale({1, _sortOption ? 1.0f : -1.0f, 1});
}

void UIGuildMemberInfoListSubPanel::Rebuild() {
  engine::Ref<UIGuildMemberInfoListSubPanel> self(this);
  // The list gets only a count and a binder. The binder looks members up in the panel when a row
  // is bound, so it sees the current vector and not a copy.
  UICommonLoopListView::Show(_uiMemberListScrollView.Get(), static_cast<int>(_lstGuildMembers.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        UIGuildMemberInfoListSubPanel* panel = self.Get();
                        auto* item = row ? row->sceneObject()->GetComponent<UIGuildMemberListItem>() : nullptr;
                        if (panel && item) panel->OnMemberListUpdate(index, item);
                      });
}

void UIGuildMemberInfoListSubPanel::OnMemberListUpdate(int index, UIGuildMemberListItem* item) {
  // The vector can be replaced or cleared before the rows are rebuilt, for instance while the
  // guild info is awaited, so the index is checked on each bind.
  if (!item || !ActorsFace::Get().HasControlActor() || index < 0 ||
      index >= static_cast<int>(_lstGuildMembers.size()))
    return;
  UIGuildMemberListItemData data = UIGuildMemberListItemData::From(_lstGuildMembers[static_cast<std::size_t>(index)]);
  data.myGuildID = MyGuildId();
  data.MyGrade = MyGrade();
  data.MyAccountID = MirelPlayer::instanceId;
  // Until guild info has arrived both figures are 0, and the row then shows a contribution of 0.
  data.GuildLevel = _guild ? _guild->guild_level() : 0;
  data.GuildExp = _guild ? _guild->guild_exp() : 0;
  item->SetData(data, _curSubmenuType == Sub::WaittngList, false);
  if (engine::Toggle* toggle = item->sceneObject()->GetComponent<engine::Toggle>()) {
    // Rows are reused, so the old listener goes first; otherwise each bind would add one more.
    toggle->onValueChanged.Clear();
    engine::Ref<UIGuildMemberListItem> row(item);
    toggle->onValueChanged.Add([row](bool on) {
      if (row) row->OnSelectFrame(on);
    });
  }
}

std::vector<UIGuildMemberListItem*> UIGuildMemberInfoListSubPanel::Rows() const {
  std::vector<UIGuildMemberListItem*> out;
  for (engine::RecyclingListItem* row :
       GuildUiParts::ShownRows(_uiMemberListScrollView.Get(), static_cast<int>(_lstGuildMembers.size()))) {
    if (auto* item = row->sceneObject()->GetComponent<UIGuildMemberListItem>()) out.push_back(item);
  }
  return out;
}

bool UIGuildMemberInfoListSubPanel::IsEmptyShown() const { return acEmptyPanel && acEmptyPanel->activeSelf(); }

void UIGuildMemberInfoListSubPanel::NoticeUpdate() {
  // Tab 1 is the applicant tab, as in the order set by OnGetGuildInfoForTabs.
  if (UICatagoryTab* tabs = _acCatagoryTab.Get())
    tabs->SetNoticeIcon(1, HudFace::Get().GetNoticeValue("guild_waitting_member") > 0);
}
