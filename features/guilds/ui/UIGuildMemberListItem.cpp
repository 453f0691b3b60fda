#include "features/guilds/ui/UIGuildMemberListItem.h"

#include "core/MirelClock.h"
#include "data/rows/GameGuildLevelData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
#include "util/CompositeFormat.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"
#include "util/TimeSpan.h"

namespace {

using P = GuildUiParts;
using Grade = GuildGradeType;
constexpr std::int64_t kHour = 60 * 60;
constexpr int kWarningHoursValueId = 216;

std::string Text(const char* key) { return StringsFace::Text(key); }

engine::Color Rgba(std::uint32_t v) { return MirelUtil::ToColor(v); }

}  // namespace

UIGuildMemberListItem* UIGuildMemberListItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = P::Box("UIGuildMemberListItem", parent, {1180, 70});
  // Set up while inactive: the parts are in place before the component wakes.
  row->SetActive(false);
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIGuildMemberListItem>();
  engine::Transform* t = row->transform();
  item->acSelectFrame = P::Box("SelectFrame", t, {1180, 70});
  item->acKingIcon = P::Box("KingIcon", t, {30, 30}, {-570, 0});
  item->acGradeText = P::Label("Grade", t, {120, 40}, {-490, 0});
  item->acGuildGradeDropDown = P::Box("GradeDropDown", t, {140, 40}, {-490, 0})->AddComponent<engine::Dropdown>();
  item->acGuildGradeText = P::Label("Caption", item->acGuildGradeDropDown->sceneObject()->transform(), {140, 40});
  item->acCharLevel = P::Label("Level", t, {80, 40}, {-380, 0});
  item->acCharName = P::Label("Name", t, {220, 40}, {-230, 0});
  item->acFPText = P::Label("ItemLevel", t, {180, 40}, {-20, 0});
  item->acAttendanceTimeText = P::Label("LastLogin", t, {180, 40}, {160, 0});
  item->acWarningButton = P::Press("Warning", t, {30, 30}, {260, 0});
  item->acAttendanceLabel = P::Box("Attendance", t, {100, 40}, {320, 0});
  item->acCheckLabel = P::Label("Check", item->acAttendanceLabel->transform(), {100, 40})->sceneObject();
  item->acUnCheckLabel = P::Label("UnCheck", item->acAttendanceLabel->transform(), {100, 40})->sceneObject();
  item->acMissionCountText = P::Label("Missions", t, {100, 40}, {410, 0});
  item->acContributionText = P::Label("Contribution", t, {100, 40}, {480, 0});
  item->acManageButtons = P::Box("Manage", t, {120, 60}, {540, 0});
  item->acManageButton = P::Press("ManageButton", item->acManageButtons->transform(), {120, 50}, {});
  item->acKickOrApprove = P::Box("KickOrApprove", t, {250, 60}, {480, 0});
  item->acAproveButton = P::Press("Approve", item->acKickOrApprove->transform(), {120, 50}, {-65, 0});
  item->acKickOutButton = P::Press("KickOut", item->acKickOrApprove->transform(), {120, 50}, {65, 0});
  item->acSubScriptionButton = P::Press("Message", t, {120, 50}, {300, 0});
  item->acDetailStatusButton = P::Press("Summary", t, {220, 40}, {-230, 0});
  item->acWaitingDetailStatusButton = P::Press("ApplicantSummary", t, {220, 40}, {-230, 0});
  // The summary buttons lie over the name: seen through.
  for (engine::Button* summary : {item->acDetailStatusButton.Get(), item->acWaitingDetailStatusButton.Get()})
    summary->sceneObject()->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
  item->acHousingButton = P::Press("Housing", item->acManageButtons->transform(), {120, 50}, {-130, 0});
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* icon = P::Box("HousingIcon" + std::to_string(i), item->acHousingButton->sceneObject()->transform(), {30, 30}, {-40, 0});
    icon->AddComponent<engine::Image>();
    item->acHousingIconArray.emplace_back(icon);
  }
  item->acHousingLockIconImage = P::Box("HousingLock", item->acHousingButton->sceneObject()->transform(), {30, 30}, {40, 0});
  item->acHousingLockIconImage->AddComponent<engine::Image>();
  row->SetActive(true);
  return item;
}

