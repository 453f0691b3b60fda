/*
 * Builds one row of the guild member list, fills it for a member or an applicant, and sends the
 * actions chosen on it. Build makes the parts once and Awake binds the fixed buttons; SetData then
 * runs for each member the row is given and ends in Refresh. Refresh hides the optional parts
 * before its later steps show what applies, so nothing of an earlier member stays on a reused row.
 * The click handlers work on the stored _data, so they act on the member bound last. Replies to
 * grade and membership requests go to the management window and not to the row, which may have
 * been rebound by then.
 */
#include "features/guilds/ui/UIGuildMemberListItem.h"

#include "core/MirelClock.h"
#include "data/rows/GameGuildLevelData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/DateTime.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/TimeSpan.h"

namespace {

using Grade = GuildGradeType;
constexpr std::int64_t kHour = 60 * 60;
constexpr int kWarningHoursValueId = 216;


engine::Color Rgba(std::uint32_t v) { return MirelUtil::ToColor(v); }

// An away member's login icon: black, partly seen through.
constexpr float kAwayIconAlpha = 168;

}  // namespace

UIGuildMemberListItem* UIGuildMemberListItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIGuildMemberListItem", {1180, 70});
  // Set up while inactive: the parts are in place before the component wakes.
  row->SetActive(false);
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIGuildMemberListItem>();
  engine::Transform* t = row->transform();
  item->acSelectFrame = UiParts::Rect(t, "SelectFrame", {1180, 70});
  row->AddComponent<engine::Toggle>();
  item->acGradeSymbol = UiParts::Rect(t, "GradeSymbol", {30, 30}, {-540, 0})->AddComponent<engine::Image>();
  item->acKingIcon = UiParts::Rect(t, "KingIcon", {30, 30}, {-570, 0});
  item->acGradeText = UiParts::Label(t, "Grade", {120, 40}, {-490, 0});
  // The dropdown lies exactly over the grade label; SetData shows one of the two, depending on
  // whether the viewer may change the grade.
  item->acGuildGradeDropDown =
      UiParts::Rect(t, "GradeDropDown", {140, 40}, {-490, 0})->AddComponent<engine::Dropdown>();
  item->acGuildGradeText = UiParts::Label(item->acGuildGradeDropDown->sceneObject()->transform(), "Caption", {140, 40});
  item->acCharLevel = UiParts::Label(t, "Level", {80, 40}, {-380, 0});
  item->acCharName = UiParts::Label(t, "Name", {220, 40}, {-230, 0});
  item->acFPText = UiParts::Label(t, "ItemLevel", {180, 40}, {-20, 0});
  item->acAttendanceTimeText = UiParts::Label(t, "LastLogin", {180, 40}, {160, 0});
  item->acLoginIcon = UiParts::Rect(t, "LoginIcon", {20, 20}, {60, 0})->AddComponent<engine::Image>();
  item->acWarningButton = UiParts::TextButton(t, "Warning", {30, 30}, {260, 0});
  item->acAttendanceLabel = UiParts::Rect(t, "Attendance", {100, 40}, {320, 0});
  item->acCheckLabel = UiParts::Label(item->acAttendanceLabel->transform(), "Check", {100, 40})->sceneObject();
  item->acUnCheckLabel = UiParts::Label(item->acAttendanceLabel->transform(), "UnCheck", {100, 40})->sceneObject();
  item->acMissionCountText = UiParts::Label(t, "Missions", {100, 40}, {410, 0});
  item->acContributionText = UiParts::Label(t, "Contribution", {100, 40}, {480, 0});
  item->acManageButtons = UiParts::Rect(t, "Manage", {120, 60}, {540, 0});
  item->acManageButton = UiParts::TextButton(item->acManageButtons->transform(), "ManageButton", {120, 50}, {});
  // Shares its place with the manage buttons. Refresh hides both groups, and RefreshManage shows
  // this one for applicants and the other for members.
  item->acKickOrApprove = UiParts::Rect(t, "KickOrApprove", {250, 60}, {480, 0});
  item->acAproveButton = UiParts::TextButton(item->acKickOrApprove->transform(), "Approve", {120, 50}, {-65, 0});
  item->acKickOutButton = UiParts::TextButton(item->acKickOrApprove->transform(), "KickOut", {120, 50}, {65, 0});
  item->acSubScriptionButton = UiParts::TextButton(t, "Message", {120, 50}, {300, 0});
  item->acDetailStatusButton = UiParts::TextButton(t, "Summary", {220, 40}, {-230, 0});
  item->acWaitingDetailStatusButton = UiParts::TextButton(t, "ApplicantSummary", {220, 40}, {-230, 0});
  // The summary buttons lie over the name: seen through.
  for (engine::Button* summary : {item->acDetailStatusButton.Get(), item->acWaitingDetailStatusButton.Get()})
    summary->sceneObject()->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
  item->acHousingButton = UiParts::TextButton(item->acManageButtons->transform(), "Housing", {120, 50}, {-130, 0});
  // The three icons lie on one spot, and their order in the array matters: RefreshHousing shows
  // the last one for an open house and the first two otherwise.
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* icon = UiParts::Rect(item->acHousingButton->sceneObject()->transform(),
                                              "HousingIcon" + std::to_string(i), {30, 30}, {-40, 0});
    icon->AddComponent<engine::Image>();
    item->acHousingIconArray.emplace_back(icon);
  }
  item->acHousingLockIconImage =
      UiParts::Rect(item->acHousingButton->sceneObject()->transform(), "HousingLock", {30, 30}, {40, 0});
  item->acHousingLockIconImage->AddComponent<engine::Image>();
  // By now the part references are set, which Awake needs to write the captions and bind the
  // listeners.
  row->SetActive(true);
  return item;
}

