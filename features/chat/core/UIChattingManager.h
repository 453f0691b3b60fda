#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/core/ChatCategoryType.h"
#include "features/chat/core/ChattingMsgStruct.h"
#include "features/chat/core/MirelChattingAlliance.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/chat.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/SessionManager.h"

class ChatEmoticonLink;
class ChatHudLink;
class ChatPanelLink;
class ChatPortraitLink;

// The hub of chat on the client, one for the play scene. It keeps every
// line that reached the client in bounded queues (30 per category and 30
// for all together, kept across managers until the play scene's clean-up),
// hands each new line to the open chat views, sends lines on the field and
// community agents, keeps the free world and dimension counts and the
// alliance chat state, connects the guild and dimension chat, and shows
// speech balloons and emoticons over the speakers.
//
// Pushes are taken while a chat view is open, the full chat panel or the
// HUD strip; without either they are dropped. Received texts, and local
// system lines (which may embed names the server sent), are cut to
// kMaxMessageUnits code points, and so are sent lines once their tagged
// spans are stripped. Main thread only.
class UIChattingManager : public SessionManager<UIChattingManager> {
 public:
  static constexpr std::size_t CHAT_QUEUE_SIZE = 30;
  static constexpr std::size_t kMaxMessageUnits = 512;
  static constexpr int kCategoryQueues = 11;  // keys 0 to 10

  UIChattingManager();
  ~UIChattingManager() override;

  static bool CheckInstantiation() { return Get() != nullptr; }
  static const MirelNetworkMethodTable<UIChattingManager>& NetworkMethods();

  // ---- queues and local lines ----
  static void PushChatingItemContext(const ChattingMsgStruct& chatContext, bool pushCreateUIItem);
  void PushLocalSystemMessage(ChatCategoryType category, const std::string& strMessage, bool strSystem);
  std::vector<ChattingMsgStruct> GetUIChattingItemContextList() const;
  std::vector<ChattingMsgStruct> GetUIChattingItemContextList(ChatCategoryType category) const;
  void ClearAllChattingItem();
  void ContextClear();

  // ---- sending ----
  // Null without a controlled actor; the text is slang-filtered.
  static std::optional<KVNF::ChattingMessage> CreateChattingMessage(ChatCategoryType chatCategoryType,
                                                                    const std::string& text);
  void SendChattingMessage(const KVNF::ChattingMessage* chat_context, const std::string& target_name);
  void SenCommunityChattingMessage(KVNC::ChattingMessage chatContext, AGENTTYPE agentType);
  void SendWorldChattingMessage(KVNC::ChattingMessage chatContext, AGENTTYPE agentType);
  static std::string ReplaceHTMLTag(const std::string& text);

  // ---- free counts ----
  void SendRemainedCountReq(const std::vector<int>& categoryList);
  int GetFreeCountByType(ChatCategoryType category) const;
  void On_sc_chat_remained_count_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_chat_remained_count_res& msg);

  // ---- gates and connections ----
  bool IsCanWorldChat() const;
  bool IsCanGuildChat() const;
  bool IsCanDimensionChat() const;
  bool IsCanAllianceChat() const;
  bool IsGuildCrew() const;
  MirelChattingAlliance& ChattingAlliance() { return alliance_; }
  bool TryGetAllianceChatStatus(std::string& failResultStr) const;
  void OnCheckConnectGuildChat();
  // Opens the dimension chat when the player has a dimension and it is not
  // open; from its first run on it runs again whenever the player's
  // dimension changes to another one (WatchDimension).
  void OnCheckConnectDimensionChat();
  // Each frame: a change of the player's dimension (to one above 0) runs
  // the dimension chat check again once it has run.
  void WatchDimension();
  // The views register while they live and clear their entry (null) when
  // they go.
  void SetUIChattingPanel(ChatPanelLink* panel) { panel_ = panel; }
  ChatPanelLink* UIChattingPanel() const { return panel_; }
  ChatHudLink* HudLink() const { return hud_; }
  void SetUIChattingHUDPanel(ChatHudLink* hud) { hud_ = hud; }
  // What shows received emotions over the senders' heads.
  void SetEmoticonLink(ChatEmoticonLink* emoticons) { emoticons_ = emoticons; }
  // The portrait chat panel that takes pushed lines (one per run, not per session); none forgets it.
  static void SetUIPortraitChattingPanel(ChatPortraitLink* panel);

  // ---- receiving and presentation ----
  void On_sc_chatting_message_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_chatting_message_push& msg);
  void On_sc_community_message_push(AGENTTYPE agent, std::int64_t context, const KVNC::sc_community_message_push& msg);
  static void ChatMsgStructInit(const KVNF::ChattingMessage& msg, ChattingMsgStruct& msgStruct);
  static ChattingMsgStruct CastChattingMessage(const KVNC::ChattingMessage& msg);
  void AttachSpeechBaloon(const ChattingMsgStruct& chatContext, bool requestTranslate, const std::string& transText,
                          float delay);
  // The balloons waiting for their speaker's model show once it has loaded
  // (without a language); those of speakers gone are dropped. Each frame.
  void UpdatePendingBalloons();
  std::size_t PendingBalloons() const { return pendingBalloons_.size(); }
  static constexpr std::size_t kMaxPendingBalloons = 16;

 private:
  // The views that take pushes are open.
  bool IsChatViewOpen() const;
  // A received line passes the open panel's tab and the player's filters.
  bool PassesFilter(ChatCategoryType category) const;
  void ShowReceived(const ChattingMsgStruct& line, bool fromField);
  static void Enqueue(std::deque<ChattingMsgStruct>& queue, const ChattingMsgStruct& line);
  static std::map<int, std::deque<ChattingMsgStruct>>& CategoryQueues();

  static inline std::deque<ChattingMsgStruct> globalQueue_;

  struct PendingBalloon {
    std::int64_t actorId;
    std::string text;
    float seconds;
  };
  std::deque<PendingBalloon> pendingBalloons_;
  ChatPanelLink* panel_ = nullptr;
  ChatHudLink* hud_ = nullptr;
  ChatEmoticonLink* emoticons_ = nullptr;
  std::vector<KVNF::Chat_Free_Count> freeCounts_;
  MirelChattingAlliance alliance_;
  bool watchesDimension_ = false;
  int watchedDimension_ = 0;
};
