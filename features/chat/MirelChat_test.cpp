/*
 * Runs one play scene from start to end against a MirelChat and checks what exists at each stage.
 * The fixture prepares the network faces and a ban list of one word. The test then starts, unloads
 * and ends the scene through SceneLifecycle, and reads the pushed lines back from a recording
 * strip hooked to the manager.
 */
#include "features/chat/MirelChat.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "features/chat/testing/ChatRowTables.h"
#include "features/chat/testing/ChatTestFaces.h"
#include "features/chat/testing/RecordingChatHud.h"
#include "net/connector/records/community.pb.h"
#include "util/ChatSpeakType.h"

namespace {

class MirelChatTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    faces.CreateNetwork();
  }
  void TearDown() override {
    // Also ends a scene that a failed ASSERT left running.
    SceneLifecycle::End(LifecycleScene::Play);
    EngineTest::TearDown();
  }

  ChatTestFaces faces;
  ChatRowTables rows{{.banTexts = R"([{"key": 1, "text": "badword", "chat": 0, "ID": 0}])"}};
  MirelChat chat;
};

KVNC::ChattingMessage Community(std::int64_t seq, const std::string& text) {
  KVNC::ChattingMessage m;
  m.set_seq(seq);
  m.set_type(1);
  m.set_category(3);
  m.mutable_message()->set_context(text);
  return m;
}

TEST_F(MirelChatTest, TheManagerLivesWithThePlaySceneAndItsQueuesGoAtTheUnload) {
  EXPECT_FALSE(chat.CheckInstantiation());
  EXPECT_EQ(chat.LastChatSeq(3), 0);
  SceneLifecycle::Start(LifecycleScene::Play);
  ASSERT_TRUE(chat.CheckInstantiation());
  RecordingChatHud hud;
  chat.Manager()->SetUIChattingHUDPanel(&hud);
  chat.LoadChatFilter();
  chat.PushCommunityMessage(Community(12, "a badword"));
  // The lower sequence number arrives second: its line is still shown, but the last sequence stays
  // 12.
  chat.PushCommunityMessage(Community(9, "older"));
  EXPECT_EQ(chat.LastChatSeq(3), 12);
  ASSERT_EQ(hud.lines.size(), 2u);
  EXPECT_EQ(hud.lines[0].message, "a *******");
  chat.PushLocalMessage(static_cast<int>(ChatSpeakType::PARTY), "party line", true);
  EXPECT_EQ(hud.lines.back().chatCategoryType, ChatCategoryType::PARTY);
  EXPECT_EQ(hud.lines.back().chatType, 2);
  SceneLifecycle::Unload(LifecycleScene::Play);
  EXPECT_EQ(chat.LastChatSeq(3), 0);
  // Done before End, after which Manager() gives null; the strip is a local of this test.
  chat.Manager()->SetUIChattingHUDPanel(nullptr);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(chat.CheckInstantiation());
  EXPECT_EQ(chat.AllianceServerKey(), -1);
}

}  // namespace
