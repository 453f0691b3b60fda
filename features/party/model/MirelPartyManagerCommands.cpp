// The party commands of MirelPartyManager: the senders, the push handler
// and the confirmation popups.
#include "features/party/model/MirelPartyManager.h"

#include <utility>

#include "core/MirelPlayer.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

using Type = MirelPartyManager::PartyCommandType;
using ButtonType = UI::Common::PopupWindow::UIPopupButtonType;

// The senders below start from this, so a command leaves with the type's number as its id and the
// sending player as its owner. They then add only the fields that their type needs.
KVNF::PartyCommand NewCommand(Type type) {
  KVNF::PartyCommand command;
  DEZExtensions::Initialize(command, type);
  return command;
}

// A localised text with a player's name as its argument, the name as
// plain text.
std::string WithName(const std::string& key, const std::string& name) {
  // Escaping comes before formatting, so markup in a player's name cannot style the message.
  // Braces in a name stay as text because the name is an argument and not part of the format.
  return CompositeFormat::Format(StringsFace::Text(key), {UIRichText::Escape(name)});
}

}  // namespace

// ---- senders ----

void MirelPartyManager::SendPartyAction(const KVNF::PartyCommand& command) {
  KVNF::cs_party_action_req req;
  *req.mutable_command() = command;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Only the guid identifies the invited player to the server; the nickname is accepted for the
// callers' sake and not sent.
void MirelPartyManager::SendPartyJoinRequest(const std::string& /*nickName*/, const std::string& guid) {
  KVNF::PartyCommand command = NewCommand(Type::InviteRequest);
  command.set_target_guid(guid);
  SendPartyAction(command);
}

// The answer goes back along the invitation: its owner becomes the target, and sub_id is returned
// unchanged. NewCommand has already made the answering player the owner, so the received owner
// must go into target_id.
void MirelPartyManager::SendPartyInviteAccept(const KVNF::PartyCommand& received) {
  KVNF::PartyCommand command = NewCommand(Type::InviteAccept);
  command.set_target_id(received.owner_aid());
  command.set_sub_id(received.sub_id());
  SendPartyAction(command);
}

void MirelPartyManager::SendPartyInviteRefuse(const KVNF::PartyCommand& received) {
  KVNF::PartyCommand command = NewCommand(Type::InviteRefuse);
  command.set_target_id(received.owner_aid());
  command.set_sub_id(received.sub_id());
  SendPartyAction(command);
}

// The action menu panels are closed before the request goes out, without waiting for the server's
// answer. The member list is not touched here.
void MirelPartyManager::SendPartySecedeRequest() {
  QuestsFace::Get().CloseActionMenuPanels();
  SendPartyAction(NewCommand(Type::PartyLeave));
}

void MirelPartyManager::SendPartyBan(std::int64_t instanceID) {
  KVNF::PartyCommand command = NewCommand(Type::KickOut);
  command.set_target_id(instanceID);
  SendPartyAction(command);
}

void MirelPartyManager::SendPartyFollower(const std::string& guid, std::int64_t sub_id) {
  KVNF::PartyCommand command = NewCommand(Type::Follow);
  command.set_target_guid(guid);
  command.set_sub_id(sub_id);
  SendPartyAction(command);
}

// Fills the same fields as SendPartyFollower and differs only in the command type. FollowConfirmed
// picks one of the two by comparing places.
void MirelPartyManager::SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t sub_id) {
  KVNF::PartyCommand command = NewCommand(Type::FollowCheckPopup);
  command.set_target_guid(guid);
  command.set_sub_id(sub_id);
  SendPartyAction(command);
}

void MirelPartyManager::SendPartyFollowCancel(const std::string& guid) {
  KVNF::PartyCommand command = NewCommand(Type::FollowCancel);
  command.set_target_guid(guid);
  SendPartyAction(command);
}

void MirelPartyManager::SendCancelPartyInvite(std::int64_t instanceID) {
  KVNF::PartyCommand command = NewCommand(Type::InviteRequestCancel);
  command.set_target_id(instanceID);
  SendPartyAction(command);
}

// ---- the push ----

void MirelPartyManager::On_sc_party_command_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                 const KVNF::sc_party_command_push& push) {
  // Commands must run before the update. A leave or kick text takes the name from the member list,
  // and the update may remove that very member; the other way round, the name would no longer be
  // found.
  for (const KVNF::PartyCommand& command : push.pc()) ProcessPartyCommand(command);
  if (push.has_partyupdate()) {
    PartyUpdateToast(push.partyupdate());
    PartyUpdate(push.partyupdate());
  }
  // Raised last, so that listeners read the state after the update. It is also raised for a push
  // that carries commands only.
  EventPartyPush.Invoke();
}