void UIGuildMemberListItem::Awake() {
  // Both labels carry the same text; which of them is visible tells whether the member attended
  // today.
  UiParts::SetText(static_cast<engine::Text*>(acCheckLabel ? acCheckLabel->GetComponent<engine::Text>() : nullptr),
                   StringsFace::Text("guild_config_81"));
  UiParts::SetText(static_cast<engine::Text*>(acUnCheckLabel ? acUnCheckLabel->GetComponent<engine::Text>() : nullptr),
                   StringsFace::Text("guild_config_81"));
  UiParts::Write(UiParts::CaptionOf(acAproveButton.Get()), "guild_config_93");
  UiParts::Write(UiParts::CaptionOf(acKickOutButton.Get()), "guild_config_92");
  UiParts::Write(UiParts::CaptionOf(acHousingButton.Get()), "btn_action_housing_visit");
  // These listeners are bound once and read _data at the time of the click, so they need no
  // rebinding when the row gets another member.
  engine::Ref<UIGuildMemberListItem> self(this);
  EngineEventExtensions::ReplaceListener(acHousingButton.Get(), [self] {
    if (self) self->OnClickMoveHousing();
  }, UISoundType::ButtonClick);
  for (engine::Button* summary : {acDetailStatusButton.Get(), acWaitingDetailStatusButton.Get()}) {
    EngineEventExtensions::ReplaceListener(summary, [self] {
      if (self) self->OpenSummary();
    }, UISoundType::ButtonClick);
  }
  EngineEventExtensions::ReplaceListener(acAproveButton.Get(), [self] {
    if (self) self->Approve();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(acKickOutButton.Get(), [self] {
    if (self) self->KickOut();
  }, UISoundType::ButtonClick);
  if (engine::Dropdown* grades = acGuildGradeDropDown.Get()) {
    // Runs when the player picks a grade. SetData selects its entry without notifying, so binding
    // a row does not come through here.
    grades->onValueChanged.Add([self](int index) {
      if (self) self->OnValueChangedGuildGrade(index);
    });
  }
}

// Grades outside the four cases, such as None, give an empty caption.
std::string UIGuildMemberListItem::GradeCaption(GuildGradeType grade) {
  switch (grade) {
    case Grade::Wait: return StringsFace::Text("guild_config_42");
    case Grade::Crew: return StringsFace::Text("guild_config_31");
    case Grade::Staff: return StringsFace::Text("guild_config_44");
    case Grade::Captain: return StringsFace::Text("guild_config_45");
    default: return {};
  }
}

std::int64_t UIGuildMemberListItem::NowUtcSeconds() {
  // Taken to UTC before the epoch is subtracted; a local time would shift the result by the zone
  // offset and move the day boundary used by AttendedToday.
  const DateTime now = MirelClock::Now().ToUniversalTime();
  return (now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

// Compares calendar days in UTC, not a span of 24 hours. An attendance at kDaySeconds - 1 is day 0
// and a time of kDaySeconds is day 1, so the answer is no although one second lies between them. A
// last attendance of 0 or less is never today.
bool UIGuildMemberListItem::AttendedToday(std::int64_t lastAttendanceUtcSeconds, std::int64_t nowUtcSeconds) {
  // Rounds down for negative times too: -1 becomes -kDaySeconds / kDaySeconds, which is day -1,
  // where plain division would give 0.
  auto day = [](std::int64_t s) { return s >= 0 ? s / kDaySeconds : (s - kDaySeconds + 1) / kDaySeconds; };
  return lastAttendanceUtcSeconds > 0 && day(lastAttendanceUtcSeconds) == day(nowUtcSeconds);
}

// Takes the elapsed time in seconds and tries the longest span first. The limits are exclusive, so
// exactly one day still falls through to the hours. longAway may be null; it is set to true only
// in the day-count branch, for more than 7 and up to 30 days.
std::string UIGuildMemberListItem::LastLoginText(std::int64_t elapsed, bool* longAway) {
  if (longAway) *longAway = false;
  if (elapsed > 60 * kDaySeconds) return StringsFace::Text("guild_config_37");
  if (elapsed > 30 * kDaySeconds) return StringsFace::Text("guild_config_38");
  if (elapsed > kDaySeconds) {
    if (longAway) *longAway = elapsed > 7 * kDaySeconds;
    // Whole days, rounded down: a day and a half reads as 1.
    return CompositeFormat::Format(StringsFace::Text("guild_config_56"), {elapsed / kDaySeconds});
  }
  // Within a day: total hours, so that a whole day reads as 24 hours.
  const std::int64_t hours = elapsed / kHour;
  // Below one hour the text counts minutes: 3599 seconds give 59 minutes, while 3600 give 1 hour.
  if (hours < 1) return CompositeFormat::Format(StringsFace::Text("guild_config_54"), {elapsed / 60});
  return CompositeFormat::Format(StringsFace::Text("guild_config_55"), {hours});
}

// Runs again whenever the row is given another member, so each part set here is set in both
// directions, shown or hidden. The data is copied first because Refresh and the click handlers
// read it from the row.
void UIGuildMemberListItem::SetData(const UIGuildMemberListItemData& data, bool isWattingListItem, bool isDetail) {
  _data = data;
  _isWattingListItem = isWattingListItem;
  _isDetail = isDetail;
  UiParts::Show(acSubScriptionButton.Get(), isWattingListItem);
  UiParts::Show(acWaitingDetailStatusButton.Get(), isWattingListItem);
  UiParts::Show(acDetailStatusButton.Get(), !isWattingListItem);
  engine::Ref<UIGuildMemberListItem> self(this);
  // Replaced and not added, as this runs on every bind. The message is read from _data on the
  // click.
  EngineEventExtensions::ReplaceListener(acSubScriptionButton.Get(), [self] {
    if (!self) return;
    UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
    if (!popup) return;
    popup->SetMessage(self->_data.Message);
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SubScription);
    popup->ShowUnder();
  }, UISoundType::ButtonClick);
  if (engine::Dropdown* grades = acGuildGradeDropDown.Get()) {
    grades->ClearOptions();
    // The member's current grade comes first and the other two follow, so the meaning of an index
    // depends on the grade: 1 is staff for a crew member but captain for a staff member.
    // OnValueChangedGuildGrade relies on this order.
    if (data.Grade == Grade::Crew) grades->AddOptions({StringsFace::Text("guild_config_31"), StringsFace::Text("guild_config_44"), StringsFace::Text("guild_config_45")});
    if (data.Grade == Grade::Staff) grades->AddOptions({StringsFace::Text("guild_config_44"), StringsFace::Text("guild_config_45"), StringsFace::Text("guild_config_31")});
    // Entry 0 is the current grade. The listener is not called, since binding a row is no choice
    // by the player.
    grades->SetValueWithoutNotify(0);
    // Only the captain of the same guild may change grades, and only those of crew and staff. The
    // captain's own row therefore keeps the plain label.
    const bool change = data.myGuildID == data.GuildID && data.MyGrade == Grade::Captain &&
                        (data.Grade == Grade::Crew || data.Grade == Grade::Staff);
    UiParts::Show(grades->sceneObject(), change);
    UiParts::Show(acGradeText ? acGradeText->sceneObject() : nullptr, !change);
    // The second text also lands on rows of other grades, where the dropdown is hidden.
    UiParts::SetText(acGuildGradeText.Get(),
                     data.Grade == Grade::Crew ? StringsFace::Text("guild_config_31") : StringsFace::Text("guild_config_44"));
  }
  // Applicants have grade Wait, so they show no missions or contribution, and neither do members
  // of other guilds.
  const bool ownGuildMember = data.myGuildID == data.GuildID && data.Grade > Grade::Wait;
  UiParts::Show(acMissionCountText ? acMissionCountText->sceneObject() : nullptr, ownGuildMember);
  UiParts::Show(acContributionText ? acContributionText->sceneObject() : nullptr, ownGuildMember);
  UiParts::SetText(acMissionCountText.Get(),
                   CompositeFormat::Format(StringsFace::Text("guild_config_63"), {data.CompleteMissionCount}));
  // With no guild experience the contribution is written as 0, whatever the member's record says.
  UiParts::SetText(acContributionText.Get(),
                   CompositeFormat::Format(StringsFace::Text("guild_config_62"), {data.GuildExp == 0 ? 0 : data.Contribution}));
  Refresh();
}

void UIGuildMemberListItem::Refresh() {
  UiParts::SetText(acCharName.Get(), _data.Name);
  UiParts::SetText(acCharLevel.Get(), "Lv." + std::to_string(_data.Level));
  // Everything optional is hidden first. RefreshLogin and RefreshManage mostly just show parts, so
  // they must come after this block.
  UiParts::Show(acGradeSymbol ? acGradeSymbol->sceneObject() : nullptr, false);
  UiParts::Show(acKingIcon.Get(), false);
  UiParts::Show(acWarningButton.Get(), false);
  UiParts::Show(acAttendanceLabel.Get(), false);
  UiParts::Show(acKickOrApprove.Get(), false);
  UiParts::Show(acManageButtons.Get(), false);
  UiParts::Show(acManageButton.Get(), false);
  UiParts::Show(acHousingButton.Get(), false);
  // RefreshManage binds this button only in some cases; without the removal, a reused row could
  // keep the leave or expel action of an earlier member.
  Core::UI::ExtensionButton::RemoveAllOnClick(acManageButton.Get());
  UiParts::SetText(acFPText.Get(), StringsFace::Text("equip_itemlv") + " : " + std::to_string(_data.Power));
  RefreshHousing();
  RefreshLogin();
  // A detail row stops here, without attendance, grade caption or action buttons.
  if (!_isDetail) RefreshManage();
}

void UIGuildMemberListItem::RefreshHousing() {
  // Both flags are kept because OnClickMoveHousing uses them later to choose between a message and
  // the visit.
  _isHousingOpen = _data.HousingOpen == kHousingVisitable;
  _isRestrictedHousing = DungeonsFace::Get().IsAreaInstantDungeon() || PvpFace::Get().IsPvpMap();
  const bool open = _isHousingOpen && !_isRestrictedHousing;
  // The lock means that the member's house is closed. Where the player's own place forbids visits,
  // the lock stays hidden and only the closed icons show.
  UiParts::Show(acHousingLockIconImage.Get(), !_isHousingOpen && !_isRestrictedHousing);
  for (std::size_t i = 0; i < acHousingIconArray.size(); ++i)
    UiParts::Show(acHousingIconArray[i].Get(), i == 2 ? open : !open);
}

void UIGuildMemberListItem::OpenSummary() { ChatFace::Get().ShowUserInfoPopup(_data.Guid, _data.Name); }

void UIGuildMemberListItem::OnClickMoveHousing() {
  // A closed house is reported before the place restriction, so when both apply the player sees
  // the first message.
  if (!_isHousingOpen) {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text("Friend_err_msg_01"), {_data.Name}), 3.0f, 100);
  } else if (_isRestrictedHousing) {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text("Friend_err_msg_02"), {_data.Name}), 3.0f, 100);
  } else {
    MirelNetworkFieldServer::SendFriendActionReq(kVisitHousingAction, _data.Guid, _data.Name, false);
  }
}

