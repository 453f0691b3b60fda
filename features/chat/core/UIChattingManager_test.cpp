#include "features/chat/core/UIChattingManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/EngineTest.h"
#include "features/chat/core/ChatEmoticonLink.h"
#include "features/chat/core/MirelChatFilter.h"
#include "features/chat/testing/ChatRowTables.h"
#include "features/chat/testing/ChatTestFaces.h"
#include "features/chat/testing/RecordingChatHud.h"
#include "features/chat/testing/RecordingChatPanel.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelNetwork.h"
#include "util/ChatSpeakType.h"
#include "util/ChatType.h"

namespace {

constexpr std::int64_t kMe = 7001;
constexpr std::int64_t kPeer = 7002;

// By default an ordinary line from the other player with no target, so it lights no notice unless
// a test sets a target id.
KVNF::ChattingMessage FieldLine(ChatCategoryType category, const std::string& text, std::int64_t sender = kPeer,
                                int type = static_cast<int>(ChatType::COMMON)) {
  KVNF::ChattingMessage m;
  m.set_type(type);
  m.set_category(static_cast<int>(category));
  m.set_sender_id(sender);
  m.set_sender_name(sender == kMe ? "Hero" : "Peer");
  m.mutable_message()->set_context(text);
  return m;
}

// Made for direct pushes, which skip the open-view and filter checks that received records go
// through.
ChattingMsgStruct Local(ChatCategoryType category, const std::string& text) {
  ChattingMsgStruct line;
  line.chatType = static_cast<int>(ChatType::SYSTEM);
  line.chatCategoryType = category;
  line.message = text;
  return line;
}

// Records the emotions handed over for the heads.
struct RecordingEmoticons : ChatEmoticonLink {
  void AttacheEmoticon(const ChattingMsgStruct& chatContext) override { lines.push_back(chatContext); }
  std::vector<ChattingMsgStruct> lines;
};

// The manager keeps raw pointers to the panel and the HUD strip. Both are declared before it, so
// they are destroyed after it.
class ChatManager : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    faces.CreateNetwork();
    faces.SpawnPlayer(kMe);
    // Lines left by an earlier test would otherwise still be in the static queues and upset the
    // counts.
    manager.ContextClear();
    manager.SetUIChattingPanel(&panel);
    manager.SetUIChattingHUDPanel(&hud);
  }
  void TearDown() override {
    manager.ContextClear();
    EngineTest::TearDown();
  }

  // Calls the handler directly, so the network method table is not part of these tests.
  void Push(std::vector<KVNF::ChattingMessage> lines) {
    KVNF::sc_chatting_message_push push;
    for (KVNF::ChattingMessage& l : lines) *push.add_messages() = std::move(l);
    manager.On_sc_chatting_message_push(AGENTTYPE::FIELD, 0, push);
  }

  ChatTestFaces faces;
  // The ban row feeds the slang filter. Value 183 is the default balloon time, chosen with a
  // remainder so that the whole-second division shows: 2500 becomes 2.
  ChatRowTables rows{{.banTexts = R"([{"key": 1, "text": "badword", "chat": 0, "ID": 0}])",
                      .systemValues = R"([{"id": 183, "value": 2500}])"}};
  RecordingChatPanel panel;
  RecordingChatHud hud;
  UIChattingManager manager;
};

