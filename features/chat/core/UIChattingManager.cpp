/*
 * Moves chat between the server, the stored lines and the open views. A received record must find
 * a view open and pass the filters; it then becomes a ChattingMsgStruct, which ShowReceived hands
 * by chat type to the queues and views, to a speech balloon or to the emoticon link. Sent text has
 * its tags stripped and its length cut, and goes to an agent without touching the queues. The
 * queues are static and outlive a manager, so ContextClear has to empty them. WatchDimension and
 * UpdatePendingBalloons finish work that earlier calls left waiting.
 */
#include "features/chat/core/UIChattingManager.h"

#include <string_view>

#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "features/chat/core/ChatEmoticonLink.h"
#include "features/chat/core/ChatHudLink.h"
#include "features/chat/core/ChatPanelLink.h"
#include "features/chat/core/ChatPortraitLink.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/MirelChatFilter.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorsFace.h"
#include "services/ConnectorFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/ChatType.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"

namespace {

constexpr int kContentChatFreeCountWorld = 69;
constexpr int kRankingTypeAlliance = 5;
constexpr int kSystemValueBalloonMs = 183;
constexpr const char* kChattingNotice = "chatting";

bool IsLoggedIn(AGENTTYPE agent) { return MirelNetwork::IsAgentStatus(agent) == NetworkAgentStatus::Logined; }

// A received or sent text, or a local line made with one, cut to the bound
// on a code point boundary.
std::string Bounded(std::string text) {
  if (engine::Utf8::Length(text) > UIChattingManager::kMaxMessageUnits) {
    text = engine::Utf8::Prefix(text, UIChattingManager::kMaxMessageUnits);
  }
  return text;
}

// A template because the field and community records carry item lists of different types.
template <class Items>
std::vector<ChattingTextItem> CopyItems(const Items& items) {
  std::vector<ChattingTextItem> out;
  out.reserve(static_cast<std::size_t>(items.size()));
  for (const auto& item : items) {
    out.push_back({item.id(), item.string_id(), item.value(), item.badge_id(), item.badge_value()});
  }
  return out;
}

template <class Composite>
std::string TextOf(bool has, const Composite& composite) {
  if (!has) return {};
  // Works on a copy, so whatever toString does to its argument leaves the received record
  // unchanged.
  Composite copy = composite;
  return DEZExtensions::toString(copy);
}

// The fields both protocols' chat records carry.
template <class Record>
void CopyShared(const Record& msg, ChattingMsgStruct& line) {
  line.chatType = msg.type();
  // The category is cast without a range check; a value that has no queue is dropped later, in
  // PushChatingItemContext.
  line.chatCategoryType = static_cast<ChatCategoryType>(msg.category());
  line.sender_id = msg.sender_id();
  line.sender_language = msg.sender_language();
  line.sender_name = msg.sender_name();
  line.emotion_key = msg.emotion_key();
  line.emotion_value = msg.emotion_value();
  line.timeStamp = msg.timestamp();
  line.items = CopyItems(msg.items());
}

}  // namespace

UIChattingManager::UIChattingManager() { Init(); }

UIChattingManager::~UIChattingManager() = default;

