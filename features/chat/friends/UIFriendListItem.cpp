/*
 * Presents one user as a list row and turns presses on its buttons into friend actions for the
 * server, popups or messages. Build creates the parts, Awake ties the buttons to their handlers,
 * and SetData then fills the row, which can be given one record after another. SetData stores the
 * user's ids, SetFlags reduces the record and the current map to bits in flags_, and
 * SetButtonGorup chooses the buttons from the tab and those bits, so the three steps must run in
 * that order. The click handlers work from the same stored ids and flags. Request rows also run a
 * timer under timerKey_, stopped at each new button layout and on disable.
 */
#include "features/chat/friends/UIFriendListItem.h"

#include "core/MirelHelper.h"
#include "data/strings/GameLanguageData.h"
#include "data/strings/GameNationInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/friends/UIFriendListPanel.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

// The duration and layer handed over with both messages that OnClickHousing shows when a visit is
// refused.
constexpr float kTopSeconds = 3.0f;
constexpr int kUIFriendListItemTopLayer = 100;

}  // namespace

// Creates the whole row in code and returns it active but without data; SetData has to follow
// before it shows a user. Buttons for all tabs are made here, and SetButtonGorup later hides the
// ones that the tab doesn't use.
engine::SceneObject* UIFriendListItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIFriendListItem");
  // Its parts are in place before it wakes.
  row->SetActive(false);
  UITheme::Paint(*row, UITheme::kCard);
  // Awake binds its listeners to the button references assigned below, so a new button that needs
  // a press handler must be assigned before the row is activated at the end.
  UIFriendListItem* item = row->AddComponent<UIFriendListItem>();
  engine::Transform* t = row->transform();
  item->_levelText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "LevelText"));
  item->_housingLevelText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "HousingLevelText"));
  item->_nameText = UITheme::TypedLarge(UiParts::Label(t, "NameText", UITheme::kPartSize));
  item->_guildText = UITheme::TypedLarge(UiParts::Label(t, "GuildText", UITheme::kPartSize));
  item->_connectText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "ConnectText"));
  item->_floorText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "FloorText"));
  item->_requestTimeText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "RequestTimeText"));
  // The language back image sits behind the country and language icon.
  item->_languageBack = UiParts::Image(t, "LanguageBack", {44, 44})->sceneObject();
  item->_countryIcon = UiParts::Rect(t, "CountryIcon");
  item->_connectState0 = UiParts::Rect(t, "ConnectState0");
  item->_connectState1 = UiParts::Rect(t, "ConnectState1");
  item->_infoButton = UITheme::ButtonLook(UiParts::TextButton(t, "InfoButton", UITheme::kPartSize));
  item->_whisperButton = UITheme::ButtonLook(UiParts::TextButton(t, "WhisperButton", UITheme::kPartSize));
  item->_housingButton = UITheme::ButtonLook(UiParts::TextButton(t, "HousingButton", UITheme::kPartSize));
  // The lock and the three housing icons are children of the housing button, so they disappear
  // with it on tabs that hide it.
  item->_lockImage = UiParts::Rect(item->_housingButton->transform(), "LockImage");
  item->_housingIcon0 = UiParts::Rect(item->_housingButton->transform(), "HousingIcon0");
  item->_housingIcon1 = UiParts::Rect(item->_housingButton->transform(), "HousingIcon1");
  item->_housingIcon2 = UiParts::Rect(item->_housingButton->transform(), "HousingIcon2");
  engine::SceneObject* party = UiParts::Rect(t, "PartyButton");
  item->_partyRequest = party;
  // The party object is the holder and _partyButton the button built on it. SetButtonGorup
  // switches both, the holder by tab and the button together with its interactable state.
  item->_partyButton = GuildsPartiesFace::Get().BuildPartyRequestButton(
      *party, GuildsPartiesFace::PartyRequestButtonLook::ListEntry);
  // One back image and one icon for each index that SetPartyIconIndex can select. The back is
  // created before its icon, as with the language back above.
  for (std::size_t i = 0; i < item->_partyIcons.size(); ++i) {
    item->_partyBackImages[i] = UiParts::Rect(party->transform(), "PartyBack" + std::to_string(i));
    item->_partyIcons[i] = UiParts::Rect(party->transform(), "PartyIcon" + std::to_string(i));
  }
  item->_favoriteButton = UITheme::ButtonLook(UiParts::TextButton(t, "FavoriteButton", UITheme::kPartSize));
  item->_starIcon = UiParts::Rect(item->_favoriteButton->transform(), "StarIcon");
  item->_sendRequestButton = UITheme::ButtonLook(UiParts::TextButton(t, "SendRequestButton", UITheme::kPartSize));
  item->_cancelRequestButton = UITheme::ButtonLook(UiParts::TextButton(t, "CancelRequestButton", UITheme::kPartSize));
  item->_acceptButton = UITheme::ButtonLook(UiParts::TextButton(t, "AcceptButton", UITheme::kPartSize));
  item->_rejectButton = UITheme::ButtonLook(UiParts::TextButton(t, "RejectButton", UITheme::kPartSize));
  UITheme::Place(row, 0, 0, 1100, 100);
  UITheme::Place(item->_languageBack.Get(), 18, 8, 44, 44);
  UITheme::Place(item->_countryIcon.Get(), 20, 10, 40, 40);
  UITheme::Place(item->_nameText->sceneObject(), 70, 10, 250, 40);
  UITheme::Place(item->_levelText->sceneObject(), 20, 55, 100, 35);
  UITheme::Place(item->_guildText->sceneObject(), 130, 55, 200, 35);
  UITheme::Place(item->_connectText->sceneObject(), 340, 10, 200, 40);
  UITheme::Place(item->_floorText->sceneObject(), 340, 55, 200, 35);
  UITheme::Place(item->_requestTimeText->sceneObject(), 560, 30, 160, 40);
  UITheme::Place(item->_infoButton->sceneObject(), 560, 20, 100, 60);
  UITheme::Place(item->_whisperButton->sceneObject(), 670, 20, 100, 60);
  UITheme::Place(item->_housingButton->sceneObject(), 780, 20, 100, 60);
  UITheme::Place(party, 890, 20, 100, 60);
  UITheme::Place(item->_favoriteButton->sceneObject(), 1000, 20, 80, 60);
  // These four take the space of the housing, party and favourite buttons. The two sets never
  // meet, because SetButtonGorup shows those three on the friend list and these on the other tabs.
  // Reject ends at 780 + 140 = 920, which leaves 10 before accept at 930.
  UITheme::Place(item->_sendRequestButton->sceneObject(), 780, 20, 140, 60);
  UITheme::Place(item->_cancelRequestButton->sceneObject(), 780, 20, 140, 60);
  UITheme::Place(item->_rejectButton->sceneObject(), 780, 20, 140, 60);
  UITheme::Place(item->_acceptButton->sceneObject(), 930, 20, 140, 60);
  row->SetActive(true);
  return row;
}