// Pushes 32 lines: one for the party and 31 for the world, "0" to "30". The world queue loses "0".
// The global queue loses the party line at "29" and "0" at "30", so both start at "1".
TEST_F(ChatManager, EachQueueKeepsItsThirtyNewestLinesIndependently) {
  UIChattingManager::PushChatingItemContext(Local(ChatCategoryType::PARTY, "quiet"), true);
  for (int i = 0; i < 31; ++i) {
    UIChattingManager::PushChatingItemContext(Local(ChatCategoryType::WORLD, std::to_string(i)), true);
  }
  const auto world = manager.GetUIChattingItemContextList(ChatCategoryType::WORLD);
  ASSERT_EQ(world.size(), 30u);
  EXPECT_EQ(world.front().message, "1");
  EXPECT_EQ(world.back().message, "30");
  // The busy world channel pushed the party line out of the global queue,
  // not out of its own.
  const auto all = manager.GetUIChattingItemContextList();
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all.front().message, "1");
  EXPECT_EQ(manager.GetUIChattingItemContextList(ChatCategoryType::PARTY).size(), 1u);
  // Every line reached both views; a category without a queue is not kept.
  EXPECT_EQ(panel.lines.size(), 32u);
  EXPECT_EQ(hud.lines.size(), 32u);
  // Category 12 lies outside the keys 0 to 10, so the newest global line is still "30".
  UIChattingManager::PushChatingItemContext(Local(static_cast<ChatCategoryType>(12), "lost"), true);
  EXPECT_EQ(manager.GetUIChattingItemContextList().back().message, "30");
}

TEST_F(ChatManager, ClearingEmptiesTheWhispersOrEveryQueue) {
  UIChattingManager::PushChatingItemContext(Local(ChatCategoryType::WHISPER, "w"), true);
  // Passing false holds the line back from the panel but still queues it, hence the two global
  // lines expected below.
  UIChattingManager::PushChatingItemContext(Local(ChatCategoryType::COMMON, "c"), false);
  EXPECT_EQ(panel.lines.size(), 1u);  // the second asked for no panel line
  EXPECT_EQ(panel.whispers, std::vector<bool>{true});
  manager.ClearAllChattingItem();
  EXPECT_TRUE(manager.GetUIChattingItemContextList(ChatCategoryType::WHISPER).empty());
  // The whisper is gone from its own queue, yet the global queue still holds it beside the common
  // line.
  EXPECT_EQ(manager.GetUIChattingItemContextList().size(), 2u);
  manager.ContextClear();
  EXPECT_TRUE(manager.GetUIChattingItemContextList().empty());
  EXPECT_TRUE(manager.GetUIChattingItemContextList(ChatCategoryType::COMMON).empty());
}

// The player's own whisper goes first, so a count of zero shows that it lit nothing. It is still
// displayed, which is why the HUD strip holds two lines at the end.
TEST_F(ChatManager, AWhisperFromAnotherPlayerLightsTheChatNoticeAndOnesOwnDoesNot) {
  KVNF::ChattingMessage mine = FieldLine(ChatCategoryType::WHISPER, "to you", kMe);
  mine.set_target_id(kPeer);
  Push({mine});
  EXPECT_EQ(faces.hud.Count("SetNotice"), 0);
  KVNF::ChattingMessage theirs = FieldLine(ChatCategoryType::WHISPER, "psst");
  theirs.set_target_id(kMe);
  Push({theirs});
  EXPECT_TRUE(faces.hud.Has("SetNotice(chatting,true)"));
  ASSERT_EQ(hud.lines.size(), 2u);
  EXPECT_EQ(hud.lines[1].message, "psst");
  EXPECT_EQ(hud.lines[1].target_id, kMe);
}

TEST_F(ChatManager, TheAllTabObeysTheFiltersAndAChannelTabOnlyForSystemAndNotice) {
  faces.settings.chattingFilterStates[static_cast<int>(ChatSpeakType::WORLD)] = false;
  faces.settings.chattingFilterStates[static_cast<int>(ChatSpeakType::SYSTEM)] = false;
  // The ALL tab obeys the filter, and the line is dropped before it is shown, so there is no
  // balloon either.
  Push({FieldLine(ChatCategoryType::WORLD, "w1")});
  EXPECT_TRUE(hud.lines.empty());
  EXPECT_EQ(faces.hud.Count("ShowSpeechBubble"), 0);
  // The filters stay off, but on a channel tab the world line passes without asking them. The
  // system line still asks and is dropped.
  panel.tab = ChatHUDTabType::WORLD;
  Push({FieldLine(ChatCategoryType::WORLD, "w2"),
        FieldLine(ChatCategoryType::SYSTEM, "s", 0, static_cast<int>(ChatType::SYSTEM))});
  ASSERT_EQ(hud.lines.size(), 1u);
  EXPECT_EQ(hud.lines[0].message, "w2");
}