void UIGuildMemberListItem::Awake() {
  P::Write(static_cast<engine::Text*>(acCheckLabel ? acCheckLabel->GetComponent<engine::Text>() : nullptr),
           Text("guild_config_81"));
  P::Write(static_cast<engine::Text*>(acUnCheckLabel ? acUnCheckLabel->GetComponent<engine::Text>() : nullptr),
           Text("guild_config_81"));
  P::Write(P::CaptionOf(acAproveButton.Get()), Text("guild_config_93"));
  P::Write(P::CaptionOf(acKickOutButton.Get()), Text("guild_config_92"));
  P::Write(P::CaptionOf(acHousingButton.Get()), Text("btn_action_housing_visit"));
  engine::Ref<UIGuildMemberListItem> self(this);
  P::OnClick(acHousingButton.Get(), [self] {
    if (self) self->OnClickMoveHousing();
  });
  for (engine::Button* summary : {acDetailStatusButton.Get(), acWaitingDetailStatusButton.Get()}) {
    P::OnClick(summary, [self] {
      if (self) self->OpenSummary();
    });
  }
  P::OnClick(acAproveButton.Get(), [self] {
    if (self) self->Approve();
  });
  P::OnClick(acKickOutButton.Get(), [self] {
    if (self) self->KickOut();
  });
  if (engine::Dropdown* grades = acGuildGradeDropDown.Get()) {
    grades->onValueChanged.Add([self](int index) {
      if (self) self->OnValueChangedGuildGrade(index);
    });
  }
}

std::string UIGuildMemberListItem::GradeCaption(GuildGradeType grade) {
  switch (grade) {
    case Grade::Wait: return Text("guild_config_42");
    case Grade::Crew: return Text("guild_config_31");
    case Grade::Staff: return Text("guild_config_44");
    case Grade::Captain: return Text("guild_config_45");
    default: return {};
  }
}

