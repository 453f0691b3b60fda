/*
 * Plays the chat side for tests: commands go to the call log through `Note`, and plain queries
 * answer from public fields without an entry. Calls that expect a later answer hand over a
 * callback, which is stored and not run here, so the test decides when and with what the answer
 * arrives. The show and hide calls of the chat panel and the emoticon panel also update the flags
 * their queries read, while the other show calls are only logged.
 */
#include "services/testing/RecordingChat.h"

#include "net/connector/records/shared_texts.pb.h"

RecordingChat::RecordingChat() = default;
RecordingChat::~RecordingChat() = default;

bool RecordingChat::CheckInstantiation() { return checkInstantiation; }

bool RecordingChat::AsyncTranslate(int reqId, const std::string& source, const std::string& destination,
                                   const std::string& text, std::function<void(const std::string&)> onTranslated) {
  Note("AsyncTranslate", reqId, source, destination, text);
  // Requests pile up in call order, so the third call's callback is `translations[2]` and several
  // can be open at once. An entry stays in the list after the test has run it.
  translations.push_back(std::move(onTranslated));
  return true;
}

void RecordingChat::SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) {
  Note("SendChattingMessage", message.type(), message.category(), message.emotion_key(), message.emotion_value(),
       message.target_id(), targetName);
  // These two values are left out of the log entry above. Both lists grow by one on every send, so
  // the same index in each belongs to the same message.
  emotionLocks.push_back(message.emotion_lock());
  senderIds.push_back(message.sender_id());
}

void RecordingChat::AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate,
                                       const std::string& transText, float delay) {
  Note("AttachSpeechBaloon", message.sender_id(), requestTranslate, transText, delay);
}

void RecordingChat::PushCommunityMessage(const KVNC::ChattingMessage& /*message*/) { Note("PushCommunityMessage"); }

std::int64_t RecordingChat::LastChatSeq(int category) {
  auto it = lastChatSeq.find(category);
  // The lookup uses find because operator[] would add an entry for every category asked about.
  // With `lastChatSeq` holding {2: 40}, category 2 answers 40 and category 3 answers 0, the same
  // as a category stored with 0.
  return it == lastChatSeq.end() ? 0 : it->second;
}

void RecordingChat::PushLocalMessage(int category, const std::string& text, bool isSystem) {
  Note("PushLocalMessage", category, text, isSystem);
}

void RecordingChat::PushChatingItemContext(int category, const std::string& message) {
  Note("PushChatingItemContext", category, message);
}

void RecordingChat::PushLocalSystemMessage(int category, const std::string& text) {
  Note("PushLocalSystemMessage", category, text);
}

void RecordingChat::OnCheckConnectDimensionChat() { Note("OnCheckConnectDimensionChat"); }

void RecordingChat::OnCheckConnectGuildChat() { Note("OnCheckConnectGuildChat"); }

void RecordingChat::ShowChattingChannelBoxAndSpeakList() { Note("ShowChattingChannelBoxAndSpeakList"); }

void RecordingChat::ShowChattingHud(bool show) { Note("ShowChattingHud", show); }

void RecordingChat::SetChattingHudViewForUIType(bool shown) { Note("SetChattingHudViewForUIType", shown); }

void RecordingChat::SwitchChatTabAll() { Note("SwitchChatTabAll"); }
void RecordingChat::SetChattingHudInstantMazeMode(bool inMaze) { Note("SetChattingHudInstantMazeMode", inMaze); }

void RecordingChat::LoadChatFilter() { Note("LoadChatFilter"); }

std::string RecordingChat::FilterChat(const std::string& text) {
  Note("FilterChat", text);
  return text;
}

std::int64_t RecordingChat::AllianceServerKey() { return allianceServerKey; }

std::string RecordingChat::AllianceSubType() { return allianceSubType; }

void RecordingChat::SetChatAlliance(const KVNF::PCControlChatAlliance* state) {
  // Only whether a state was passed is logged; the pointer is neither read nor kept, so it need
  // not outlive the call, and AllianceServerKey and AllianceSubType keep answering from their own
  // fields.
  Note("SetChatAlliance", state != nullptr);
}

