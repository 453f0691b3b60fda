// Field chat in the field server: nearby lines to the capsule, whispers to
// the addressee and back, whispers that find no one, the sender stamped by
// the server, and the free world lines kept per character.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/chat.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "tools/devfield/DevFieldChat.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldChat;
using Player = devfield::testing::DevFieldPlayer;

constexpr std::int64_t kTester = 1001;
constexpr std::int64_t kPeer = 1002;

class DevFieldChatTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
    peer = &Join("peer");
  }

  static KVNF::cs_chatting_message_req Say(int category, const std::string& text, const std::string& to = "") {
    KVNF::cs_chatting_message_req req;
    KVNF::ChattingMessage& line = *req.add_messages();
    line.set_type(1);
    line.set_category(category);
    line.set_sender_id(4242);  // the client's word is not taken
    line.set_sender_name("Impostor");
    line.mutable_message()->set_context(text);
    req.set_target_name(to);
    return req;
  }

  // The peer's emotion state among a player's next update pushes; none
  // within `timeoutMs`.
  static std::optional<KVNF::PCEmotion> PlayedEmotion(Player& player, int timeoutMs) {
    while (const auto push = player.Next<KVNF::sc_channel_update_push>(timeoutMs)) {
      for (const KVNF::PCUpdate& update : push->pcupdate()) {
        const auto& emotions = update.update_interaction_state().update_emotion_state();
        if (update.id() == kPeer && !emotions.empty()) return emotions[0];
      }
    }
    return std::nullopt;
  }

  Player* tester = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldChatTest, ANearbyLineReachesTheCapsuleStampedWithTheSender) {
  peer->Send(Say(DevFieldChat::kCategoryCommon, "hello there"));
  for (Player* p : {tester, peer}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->messages_size(), 1);
    EXPECT_EQ(heard->messages(0).sender_id(), kPeer);
    EXPECT_EQ(heard->messages(0).sender_name(), "Peer");
    EXPECT_EQ(heard->messages(0).message().context(), "hello there");
    EXPECT_GT(heard->messages(0).timestamp(), 1700000000);
    EXPECT_LT(heard->messages(0).timestamp(), 100000000000) << "seconds, not milliseconds";
  }
}

TEST_F(DevFieldChatTest, AnEmotionLineTowardsASeatPlaysOnTheSendersActorForTheCapsule) {
  KVNF::cs_chatting_message_req req = Say(1, "");
  req.mutable_messages(0)->set_type(4);
  req.mutable_messages(0)->set_emotion_key(11);
  req.mutable_messages(0)->set_emotion_lock("cap1#6&1");
  peer->Send(req);
  for (Player* p : {tester, peer}) {
    const std::optional<KVNF::PCEmotion> emotion = PlayedEmotion(*p, 2000);
    ASSERT_TRUE(emotion);
    EXPECT_EQ(emotion->key(), 11);
    EXPECT_EQ(emotion->emotion_lock(), "cap1#6&1");
    EXPECT_TRUE(emotion->loop());
  }
  // An emotion line without a seat plays nothing.
  req.mutable_messages(0)->clear_emotion_lock();
  peer->Send(req);
  EXPECT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  EXPECT_FALSE(PlayedEmotion(*peer, 300));
}

TEST_F(DevFieldChatTest, AWhisperGoesToItsAddresseeAndBackAndOneToNoOneComesBackAlone) {
  peer->Send(Say(DevFieldChat::kCategoryWhisper, "psst", "Tester"));
  for (Player* p : {tester, peer}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).category(), DevFieldChat::kCategoryWhisper);
    EXPECT_EQ(heard->messages(0).target_id(), kTester);
    EXPECT_EQ(heard->messages(0).target_name(), "Tester");
    EXPECT_EQ(heard->messages(0).target_status(), 0);
  }
  peer->Send(Say(DevFieldChat::kCategoryWhisper, "anyone?", "Nobody"));
  const auto back = peer->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->messages(0).target_status(), DevFieldChat::kTargetNotFound);
  EXPECT_FALSE(tester->Next<KVNF::sc_chatting_message_push>(200));
}

TEST_F(DevFieldChatTest, AWhisperToAPlayerWhoIsAwayComesBackOffline) {
  Leave(*peer);
  // The peer's character leaves the field once the server saw the link end.
  ASSERT_TRUE(tester->Next<KVNF::sc_channel_del_push>(2000));
  tester->Send(Say(DevFieldChat::kCategoryWhisper, "there?", "Peer"));
  const auto back = tester->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->messages(0).target_status(), DevFieldChat::kTargetOffline);
}

TEST_F(DevFieldChatTest, WorldLinesSpendTheCharactersFreeLines) {
  KVNF::cs_chat_remained_count_req ask;
  ask.add_category(DevFieldChat::kCategoryWorld);
  ask.add_category(DevFieldChat::kCategoryDimension);
  tester->Send(Say(DevFieldChat::kCategoryWorld, "anyone selling?"));
  ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  tester->Send(ask);
  const auto left = tester->Next<KVNF::sc_chat_remained_count_res>();
  ASSERT_TRUE(left);
  ASSERT_EQ(left->info_size(), 2);
  EXPECT_EQ(left->info(0).count(), DevFieldChat::kFreeLines - 1);
  EXPECT_EQ(left->info(1).count(), DevFieldChat::kFreeLines);
  peer->Send(ask);
  const auto peers = peer->Next<KVNF::sc_chat_remained_count_res>();
  ASSERT_TRUE(peers);
  EXPECT_EQ(peers->info(0).count(), DevFieldChat::kFreeLines);
}

}  // namespace
