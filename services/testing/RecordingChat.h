#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/ChatFace.h"
#include "services/testing/RecordingDouble.h"

// Records the chat calls and answers from its fields (provide it with ScopedFace).
class RecordingChat : public ChatFace, public RecordingDouble {
 public:
  RecordingChat();
  ~RecordingChat() override;

  bool CheckInstantiation() override;
  // Keeps the translation requests for the test to answer.
  bool AsyncTranslate(int reqId, const std::string& source, const std::string& destination, const std::string& text,
                      std::function<void(const std::string&)> onTranslated) override;
  std::vector<std::function<void(const std::string&)>> translations;
  void AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate, const std::string& transText,
                          float delay) override;
  void PushCommunityMessage(const KVNC::ChattingMessage& /*message*/) override;
  // Notes the record's type, category, emotion key and value, and the target.
  void SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) override;
  // The emotion lock text and the sender of each record sent, in order.
  std::vector<std::string> emotionLocks;
  std::vector<std::int64_t> senderIds;
  std::int64_t LastChatSeq(int category) override;
  void PushLocalMessage(int category, const std::string& text, bool isSystem) override;
  void PushChatingItemContext(int category, const std::string& message) override;
  void PushLocalSystemMessage(int category, const std::string& text) override;
  void OnCheckConnectDimensionChat() override;
  void OnCheckConnectGuildChat() override;
  void ShowChattingChannelBoxAndSpeakList() override;
  void ShowChattingHud(bool show) override;
  void SetChattingHudViewForUIType(bool shown) override;
  void SwitchChatTabAll() override;
  void SetChattingHudInstantMazeMode(bool inMaze) override;
  void LoadChatFilter() override;
  // Notes the text and answers it unchanged.
  std::string FilterChat(const std::string& text) override;
  std::int64_t AllianceServerKey() override;
  std::string AllianceSubType() override;
  void SetChatAlliance(const KVNF::PCControlChatAlliance* state) override;
  void ClearFriendList() override;
  // Note the request and keep its answer for the test to give (false, with
  // nothing kept, while `hasFriendList` is false).
  bool RequestUsersInCapsule(FriendListAnswer onAnswer) override;
  bool RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) override;
  bool hasFriendList = true;
  FriendListAnswer capsuleAnswer, findAnswer;
  bool HasNicknameClickPopup() override;
  void OpenPartyInvitation(const std::string& guid) override;
  void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& /*res*/) override;
  bool IsPostBoxShown() override;
  void OpenPostBoxPanel() override;
  void OpenPostBoxPanelAsContents(int tab) override;
  void OpenPostBoxPanelOnTab(int tab) override;
  void OnPostBoxListRes(const KVNF::sc_postboxlist_res& /*res*/) override;
  void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& /*res*/) override;

  void HideChattingPanel() override;
  void ForceHideChattingPanel() override;
  void ShowPortraitChatting(bool show) override;
  void SetChattingItemFontSize(int size) override;
  void SetScrollHeight(float height) override;
  // The answers of the queries.
  bool checkInstantiation = false;
  std::int64_t allianceServerKey = 0;
  std::string allianceSubType;
  bool hasNicknameClickPopup = false;
  bool isPostBoxShown = false;
  std::map<int, std::int64_t> lastChatSeq;  // by category
  bool IsChattingPanelShown() override;
  bool IsChattingInputFocused() override;
  bool chattingPanelShown = false, chattingInputFocused = false;
  void OpenFriendListPanel() override;

  bool IsFindUserPopupShown() override;
  // The full chat view: open when `chattingPanel` is set; Show and Hide
  // change `chattingPanelShown`.
  bool HasChattingPanel() override;
  void ShowChattingPanel() override;
  bool findUserPopupShown = false;
  bool chattingPanel = false;

  void UpdateControlActorInfo() override;
  void UpdateChangeCameraModeImage() override;
  void ShowUserInfoPopup(const std::string& guid, const std::string& nickname) override;
  void ShowSavedUserInfoPopup(const KVNF::LoginPCSlot& slot, const std::string& nickname, std::int64_t aid) override;
  // Where the friends stand, as the test sets it.
  std::vector<FriendLocation> friendLocations;
  std::vector<FriendLocation> GetFriendLocations() override;
  // Counts the location answers handed over; answers updateFriendPositionTaken.
  bool UpdateFriendPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& locationInfos) override;
  int friendPositionUpdates = 0;
  bool updateFriendPositionTaken = false;
  void PrepareWhisper(const std::string& nickname) override;
  bool IsEmoticonPanelOpen() override;
  void ShowEmoticonPanel(engine::Component* parent) override;
  void HideEmoticonPanel() override;
  bool emoticonPanelOpen = false;
};
