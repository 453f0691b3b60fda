// Chat between the assembled client and a scripted peer in one field: the
// peer says a line nearby and whispers the client, which shows both in its
// HUD chat strip (the word of the sample ban list masked, as the sending
// client does), lights its chat notice for the whisper, and answers with a
// whisper of its own that reaches the peer.
#include "features/chat/MirelChat.h"
#include "features/chat/core/MirelChatFilter.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "net/connector/records/chat.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "tests/peers/PeersTestFixture.h"

namespace {

constexpr int kCommon = 1;
constexpr int kWhisper = 10;

class ChatTest : public PeersTestFixture {
 protected:
  static UIChattingManager* Manager() {
    auto* chat = dynamic_cast<MirelChat*>(&ChatFace::Get());
    return chat ? chat->Manager() : nullptr;
  }
  // A line view of the HUD strip shows a piece holding the text.
  static bool StripShows(const std::string& part) {
    UIChattingHUDPanel* strip = UIChattingHUDPanel::Get();
    return strip && strip->ShowsText(part);
  }
  // A line as the peer's client makes it: slang-filtered before sending.
  static KVNF::cs_chatting_message_req Say(int category, const std::string& text, const std::string& to = "") {
    KVNF::cs_chatting_message_req req;
    KVNF::ChattingMessage& line = *req.add_messages();
    line.set_type(1);
    line.set_category(category);
    line.mutable_message()->set_context(MirelChatFilter::Filter(text, ChatFilterType::Chat));
    req.set_target_name(to);
    return req;
  }
};

TEST_F(ChatTest, APeersLineAndWhisperShowInTheHudStripAndTheClientAnswers) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  ASSERT_TRUE(Pump([] { return Manager() && UIChattingHUDPanel::IsOpened(); })) << "no chat in play";
  ASSERT_TRUE(MirelChatFilter::IsLoaded()) << "the play scene loads the slang filter";

  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  ASSERT_TRUE(Pump([&] { return ActorsFace::Get().HasActor(kFirstPeerCharacter); }));

  ASSERT_TRUE(peer.Send(Say(kCommon, "hello badword friend")));
  ASSERT_TRUE(Pump([] { return StripShows("hello ******* friend"); })) << "the nearby line never showed";
  EXPECT_FALSE(StripShows("badword"));

  ASSERT_TRUE(peer.Send(Say(kWhisper, "psst, over here", "Tester")));
  ASSERT_TRUE(Pump([] { return StripShows("psst, over here"); })) << "the whisper never showed";
  EXPECT_TRUE(StripShows("From."));
  const auto whispers = Manager()->GetUIChattingItemContextList(ChatCategoryType::WHISPER);
  ASSERT_FALSE(whispers.empty());
  EXPECT_EQ(whispers.back().sender_id, kFirstPeerCharacter);
  EXPECT_EQ(whispers.back().target_id, kClientCharacter);
  EXPECT_EQ(HudFace::Get().GetNoticeValue("chatting"), 1) << "the whisper lights the chat notice";

  // The client answers with a whisper: the peer hears it from the client's
  // character, and the client shows its own line as it comes back.
  const auto answer = UIChattingManager::CreateChattingMessage(ChatCategoryType::WHISPER, "on my way");
  ASSERT_TRUE(answer);
  Manager()->SendChattingMessage(&*answer, "Peer0");
  const auto heard = peer.Next<KVNF::sc_chatting_message_push>([](const KVNF::sc_chatting_message_push& p) {
    return p.messages_size() > 0 && p.messages(0).message().context() == "on my way";
  });
  ASSERT_TRUE(heard) << "the peer never heard the answer";
  EXPECT_EQ(heard->messages(0).sender_id(), kClientCharacter);
  EXPECT_EQ(heard->messages(0).target_name(), "Peer0");
  ASSERT_TRUE(Pump([] { return StripShows("on my way"); }));
  EXPECT_TRUE(StripShows("To."));
}

}  // namespace