void UIGuildMemberListItem::RefreshLogin() {
  engine::Text* time = acAttendanceTimeText.Get();
  if (!time) return;
  // The colour takes its alpha as a fraction, so 168 of 255 becomes about 0.66.
  if (engine::Image* icon = acLoginIcon.Get())
    icon->SetColor(_data.Online ? engine::Color::White() : engine::Color(0, 0, 0, kAwayIconAlpha / 255.0f));
  if (_data.Online) {
    time->SetColor(Rgba(0x2EC92FFF));
    time->SetText(StringsFace::Text("guild_config_33"));
    return;
  }
  time->SetColor(Rgba(0x858585FF));
  bool longAway = false;
  // LastLoginDate is subtracted from the current UTC time in seconds, so it must be in the same
  // unit and count from the same epoch.
  time->SetText(LastLoginText(NowUtcSeconds() - _data.LastLoginDate, &longAway));
  // Only a captain who has been away long gets the warning. Refresh has already hidden its icon
  // and button, so returning here leaves them hidden.
  if (!longAway || _data.Grade != Grade::Captain) return;
  time->SetColor(Rgba(0xF1543FFF));
  UiParts::Show(acKingIcon.Get(), true);
  UiParts::Show(acWarningButton.Get(), true);
  const int hours = GameSystemValueData::GetValueById(kWarningHoursValueId);
  std::string warning;
  // One hour has a text of its own: 2 or more use the first, exactly 1 the second, and 0 or less
  // leaves the warning empty.
  if (hours > 1) {
    warning = CompositeFormat::Format(StringsFace::Text("guild_config_59"), {_data.Name, hours});
  } else if (hours > 0) {
    warning = CompositeFormat::Format(StringsFace::Text("guild_config_60"), {_data.Name, hours});
  }
  // The finished text is copied into the listener, so the box needs nothing from the row when it
  // opens.
  EngineEventExtensions::ReplaceListener(acWarningButton.Get(), [warning] {
    UIFrameworkFace::MessageBox box;
    box.text = warning;
    UIFrameworkFace::Get().Show(std::move(box));
  }, UISoundType::ButtonClick);
}

