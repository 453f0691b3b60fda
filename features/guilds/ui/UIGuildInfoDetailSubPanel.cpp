/*
 * Fills the detail view of one guild and wires its buttons, through a chain of server requests.
 * Set asks for the guild's data, that reply fills the labels and tabs and asks for the waiting
 * time, and the waiting-time reply settles the join button or, for the player's own guild, asks
 * for the member list that settles the attendance button. Callbacks bring a result code at most,
 * so the handlers read the data from the reply the manager keeps per action type. The handlers
 * share guild, _isMyGuild and _myGrade, which makes the order of the chain matter. Claiming
 * attendance starts a second chain that ends in the reward popup.
 */
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"

#include "data/rows/GameDimensionData.h"
#include "data/rows/GameGuildAttendanceData.h"
#include "data/rows/GameGuildLevelData.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameLanguageData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildDynamicMenuItem.h"
#include "features/guilds/ui/GuildJoinButton.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanelAllianceInfoItem.h"
#include "features/guilds/ui/UIGuildListItemData.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildMessagePopup.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using JoinKind = Define::Guild::UIGuildJoinButtonType;
using Tab = UIGuildInfoDetailSubPanel::UIGuildDeatailTabType;
// Matched by index to _uiTitleText. The first caption stands until OnGuildInfoResponse writes the
// guild's name over it; the other five head the value labels, title i belonging to value i - 1.
constexpr const char* kTitleKeys[] = {"guild_config_71", "guild_config_72", "guild_config_78", "guild_config_79",
                                      "guild_config_100", "guild_weekly_check_user"};
// Number of value labels that must exist before they are written, since the code then indexes 0 to
// 4 without further checks.
constexpr int kInfoTexts = 5;
constexpr const char* kRankingPanelType = "UIRankingPanel";

// Set tests this for null before the first request; the handlers that run on the replies use the
// pointer directly.
GameGuildManager* Manager() { return GameGuildManager::Instance(); }

std::string UIGuildInfoDetailSubPanelText(const char* key) { return StringsFace::Text(key); }

const char* TabCaption(Tab tab) { return tab == Tab::Notice ? "guild_config_26" : "guild_config_27"; }

}  // namespace

// Builds the control tree in code and stores the controls in the fields that the other methods
// use. Captions and listeners come later, from Initialise and the reply handlers.
void UIGuildInfoDetailSubPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1240, 600});
  auto* p = root.AddComponent<UIGuildInfoDetailSubPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* left = UiParts::Rect(t, "Info", {600, 560}, {-300, 0});
  engine::Transform* l = left->transform();
  p->acGuildLevelText = UiParts::Label(l, "Level", {200, 40}, {-180, 250});
  p->acGuildExpSlider = UiParts::Slider(l, "Exp", {300, 20}, {60, 250});
  p->acGuildExpText = UiParts::Label(l, "ExpText", {200, 30}, {60, 220});
  for (int i = 0; i < 6; ++i) {
    // Rows are 50 units apart going down: row 0 sits at 170, row 3 at 20 and row 5 at -80.
    const float y = 170.0f - 50 * static_cast<float>(i);
    p->_uiTitleText.emplace_back(UiParts::Label(l, "Title" + std::to_string(i), {220, 40}, {-170, y}));
    // Row 0 has no value label because it carries the guild's name, so the value index runs one
    // behind the title index: row 3 pairs Title3 with Value2.
    if (i >= 1) p->_uiInfoText.emplace_back(UiParts::Label(l, "Value" + std::to_string(i - 1), {320, 40}, {110, y}));
  }
  p->acSettingButton = UiParts::TextButton(l, "Setting", {140, 50}, {-200, -200});
  p->acContentsButton = UiParts::TextButton(l, "Contents", {140, 50}, {-50, -200});
  p->acGuildInviteButton = UiParts::TextButton(l, "Invite", {140, 50}, {100, -200});
  p->acGuildInviteButtonText = UiParts::CaptionOf(p->acGuildInviteButton.Get());
  p->acAtdButton = UiParts::TextButton(l, "Attendance", {200, 56}, {0, -260});
  p->acAtdButtonText = UiParts::CaptionOf(p->acAtdButton.Get());
  // A child of the attendance button, so it moves and disappears with it, while Set and the member
  // list reply can still switch it separately.
  p->acAtdNoticeImage = UiParts::Rect(p->acAtdButton->sceneObject()->transform(), "Notice", {16, 16}, {90, 20});
  p->acAtdNoticeImage->AddComponent<engine::Image>();
  p->acJoinButton = UiParts::TextButton(l, "Join", {200, 56}, {200, -260});
  p->_uiJoinButtonText = UiParts::CaptionOf(p->acJoinButton.Get());
  // Three images of the button's own size lie on top of each other; GuildJoinButton::Apply
  // receives them together with the join type.
  for (int i = 0; i < 3; ++i)
    p->_uiJoinButtonImages.emplace_back(
        UiParts::Rect(p->acJoinButton->sceneObject()->transform(), "Look" + std::to_string(i), {200, 56})
            ->AddComponent<engine::Image>());
  // The looks were added after the caption and would be drawn over it; as the last sibling the
  // caption is drawn on top.
  p->_uiJoinButtonText->sceneObject()->transform()->SetAsLastSibling();
  engine::SceneObject* right = UiParts::Rect(t, "Right", {600, 560}, {310, 0});
  p->rightTitleText = UiParts::Label(right->transform(), "RightTitle", {560, 40}, {0, 250});
  p->acMenuTabScrollBar = GuildDynamicMenuItem::Build(right->transform());
  engine::RectTransform::Of(p->acMenuTabScrollBar->sceneObject())->SetAnchoredPosition({0, 100});
  p->acAlianceInfoItem = UIGuildInfoDetailSubPanelAllianceInfoItem::Build(right->transform());
  engine::RectTransform::Of(p->acAlianceInfoItem->sceneObject())->SetAnchoredPosition({0, -160});
}