std::int64_t UIGuildMemberListItem::NowUtcSeconds() {
  const DateTime now = MirelClock::Now().ToUniversalTime();
  return (now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

bool UIGuildMemberListItem::AttendedToday(std::int64_t lastAttendanceUtcSeconds, std::int64_t nowUtcSeconds) {
  auto day = [](std::int64_t s) { return s >= 0 ? s / kDaySeconds : (s - kDaySeconds + 1) / kDaySeconds; };
  return lastAttendanceUtcSeconds > 0 && day(lastAttendanceUtcSeconds) == day(nowUtcSeconds);
}

std::string UIGuildMemberListItem::LastLoginText(std::int64_t elapsed, bool* longAway) {
  if (longAway) *longAway = false;
  if (elapsed > 60 * kDaySeconds) return Text("guild_config_37");
  if (elapsed > 30 * kDaySeconds) return Text("guild_config_38");
  if (elapsed > kDaySeconds) {
    if (longAway) *longAway = elapsed > 7 * kDaySeconds;
    return CompositeFormat::Format(Text("guild_config_56"), {elapsed / kDaySeconds});
  }
  // Within a day: total hours, so that a whole day reads as 24 hours.
  const std::int64_t hours = elapsed / kHour;
  if (hours < 1) return CompositeFormat::Format(Text("guild_config_54"), {elapsed / 60});
  return CompositeFormat::Format(Text("guild_config_55"), {hours});
}

void UIGuildMemberListItem::SetData(const UIGuildMemberListItemData& data, bool isWattingListItem, bool isDetail) {
  _data = data;
  _isWattingListItem = isWattingListItem;
  _isDetail = isDetail;
  P::Show(acSubScriptionButton.Get(), isWattingListItem);
  P::Show(acWaitingDetailStatusButton.Get(), isWattingListItem);
  P::Show(acDetailStatusButton.Get(), !isWattingListItem);
  engine::Ref<UIGuildMemberListItem> self(this);
  P::OnClick(acSubScriptionButton.Get(), [self] {
    if (!self) return;
    UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
    if (!popup) return;
    popup->SetMessage(self->_data.Message);
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SubScription);
    popup->sceneObject()->transform()->SetAsLastSibling();
    popup->Show();
  });
  if (engine::Dropdown* grades = acGuildGradeDropDown.Get()) {
    grades->ClearOptions();
    if (data.Grade == Grade::Crew) grades->AddOptions({Text("guild_config_31"), Text("guild_config_44"), Text("guild_config_45")});
    if (data.Grade == Grade::Staff) grades->AddOptions({Text("guild_config_44"), Text("guild_config_45"), Text("guild_config_31")});
    grades->SetValueWithoutNotify(0);
    const bool change = data.myGuildID == data.GuildID && data.MyGrade == Grade::Captain &&
                        (data.Grade == Grade::Crew || data.Grade == Grade::Staff);
    P::Show(grades->sceneObject(), change);
    P::Show(acGradeText ? acGradeText->sceneObject() : nullptr, !change);
    P::Write(acGuildGradeText.Get(), data.Grade == Grade::Crew ? Text("guild_config_31") : Text("guild_config_44"));
  }
  const bool ownGuildMember = data.myGuildID == data.GuildID && data.Grade > Grade::Wait;
  P::Show(acMissionCountText ? acMissionCountText->sceneObject() : nullptr, ownGuildMember);
  P::Show(acContributionText ? acContributionText->sceneObject() : nullptr, ownGuildMember);
  P::Write(acMissionCountText.Get(), CompositeFormat::Format(Text("guild_config_63"), {data.CompleteMissionCount}));
  P::Write(acContributionText.Get(),
           CompositeFormat::Format(Text("guild_config_62"), {data.GuildExp == 0 ? 0 : data.Contribution}));
  Refresh();
}

void UIGuildMemberListItem::Refresh() {
  P::Write(acCharName.Get(), _data.Name);
  P::Write(acCharLevel.Get(), "Lv." + std::to_string(_data.Level));
  P::Show(acKingIcon.Get(), false);
  P::Show(acWarningButton.Get(), false);
  P::Show(acAttendanceLabel.Get(), false);
  P::Show(acKickOrApprove.Get(), false);
  P::Show(acManageButtons.Get(), false);
  P::Show(acManageButton.Get(), false);
  P::Show(acHousingButton.Get(), false);
  Core::UI::ExtensionButton::RemoveAllOnClick(acManageButton.Get());
  P::Write(acFPText.Get(), Text("equip_itemlv") + " : " + std::to_string(_data.Power));
  RefreshHousing();
  RefreshLogin();
  if (!_isDetail) RefreshManage();
}

void UIGuildMemberListItem::RefreshHousing() {
  _isHousingOpen = _data.HousingOpen == kHousingVisitable;
  _isRestrictedHousing = DungeonsFace::Get().IsAreaInstantDungeon() || PvpFace::Get().IsPvpMap();
  const bool open = _isHousingOpen && !_isRestrictedHousing;
  P::Show(acHousingLockIconImage.Get(), !_isHousingOpen && !_isRestrictedHousing);
  for (std::size_t i = 0; i < acHousingIconArray.size(); ++i)
    P::Show(acHousingIconArray[i].Get(), i == 2 ? open : !open);
}

void UIGuildMemberListItem::OpenSummary() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  manager->SendPCDetailInfoRequest(_data.Guid, _data.Name, [](const KVNF::sc_detail_pc_info_res& res) {
    UIFrameworkFace::Get().StopIndicator();
    if (res.result() == 0) ChatFace::Get().ShowFriendSummary(res);
  });
}

void UIGuildMemberListItem::OnClickMoveHousing() {
  if (!_isHousingOpen) {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format(Text("Friend_err_msg_01"), {_data.Name}), 3.0f, 100);
  } else if (_isRestrictedHousing) {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format(Text("Friend_err_msg_02"), {_data.Name}), 3.0f, 100);
  } else {
    MirelNetworkFieldServer::SendFriendActionReq(kVisitHousingAction, _data.Guid, _data.Name, false);
  }
}