void UIGuildMemberListItem::RefreshManage() {
  engine::Ref<UIGuildMemberListItem> self(this);
  if (!_isWattingListItem) {
    const std::optional<std::string> me = ActorsFace::Get().ControlActorDisplayName();
    // Without the name of the controlled character the player's own row cannot be told from the
    // others, so the attendance and the buttons stay hidden.
    if (!me || me->empty()) return;
    // MyGrade is None when the list shows another guild, and attendance is then left out.
    if (_data.MyGrade != Grade::None) {
      UiParts::Show(acAttendanceLabel.Get(), true);
      const bool ticked = AttendedToday(_data.LastAttendanceDate, NowUtcSeconds());
      UiParts::Show(acCheckLabel.Get(), ticked);
      UiParts::Show(acUnCheckLabel.Get(), !ticked);
    }
    // The account id alone does not settle it: the name must also be that of the character being
    // played.
    const bool own = _data.MyAccountID == _data.AccountID && _data.Name == *me;
    if (own) {
      // On the own row the manage button means leaving the guild. The housing button stays hidden,
      // as there is no one else to visit.
      UiParts::Show(acManageButtons.Get(), true);
      UiParts::Show(acManageButton.Get(), true);
      UiParts::Write(UiParts::CaptionOf(acManageButton.Get()), "guild_config_36");
      EngineEventExtensions::ReplaceListener(acManageButton.Get(), [self] {
        if (self) self->OpenLeaveOrExpel(true);
      }, UISoundType::ButtonClick);
    } else {
      UiParts::Show(acManageButtons.Get(), true);
      UiParts::Show(acHousingButton.Get(), true);
    }
    // The captain gets the expel button beside the housing button on other members' rows. The
    // group holding both was shown just above.
    if (_data.MyGrade == Grade::Captain && !own) {
      UiParts::Show(acManageButton.Get(), true);
      UiParts::Write(UiParts::CaptionOf(acManageButton.Get()), "guild_config_35");
      EngineEventExtensions::ReplaceListener(acManageButton.Get(), [self] {
        if (self) self->OpenLeaveOrExpel(false);
      }, UISoundType::ButtonClick);
    }
  } else if (_data.MyGrade == Grade::Captain) {
    // Staff can open the applicant list too, but only the captain gets the buttons to accept or
    // refuse.
    UiParts::Show(acKickOrApprove.Get(), true);
    UiParts::Show(acAproveButton.Get(), true);
    UiParts::Show(acKickOutButton.Get(), true);
  }
  // Negative grades lie outside the known range and get neither caption nor symbol.
  if (static_cast<int>(_data.Grade) < 0) return;
  if (_data.Grade <= Grade::Captain) UiParts::SetText(acGradeText.Get(), GradeCaption(_data.Grade));
  UiParts::Show(acGradeSymbol ? acGradeSymbol->sceneObject() : nullptr, _data.Grade == Grade::Captain);
}