const MirelNetworkMethodTable<UIChattingManager>& UIChattingManager::NetworkMethods() {
  static const MirelNetworkMethodTable<UIChattingManager> table = {
      MIREL_NETWORK_METHOD(UIChattingManager, On_sc_chatting_message_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIChattingManager, On_sc_community_message_push, AGENTTYPE::C_CHANNEL, false),
      MIREL_NETWORK_METHOD(UIChattingManager, On_sc_chat_remained_count_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// ---- queues ----

std::map<int, std::deque<ChattingMsgStruct>>& UIChattingManager::CategoryQueues() {
  // Built once, on the first call, with an empty queue for each key. Lookups by category go
  // through find, so a key missing here means a category that is not kept.
  static std::map<int, std::deque<ChattingMsgStruct>> queues = [] {
    std::map<int, std::deque<ChattingMsgStruct>> made;
    for (int key = 0; key < kCategoryQueues; ++key) made[key];
    return made;
  }();
  return queues;
}

void UIChattingManager::Enqueue(std::deque<ChattingMsgStruct>& queue, const ChattingMsgStruct& line) {
  queue.push_back(line);
  // Trimming after the push lets the 31st line drive out the oldest one and leaves 30.
  if (queue.size() > CHAT_QUEUE_SIZE) queue.pop_front();
}

void UIChattingManager::SetUIPortraitChattingPanel(ChatPortraitLink* panel) {
  if (panel) {
    SingleInstance<ChatPortraitLink>::Set(panel);
  } else {
    SingleInstance<ChatPortraitLink>::Forget();
  }
}

// Stores the line first and then offers it to the views, so it is kept even when no view is open.
// It is static: the queues and the portrait panel work without a manager, while the chat panel and
// the HUD strip are reached through the current one.
void UIChattingManager::PushChatingItemContext(const ChattingMsgStruct& chatContext, bool pushCreateUIItem) {
  auto& queues = CategoryQueues();
  auto queue = queues.find(static_cast<int>(chatContext.chatCategoryType));
  // This return comes before the global queue and the views, so a line of an unknown category
  // leaves no trace anywhere.
  if (queue == queues.end()) return;
  Enqueue(queue->second, chatContext);
  Enqueue(globalQueue_, chatContext);
  UIChattingManager* manager = Get();
  if (manager && manager->panel_ && manager->panel_->IsViewOpen() && pushCreateUIItem) {
    manager->panel_->CreatePushChattingItem(chatContext, chatContext.chatCategoryType == ChatCategoryType::WHISPER);
  }
  // The HUD strip does not look at pushCreateUIItem: passing false holds the line back from the
  // panel and the portrait only.
  if (manager && manager->hud_ && manager->hud_->IsViewOpen()) manager->hud_->EnqueueChattingItem(chatContext, true);
  ChatPortraitLink* portrait = SingleInstance<ChatPortraitLink>::Get();
  if (portrait && pushCreateUIItem && portrait->IsShown()) portrait->CreatePushChattingItem(chatContext, true);
}

// Needs no open view, unlike a received push: the line is queued in any case. Its type is SYSTEM
// whatever the category, so the category only chooses the queue and the view's treatment.
void UIChattingManager::PushLocalSystemMessage(ChatCategoryType category, const std::string& strMessage,
                                               bool /*strSystem*/) {
  ChattingMsgStruct line;
  line.chatType = static_cast<int>(ChatType::SYSTEM);
  line.chatCategoryType = category;
  line.message = Bounded(strMessage);  // it may embed names the server sent
  PushChatingItemContext(line, true);
}

// Returns a copy, oldest line first, so the caller may keep it while new lines arrive.
std::vector<ChattingMsgStruct> UIChattingManager::GetUIChattingItemContextList() const {
  return {globalQueue_.begin(), globalQueue_.end()};
}

std::vector<ChattingMsgStruct> UIChattingManager::GetUIChattingItemContextList(ChatCategoryType category) const {
  auto& queues = CategoryQueues();
  auto queue = queues.find(static_cast<int>(category));
  // Using find rather than the index operator keeps an unknown category from adding a queue of its
  // own.
  if (queue == queues.end()) return {};
  return {queue->second.begin(), queue->second.end()};
}

void UIChattingManager::ClearAllChattingItem() {
  engine::Log::Error("Chat", "ClearAllChattingItem");
  // Only the whisper queue is emptied. The global queue keeps its copies of the whispers until
  // newer lines push them out or ContextClear runs.
  CategoryQueues()[static_cast<int>(ChatCategoryType::WHISPER)].clear();
}

void UIChattingManager::ContextClear() {
  globalQueue_.clear();
  // Each queue is emptied but its key stays. Clearing the map itself would make
  // PushChatingItemContext find no queue and drop each later line.
  for (auto& [key, queue] : CategoryQueues()) queue = {};
  alliance_.Clear();
}

// ---- sending ----

std::optional<KVNF::ChattingMessage> UIChattingManager::CreateChattingMessage(ChatCategoryType chatCategoryType,
                                                                             const std::string& text) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  KVNF::ChattingMessage record;
  record.set_type(static_cast<int>(ChatType::COMMON));
  record.set_category(static_cast<int>(chatCategoryType));
  // A missing display name becomes an empty one and does not stop the message. The sender id is
  // not filled in here.
  record.set_sender_name(actors.ControlActorDisplayName().value_or(std::string()));
  // Field text is filtered at this point because ChatMsgStructInit shows received field lines
  // without filtering them.
  record.mutable_message()->set_context(MirelChatFilter::Filter(text, ChatFilterType::Chat));
  return record;
}

void UIChattingManager::SendChattingMessage(const KVNF::ChattingMessage* chat_context, const std::string& target_name) {
  if (!chat_context) return;
  KVNF::cs_chatting_message_req req;
  // The request gets its own copy, so the language stamp and the text changes below do not reach
  // the caller's record.
  KVNF::ChattingMessage& record = *req.add_messages() = *chat_context;
  record.set_sender_language(MirelLanguageSetting::GetLanguageTrans().str());
  // Tags are stripped before the cut so that they do not use up the limit: a short tagged span
  // followed by 2000 letters still sends 512 letters. The has_message test matters because
  // mutable_message would otherwise create an empty message.
  if (record.has_message()) record.mutable_message()->set_context(Bounded(ReplaceHTMLTag(record.message().context())));
  req.set_target_name(target_name);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

// Puts the player's own id over whatever sender the caller set, then follows the same path as
// SendWorldChattingMessage, which leaves the sender id alone.
void UIChattingManager::SenCommunityChattingMessage(KVNC::ChattingMessage chatContext, AGENTTYPE agentType) {
  chatContext.set_sender_id(MirelPlayer::instanceId);
  SendWorldChattingMessage(std::move(chatContext), agentType);
}

void UIChattingManager::SendWorldChattingMessage(KVNC::ChattingMessage chatContext, AGENTTYPE agentType) {
  KVNC::cs_community_message_req req;
  KVNC::ChattingMessage& record = *req.add_messages() = std::move(chatContext);
  record.set_sender_language(MirelLanguageSetting::GetLanguageTrans().str());
  if (record.has_message()) record.mutable_message()->set_context(Bounded(ReplaceHTMLTag(record.message().context())));
  ConnectorFace::Get().Send(agentType, req);
}

// Removes each tagged span "<open>text</close>" that stands on one line:
// from a '<' to the first '>' after it, then to the first "</" and the first
// '>' after that. This is a single forward scan: a backtracking pattern over
// a long line without its closing tag ran out of stack.
std::string UIChattingManager::ReplaceHTMLTag(const std::string& text) {
  const std::string_view all(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t lineEnd = all.find_first_of("\r\n", pos);
    if (lineEnd == std::string_view::npos) lineEnd = all.size();
    // The view starts at 0 and not at pos, so the offsets found in it are also offsets into the
    // whole text.
    const std::string_view line = all.substr(0, lineEnd);
    while (pos < lineEnd) {
      // A failed search gives npos, which each following step passes on, so one test of closeEnd
      // covers all four. In "one <color=red>two</color> three" they are 4, 14, 18 and 25: "one "
      // is copied, the scan goes on at 26, and the result is "one  three" with both spaces.
      const std::size_t open = line.find('<', pos);
      const std::size_t openEnd = open == std::string_view::npos ? open : line.find('>', open + 1);
      const std::size_t close = openEnd == std::string_view::npos ? openEnd : line.find("</", openEnd + 1);
      const std::size_t closeEnd = close == std::string_view::npos ? close : line.find('>', close + 2);
      // Without a whole span from the first '<', no later '<' of the line
      // starts one either.
      if (closeEnd == std::string_view::npos) break;
      out.append(line.substr(pos, open - pos));
      pos = closeEnd + 1;
    }
    // Copies what is left of the line once it holds no further whole span, lone tags included.
    if (pos < lineEnd) out.append(all.substr(pos, lineEnd - pos));
    pos = lineEnd;
    // Takes a single line-end character. For "\r\n" the next round sees an empty line and copies
    // the "\n", so line ends come through unchanged.
    if (pos < all.size()) out.push_back(all[pos++]);
  }
  return out;
}

// ---- free counts ----

void UIChattingManager::SendRemainedCountReq(const std::vector<int>& categoryList) {
  KVNF::cs_chat_remained_count_req req;
  for (int category : categoryList) req.add_category(category);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

// Zero can mean no free messages left, a category the reply did not list, or no reply yet; callers
// cannot tell these apart.
int UIChattingManager::GetFreeCountByType(ChatCategoryType category) const {
  for (const KVNF::Chat_Free_Count& entry : freeCounts_) {
    if (entry.category() == static_cast<int>(category)) return entry.count();
  }
  return 0;
}

// A reply replaces the whole list rather than merging into it. Without a registered panel it is
// ignored and the earlier counts stay.
void UIChattingManager::On_sc_chat_remained_count_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                      const KVNF::sc_chat_remained_count_res& msg) {
  if (!panel_) return;
  freeCounts_.assign(msg.info().begin(), msg.info().end());
  // Called after the assignment, so that a panel asking for its count during the redraw gets the
  // new one.
  panel_->OnSetCurrentCategoryType();
}

// ---- gates and connections ----

bool UIChattingManager::IsCanWorldChat() const { return TutorialsFace::Get().IsOpenContents(kContentChatFreeCountWorld); }
// These three report whether the agent is logged in, not whether the player belongs to anything: a
// guild member whose guild chat is still connecting passes IsGuildCrew but not IsCanGuildChat.
bool UIChattingManager::IsCanGuildChat() const { return IsLoggedIn(AGENTTYPE::C_GUILD); }
bool UIChattingManager::IsCanDimensionChat() const { return IsLoggedIn(AGENTTYPE::C_DIMENSION); }
bool UIChattingManager::IsCanAllianceChat() const { return IsLoggedIn(AGENTTYPE::C_ALLIANCE); }
bool UIChattingManager::IsGuildCrew() const { return GuildsPartiesFace::Get().HasJoinedGuild(); }

// Checks the conditions in a fixed order and stops at the first that fails, so the text names one
// reason at a time. The text is cleared first, and stays empty on success and when there is no
// controlled actor.
bool UIChattingManager::TryGetAllianceChatStatus(std::string& failResultStr) const {
  failResultStr.clear();
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  if (actors.Dimension() < 1) {
    failResultStr = StringsFace::Text("comn_contentsOpen_dimension");
    return false;
  }
  if (actors.GuildID() < 1) {
    failResultStr = StringsFace::Text("comn_guild_entry");
    return false;
  }
  PvpFace::RankingStatus ranking;
  const bool known = PvpFace::Get().TryGetRankingStatus(kRankingTypeAlliance, ranking);
  // Only ranking status 2 lets the check go on. An unknown ranking fails with an empty text; a
  // known one gives its status text, followed by the time left when that is above zero.
  if (!known || ranking.status != 2) {
    failResultStr = known ? ranking.statusText : std::string();
    if (known && ranking.remainSeconds > 0) {
      failResultStr += CompositeFormat::Format(StringsFace::Text("ordeal_opentime"),
                                               {MirelUtil::GetTimeString(ranking.remainSeconds)});
    }
    return false;
  }
  // The login comes last, so its message appears only when the dimension, guild and ranking
  // conditions are already met. Nothing here starts a connection; MirelChattingAlliance::Set does
  // that.
  if (IsCanAllianceChat()) return true;
  failResultStr = StringsFace::Text("comn_non_aligned");
  return false;
}

void UIChattingManager::OnCheckConnectGuildChat() {
  if (IsGuildCrew() && !IsCanGuildChat()) MirelCommunityServerConnectControl::getDefault()->Connect(AGENTTYPE::C_GUILD);
}

void UIChattingManager::OnCheckConnectDimensionChat() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // The watch starts even when the dimension is still 0, so that a player who gets one later is
  // connected by WatchDimension.
  watchesDimension_ = true;
  watchedDimension_ = actors.Dimension();
  if (actors.Dimension() > 0 && !IsCanDimensionChat()) {
    MirelCommunityServerConnectControl::getDefault()->Connect(AGENTTYPE::C_DIMENSION);
  }
}

void UIChattingManager::WatchDimension() {
  if (!watchesDimension_) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const int dimension = actors.Dimension();
  // A drop to 0 is ignored and not remembered, so going from 3 to 0 and back to 3 causes no new
  // check, while 3 to 4 does.
  if (dimension < 1 || dimension == watchedDimension_) return;
  OnCheckConnectDimensionChat();
}

// ---- receiving ----

// The full chat panel, once made, stays open for the whole play scene. The
// HUD strip open on its own (before the panel is made) still takes the lines
// it is pushed, so that they are not lost to it.
bool UIChattingManager::IsChatViewOpen() const {
  return (panel_ && panel_->IsViewOpen()) || (hud_ && hud_->IsViewOpen());
}

bool UIChattingManager::PassesFilter(ChatCategoryType category) const {
  // A missing or closed panel counts as the ALL tab, where each category obeys the player's
  // filters. On another tab only SYSTEM and NOTICE do; the rest pass, even when they belong to a
  // different tab.
  const ChatHUDTabType tab = panel_ && panel_->IsViewOpen() ? panel_->CurrentTab() : ChatHUDTabType::ALL;
  if (tab != ChatHUDTabType::ALL && category != ChatCategoryType::SYSTEM && category != ChatCategoryType::NOTICE) {
    return true;
  }
  return SettingsFace::Get().GetChattingFilterState(static_cast<int>(ChatTypeExtensions::ToChatSpeakType(category)));
}

void UIChattingManager::On_sc_chatting_message_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                    const KVNF::sc_chatting_message_push& msg) {
  for (const KVNF::ChattingMessage& record : msg.messages()) {
    // Asked again for each record: with no view open the rest of the push is dropped, whereas a
    // filtered record skips only itself.
    if (!IsChatViewOpen()) return;
    if (!PassesFilter(static_cast<ChatCategoryType>(record.category()))) continue;
    ChattingMsgStruct line;
    ChatMsgStructInit(record, line);
    ShowReceived(line, true);
  }
}

void UIChattingManager::On_sc_community_message_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                     const KVNC::sc_community_message_push& msg) {
  for (const KVNC::ChattingMessage& record : msg.messages()) {
    if (!IsChatViewOpen()) return;
    if (!PassesFilter(static_cast<ChatCategoryType>(record.category()))) continue;
    ShowReceived(CastChattingMessage(record), false);
  }
}