TEST_F(ChatManager, WithNoChatViewOpenThePushIsDropped) {
  // The views stay registered and are only closed, which shows that being open is what counts.
  panel.open = false;
  hud.open = false;
  Push({FieldLine(ChatCategoryType::COMMON, "gone")});
  EXPECT_TRUE(manager.GetUIChattingItemContextList().empty());
  // The HUD strip alone is enough to take lines.
  hud.open = true;
  Push({FieldLine(ChatCategoryType::COMMON, "kept")});
  EXPECT_EQ(manager.GetUIChattingItemContextList().size(), 1u);
  // The closed panel gets nothing even though the line was accepted for the HUD strip.
  EXPECT_TRUE(panel.lines.empty());
}

TEST_F(ChatManager, CommunityLinesAreSlangFilteredOnReceiptAndFieldLinesWhenMade) {
  // Builds the filter from the fixture's ban row; the masked texts below depend on it.
  MirelChatFilter::Load();
  KVNC::sc_community_message_push push;
  KVNC::ChattingMessage& line = *push.add_messages();
  line.set_seq(41);
  line.set_type(static_cast<int>(ChatType::COMMON));
  line.set_category(static_cast<int>(ChatCategoryType::PARTY));
  line.mutable_message()->set_context("a badword here");
  manager.On_sc_community_message_push(AGENTTYPE::C_PARTY, 0, push);
  ASSERT_EQ(hud.lines.size(), 1u);
  // The seven letters of the banned word become seven asterisks, so the length of the text does
  // not change.
  EXPECT_EQ(hud.lines[0].message, "a ******* here");
  EXPECT_EQ(hud.lines[0].seq, 41);
  // A field line is shown as it came: its sender filtered it.
  Push({FieldLine(ChatCategoryType::COMMON, "badword")});
  EXPECT_EQ(hud.lines.back().message, "badword");
  // The different capitals show that the match ignores case, and the "!" after the word is left
  // alone.
  const auto made = UIChattingManager::CreateChattingMessage(ChatCategoryType::COMMON, "BadWord!");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->message().context(), "*******!");
  EXPECT_EQ(made->sender_name(), "Hero");
  EXPECT_EQ(made->category(), static_cast<int>(ChatCategoryType::COMMON));
}

TEST_F(ChatManager, AReceivedTextIsCutToTheBound) {
  Push({FieldLine(ChatCategoryType::COMMON, std::string(2000, 'x'))});
  ASSERT_EQ(hud.lines.size(), 1u);
  // Size counts bytes, which equal code points here because the text is plain ASCII.
  EXPECT_EQ(hud.lines[0].message.size(), UIChattingManager::kMaxMessageUnits);
  // A local system line made with a name the server sent is cut the same way.
  manager.PushLocalSystemMessage(ChatCategoryType::SYSTEM, "<" + std::string(20000, 'n') + " joined", true);
  ASSERT_EQ(hud.lines.size(), 2u);
  // The "<" takes one of the 512 places, leaving 511 for the name, and " joined" is cut off. The
  // "<" survives because tags are stripped only on sending.
  EXPECT_EQ(hud.lines[1].message, "<" + std::string(UIChattingManager::kMaxMessageUnits - 1, 'n'));
}