// Initialise may fail here if the guild window does not exist yet; Set calls it again, so the
// result can be ignored. The settings listener is attached in either case and tests the panel, the
// window and the guild at the click, because no guild is known before the first reply.
void UIGuildInfoDetailSubPanel::Awake() {
  Initialise();
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  EngineEventExtensions::ReplaceListener(acSettingButton.Get(), [self] {
    UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
    if (self && window && self->guild) window->ShowGuildSettingPopup(*self->guild);
  }, UISoundType::ButtonClick);
}

// Writes the fixed captions once. While the guild window has no default instance it returns false
// and leaves the flag unset, so that a later call tries again; after a success further calls
// return true at once.
bool UIGuildInfoDetailSubPanel::Initialise() {
  if (_bIsAwakeInIt) return true;
  if (!UIGuildManagementPanel::GetDefault()) return false;
  _bIsAwakeInIt = true;
  // Bounded by both lists, so a template with fewer title labels than keys is filled as far as it
  // goes.
  for (std::size_t i = 0; i < _uiTitleText.size() && i < std::size(kTitleKeys); ++i)
    UiParts::SetText(_uiTitleText[i].Get(), UIGuildInfoDetailSubPanelText(kTitleKeys[i]));
  UiParts::SetText(rightTitleText.Get(), UIGuildInfoDetailSubPanelText("guild_config_76"));
  UiParts::SetText(_uiJoinButtonText.Get(), UIGuildInfoDetailSubPanelText("guild_invite_button_00"));
  UiParts::SetText(acGuildInviteButtonText.Get(), UIGuildInfoDetailSubPanelText("guild_config_9"));
  UiParts::SetText(acAtdButtonText.Get(), UIGuildInfoDetailSubPanelText("guild_config_77"));
  // The row count serves as the top level in ExpFraction, which holds as long as the level rows
  // run from 1 without gaps.
  _guildMaxLevel = GameGuildLevelData::Count();
  return true;
}

// ------------------------------------------------------------ set