void MirelPartyManager::ProcessPartyCommand(const KVNF::PartyCommand& command) {
  // The layer follows from the command's number, which gives each command type a layer of its own:
  // a refusal, id 4, uses 1005 and a leave, id 6, uses 1007.
  const int layer = static_cast<int>(command.id()) + 1001;
  switch (static_cast<Type>(command.id())) {
    case Type::InviteRequest:
      UIShowPartyInvitationResponsePopup(command);
      break;
    case Type::InviteAcceptFail:
      // Value 1 picks the timeout text; any other value, zero included, gets the general failure
      // text.
      MessageBox(StringsFace::Text(command.value() == 1 ? "party_system_inviteTimeout" : "party_system_inviteFail"));
      break;
    case Type::InviteRefuse:
      TopMessage(StringsFace::Text(RefuseReasonKey(command.value())), layer);
      break;
    case Type::PartyLeave:
      ProcessPartyLeave(command);
      break;
    case Type::KickOut:
      ProcessKickOut(command);
      break;
    case Type::InviteRequestCancel:
      TopMessage(StringsFace::Text("party_system_config_02"), layer);
      // Takes down the invitation popup by the guid that UIShowPartyInvitationResponsePopup gave
      // it. The two places must keep using the same guid, or a withdrawn invitation would stay on
      // screen.
      UIPopupManager::Hide(party_alaram_popup_guid);
      break;
    // The remaining types, among them the follow commands and InviteAccept, are ignored here
    // without a message.
    default:
      break;
  }
}

// Picks the text by reason first and by who left second. Reasons outside 1 to 8 get the plain
// leave text whoever the owner is, so 0 and 9 never reach the member lookup.
void MirelPartyManager::ProcessPartyLeave(const KVNF::PartyCommand& command) {
  const int layer = static_cast<int>(command.id()) + 1001;
  const std::int64_t reason = command.value();
  if (reason < 1 || reason > 8) {
    TopMessage(StringsFace::Text("party_system_partyOut"), layer);
  } else if (reason == 4) {
    // Reason 4 reports the end of the whole party, so it names nobody. With fewer than two counted
    // members it passes in silence.
    if (_addedPartyMemberCnt >= 2) TopMessage(StringsFace::Text("party_system_destroy"), layer);
  } else if (command.owner_aid() == Me()) {
    TopMessage(StringsFace::Text("party_system_partyOut"), layer);
  } else if (const KVNFCopyClass::PartyMember* member = GetPartyMember(command.owner_aid())) {
    TopMessage(WithName("party_err_msg_03", member->record().name()), layer);
    PartyChat(WithName("chat_ui_party_out", member->record().name()));
  }
}

void MirelPartyManager::ProcessKickOut(const KVNF::PartyCommand& command) {
  MessageBox(StringsFace::Text("party_system_partyBan"));
  // The chat line needs the kicked member's name, which is available only while the list still
  // holds the target; otherwise the line is left out.
  if (const KVNFCopyClass::PartyMember* member = GetPartyMember(command.target_id())) {
    PartyChat(WithName("party_system_partyBanOther", member->record().name()));
  }
}

std::string MirelPartyManager::RefuseReasonKey(std::int64_t value) {
  static const char* const kKeys[] = {
      "party_invite_cancel",        "party_system_otherParty", "party_system_inviteTimeout",
      "systemMsg_chasearch_offline", "party_system_err_01",     "party_invite_cancel_2",
      "System_party_combatTime",     "System_party_autoMatching", "party_err_msg_02",
      "party_err_msg_01",            "party_err_msg_01",        "System_party_autoMatching",
      "party_system_otherParty",     "comn_diff_alliance_impossible", "party_err_msg_04"};
  // Values count from 1, so 2 reads kKeys[1], "party_system_otherParty". Unlike
  // BoardJoinResultKey, an unknown value such as 0 or 16 still yields a text, because a refusal is
  // always shown.
  if (value < 1 || value > 15) return "party_invite_cancel";
  return kKeys[value - 1];
}

// ---- messages ----

void MirelPartyManager::TopMessage(const std::string& text, int layer) {
  HudFace::Get().OpenTopMessage(text, 3.0f, layer);
}

void MirelPartyManager::MessageBox(const std::string& text) {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(text)->SetPositiveAction([] {})->SetModal(true);
  UIPopupManager::Show(box);
}

void MirelPartyManager::PartyChat(const std::string& text) { ChatFace::Get().PushLocalSystemMessage(kChatParty, text); }

// ---- popups ----