TEST_F(ChatManager, SendingStripsTaggedSpansAndStampsTheLanguageAndSender) {
  const auto made = UIChattingManager::CreateChattingMessage(ChatCategoryType::COMMON, "one <color=red>two</color> three");
  manager.SendChattingMessage(&*made, "");
  // This tag has no ">", so it is no whole span and has to be sent as it stands.
  KVNF::ChattingMessage lone = FieldLine(ChatCategoryType::WHISPER, "a <b lone tag", kMe);
  manager.SendChattingMessage(&lone, "Peer");
  // A null record sends nothing, so only two requests are expected below.
  manager.SendChattingMessage(nullptr, "");
  const auto sent = faces.connector.SentOf<KVNF::cs_chatting_message_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->messages(0).message().context(), "one  three");
  EXPECT_EQ(sent[1]->messages(0).message().context(), "a <b lone tag");
  EXPECT_EQ(sent[1]->target_name(), "Peer");
  EXPECT_TRUE(manager.GetUIChattingItemContextList().empty());  // nothing is queued on sending

  KVNC::ChattingMessage community;
  // The id 99 tells the two calls apart: the first replaces it with the player's own, the second
  // sends it on. The record is passed by value, so the first call leaves 99 in place for the
  // second.
  community.set_sender_id(99);
  community.mutable_message()->set_context("<i>x</i>hi");
  manager.SenCommunityChattingMessage(community, AGENTTYPE::C_PARTY);
  manager.SendWorldChattingMessage(community, AGENTTYPE::C_CHANNEL);
  const auto party = faces.connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_PARTY);
  const auto world = faces.connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_CHANNEL);
  ASSERT_EQ(party.size(), 1u);
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(party[0]->messages(0).sender_id(), kMe);
  EXPECT_EQ(party[0]->messages(0).message().context(), "hi");
  EXPECT_EQ(world[0]->messages(0).sender_id(), 99);
}

// In "<a>x</b>y</c>" the span runs from 0 to 7, whatever the tag names are; the "</c>" left over
// has no closing tag after it and stays. "<></>" is a whole span with nothing inside, while "</>"
// is just an opening one.
TEST(ChatTagStrip, RemovesEachWholeSpanOnOneLine) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"one <color=red>two</color> three", "one  three"},
      {"<b>x</b><i>y</i>z", "z"},
      {"a <b lone tag", "a <b lone tag"},
      {"a <b> no close", "a <b> no close"},
      {"a <b>x</ no end", "a <b>x</ no end"},
      {"<a <b>x</b>", ""},                   // from the first '<' to the first '>'
      {"<a>x</b>y</c>", "y</c>"},             // the span ends at the first closing tag
      {"<a>\nx</b>", "<a>\nx</b>"},          // a span does not cross a line
      {"<a>x\r</b>", "<a>x\r</b>"},
      {"p\n<a>x</b>q\r\n<c>d</e>", "p\nq\r\n"},
      {"<></>", ""},
      {"</>", "</>"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UIChattingManager::ReplaceHTMLTag(c.text), c.stripped) << c.text;
}

// The first text never finds a ">", the second never finds the ">" of its closing tag. Both
// searches end at the first "<", and the line is kept whole.
TEST(ChatTagStrip, ALongLineWithoutItsClosingTagIsKept) {
  const std::string open = "<" + std::string(60000, 'x');
  EXPECT_EQ(UIChattingManager::ReplaceHTMLTag(open), open);
  const std::string unclosed = "<b>" + std::string(60000, 'x') + "</b";
  EXPECT_EQ(UIChattingManager::ReplaceHTMLTag(unclosed), unclosed);
}