void UIGuildMemberListItem::OnSelectFrame(bool active) { UiParts::Show(acSelectFrame.Get(), active); }

void UIGuildMemberListItem::OpenLeaveOrExpel(bool leave) {
  // The level the guild would have without this member's contribution. With 1000 experience and a
  // contribution of 300, it is the level for 700. The popup gets it along with the member.
  const int diffLevel = GameGuildLevelData::GetGuildLevelByExp(_data.GuildExp - _data.Contribution);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  if (!popup) return;
  // Data, message and type are all set before the popup is shown. The leave and expel cases differ
  // only in text and type; no request is sent from here.
  popup->SetGuildMemberData(_data, diffLevel);
  if (leave) {
    popup->SetMessage(StringsFace::Text("guild_sysmsg_4"));
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::Withdraw);
  } else {
    popup->SetMessage(CompositeFormat::Format(StringsFace::Text("guild_sysmsg_3"), {_data.Name}));
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::KickOut);
  }
  popup->ShowUnder();
}

void UIGuildMemberListItem::SendGrade(GuildGradeType grade, bool reopen) {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // The reply handler holds only the reopen flag and looks the window up anew, so neither the row
  // nor the window has to survive until then. The window is refreshed whatever the result.
  manager->SendApproveRequest(_data.AccountID, _data.SlotID, grade, [reopen](GuildActionType, int) {
    UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
    if (!window) return;
    if (reopen) {
      window->Show();
    } else {
      window->ReDrawPanel();
    }
  });
}