void UIGuildInfoDetailSubPanel::Set(std::int64_t guildID) {
  // Entry point for showing a guild. It sets what is known before any reply, namely whose guild it
  // is, the player's grade and which buttons appear; the rest waits for the replies. Without the
  // guild window or the manager nothing changes and nothing is sent.
  if (!Initialise()) return;
  GameGuildManager* manager = Manager();
  if (!manager) return;
  const KVNF::JoinedGuildInfo* joined = manager->JoinedGuildInfo();
  // A player without a guild has no joined info, so any guild then counts as another's.
  _isMyGuild = joined && joined->guild_id() == guildID;
  _shownGuildId = guildID;
  _lstTabName.clear();
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  manager->SendGuildInfoRequest(guildID, [self](GuildActionType, int result) {
    if (self) self->OnGuildInfoResponse(result);
  });
  if (_isMyGuild) {
    // Must be set for the guild being shown, because SetCarousel picks the tabs and the click
    // handling from this grade when the reply arrives.
    _myGrade = static_cast<GuildGradeType>(joined->member_grade());
    const bool captain = _myGrade == GuildGradeType::Captain;
    UiParts::Show(acJoinButton.Get(), false);
    UiParts::Show(acSettingButton.Get(), captain);
    UiParts::SetInteractable(acContentsButton.Get(), captain);
    UiParts::Show(acAtdButton.Get(), true);
    // Visible but locked at first: whether today's attendance can still be claimed is known once
    // the member list has arrived.
    UiParts::SetInteractable(acAtdButton.Get(), false);
    UiParts::Show(acAtdNoticeImage.Get(), false);
    UiParts::Show(acGuildInviteButton.Get(), captain);
    // Opened over the ranking window, the own guild is shown as another's:
    // no rally from there.
    if (acAlianceInfoItem) acAlianceInfoItem->SetAllianceInfo(!UIContentsTopbar::IsShowType(kRankingPanelType));
  } else {
    // With no grade, SetCarousel offers the intro tab alone and attaches no click handling.
    _myGrade = GuildGradeType::None;
    UiParts::Show(acSettingButton.Get(), false);
    UiParts::SetInteractable(acContentsButton.Get(), false);
    UiParts::Show(acAtdButton.Get(), false);
    UiParts::Show(acAtdNoticeImage.Get(), false);
    UiParts::Show(acGuildInviteButton.Get(), false);
    // Shown before its type is known; OnGuildRemainingTime gives it its caption, look and click.
    UiParts::Show(acJoinButton.Get(), true);
    if (acAlianceInfoItem) acAlianceInfoItem->SetAllianceInfo(false);
  }
}

float UIGuildInfoDetailSubPanel::ExpFraction(int level, std::int64_t exp, int levelCount) {
  // Returns the share of the current level's span already gained. Level 0 and the top level have
  // no span to measure and give 0.
  if (level == 0 || level == levelCount) return 0.0f;
  const GameGuildLevelData::ConstPtr cur = GameGuildLevelData::Find(level);
  const GameGuildLevelData::ConstPtr next = GameGuildLevelData::Find(level + 1);
  // A missing row gives 0, and two equal thresholds do too, since they would make the divisor
  // below zero.
  if (!cur || !next || next->nextLevelExp == cur->nextLevelExp) return 0.0f;
  // The level's own row supplies the lower bound and the next row the upper one. With 1000 and
  // 3000, an exp of 1500 gives 500 / 2000 = 0.25. The result is not clamped, so an exp outside the
  // two bounds gives a value below 0 or above 1.
  return static_cast<float>(exp - cur->nextLevelExp) / static_cast<float>(next->nextLevelExp - cur->nextLevelExp);
}