// Runs once the parts exist. The handlers read the row's current fields when pressed, so giving
// the row another record needs no new binding.
void UIFriendListItem::Awake() {
  // The key belongs to this row for its lifetime, so starting or stopping the countdown under it
  // leaves the timers of other rows alone.
  timerKey_ = MirelUtil::GetGuidHashString();
  const engine::Ref<UIFriendListItem> self(this);
  // Takes a button and a member function. The listener holds a Ref instead of a bare pointer and
  // tests it at each press, so a press does nothing once the row can't be reached.
  auto bind = [self](engine::Button* button, void (UIFriendListItem::*press)()) {
    EngineEventExtensions::AddListener(button, [self, press] {
      if (UIFriendListItem* row = self.Get()) (row->*press)();
    }, UISoundType::ButtonClick);
  };
  bind(_infoButton.Get(), &UIFriendListItem::OnClickInfo);
  bind(_favoriteButton.Get(), &UIFriendListItem::OnClickFavorite);
  bind(_whisperButton.Get(), &UIFriendListItem::OnClickWhisper);
  bind(_partyButton.Get(), &UIFriendListItem::OnClickParty);
  bind(_housingButton.Get(), &UIFriendListItem::OnClickHousing);
  bind(_sendRequestButton.Get(), &UIFriendListItem::OnClickSendRequest);
  bind(_cancelRequestButton.Get(), &UIFriendListItem::OnClickCancelRequest);
  bind(_acceptButton.Get(), &UIFriendListItem::OnClickAccept);
  bind(_rejectButton.Get(), &UIFriendListItem::OnClickReject);
}