// Only COMMON and SYSTEM lines enter the queues. A SPEECH_BUBBLE line is just a balloon, an
// emotion goes to the emoticon link or is lost without one, and an unknown type does nothing.
void UIChattingManager::ShowReceived(const ChattingMsgStruct& line, bool fromField) {
  switch (static_cast<ChatType>(line.chatType)) {
    case ChatType::COMMON:
      // A target id of at least 1 marks a line addressed to one player. The sender test keeps the
      // player's own whisper, which comes back in a push too, from lighting the notice.
      if (fromField && line.target_id >= 1 && line.sender_id != MirelPlayer::instanceId) {
        HudFace::Get().SetNotice(kChattingNotice, true);
      }
      PushChatingItemContext(line, true);
      AttachSpeechBaloon(line, false, std::string(), 0.0f);
      break;
    case ChatType::SYSTEM:
      PushChatingItemContext(line, true);
      break;
    case ChatType::SPEECH_BUBBLE:
      AttachSpeechBaloon(line, false, std::string(), 0.0f);
      break;
    case ChatType::EMOTION:
      if (emoticons_) emoticons_->AttacheEmoticon(line);
      break;
    default:
      break;
  }
}

void UIChattingManager::ChatMsgStructInit(const KVNF::ChattingMessage& msg, ChattingMsgStruct& msgStruct) {
  // Resets the struct first, so one that is used again carries nothing over from an earlier
  // message.
  msgStruct = ChattingMsgStruct{};
  CopyShared(msg, msgStruct);
  msgStruct.target_id = msg.target_id();
  msgStruct.target_status = msg.target_status();
  msgStruct.target_name = msg.target_name();
  msgStruct.speechbubbleDuration = msg.speechbubble_duration();
  msgStruct.message = Bounded(TextOf(msg.has_message(), msg.message()));
}