void UIGuildInfoDetailSubPanel::OnGuildInfoResponse(int result) {
  // A refused request leaves nothing to show, so the window steps back instead of keeping a
  // half-filled panel.
  if (result != 0) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->OnClickBack();
    return;
  }
  const auto* copy = Manager()->GetDicActionData(GuildActionType::GetGuildInfo);
  if (!copy || copy->guild_list.empty()) return;
  // From here on the panel works from this field; the later handlers, the tab texts and the join
  // check read it instead of the kept reply.
  guild = copy->guild_list.front();
  const KVNF::Guild& g = *guild;
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  // Sent after guild is set, because OnGuildRemainingTime returns at once without one. Its answer
  // is read under GetRemainingTime.
  Manager()->SendGuildSearchRequest({g.guild_id()}, [self](GuildActionType, int) {
    if (self) self->OnGuildRemainingTime();
  });
  if (acAlianceInfoItem) acAlianceInfoItem->SetAttendanceCountNotice(_isMyGuild, g.last_season_attendance_count());
  // Without a dimension row the plain name, never the name of the guild
  // this panel showed before.
  std::string name = g.guild_name();
  if (GameDimensionData::ConstPtr dimension = GameDimensionData::Find(g.dimension()))
    name = StringsFace::Text(dimension->abbreviation) + " " + g.guild_name();
  // The name takes the place of the first caption written by Initialise.
  if (!_uiInfoText.empty() && !_uiTitleText.empty()) UiParts::SetText(_uiTitleText[0].Get(), name);
  SetCarousel();
  UiParts::SetText(acGuildLevelText.Get(), CompositeFormat::Format("Lv. {0}", {g.guild_level()}));
  const float p = ExpFraction(g.guild_level(), g.guild_exp(), _guildMaxLevel);
  if (acGuildExpSlider) acGuildExpSlider->SetValueWithoutNotify(p);
  // A fraction of 0 also stands for level 0, the top level and missing level rows. Other values
  // show at most two decimals, so 0.256789 becomes "Exp 25.68%".
  UiParts::SetText(acGuildExpText.Get(),
                   p == 0.0f ? std::string("Exp 0%") : CompositeFormat::Format("Exp {0:0.##}%", {p * 100}));
  // The five values are written together or not at all.
  if (_uiInfoText.size() >= kInfoTexts) {
    // Current and maximum members, for example "12/30".
    UiParts::SetText(_uiInfoText[0].Get(), std::to_string(g.cur_member()) + "/" + std::to_string(g.max_member()));
    UiParts::SetText(_uiInfoText[1].Get(),
                     UIGuildInfoDetailSubPanelText(g.open() ? "guild_config_21" : "guild_config_22"));
    // The same flag makes JoinTypeOf offer Join when set and Request when not, so this label and
    // the join button agree.
    UiParts::SetText(_uiInfoText[2].Get(),
                     UIGuildInfoDetailSubPanelText(g.join_type() ? "guild_config_11" : "guild_config_23"));
    UiParts::SetText(_uiInfoText[3].Get(), GameLanguageAppData::GetLanguageOptionByString(
                                               GameLanguageData::GetLanguageAppKeyByContentLanguage(g.language())));
    UiParts::SetText(_uiInfoText[4].Get(), CompositeFormat::Format("{0}", {g.last_season_attendance_count()}));
  }
}

// ------------------------------------------------------------ carousel

void UIGuildInfoDetailSubPanel::SetCarousel() {
  // Needs guild and _myGrade, so it runs from the info reply and not from Set. The position of a
  // tab in _lstTabName is its page number in the carousel.
  GuildDynamicMenuItem* carousel = acMenuTabScrollBar.Get();
  if (!carousel || !guild) return;
  if (_myGrade == GuildGradeType::Crew || _myGrade == GuildGradeType::Captain) {
    _lstTabName = {Tab::Notice, Tab::Intro};
  } else {
    _lstTabName = {Tab::Intro};
  }
  for (std::size_t i = 0; i < _lstTabName.size(); ++i) {
    const Tab tab = _lstTabName[i];
    const std::string caption = UIGuildInfoDetailSubPanelText(TabCaption(tab));
    const std::string& text = tab == Tab::Notice ? guild->notice_msg() : guild->intro_msg();
    const int index = static_cast<int>(i);
    // Pages that exist are rewritten and missing ones are appended. With two tabs and an empty
    // carousel, the first call adds pages 0 and 1 and the next call updates them, so reopening the
    // panel does not pile up pages.
    if (index < carousel->GetScrollSnapNumberOfPanel()) {
      carousel->UpdateInfo(index, caption, text);
    } else {
      carousel->Add(index, caption, text);
    }
  }
  const bool member = _myGrade == GuildGradeType::Crew || _myGrade == GuildGradeType::Staff ||
                      _myGrade == GuildGradeType::Captain;
  if (!member) return;
  // Called once for the page already in view, as the listener below reacts to later page changes.
  SetCarouselClick();
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  carousel->SetChangedMenuListener([self] {
    if (self) self->SetCarouselClick();
  });
}