// A disabled row must not report an expired request to the panel. Enabling it again doesn't
// restart the countdown; that happens only when SetButtonGorup runs for a request tab.
void UIFriendListItem::OnDisable() { MirelTimerEvent::Stop(timerKey_, false); }

// Shows a record in the row. With a null record only the record, index and tab are stored, since
// everything after that reads from the record.
void UIFriendListItem::SetData(int index, FriendListTabType tab, const Slot& record) {
  record_ = record;
  index_ = index;
  tab_ = tab;
  if (!record) return;
  const KVNF::LoginPCSlot& slot = record->record();
  charId_ = slot.char_id();
  // guid_ has to be set before SetFlags, which looks up the bookmark by it, and before the party
  // checks made in SetButtonGorup.
  guid_ = slot.guid();
  nickName_ = slot.create_data().pc_name();
  UiParts::SetText(_levelText.Get(), "Lv" + std::to_string(slot.data().level()));
  UiParts::SetText(_housingLevelText.Get(), "Lv" + std::to_string(slot.data().housing_lv()));
  UiParts::SetText(_nameText.Get(), MirelHelper::GetDimensionNickName(slot.create_data().dimension(), nickName_));
  UiParts::SetText(_guildText.Get(), slot.data().guild_name());
  SocialViewParts::SetCulture(_countryIcon.Get(), slot.data());
  const KVNF::Culture& culture = slot.data().culture();
  // The back image appears when either the language or the continent of the user's culture has a
  // data entry; it is hidden when neither is found.
  UiParts::Show(_languageBack.Get(), GameLanguageData::GetLanguageData(NullableString(culture.language())) ||
                                         GameNationInfoData::GetNationInfoDataForContinent(NullableString(culture.continent())));
  // Must come before the login checks below and before SetButtonGorup, which both read the flags
  // set here.
  SetFlags();
  const bool login = HasFlag(Login);
  UiParts::Show(_connectState0.Get(), login);
  UiParts::Show(_connectState1.Get(), !login);
  if (engine::Text* connect = _connectText.Get()) connect->SetColor(login ? onlineColor : offlineColor);
  SetButtonGorup(tab);
}

// Rebuilds flags_ from nothing, so no bit survives from the previous record. Needs a non-null
// record_, which SetData has checked by then.
void UIFriendListItem::SetFlags() {
  const KVNF::LoginPCSlot& slot = record_->record();
  flags_ = None;
  const int online = slot.extra().online_status();
  // Status 1 counts as logged in and shows the user's last field. For 0, 2 and 3 the row shows a
  // dash and the time since the last access instead. Any other value adds no Login flag and leaves
  // both texts as they are.
  if (online == 1) {
    UiParts::Write(_connectText.Get(), "friendUI_Online");
    UiParts::SetText(_floorText.Get(), StringsFace::Text(slot.data().last_field()));
    FlagAdd(Login);
  } else if (online == 0 || online == 2 || online == 3) {
    UiParts::SetText(_floorText.Get(), "-");
    UiParts::SetText(_connectText.Get(), MirelHelper::GetPassDayHourMinute(slot.lastaccesstime()));
  }
  // The restriction comes from the player's own surroundings, an instant dungeon or PvP map, and
  // takes precedence over the friend's setting. The two housing flags are therefore never set
  // together here.
  if (DungeonsFace::Get().IsAreaInstantDungeon() || PvpFace::Get().IsPvpMap()) {
    FlagAdd(IsRestrictedHousing);
  } else if (slot.housing_open() == 1) {
    FlagAdd(IsLockHousing);
  }
  if (MirelFriendListManager* manager = MirelFriendListManager::Get(); manager && manager->GetBookMarkedGuid(guid_))
    FlagAdd(IsFavoriteFriend);
  // A count of 3 marks the party as full and 2 as existing but open; other counts set neither
  // flag. SetButtonGorup may still add FullParty on the friend list.
  if (slot.extra().party_member_count() == 3) FlagAdd(FullParty);
  if (slot.extra().party_member_count() == 2) FlagAdd(ExistParty);
  if (slot.extra().friend_status() != 0) FlagAdd(IsFriendRequestLock);
}