ChattingMsgStruct UIChattingManager::CastChattingMessage(const KVNC::ChattingMessage& msg) {
  ChattingMsgStruct line;
  CopyShared(msg, line);
  line.seq = msg.seq();
  // Community text is filtered on receipt, after the cut, so the filter never walks more than the
  // bounded length.
  line.message = MirelChatFilter::Filter(Bounded(TextOf(msg.has_message(), msg.message())), ChatFilterType::Chat);
  return line;
}

void UIChattingManager::AttachSpeechBaloon(const ChattingMsgStruct& chatContext, bool /*requestTranslate*/,
                                           const std::string& /*transText*/, float /*delay*/) {
  if (chatContext.IsEmpty()) return;
  float seconds = static_cast<float>(chatContext.speechbubbleDuration) / 1000.0f;
  // The default is divided as a whole number before the cast: 2500 gives 2 seconds, while a line's
  // own 2500 gives 2.5 above.
  if (seconds == 0.0f) seconds = static_cast<float>(GameSystemValueData::GetValueById(kSystemValueBalloonMs) / 1000);
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasActor(chatContext.sender_id)) return;
  // A speaker who exists but has no model yet gets a place in the waiting list; an unknown speaker
  // was dropped just before. Beyond 16 waiting balloons the oldest is discarded.
  if (!actors.IsBaseModelLoaded(chatContext.sender_id)) {
    pendingBalloons_.push_back({chatContext.sender_id, chatContext.message, seconds});
    if (pendingBalloons_.size() > kMaxPendingBalloons) pendingBalloons_.pop_front();
    return;
  }
  HudFace::Get().ShowSpeechBubble(chatContext.sender_id, chatContext.message, seconds, chatContext.sender_language);
}

void UIChattingManager::UpdatePendingBalloons() {
  ActorsFace& actors = ActorsFace::Get();
  // The predicate also does the work: it shows a balloon whose model has loaded and returns true
  // to remove it, so each one is shown once. Returning false leaves it for the next frame.
  std::erase_if(pendingBalloons_, [&actors](const PendingBalloon& balloon) {
    if (!actors.HasActor(balloon.actorId)) return true;
    if (!actors.IsBaseModelLoaded(balloon.actorId)) return false;
    HudFace::Get().ShowSpeechBubble(balloon.actorId, balloon.text, balloon.seconds, std::string());
    return true;
  });
}