void UIGuildInfoDetailSubPanel::SetCarouselClick() {
  GuildDynamicMenuItem* carousel = acMenuTabScrollBar.Get();
  if (!carousel || !guild) return;
  // Removed before the checks, so that a page or a grade without editing does not keep the handler
  // of the page shown before.
  carousel->RemoveClickListener();
  const bool captain = _isMyGuild && _myGrade == GuildGradeType::Captain;
  if (!captain) return;
  const int page = carousel->CurrentPage();
  if (page != 0 && page != 1) return;
  // Relies on the order set in SetCarousel for a captain: the notice is page 0 and the intro page
  // 1.
  const bool notice = page == 0;
  const std::string text = notice ? guild->notice_msg() : guild->intro_msg();
  // The text is captured by value, so the popup opens with the message as it was when the handler
  // was attached; a changed message needs another call of SetCarouselClick.
  carousel->SetOnClickListener([notice, text] {
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    if (UIGuildMessagePopup* popup = UIGuildMessagePopup::CreateOrGetDefault())
      popup->ShowMessage(notice ? GuildActionType::NoticeMsg : GuildActionType::IntroMessage,
                         UIGuildInfoDetailSubPanelText(notice ? "guild_config_26" : "guild_config_27"), text);
  });
}

// ------------------------------------------------------------ joining

JoinKind UIGuildInfoDetailSubPanel::JoinTypeOf(const KVNF::Guild& g, std::int64_t playerGuildId, int playerDimension,
                                               std::int64_t remainedMsec, bool isWaiting) {
  // State 0 means the player has no guild, 1 another guild, 2 this guild from another dimension
  // and 4 this guild in the same dimension. States 1 and 2 rule out joining; 0 and 4 do not.
  const int state = playerGuildId == 0 ? 0 : playerGuildId != g.guild_id() ? 1 : (playerDimension == g.dimension() ? 4 : 2);
  JoinKind type = g.join_type() ? JoinKind::Join : JoinKind::Request;
  // One obstacle is enough: a guild at 30 of 30 members, a single millisecond of waiting time left
  // or a closed guild each turn the button to Unfeasible.
  if (state == 1 || state == 2 || g.cur_member() >= g.max_member() || remainedMsec > 0 || !g.open())
    type = JoinKind::Unfeasible;
  // Tested last so that it wins over the obstacles: an application to a guild that has filled up
  // since can still be taken back.
  if (isWaiting) type = JoinKind::Cancel;
  return type;
}

void UIGuildInfoDetailSubPanel::OnGuildRemainingTime() {
  ActorsFace& actors = ActorsFace::Get();
  // The player's guild and dimension are read from the actors, so without a controlled actor the
  // buttons stay as Set left them.
  if (!actors.HasControlActor() || !guild) return;
  GameGuildManager* manager = Manager();
  const KVNF::JoinedGuildInfo* joined = manager->JoinedGuildInfo();
  UIGuildListItemData data = UIGuildListItemData::From(*guild);
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  // For the player's own guild the join logic is skipped; the member list is fetched for the
  // attendance state, and the invite button is set instead.
  if (joined && joined->guild_id() == guild->guild_id()) {
    const auto* copy = manager->GetDicActionData(GuildActionType::GetRemainingTime);
    // An id of 0 or a missing reply falls back to the guild on show.
    const std::int64_t id = copy && copy->guild_id != 0 ? copy->guild_id : guild->guild_id();
    manager->SendGuildMemberListRequest(id, [self](GuildActionType, int) {
      if (self) self->OnJoinedGuildMemberListResponse();
    });
    UiParts::SetInteractable(acAtdButton.Get(), true);
    SetInviteButton(data.CurMemberCount == data.MaxMemberCount);
    return;
  }
  if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
    window->SetTitleText(CompositeFormat::Format(UIGuildInfoDetailSubPanelText("guild_info_look"), {guild->guild_name()}));
  const auto* copy = manager->GetDicActionData(GuildActionType::GetRemainingTime);
  // No kept reply or an empty list counts as no waiting time, so it does not block joining.
  const std::int64_t remained = copy && !copy->remained_time.empty() ? copy->remained_time[0].remained_msec() : 0;
  const std::int64_t playerGuild = actors.GuildID();
  _joinType = JoinTypeOf(*guild, playerGuild, actors.Dimension(), remained, manager->IsWattingGuild(guild->guild_id()));
  data.JoinButtonType = _joinType;
  std::function<void()> click;
  if (_joinType == JoinKind::Join || _joinType == JoinKind::Request || _joinType == JoinKind::Cancel) {
    click = [type = _joinType, data] { GuildJoinButton::OpenPopup(type, data); };
  } else if (_joinType == JoinKind::Unfeasible) {
    // Dimension and guild are captured now, so the click explains the same player state that made
    // the button Unfeasible.
    const int playerDimension = actors.Dimension();
    click = [self, playerGuild, playerDimension, data] {
      if (!self) return;
      if (playerGuild != 0 && playerGuild != data.GuildID) {
        HudFace::Get().OpenTopMessageByKey("guild_joing_err_msg_10");
      } else if (playerGuild == 0) {
        // The waiting time may have run down since the panel was filled, so it is asked for again
        // before the reason is explained.
        Manager()->SendGuildSearchRequest({data.GuildID}, [self](GuildActionType, int) {
          if (self) self->OnResponseRemainingTime();
        });
      } else {
        // Reached when the player's guild id equals this guild's; the dimension alone then decides
        // between the two messages.
        HudFace::Get().OpenTopMessageByKey(playerDimension == data.Dimension ? "guild_joing_err_msg_10"
                                                                              : "guild_joing_err_msg_13");
      }
    };
  }
  GuildJoinButton::Apply(acJoinButton.Get(), _uiJoinButtonText.Get(), _uiJoinButtonImages, _joinType, click,
                         UISoundType::ButtonClick);
}