// Starts from a clean layout by hiding the tab-dependent buttons, the request time and any running
// countdown, then shows what the tab needs. The info button isn't in the list and so stays visible
// on every tab.
void UIFriendListItem::SetButtonGorup(FriendListTabType tab) {
  for (engine::Button* button : {_whisperButton.Get(), _housingButton.Get(), _partyButton.Get(),
                                 _sendRequestButton.Get(), _cancelRequestButton.Get(), _acceptButton.Get(),
                                 _rejectButton.Get(), _favoriteButton.Get()})
    if (button) button->sceneObject()->SetActive(false);
  UiParts::Show(_partyRequest.Get(), tab == FriendListTabType::FriendList);
  if (engine::Text* time = _requestTimeText.Get()) time->sceneObject()->SetActive(false);
  // Ends the countdown of the record shown before. Otherwise it could finish later and hand the
  // panel whichever record the row holds by then.
  MirelTimerEvent::Stop(timerKey_, false);
  // Sets visibility and interactability together, so a button that was disabled for one record
  // doesn't stay disabled for the next.
  auto show = [](engine::Button* button, bool interactable) {
    if (!button) return;
    button->sceneObject()->SetActive(true);
    button->SetInteractable(interactable);
  };
  switch (tab) {
    case FriendListTabType::FriendList:
      // Has to precede SetPartyJoinState, which treats FullParty as a reason not to invite. Here
      // the flag also covers users the party service reports as unavailable, whatever their member
      // count.
      if (!GuildsPartiesFace::Get().IsAvailableInviteParty(charId_)) FlagAdd(FullParty);
      show(_whisperButton.Get(), HasFlag(Login));
      // Stays pressable even when the land is locked or restricted, because OnClickHousing answers
      // those cases with a message.
      show(_housingButton.Get(), true);
      // Computes partyState_, which the next line reads to decide whether the party button can be
      // pressed.
      SetPartyJoinState();
      show(_partyButton.Get(), partyState_ == PartyState::PosibleParty);
      show(_favoriteButton.Get(), true);
      SetHousingIcons();
      UiParts::Show(_starIcon.Get(), HasFlag(IsFavoriteFriend));
      break;
    case FriendListTabType::RecommandList:
      show(_whisperButton.Get(), HasFlag(Login));
      show(_sendRequestButton.Get(), !HasFlag(IsFriendRequestLock));
      break;
    case FriendListTabType::SendRequest:
      show(_cancelRequestButton.Get(), true);
      SetFriendInviteRemainTime();
      break;
    case FriendListTabType::ReceiveRequest:
      show(_rejectButton.Get(), true);
      show(_acceptButton.Get(), true);
      SetFriendInviteRemainTime();
      break;
    default:
      break;
  }
}

void UIFriendListItem::SetPartyJoinState() {
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  partyInviteElapsed_ = 0.0f;
  partyInviteTotal_ = 0.0f;
  // Reads partyState_ and the two times when it is called, not when it is defined, so both paths
  // below assign them first.
  const auto setStatus = [this, &parties] {
    if (engine::SceneObject* party = _partyRequest.Get())
      parties.SetPartyRequestButtonStatus(*party, static_cast<int>(partyState_), partyInviteElapsed_,
                                          partyInviteTotal_);
  };
  // A running invitation wins over all other checks. The call fills in the elapsed and total
  // seconds, and the state RequestingParty keeps the party button from being pressed.
  if (parties.GetPartyInviteRemainTime(guid_, partyInviteElapsed_, partyInviteTotal_)) {
    partyState_ = PartyState::RequestingParty;
    setStatus();
    SetPartyIconIndex(0);
    return;
  }
  // Cleared again so that the times are 0 whenever no invitation is running, whatever the call
  // above wrote to them.
  partyInviteElapsed_ = 0.0f;
  partyInviteTotal_ = 0.0f;
  const bool member = parties.IsPartyMemberByGuid(guid_);
  // The player may invite when there is no party to leave, or when leading the current one.
  const bool mayInvite = !parties.IsAvailablePartyLeave() || parties.IsLeader(ActorsFace::Get().ControlActorId());
  // All four conditions must hold for an invitation. A logged-in user with a member count of 1,
  // who is available and not in the player's party, gives PosibleParty and icon 0 if the player
  // may invite; the same user offline gives OffLine and icon 2.
  partyState_ = HasFlag(Login) && !HasFlag(FullParty) && !member && mayInvite ? PartyState::PosibleParty
                                                                              : PartyState::OffLine;
  setStatus();
  // A member of the player's own party gets icon 1 even though the state above is OffLine, which
  // only serves to keep the button disabled.
  if (member) {
    SetPartyIconIndex(1);
  } else {
    SetPartyIconIndex(partyState_ == PartyState::OffLine ? 2 : partyState_ == PartyState::MyParty ? 1 : 0);
  }
}