void UIGuildMemberListItem::ConfirmCaptain() {
  UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
  // The window supplies the guid for the box, so without a window there is no confirmation and no
  // request.
  if (!window) return;
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format(StringsFace::Text("guild_sysmsg_14"), {_data.Name});
  box.guid = window->MemberPopupGuid();
  const UIGuildMemberListItemData data = _data;
  // The box outlives the row when the list is rebuilt: it carries the member.
  box.onConfirm = [data] {
    GameGuildManager* manager = GameGuildManager::Instance();
    if (!manager) return;
    // Uses the grade held when the box was opened. It decides how the window is brought up to
    // date: shown again after a crew member is raised, redrawn after a staff member is.
    const bool fromCrew = data.Grade == Grade::Crew;
    manager->SendApproveRequest(data.AccountID, data.SlotID, Grade::Captain, [fromCrew](GuildActionType, int) {
      UIGuildManagementPanel* w = UIGuildManagementPanel::GetDefault();
      if (!w) return;
      if (fromCrew) {
        w->Show();
      } else {
        w->ReDrawPanel();
      }
    });
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

// Turns the index into a grade by the option order from SetData. For crew, 1 is staff and 2 is
// captain; for staff, 1 is captain and 2 is crew. Index 0 is the current grade and does nothing.
// Handing over the captaincy asks for confirmation first, while the other changes are sent at
// once.
void UIGuildMemberListItem::OnValueChangedGuildGrade(int index) {
  if (!UIGuildManagementPanel::GetDefault()) return;
  if (_data.Grade == Grade::Crew && index == 1) SendGrade(Grade::Staff, false);
  if (_data.Grade == Grade::Crew && index == 2) ConfirmCaptain();
  if (_data.Grade == Grade::Staff && index == 2) SendGrade(Grade::Crew, false);
  if (_data.Grade == Grade::Staff && index == 1) ConfirmCaptain();
}

void UIGuildMemberListItem::Approve() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // Accepting an applicant is the same request as a grade change, with Crew as the new grade.
  manager->SendApproveRequest(_data.AccountID, _data.SlotID, Grade::Crew, [](GuildActionType, int) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->ReDrawPanel();
  });
}

// Bound to the button beside Approve, which is shown on applicant rows only, so it refuses an
// applicant at once. Expelling a member goes through the popup of OpenLeaveOrExpel instead.
void UIGuildMemberListItem::KickOut() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  manager->SendKickOutRequest(_data.AccountID, _data.SlotID, [](GuildActionType, int) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->ReDrawPanel();
  });
}