TEST_F(ChatManager, ASentLineIsCutToTheBoundAfterItsTagsAreStripped) {
  // Cutting first would let the tagged span take 8 of the 512 places and leave only 504 letters
  // after the strip.
  const std::string body = "<b>x</b>" + std::string(2000, 'y');
  KVNF::ChattingMessage field = FieldLine(ChatCategoryType::COMMON, body, kMe);
  manager.SendChattingMessage(&field, "");
  KVNC::ChattingMessage community;
  // The lone "<" stays because no ">" follows. The bound counts code points, so the result is the
  // "<" and 511 two-byte letters, 1023 bytes in all; a cut by bytes would give about half as many
  // letters.
  std::string accented = "<";
  for (int i = 0; i < 30000; ++i) accented += "\xC3\xA9";  // two bytes a code point
  community.mutable_message()->set_context(accented);
  manager.SendWorldChattingMessage(community, AGENTTYPE::C_CHANNEL);
  const auto sent = faces.connector.SentOf<KVNF::cs_chatting_message_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->messages(0).message().context(), std::string(UIChattingManager::kMaxMessageUnits, 'y'));
  const auto world = faces.connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_CHANNEL);
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0]->messages(0).message().context(), accented.substr(0, 1 + 2 * (UIChattingManager::kMaxMessageUnits - 1)));
}

// Dimension 2 is ignored before the first check. That check runs at 0, connects nothing and starts
// the watch, so the step to 3 opens one tunnel and repeating 3 opens no other.
TEST_F(ChatManager, AChangeOfThePlayersDimensionOpensTheDimensionChatAgain) {
  const auto tunnels = [this] {
    return std::count_if(faces.connector.calls.begin(), faces.connector.calls.end(),
                         [](const std::string& c) { return c.starts_with("OpenTunnel(C_DIMENSION"); });
  };
  faces.actors.dimension = 2;
  manager.WatchDimension();
  EXPECT_EQ(tunnels(), 0) << "nothing is watched before the first check";
  faces.actors.dimension = 0;
  manager.OnCheckConnectDimensionChat();
  EXPECT_EQ(tunnels(), 0) << "no dimension yet";
  manager.WatchDimension();
  EXPECT_EQ(tunnels(), 0);
  faces.actors.dimension = 3;
  manager.WatchDimension();
  EXPECT_EQ(tunnels(), 1);
  manager.WatchDimension();
  EXPECT_EQ(tunnels(), 1) << "the same dimension is not checked again";
}

// Only a guild member (not one who only waits to join) gets the guild chat.
TEST_F(ChatManager, TheGuildChatOpensForAGuildMember) {
  const auto tunnels = [this] {
    return std::count_if(faces.connector.calls.begin(), faces.connector.calls.end(),
                         [](const std::string& c) { return c.starts_with("OpenTunnel(C_GUILD"); });
  };
  // Without a guild the check stops before it looks at the login, so no tunnel is opened.
  faces.guilds.hasJoinedGuild = false;
  manager.OnCheckConnectGuildChat();
  EXPECT_EQ(tunnels(), 0);
  faces.guilds.hasJoinedGuild = true;
  manager.OnCheckConnectGuildChat();
  EXPECT_EQ(tunnels(), 1);
}

TEST_F(ChatManager, WithoutAControlActorNoLineIsMade) {
  // With no spawned actor there is no controlled one, and the call returns before it builds a
  // record.
  faces.actors.spawned.clear();
  EXPECT_FALSE(UIChattingManager::CreateChattingMessage(ChatCategoryType::COMMON, "hi").has_value());
}

TEST_F(ChatManager, FreeCountsAreZeroUntilAReplyAndRedrawThePanel) {
  EXPECT_EQ(manager.GetFreeCountByType(ChatCategoryType::WORLD), 0);
  // The request changes no counts by itself; the reply is fed to the handler by hand below.
  manager.SendRemainedCountReq({4, 6});
  ASSERT_EQ(faces.connector.SentOf<KVNF::cs_chat_remained_count_req>().size(), 1u);
  KVNF::sc_chat_remained_count_res res;
  // Points into the reply, so setting the count to 9 later changes the same reply for its second
  // delivery.
  KVNF::Chat_Free_Count* world = res.add_info();
  world->set_category(4);
  world->set_count(3);
  manager.On_sc_chat_remained_count_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(manager.GetFreeCountByType(ChatCategoryType::WORLD), 3);
  // The reply lists only category 4, and a category it leaves out reads as zero.
  EXPECT_EQ(manager.GetFreeCountByType(ChatCategoryType::DIMENSION), 0);
  EXPECT_EQ(panel.categoryRedraws, 1);
  // Without a registered panel the reply is dropped.
  manager.SetUIChattingPanel(nullptr);
  world->set_count(9);
  manager.On_sc_chat_remained_count_res(AGENTTYPE::FIELD, 0, res);
  // Still 3 and not 9: without a panel the handler returns before it stores anything.
  EXPECT_EQ(manager.GetFreeCountByType(ChatCategoryType::WORLD), 3);
}

