/*
 * Answers for the chat when there is none, covering messages, friend lists, post box and panels.
 * Each method except Null() calls absent_.Note(), then does nothing or returns false, 0 or an
 * empty string. Messages are neither queued nor shown, and settings are not remembered, so the
 * replies are the same at any time and in any order of calls.
 */
#include "services/NullChat.h"

ChatFace& ChatFace::Null() {
  static NullChat instance;
  return instance;
}

void NullChat::AttachSpeechBaloon(const KVNF::ChattingMessage&, bool, const std::string&, float) { absent_.Note(); }
// False says that no chat manager could be had, so callers can skip their chat work.
bool NullChat::CheckInstantiation() {
  absent_.Note();
  return false;
}

// Takes the KVNC message type, while SendChattingMessage and AttachSpeechBaloon take the KVNF one;
// the two are separate types despite the equal name.
void NullChat::PushCommunityMessage(const KVNC::ChattingMessage& /*message*/) { absent_.Note(); }
void NullChat::SendChattingMessage(const KVNF::ChattingMessage& /*message*/, const std::string& /*targetName*/) {
  absent_.Note();
}

// Gives 0 for each category, also after messages were pushed to it.
std::int64_t NullChat::LastChatSeq(int /*category*/) {
  absent_.Note();
  return 0;
}

void NullChat::PushLocalSystemMessage(int /*category*/, const std::string& /*text*/) { absent_.Note(); }
void NullChat::PushChatingItemContext(int /*category*/, const std::string& /*message*/) { absent_.Note(); }
void NullChat::PushLocalMessage(int /*category*/, const std::string& /*text*/, bool /*isSystem*/) { absent_.Note(); }

void NullChat::OnCheckConnectDimensionChat() { absent_.Note(); }

void NullChat::ShowChattingChannelBoxAndSpeakList() { absent_.Note(); }

void NullChat::ShowChattingHud(bool /*show*/) { absent_.Note(); }

void NullChat::SwitchChatTabAll() { absent_.Note(); }

void NullChat::LoadChatFilter() { absent_.Note(); }

std::int64_t NullChat::AllianceServerKey() {
  absent_.Note();
  return 0;
}

std::string NullChat::AllianceSubType() {
  absent_.Note();
  return {};
}

// The pointer is not read, so null is accepted. AllianceServerKey and AllianceSubType keep
// answering 0 and an empty string whatever was set.
void NullChat::SetChatAlliance(const KVNF::PCControlChatAlliance* /*state*/) { absent_.Note(); }

void NullChat::ClearFriendList() { absent_.Note(); }
// With the false result no answer follows: onAnswer is dropped uncalled. RequestFindUser behaves
// the same way.
bool NullChat::RequestUsersInCapsule(FriendListAnswer /*onAnswer*/) {
  absent_.Note();
  return false;
}
bool NullChat::RequestFindUser(const std::string& /*nickName*/, FriendListAnswer /*onAnswer*/) {
  absent_.Note();
  return false;
}

bool NullChat::HasNicknameClickPopup() {
  absent_.Note();
  return false;
}

void NullChat::OpenPartyInvitation(const std::string& /*guid*/) { absent_.Note(); }

void NullChat::ShowFriendSummary(const KVNF::sc_detail_pc_info_res& /*res*/) { absent_.Note(); }

bool NullChat::IsPostBoxShown() {
  absent_.Note();
  return false;
}

void NullChat::OnPostBoxListRes(const KVNF::sc_postboxlist_res& /*res*/) { absent_.Note(); }

void NullChat::OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& /*res*/) { absent_.Note(); }

void NullChat::HideChattingPanel() { absent_.Note(); }
bool NullChat::IsChattingPanelShown() { return absent_.Note(), false; }
void NullChat::SetChattingItemFontSize(int /*size*/) { absent_.Note(); }
void NullChat::SetScrollHeight(float /*height*/) { absent_.Note(); }
bool NullChat::IsChattingInputFocused() { return absent_.Note(), false; }

void NullChat::OpenPostBoxPanel() { absent_.Note(); }

// False means that no translation was started, and the callback does not run, so the caller has to
// go on with its own text.
bool NullChat::AsyncTranslate(int /*reqId*/, const std::string& /*source*/, const std::string& /*destination*/,
                              const std::string& /*text*/, std::function<void(const std::string&)> /*onTranslated*/) {
  return absent_.Note(), false;
}

void NullChat::OpenFriendListPanel() { absent_.Note(); }

bool NullChat::IsFindUserPopupShown() { return absent_.Note(), false; }

// Still false after ShowChattingPanel, so a caller must not loop until the panel appears.
bool NullChat::HasChattingPanel() { return absent_.Note(), false; }

void NullChat::ShowChattingPanel() { absent_.Note(); }

void NullChat::UpdateControlActorInfo() { absent_.Note(); }

void NullChat::ShowUserInfoPopup(const std::string& /*guid*/, const std::string& /*nickname*/) { absent_.Note(); }

void NullChat::PrepareWhisper(const std::string& /*nickname*/) { absent_.Note(); }