void MirelPartyManager::UIShowPartyInvitationResponsePopup(const KVNF::PartyCommand& command) {
  // A request to join shows the sender's level and name, while a plain invitation shows the name
  // alone. Both paths escape the name, the first here and the second inside WithName.
  const std::string text =
      command.request_join()
          ? CompositeFormat::Format(StringsFace::Text("party_invite_add_chief"),
                                    {command.owner_level(), UIRichText::Escape(command.owner_name())})
          : WithName("party_system_invited", command.owner_name());
  QuestsFace::Get().CloseActionMenuPanels();
  // The answers carry their own copy of the invitation.
  PopupDataContext::Ptr popup = PopupDataContext::Pop();
  // The lambdas look the manager up when they run, since it may be gone by the time the player
  // answers. A timeout sends the same refusal as the cancel button. The command's value becomes
  // the timeout without conversion, so 15000 is passed on as 15000.0f.
  popup->SetGuid(party_alaram_popup_guid)
      ->SetContents(text)
      ->SetPositiveAction([command] { if (MirelPartyManager* m = Get()) m->SendPartyInviteAccept(command); },
                          StringsFace::Text("QuestUI_week_accept"))
      ->SetNegativeAction([command] { if (MirelPartyManager* m = Get()) m->SendPartyInviteRefuse(command); },
                          StringsFace::Text("party_btn_cancel"))
      ->SetTimeOut(static_cast<float>(command.value()),
                   [command] { if (MirelPartyManager* m = Get()) m->SendPartyInviteRefuse(command); })
      ->EnableTimeOutAndClose(true)
      ->SetModal(false)
      ->SetHasCloseButton(false);
  UIPopupManager::ShowLeftAlaramPopup(popup.get());
}

void MirelPartyManager::UIShowCurrentMaxUserPopup() { MessageBox(StringsFace::Text("party_system_partyFull")); }

void MirelPartyManager::UIShowAlreadyInvitedUserPopup() { MessageBox(StringsFace::Text("System_party_errMsg1")); }

void MirelPartyManager::UIShowInvitedErrorLeaderPopup() { MessageBox(StringsFace::Text("System_party_errMsg2")); }

// Only asks; it does no checking and sends nothing itself. Callers must have ruled out a full
// party and a pending invitation beforehand, and put the sending into onConfirm.
void MirelPartyManager::ConfirmInvite(const std::string& nickName, std::function<void()> onConfirm,
                                      std::function<void()> onCancel) {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(WithName("party_system_invite", nickName))
      ->SetNegativeAction(std::move(onCancel))
      ->SetPositiveAction(std::move(onConfirm))
      ->SetModal(true);
  UIPopupManager::Show(box);
}

void MirelPartyManager::UIShowPartyInvitationPopup(std::int64_t actorInstanceID) {
  ActorsFace& actors = ActorsFace::Get();
  // An actor that is not present ends the call without any popup. The checks after it run in order
  // and show at most one message.
  if (!actors.HasActor(actorInstanceID)) return;
  if (IsFullParty()) return UIShowCurrentMaxUserPopup();
  if (IsInvited(actorInstanceID)) return UIShowAlreadyInvitedUserPopup();
  // The guid is copied before the popup opens, so the confirmation does not depend on the actor
  // still being present.
  const std::string guid = actors.Guid(actorInstanceID);
  ConfirmInvite(actors.DisplayName(actorInstanceID).value_or(std::string()),
                [guid] { if (MirelPartyManager* m = Get()) m->SendPartyJoinRequest({}, guid); }, [] {});
}

// The callback runs only from the confirmation's buttons: true on confirming, false on cancelling.
// When one of the checks stops the call, it is not run at all, so a caller must not wait for it.
// The aid serves only the check for a pending invitation; the request itself uses the guid.
void MirelPartyManager::UIShowPartyInvitationPopup(const std::string& nickName, const std::string& guid,
                                                   std::int64_t aid, std::function<void(bool)> callback) {
  if (IsFullParty()) return UIShowCurrentMaxUserPopup();
  if (IsInvited(aid)) return UIShowAlreadyInvitedUserPopup();
  // Stops only a player who is in a party and does not lead it. A player without a party fails the
  // first test and may go on to invite.
  if (isPartyMember(Me()) && !isLeader(Me())) return UIShowInvitedErrorLeaderPopup();
  ConfirmInvite(
      nickName,
      [nickName, guid, callback] {
        if (MirelPartyManager* m = Get()) m->SendPartyJoinRequest(nickName, guid);
        if (callback) callback(true);
      },
      [callback] {
        if (callback) callback(false);
      });
}

void MirelPartyManager::UIShowPartyBan(std::int64_t instanceID) {
  // The member pointer is used only while the text is built. The button captures the id instead,
  // because a party update may remove the record while the popup is open.
  const KVNFCopyClass::PartyMember* member = GetPartyMember(instanceID);
  if (!member) return;
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(WithName("party_system_kickOut", member->record().name()))
      ->SetPositiveAction([instanceID] { if (MirelPartyManager* m = Get()) m->SendPartyBan(instanceID); },
                          StringsFace::Text("party_btn_yes"))
      ->SetNegativeAction([] {}, StringsFace::Text("party_btn_no"))
      ->SetModal(false);
  UIPopupManager::Show(box);
}

