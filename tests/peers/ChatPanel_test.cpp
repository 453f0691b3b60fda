// The full chat panel of the assembled client beside a scripted peer in one
// field: the panel opens from the HUD, the peer's nearby line and its
// whisper show in it (the word of the sample ban list masked), the whisper
// makes the peer the panel's whisper partner, and the client answers from
// the panel's input row on the whisper tab.
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/view/ChattingMarkup.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "net/connector/records/chat.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "tests/peers/PeerChat.h"
#include "tests/peers/PeersTestFixture.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

class ChatPanelTest : public PeersTestFixture {
 protected:
  // A shown line of the full panel holds the text in one of its pieces
  // (which keeps its spaces from breaking).
  static bool PanelShows(const std::string& part) {
    const std::string wanted = ChattingMarkup::NoBreakSpaces(part);
    UIChattingPanel* panel = UIChattingPanel::Get();
    if (!panel) return false;
    for (const engine::Ref<UIMainChattingItem>& line : panel->LinePool()) {
      if (!line.Get() || !line->sceneObject()->activeInHierarchy()) continue;
      for (const engine::Ref<engine::SceneObject>& piece : line->lstChildObject()) {
        const engine::Text* text = piece.Get() ? piece->GetComponent<engine::Text>() : nullptr;
        if (text && text->text().find(wanted) != std::string::npos) return true;
      }
    }
    return false;
  }
};

TEST_F(ChatPanelTest, APeersLineAndWhisperShowInTheFullPanelAndTheClientAnswersFromIt) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  ASSERT_TRUE(Pump([] {
    UIChattingPanel* panel = UIChattingPanel::Get();
    return panel && panel->LinePool().size() >= 10;
  })) << "the full chat panel never opened with its line views";
  ChatFace::Get().ShowChattingPanel();
  ASSERT_TRUE(Pump([] { return ChatFace::Get().IsChattingPanelShown(); }));

  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  ASSERT_TRUE(Pump([&] { return ActorsFace::Get().HasActor(kFirstPeerCharacter); }));

  ASSERT_TRUE(peer.Send(PeerChat::Say(PeerChat::kCommon, "hello badword friend")));
  ASSERT_TRUE(Pump([] { return PanelShows("hello ******* friend"); })) << "the nearby line never showed";
  EXPECT_FALSE(PanelShows("badword"));

  ASSERT_TRUE(peer.Send(PeerChat::Say(PeerChat::kWhisper, "psst, over here", "Tester")));
  ASSERT_TRUE(Pump([] { return PanelShows("psst, over here"); })) << "the whisper never showed";
  UIChattingPanel* panel = UIChattingPanel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "Peer0") << "the whisperer becomes the partner";

  // The player opens the whisper tab, types the answer and presses send.
  panel->TabItem(ChatHUDTabType::WHISPER)->Item()->toggle->SetIsOn(true);
  ASSERT_EQ(panel->ChatSpeakTypeValue(), ChatSpeakType::WHISPER);
  panel->_inputField->SetText("on my way");
  panel->_sendBtn->onClick.Invoke();
  const auto heard = peer.Next<KVNF::sc_chatting_message_push>([](const KVNF::sc_chatting_message_push& p) {
    return p.messages_size() > 0 && p.messages(0).message().context() == "on my way";
  });
  ASSERT_TRUE(heard) << "the peer never heard the answer";
  EXPECT_EQ(heard->messages(0).sender_id(), kClientCharacter);
  EXPECT_EQ(heard->messages(0).target_name(), "Peer0");
  EXPECT_EQ(panel->_inputField->text(), "");
  ASSERT_TRUE(Pump([] { return PanelShows("on my way"); })) << "the client's own whisper never came back";
}

}  // namespace
