#pragma once

#include <memory>

#include "features/chat/core/UIChattingManager.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "services/ChatFace.h"
#include "services/SceneLifecycle.h"

class UIHeadEmoticonPool;

// Chat, friends and mail as the other subsystems reach them. The chat
// manager lives with the play scene: made when it starts, its queues
// cleared when it unloads, gone when it ends; the slang filter loads on
// request and stays for the run.
//
// The HUD chat strip, its line views and the nickname menu register their
// templates with the context; the strip registers its view.
//
// The friend list manager lives for the run; the friend screens, the
// find-user and user info popups and the post box are templates of their
// own, registered here. Main thread only.
class MirelChat final : public ChatFace {
 public:
  MirelChat();
  ~MirelChat() override;

  // The play scene's chat manager, or null outside the play scene.
  UIChattingManager* Manager() { return manager_.get(); }
  MirelFriendListManager& FriendListManager() { return friendList_; }

  // ---- the chat manager ----
  bool CheckInstantiation() override;
  void AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate, const std::string& transText,
                          float delay) override;
  void PushCommunityMessage(const KVNC::ChattingMessage& message) override;
  void SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) override;
  std::int64_t LastChatSeq(int category) override;
  void PushLocalSystemMessage(int category, const std::string& text) override;
  void PushChatingItemContext(int category, const std::string& message) override;
  void PushLocalMessage(int category, const std::string& text, bool isSystem) override;
  void OnCheckConnectDimensionChat() override;
  void OnCheckConnectGuildChat() override;
  void LoadChatFilter() override;
  std::string FilterChat(const std::string& text) override;
  std::int64_t AllianceServerKey() override;
  std::string AllianceSubType() override;
  void SetChatAlliance(const KVNF::PCControlChatAlliance* state) override;

  // ---- the HUD chat strip and the nickname menu ----
  // The prologue hides the HUD chat strip and shows it again.
  void ShowChattingHud(bool show) override;
  void SetChattingHudViewForUIType(bool shown) override;
  void SetChattingItemFontSize(int size) override;
  void SetScrollHeight(float height) override;
  void UpdateControlActorInfo() override;
  void UpdateChangeCameraModeImage() override;
  bool HasNicknameClickPopup() override;
  void OpenPartyInvitation(const std::string& guid) override;

  // ---- friends and the post box ----
  void ClearFriendList() override;
  std::vector<FriendLocation> GetFriendLocations() override;
  bool UpdateFriendPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& locationInfos) override {
    return friendList_.UpdateFriendPosition(locationInfos);
  }
  bool RequestUsersInCapsule(FriendListAnswer onAnswer) override;
  bool RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) override;
  void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& res) override;
  void OpenFriendListPanel() override;
  bool IsFindUserPopupShown() override;
  void ShowUserInfoPopup(const std::string& guid, const std::string& nickname) override;
  void ShowSavedUserInfoPopup(const KVNF::LoginPCSlot& slot, const std::string& nickname, std::int64_t aid) override;
  bool IsPostBoxShown() override;
  void OpenPostBoxPanel() override;
  void OpenPostBoxPanelAsContents(int tab) override;
  void OpenPostBoxPanelOnTab(int tab) override;
  void OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) override;
  void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) override;

  // ---- chat translation ----
  bool AsyncTranslate(int reqId, const std::string& source, const std::string& destination, const std::string& text,
                      std::function<void(const std::string&)> onTranslated) override;

  // ---- the full chat panel (features/chat/panel) ----
  void ShowChattingChannelBoxAndSpeakList() override;
  void SwitchChatTabAll() override;
  void SetChattingHudInstantMazeMode(bool inMaze) override;
  void HideChattingPanel() override;
  void ForceHideChattingPanel() override;
  void ShowPortraitChatting(bool show) override;
  bool IsChattingPanelShown() override;
  bool IsChattingInputFocused() override;
  bool HasChattingPanel() override;
  void ShowChattingPanel() override;
  void PrepareWhisper(const std::string& nickname) override;
  bool IsEmoticonPanelOpen() override;
  void ShowEmoticonPanel(engine::Component* parent) override;
  void HideEmoticonPanel() override;

 private:
  static void RegisterSocialTemplates();
  void StartPlayScene();
  void EndPlayScene();

  // Before the manager, which points at it.
  std::unique_ptr<UIHeadEmoticonPool> headEmoticons_;
  std::unique_ptr<UIChattingManager> manager_;
  SceneLifecycle::Subscription playScene_;
  MirelFriendListManager friendList_;
};