void MirelPartyManager::UIShowPartySecede() {
  // The id is -1 while there is no party, and then there is nothing to leave and no popup opens.
  if (_partyInstanceID < 0) return;
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(StringsFace::Text("party_system_kick"))
      ->SetPositiveAction([] { if (MirelPartyManager* m = Get()) m->SendPartySecedeRequest(); },
                          StringsFace::Text("party_btn_yes"))
      ->SetNegativeAction([] {}, StringsFace::Text("party_btn_no"));
  UIPopupManager::Show(box);
}

void MirelPartyManager::UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> callback) {
  QuestsFace::Get().CloseActionMenuPanels();
  // A null question means that the player or the target is not in the party. Nothing opens then,
  // and the callback is not run.
  if (const auto question = FollowQuestion(guid, std::move(callback))) question->Execute();
}

// Builds the popup without opening it, which lets a caller examine it or press its buttons before
// Execute. Cancel is added before Confirm in both branches, so Confirm is the second button.
std::shared_ptr<Shortcut::Popup::UIPopupOpen> MirelPartyManager::FollowQuestion(const std::string& guid,
                                                                                std::function<void(bool)> callback) {
  const KVNFCopyClass::PartyMember* me = GetPartyMember(Me());
  const KVNFCopyClass::PartyMember* target = GetPartyMember(guid);
  if (!me || !target) return nullptr;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  auto text = node->AddContens<UI::Common::PopupWindow::ContextPopupText>();
  auto refuse = [callback] {
    if (callback) callback(false);
  };
  // Already following this member, so the question becomes whether to stop. With follow_target_id
  // 5000 and a target whose id is 5000, this branch is taken; any other followed id leads to the
  // offer to follow.
  if (me->record().follow_target_id() == target->record().id()) {
    text->SetMiddleSize(StringsFace::Text("party_system_followOff_msg"));
    node->SetOnClose(refuse);
    node->AddButton(ButtonType::Cancel);
    // Confirming sends the cancel command and does not itself report true through the callback,
    // unlike confirming a new follow.
    node->AddButton(ButtonType::Confirm)->SetOnClick([guid] {
      if (MirelPartyManager* m = Get()) m->SendPartyFollowCancel(guid);
    });
  } else {
    text->SetMiddleSize(WithName("party_system_followOn_msg2", target->record().name()));
    node->SetOnCloseButton(refuse);
    node->AddButton(ButtonType::Cancel)->SetOnClick(refuse);
    // The id is kept instead of the member pointer and looked up again on the click. If the target
    // has left the party meanwhile, nothing is sent and the callback does not hear true.
    const std::int64_t targetId = target->record().id();
    node->AddButton(ButtonType::Confirm)->SetOnClick([guid, targetId, callback] {
      MirelPartyManager* m = Get();
      const KVNFCopyClass::PartyMember* member = m ? m->GetPartyMember(targetId) : nullptr;
      if (member) m->FollowConfirmed(guid, *member, callback);
    });
  }
  return node;
}

void MirelPartyManager::FollowConfirmed(const std::string& guid, const KVNFCopyClass::PartyMember& target,
                                        const std::function<void(bool)>& callback) {
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor, or with one that is down, the call ends before anything is sent
  // and the callback stays unrun.
  if (!actors.HasControlActor()) return;
  if (actors.IsControlActorDeadOrGrrogy()) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("comn_FailMsg_unable"), 3.0f, 100);
    return;
  }
  const std::string& cuid = target.record().cuid();
  const std::optional<MirelTowerFloor> here = actors.ControlActorTowerFloor();
  const std::optional<MirelActorInfo> control = actors.GetActor(actors.ControlActorId());
  // The same place needs the tower key, the floor and the full cuid to agree. With the player in
  // "ttower_2_1001_15", on tower 1001 and floor 15, a target with that cuid is followed at once,
  // while "ttower_2_1001_16" goes to the check. The tests for here and control come first because
  // both may be empty; an empty one counts as elsewhere.
  const bool samePlace = here && control && MirelUtil::GetTTowerKeyFromTTowerStr(cuid) == here->towerKey &&
                         MirelUtil::GetFloorFromTTowerStr(cuid) == here->floor && control->curCUID == cuid;
  if (samePlace) {
    SendPartyFollower(guid, 0);
  } else {
    SendPartyFollowerCheckPopup(guid, 0);
  }
  // Reports true for both commands, so it means that the player confirmed, not that following has
  // begun.
  if (callback) callback(true);
}