void RecordingChat::ClearFriendList() { Note("ClearFriendList"); }
bool RecordingChat::RequestUsersInCapsule(FriendListAnswer onAnswer) {
  Note("RequestUsersInCapsule");
  // The refusal comes after the log entry, so a refused request still shows up as a call. It also
  // leaves an answer kept from an earlier request in place.
  if (!hasFriendList) return false;
  capsuleAnswer = std::move(onAnswer);
  return true;
}
bool RecordingChat::RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) {
  Note("RequestFindUser", nickName);
  if (!hasFriendList) return false;
  // There is one slot for this kind of request, apart from the capsule one: a new search replaces
  // an unanswered search but not a pending capsule request.
  findAnswer = std::move(onAnswer);
  return true;
}

bool RecordingChat::HasNicknameClickPopup() { return hasNicknameClickPopup; }

void RecordingChat::OpenPartyInvitation(const std::string& guid) { Note("OpenPartyInvitation", guid); }

void RecordingChat::ShowFriendSummary(const KVNF::sc_detail_pc_info_res& /*res*/) { Note("ShowFriendSummary"); }

bool RecordingChat::IsPostBoxShown() { return isPostBoxShown; }

void RecordingChat::OpenPostBoxPanel() { Note("OpenPostBoxPanel"); }

void RecordingChat::OpenPostBoxPanelAsContents(int tab) { Note("OpenPostBoxPanelAsContents", tab); }

void RecordingChat::OpenPostBoxPanelOnTab(int tab) { Note("OpenPostBoxPanelOnTab", tab); }

void RecordingChat::OnPostBoxListRes(const KVNF::sc_postboxlist_res& /*res*/) { Note("OnPostBoxListRes"); }

void RecordingChat::OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& /*res*/) { Note("OnPostBoxReceiveRes"); }

void RecordingChat::HideChattingPanel() {
  Note("HideChattingPanel");
  chattingPanelShown = false;
}

void RecordingChat::ForceHideChattingPanel() {
  // Has the same effect on the flag as HideChattingPanel; only the logged name tells a test which
  // of the two was used.
  Note("ForceHideChattingPanel");
  chattingPanelShown = false;
}

void RecordingChat::ShowPortraitChatting(bool show) { Note("ShowPortraitChatting", show); }

void RecordingChat::SetChattingItemFontSize(int size) { Note("SetChattingItemFontSize", size); }

void RecordingChat::SetScrollHeight(float height) { Note("SetScrollHeight", height); }

bool RecordingChat::IsChattingPanelShown() { return chattingPanelShown; }

bool RecordingChat::IsChattingInputFocused() { return chattingInputFocused; }

void RecordingChat::OpenFriendListPanel() { Note("OpenFriendListPanel"); }

bool RecordingChat::IsFindUserPopupShown() { return findUserPopupShown; }

bool RecordingChat::HasChattingPanel() { return chattingPanel; }

void RecordingChat::ShowChattingPanel() {
  Note("ShowChattingPanel");
  // Sets the shown flag whatever `chattingPanel` holds, so HasChattingPanel can still answer false
  // afterwards; a test that needs both sets that field itself.
  chattingPanelShown = true;
}

void RecordingChat::UpdateControlActorInfo() { Note("UpdateControlActorInfo"); }
void RecordingChat::UpdateChangeCameraModeImage() { Note("UpdateChangeCameraModeImage"); }
void RecordingChat::ShowUserInfoPopup(const std::string& guid, const std::string& nickname) {
  Note("ShowUserInfoPopup", guid, nickname);
}
void RecordingChat::ShowSavedUserInfoPopup(const KVNF::LoginPCSlot& /*slot*/, const std::string& nickname,
                                           std::int64_t aid) {
  Note("ShowSavedUserInfoPopup", nickname, aid);
}
void RecordingChat::PrepareWhisper(const std::string& nickname) { Note("PrepareWhisper", nickname); }

bool RecordingChat::IsEmoticonPanelOpen() { return emoticonPanelOpen; }

void RecordingChat::ShowEmoticonPanel(engine::Component* parent) {
  // The log gets a fixed text for each case in place of the pointer, so a test can compare it
  // without knowing an address; a null parent gives "own layer".
  Note("ShowEmoticonPanel", parent ? "under a view" : "own layer");
  emoticonPanelOpen = true;
}

void RecordingChat::HideEmoticonPanel() {
  Note("HideEmoticonPanel");
  emoticonPanelOpen = false;
}

std::vector<ChatFace::FriendLocation> RecordingChat::GetFriendLocations() { return friendLocations; }

bool RecordingChat::UpdateFriendPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>&) {
  // The positions passed in are ignored and `friendLocations` does not change, so
  // GetFriendLocations keeps returning what the test stored.
  ++friendPositionUpdates;
  return updateFriendPositionTaken;
}