void UIGuildMemberListItem::RefreshLogin() {
  engine::Text* time = acAttendanceTimeText.Get();
  if (!time) return;
  if (_data.Online) {
    time->SetColor(Rgba(0x2EC92FFF));
    time->SetText(Text("guild_config_33"));
    return;
  }
  time->SetColor(Rgba(0x858585FF));
  bool longAway = false;
  time->SetText(LastLoginText(NowUtcSeconds() - _data.LastLoginDate, &longAway));
  if (!longAway || _data.Grade != Grade::Captain) return;
  time->SetColor(Rgba(0xF1543FFF));
  P::Show(acKingIcon.Get(), true);
  P::Show(acWarningButton.Get(), true);
  const int hours = GameSystemValueData::GetValueById(kWarningHoursValueId);
  std::string warning;
  if (hours > 1) {
    warning = CompositeFormat::Format(Text("guild_config_59"), {_data.Name, hours});
  } else if (hours > 0) {
    warning = CompositeFormat::Format(Text("guild_config_60"), {_data.Name, hours});
  }
  P::OnClick(acWarningButton.Get(), [warning] {
    UIFrameworkFace::MessageBox box;
    box.text = warning;
    UIFrameworkFace::Get().Show(std::move(box));
  });
}

void UIGuildMemberListItem::RefreshManage() {
  engine::Ref<UIGuildMemberListItem> self(this);
  if (!_isWattingListItem) {
    const std::optional<std::string> me = ActorsFace::Get().ControlActorDisplayName();
    if (!me || me->empty()) return;
    if (_data.MyGrade != Grade::None) {
      P::Show(acAttendanceLabel.Get(), true);
      const bool ticked = AttendedToday(_data.LastAttendanceDate, NowUtcSeconds());
      P::Show(acCheckLabel.Get(), ticked);
      P::Show(acUnCheckLabel.Get(), !ticked);
    }
    const bool own = _data.MyAccountID == _data.AccountID && _data.Name == *me;
    if (own) {
      P::Show(acManageButtons.Get(), true);
      P::Show(acManageButton.Get(), true);
      P::Write(P::CaptionOf(acManageButton.Get()), Text("guild_config_36"));
      P::OnClick(acManageButton.Get(), [self] {
        if (self) self->OpenLeaveOrExpel(true);
      });
    } else {
      P::Show(acManageButtons.Get(), true);
      P::Show(acHousingButton.Get(), true);
    }
    if (_data.MyGrade == Grade::Captain && !own) {
      P::Show(acManageButton.Get(), true);
      P::Write(P::CaptionOf(acManageButton.Get()), Text("guild_config_35"));
      P::OnClick(acManageButton.Get(), [self] {
        if (self) self->OpenLeaveOrExpel(false);
      });
    }
  } else if (_data.MyGrade == Grade::Captain) {
    P::Show(acKickOrApprove.Get(), true);
    P::Show(acAproveButton.Get(), true);
    P::Show(acKickOutButton.Get(), true);
  }
  if (static_cast<int>(_data.Grade) < 0) return;
  if (_data.Grade <= Grade::Captain) P::Write(acGradeText.Get(), GradeCaption(_data.Grade));
}

void UIGuildMemberListItem::OnSelectFrame(bool active) { P::Show(acSelectFrame.Get(), active); }

void UIGuildMemberListItem::OpenLeaveOrExpel(bool leave) {
  const int diffLevel = GameGuildLevelData::GetGuildLevelByExp(_data.GuildExp - _data.Contribution);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  if (!popup) return;
  popup->SetGuildMemberData(_data, diffLevel);
  if (leave) {
    popup->SetMessage(Text("guild_sysmsg_4"));
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::Withdraw);
  } else {
    popup->SetMessage(CompositeFormat::Format(Text("guild_sysmsg_3"), {_data.Name}));
    popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::KickOut);
  }
  popup->sceneObject()->transform()->SetAsLastSibling();
  popup->Show();
}

void UIGuildMemberListItem::SendGrade(GuildGradeType grade, bool reopen) {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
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
  if (!window) return;
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format(Text("guild_sysmsg_14"), {_data.Name});
  box.guid = window->MemberPopupGuid();
  const UIGuildMemberListItemData data = _data;
  // The box outlives the row when the list is rebuilt: it carries the member.
  box.onConfirm = [data] {
    GameGuildManager* manager = GameGuildManager::Instance();
    if (!manager) return;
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
  manager->SendApproveRequest(_data.AccountID, _data.SlotID, Grade::Crew, [](GuildActionType, int) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->ReDrawPanel();
  });
}

void UIGuildMemberListItem::KickOut() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  manager->SendKickOutRequest(_data.AccountID, _data.SlotID, [](GuildActionType, int) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->ReDrawPanel();
  });
}