// Shows the icon and back image at one index and hides the others, so exactly one pair is visible
// for an index from 0 to 2.
void UIFriendListItem::SetPartyIconIndex(int index) {
  partyIconIndex_ = index;
  for (std::size_t i = 0; i < _partyIcons.size(); ++i) {
    UiParts::Show(_partyIcons[i].Get(), static_cast<int>(i) == index);
    UiParts::Show(_partyBackImages[i].Get(), static_cast<int>(i) == index);
  }
}

// Icon 0 stands for both refusals, while the lock image is for locked land only. Icons 1 and 2
// exclude each other, and a restriction always selects icon 1. On a PvP map, for example, the lock
// is hidden and icons 0 and 1 are shown.
void UIFriendListItem::SetHousingIcons() {
  const bool locked = HasFlag(IsLockHousing), restricted = HasFlag(IsRestrictedHousing);
  UiParts::Show(_lockImage.Get(), locked && !restricted);
  UiParts::Show(_housingIcon0.Get(), locked || restricted);
  const bool favourite = HasFlag(IsFavoriteHousing) && !restricted;
  UiParts::Show(_housingIcon1.Get(), !favourite);
  UiParts::Show(_housingIcon2.Get(), favourite);
}

// Writes the remaining time in its largest unit that is at least 1 and starts the countdown to
// expiry. SetButtonGorup has already stopped the previous countdown and hidden the text.
void UIFriendListItem::SetFriendInviteRemainTime() {
  engine::Text* text = _requestTimeText.Get();
  if (!text || !record_) return;
  text->sceneObject()->SetActive(true);
  const std::int64_t seconds = record_->record().extra().friendcmdtime();
  const CountdownText::Span left = CountdownText::Split(static_cast<double>(seconds));
  // Minutes are the fallback, so less than an hour, or nothing left, still gives a text. A span
  // with days 0, totalHours 5 and totalMinutes 310 uses Friend_request_01 with the value 5.
  const char* key = "Friend_request_02";
  std::int64_t value = left.totalMinutes;
  if (left.days >= 1) {
    key = "Friend_request_00";
    value = left.days;
  } else if (left.totalHours >= 1) {
    key = "Friend_request_01";
    value = left.totalHours;
  }
  text->SetText(SocialViewParts::Format(key, std::to_string(value)));
  // A time of zero or below keeps its text but starts no timer, so the panel isn't called back for
  // it.
  if (seconds <= 0) return;
  const engine::Ref<UIFriendListItem> self(this);
  MirelTimerEvent::Play(this, timerKey_, 0.0f, static_cast<float>(seconds), nullptr,
                        MirelTimerEvent::FinishEvent([self] {
                          UIFriendListItem* row = self.Get();
                          UIFriendListPanel* panel = UIFriendListPanel::GetDefault();
                          // Passes the record held at expiry. The panel is fetched only now and
                          // may be absent, in which case nothing is reported.
                          if (row && panel) panel->OnFinishedFriendInviteTimer(row->record_);
                        }));
}

// Reports the selection first, if a listener is set, and then opens the info popup for the stored
// guid and nickname.
void UIFriendListItem::OnClickInfo() {
  if (onSelect) onSelect(this);
  UIFriendSimplelInfoPopup::Show(guid_, nickName_, nullptr);
}