TEST_F(ChatManager, AnEmotionGoesOverItsSendersHeadAndIntoNoQueue) {
  RecordingEmoticons emoticons;
  manager.SetEmoticonLink(&emoticons);
  KVNF::ChattingMessage emotion = FieldLine(ChatCategoryType::COMMON, "", kPeer, static_cast<int>(ChatType::EMOTION));
  emotion.set_category(0);  // the emoticon kind
  emotion.set_emotion_key(31);
  emotion.set_emotion_value(5);
  Push({emotion});
  ASSERT_EQ(emoticons.lines.size(), 1u);
  EXPECT_EQ(emoticons.lines[0].sender_id, kPeer);
  EXPECT_EQ(emoticons.lines[0].emotion_key, 31);
  EXPECT_EQ(emoticons.lines[0].emotion_value, 5);
  EXPECT_TRUE(manager.GetUIChattingItemContextList().empty());
  EXPECT_EQ(faces.hud.Count("ShowSpeechBubble"), 0);
  // The recorder is local to this test and the manager outlives it, so the raw pointer must be
  // cleared before the recorder goes.
  manager.SetEmoticonLink(nullptr);
}

TEST_F(ChatManager, BalloonsLastTheirOwnDurationOrTheDefaultInWholeSeconds) {
  // With the model loaded the balloon is shown at once and does not enter the waiting list.
  faces.actors.dummies[kPeer].baseModelLoaded = true;
  ChattingMsgStruct line = Local(ChatCategoryType::COMMON, "hello");
  line.sender_id = kPeer;
  line.speechbubbleDuration = 2500;
  manager.AttachSpeechBaloon(line, false, "", 0.0f);
  line.speechbubbleDuration = 0;
  manager.AttachSpeechBaloon(line, false, "", 0.0f);
  // An empty line is ignored, so only the two earlier calls are recorded.
  manager.AttachSpeechBaloon(ChattingMsgStruct{}, false, "", 0.0f);
  EXPECT_EQ(faces.hud.calls, (std::vector<std::string>{"ShowSpeechBubble(7002,hello,2.5,)",
                                                       "ShowSpeechBubble(7002,hello,2,)"}));
}

// Follows a balloon through both endings: first the model loads and it is shown, then a second one
// is discarded because its speaker has gone.
TEST_F(ChatManager, ABalloonWaitsForItsSpeakersModelAndGoesWithTheSpeaker) {
  faces.actors.dummies[kPeer].baseModelLoaded = false;
  ChattingMsgStruct line = Local(ChatCategoryType::COMMON, "wait");
  line.sender_id = kPeer;
  // The recorded call ends with an empty language, since the waiting list does not store this one.
  line.sender_language = "ko";
  line.speechbubbleDuration = 1000;
  manager.AttachSpeechBaloon(line, false, "", 0.0f);
  line.sender_id = 999;  // no such actor: nothing
  manager.AttachSpeechBaloon(line, false, "", 0.0f);
  manager.UpdatePendingBalloons();
  EXPECT_EQ(faces.hud.Count("ShowSpeechBubble"), 0);
  // Only the existing speaker's balloon waits; the one for 999 was never stored.
  EXPECT_EQ(manager.PendingBalloons(), 1u);
  faces.actors.dummies[kPeer].baseModelLoaded = true;
  manager.UpdatePendingBalloons();
  EXPECT_EQ(faces.hud.calls, std::vector<std::string>{"ShowSpeechBubble(7002,wait,1,)"});
  EXPECT_EQ(manager.PendingBalloons(), 0u);
  faces.actors.dummies[kPeer].baseModelLoaded = false;
  manager.AttachSpeechBaloon(Local(ChatCategoryType::COMMON, "x"), false, "", 0.0f);
  line.sender_id = kPeer;
  manager.AttachSpeechBaloon(line, false, "", 0.0f);
  faces.actors.dummies.clear();
  manager.UpdatePendingBalloons();
  EXPECT_EQ(manager.PendingBalloons(), 0u) << "the speaker left";
}

