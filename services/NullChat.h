/*
 * Declares the chat service used when there is no chat; callers hold it as a ChatFace. The queries
 * always report that nothing is there, and the commands leave no trace in the object.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ChatFace.h"

// No chat: no chat manager, no queued message, no post box.
class NullChat final : public ChatFace {
 public:
  // Returns false on each call; asking again does not create a manager.
  bool CheckInstantiation() override;
  // The return value tells whether a translation is under way. It is false here, and onTranslated
  // is then never called.
  bool AsyncTranslate(int reqId, const std::string& source, const std::string& destination, const std::string& text,
                      std::function<void(const std::string&)> onTranslated) override;
  void AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate, const std::string& transText,
                          float delay) override;
  void PushCommunityMessage(const KVNC::ChattingMessage& message) override;
  void SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) override;
  // The reply is 0 for whatever category is asked.
  std::int64_t LastChatSeq(int category) override;
  void PushLocalSystemMessage(int category, const std::string& text) override;
  void PushChatingItemContext(int category, const std::string& message) override;
  void PushLocalMessage(int category, const std::string& text, bool isSystem) override;
  void OnCheckConnectDimensionChat() override;
  void ShowChattingChannelBoxAndSpeakList() override;
  void ShowChattingHud(bool show) override;
  void SwitchChatTabAll() override;
  void LoadChatFilter() override;
  std::int64_t AllianceServerKey() override;
  std::string AllianceSubType() override;
  // May be given null, since the pointer is not followed.
  void SetChatAlliance(const KVNF::PCControlChatAlliance* state) override;
  void ClearFriendList() override;
  // False means that onAnswer will not be called, for this request and for RequestFindUser.
  bool RequestUsersInCapsule(FriendListAnswer onAnswer) override;
  bool RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) override;
  bool HasNicknameClickPopup() override;
  void OpenPartyInvitation(const std::string& guid) override;
  void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& res) override;
  // Stays false after OpenPostBoxPanel, as no panel state is kept.
  bool IsPostBoxShown() override;
  void OpenPostBoxPanel() override;
  void OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) override;
  void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) override;

  void HideChattingPanel() override;
  bool IsChattingPanelShown() override;
  void SetChattingItemFontSize(int size) override;
  void SetScrollHeight(float height) override;
  bool IsChattingInputFocused() override;
  void OpenFriendListPanel() override;
  void UpdateControlActorInfo() override;
  void ShowUserInfoPopup(const std::string& guid, const std::string& nickname) override;
  void PrepareWhisper(const std::string& nickname) override;

  bool IsFindUserPopupShown() override;
  bool HasChattingPanel() override;
  void ShowChattingPanel() override;

 private:
  // The sole data member: chat text, filters and sizes passed to the methods are not stored
  // anywhere in this class.
  AbsentSubsystem absent_{kFaceName};
};