// Repeats the login check behind the button's interactable state and also requires a positive
// character id. The whisper is prepared before the friend panel is closed.
void UIFriendListItem::OnClickWhisper() {
  if (!HasFlag(Login) || charId_ <= 0) return;
  SocialViewParts::PrepareWhisper(nickName_);
  UIContentsTopbar::PopContent<UIFriendListPanel>();
}

// Asks for availability again, since it may have changed after the row was filled. The popup
// answers later, so the row is reached through a Ref, and a sent invitation changes only the icon
// here.
void UIFriendListItem::OnClickParty() {
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  if (!parties.IsAvailableInviteParty(charId_)) return;
  const engine::Ref<UIFriendListItem> self(this);
  parties.UIShowPartyInvitationPopup(nickName_, guid_, charId_, [self](bool sent) {
    if (UIFriendListItem* row = self.Get(); row && sent) row->SetPartyIconIndex(0);
  });
}

// Flips the star at once from the row's own flag, without waiting for a reply. The value sent is
// the opposite of the manager's bookmark, read before the request: if the user isn't bookmarked,
// true goes out. Without a manager the user counts as not bookmarked.
void UIFriendListItem::OnClickFavorite() {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  const bool bookmarked = manager && manager->GetBookMarkedGuid(guid_);
  if (HasFlag(IsFavoriteFriend)) {
    FlagRemove(IsFavoriteFriend);
  } else {
    FlagAdd(IsFavoriteFriend);
  }
  UiParts::Show(_starIcon.Get(), HasFlag(IsFavoriteFriend));
  SendAction(MirelFriendListManager::kActionBookmark, !bookmarked);
}

// Sends the visit only when neither housing flag is set; otherwise the message names the friend,
// with a different text for locked and restricted land.
void UIFriendListItem::OnClickHousing() {
  if (HasFlag(IsLockHousing)) {
    HudFace::Get().OpenTopMessage(SocialViewParts::Format("Friend_err_msg_01", nickName_), kTopSeconds, kUIFriendListItemTopLayer);
  } else if (HasFlag(IsRestrictedHousing)) {
    HudFace::Get().OpenTopMessage(SocialViewParts::Format("Friend_err_msg_02", nickName_), kTopSeconds, kUIFriendListItemTopLayer);
  } else {
    SendAction(MirelFriendListManager::kActionVisitHousing);
  }
}

// Nothing is sent until the popup is confirmed; the sound and the request both belong to the
// confirmation.
void UIFriendListItem::OnClickSendRequest() {
  const engine::Ref<UIFriendListItem> self(this);
  UIFrameworkFace::Get().OpenSectionPopup(SocialViewParts::Format("friendUI_friend_calling_msg", nickName_), [self] {
    if (UIFriendListItem* row = self.Get()) {
      PlatformFace::PlayIfPresent("event:/se2d/ui/ui_friend_add");
      row->SendAction(MirelFriendListManager::kActionRequest);
    }
  });
}

void UIFriendListItem::OnClickCancelRequest() {
  Confirm("friendUI_popup_friend_cancel", MirelFriendListManager::kActionCancel);
}
void UIFriendListItem::OnClickAccept() { Confirm("friendUI_popup_friend_add", MirelFriendListManager::kActionAccept); }
void UIFriendListItem::OnClickReject() {
  Confirm("friendUI_popup_friend_refusal", MirelFriendListManager::kActionReject);
}

// Shared by cancel, accept and reject: asks with the nickname in the text and sends the action
// only on confirmation.
void UIFriendListItem::Confirm(const char* textKey, int action) {
  UIFrameworkFace::MessageBox box;
  box.text = SocialViewParts::Format(textKey, nickName_);
  // Copies the ids into the handler, so the action goes to the user named in the box even if the
  // row shows another record or is gone by then.
  const std::string guid = guid_, nick = nickName_;
  box.onConfirm = [guid, nick, action] { MirelNetworkFieldServer::SendFriendActionReq(action, guid, nick, false); };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

// Sends an action for the user now in the row. Only OnClickFavorite passes a bookmark value; the
// other callers leave it at the default false.
void UIFriendListItem::SendAction(int action, bool bookmark) const {
  MirelNetworkFieldServer::SendFriendActionReq(action, guid_, nickName_, bookmark);
}