void UIGuildInfoDetailSubPanel::OnResponseRemainingTime() {
  // Checked again because time passes between the click and this reply. The method explains the
  // reason and leaves the join button as it is.
  if (!ActorsFace::Get().HasControlActor() || !guild || !_bIsAwakeInIt) return;
  const auto* copy = Manager()->GetDicActionData(GuildActionType::GetRemainingTime);
  const std::int64_t remained = copy && !copy->remained_time.empty() ? copy->remained_time[0].remained_msec() : 0;
  GuildJoinButton::Explain(UIGuildListItemData::From(*guild), ActorsFace::Get().Dimension(), remained);
}

void UIGuildInfoDetailSubPanel::SetInviteButton(bool full) {
  engine::Button* invite = acGuildInviteButton.Get();
  if (!invite) return;
  engine::ColorBlock colors = invite->colors();
  // A full guild greys the button without disabling it, since the tap must still arrive to show
  // the message that explains why.
  colors.normalColor = full ? engine::Color{0.784f, 0.784f, 0.784f, 0.502f} : engine::Color::White();
  invite->SetColors(colors);
  EngineEventExtensions::ReplaceListener(invite, [full] {
    if (full) {
      HudFace::Get().OpenTopMessageByKey("guild_joing_err_msg_17");
    } else {
      UIGuildCommonPopup::Open(UIGuildCommonPopup::GuildPopupType::Invite);
    }
  }, UISoundType::ButtonClick);
}

// ------------------------------------------------------------ attendance

void UIGuildInfoDetailSubPanel::OnJoinedGuildMemberListResponse() {
  const auto* copy = Manager()->GetDicActionData(GuildActionType::JoinedMemberList);
  if (!copy) return;
  const std::string mine = ActorsFace::Get().Guid(ActorsFace::Get().ControlActorId());
  // Points into the kept reply, so it must not outlive this call; the click handler below captures
  // the copied flag instead.
  const KVNF::GuildMember* me = nullptr;
  for (const KVNF::GuildMember& m : copy->guild_member_list) {
    if (m.guid() == mine) me = &m;
  }
  // If the player is not in the list, the button, its caption and the badge keep their state.
  if (!me) return;
  const bool obtainable = me->attendance_check_obtainable();
  UiParts::Show(acAtdNoticeImage.Get(), obtainable);
  UiParts::SetInteractable(acAtdButton.Get(), obtainable);
  UiParts::SetText(acAtdButtonText.Get(),
                   UIGuildInfoDetailSubPanelText(obtainable ? "guild_config_77" : "guild_config_attend_complete"));
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  EngineEventExtensions::ReplaceListener(acAtdButton.Get(), [self, obtainable] {
    if (!self) return;
    if (obtainable) {
      Manager()->SendAttendanceRequest([self](GuildActionType, int result) {
        if (self) self->OnGuildAttendanceResponse(result);
      });
      // The badge goes as soon as the request is sent; the caption and the lock wait for a
      // successful answer.
      UiParts::Show(self->acAtdNoticeImage.Get(), false);
    } else {
      self->SendQuestRewardItems(GameGuildAttendanceData::KeyList, kTodayRewardsContext);
    }
  }, UISoundType::ButtonClick);
}