TEST_F(ChatManager, TheSameAllianceKeyWhileLoggedInOnlyRaisesTheTabEvent) {
  std::vector<bool> events;
  manager.ChattingAlliance().OnDeActiveAllianceChatEvent.Add(
      [&](ChatHUDTabType tab, bool active) { events.push_back(tab == ChatHUDTabType::ALLIANCE && active); });
  KVNF::PCControlChatAlliance state;
  state.set_status(1);
  state.set_server_key(55);
  state.set_sub_type("east");
  manager.ChattingAlliance().Set(&state);
  // Copied after the first Set, where the key went from -1 to 55. Comparing with it later shows
  // that the second Set made no further connector call.
  const std::vector<std::string> afterFirst = faces.connector.calls;  // the first key opens the tunnel
  ASSERT_FALSE(afterFirst.empty());
  EXPECT_TRUE(afterFirst.back().starts_with("OpenTunnel(C_ALLIANCE")) << afterFirst.back();
  EXPECT_EQ(manager.ChattingAlliance().PrevServerKey(), -1);
  // Set by hand to stand for a finished login. Without it the second Set would connect again,
  // although the key is the same.
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_ALLIANCE, NetworkAgentStatus::Logined);
  manager.ChattingAlliance().Set(&state);
  EXPECT_EQ(faces.connector.calls, afterFirst);
  EXPECT_TRUE(faces.connector.SentNames(AGENTTYPE::C_ALLIANCE).empty());
  EXPECT_EQ(events, (std::vector<bool>{true, true}));
  EXPECT_EQ(manager.ChattingAlliance().ServerKey(), 55);
  EXPECT_EQ(manager.ChattingAlliance().SubType(), "east");
  // A null record returns before the event, so the count stays at two.
  manager.ChattingAlliance().Set(nullptr);
  EXPECT_EQ(events.size(), 2u);
}

// Each step removes the reason that failed before, so the next check in the fixed order is
// reached. The expected texts are string keys behind the "W!" that the test's strings put in
// front.
TEST_F(ChatManager, AllianceChatNeedsADimensionAGuildAndAnOpenRanking) {
  std::string why;
  faces.actors.dimension = 0;
  EXPECT_FALSE(manager.TryGetAllianceChatStatus(why));
  EXPECT_EQ(why, "W!comn_contentsOpen_dimension");
  faces.actors.dimension = 2;
  faces.actors.guildId = 0;
  EXPECT_FALSE(manager.TryGetAllianceChatStatus(why));
  EXPECT_EQ(why, "W!comn_guild_entry");
  faces.actors.guildId = 12;
  // Key 5 is the ranking type the manager asks for and status 2 is the one it accepts, so only the
  // missing login remains.
  faces.pvp.rankingStatuses[5] = {.status = 2, .statusText = {}};
  EXPECT_FALSE(manager.TryGetAllianceChatStatus(why));
  EXPECT_EQ(why, "W!comn_non_aligned");
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_ALLIANCE, NetworkAgentStatus::Logined);
  EXPECT_TRUE(manager.TryGetAllianceChatStatus(why));
  // The text of the previous failure must be gone, which shows that the call clears it before
  // checking.
  EXPECT_EQ(why, "");
}

}  // namespace