void UIGuildInfoDetailSubPanel::OnGuildAttendanceResponse(int result) {
  // A failed claim keeps the button and the count as they were.
  if (result != 0) return;
  UiParts::SetInteractable(acAtdButton.Get(), false);
  UiParts::SetText(acAtdButtonText.Get(), UIGuildInfoDetailSubPanelText("guild_config_attend_complete"));
  const auto* reply = Manager()->GetDicActionData(GuildActionType::Attendance);
  const int count = reply ? reply->last_season_attendance_count : 0;
  // Written back into the held guild so that its data matches the label below until the fresh
  // guild info arrives.
  if (guild) guild->set_last_season_attendance_count(count);
  if (_uiInfoText.size() >= kInfoTexts) UiParts::SetText(_uiInfoText[4].Get(), CompositeFormat::Format("{0}", {count}));
  if (acAlianceInfoItem && guild) acAlianceInfoItem->SetAttendanceCountNotice(_isMyGuild, count);
  const KVNF::JoinedGuildInfo* joined = Manager()->JoinedGuildInfo();
  if (!joined) return;
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  // Uses its own handler instead of OnGuildInfoResponse, so the refresh leads on to the rewards
  // and does not run the whole loading chain again.
  Manager()->SendGuildInfoRequest(joined->guild_id(), [self](GuildActionType, int) {
    if (self) self->OnGuildAttInfoResponse();
  });
}

void UIGuildInfoDetailSubPanel::OnGuildAttInfoResponse() {
  const auto* copy = Manager()->GetDicActionData(GuildActionType::GetGuildInfo);
  // An empty reply keeps the guild already held, including the count written after the claim.
  if (copy && !copy->guild_list.empty()) guild = copy->guild_list.front();
  HudFace::Get().OpenTopMessageByKey("guild_attend_msg_00");
  SendQuestRewardItems(GameGuildAttendanceData::KeyList, kTodayRewardsContext);
  if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault(); window && _bIsAwakeInIt) window->Show();
}

void UIGuildInfoDetailSubPanel::SendQuestRewardItems(const std::vector<std::int32_t>& keys, std::int64_t context) {
  // With no keys there is no request, and so no popup either.
  if (keys.empty()) return;
  KVNF::cs_reward_info_req req;
  for (std::int32_t key : keys) req.add_reward_key(key);
  engine::Ref<UIGuildInfoDetailSubPanel> self(this);
  // A context of this request alone: no other reply reaches the popup.
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_reward_info_res>(
      [self, context](const KVNF::sc_reward_info_res& res) {
        // The number stays on this side, captured by the handler, and tells SetPopupData which of
        // the two reward lists the lines belong to.
        if (self) self->SetPopupData(res, static_cast<int>(context));
      },
      0));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIGuildInfoDetailSubPanel::SetPopupData(const KVNF::sc_reward_info_res& res, int context) {
  const KVNF::JoinedGuildInfo* joined = Manager() ? Manager()->JoinedGuildInfo() : nullptr;
  // The reply may arrive after the player has left the guild or the panel has moved on to another
  // one; it is then dropped, as the rewards belong to the joined guild.
  if (!joined || !guild || joined->guild_id() != guild->guild_id()) return;
  std::vector<GuildAttendanceRewardInfo> lines = UIGuildAttendanceRewardPopup::LinesOf(res);
  // Without any reward lines a message box is shown in place of an empty popup.
  if (lines.empty()) {
    UIFrameworkFace::MessageBox box;
    box.text = UIGuildInfoDetailSubPanelText("guild_config_20");
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  UIGuildAttendanceRewardPopup* popup = UIGuildAttendanceRewardPopup::CreateOrGetDefault();
  if (!popup) return;
  // The lines go in before Show, and the context decides whether they fill the popup as today's or
  // as last attendance rewards.
  if (context == kTodayRewardsContext) popup->SetTodayAttendance(lines, *guild);
  if (context == kLastRewardsContext) popup->SetLastAttendance(lines, *guild);
  GuildUiParts::PlaceLast(popup->sceneObject());
  popup->Show();
}
