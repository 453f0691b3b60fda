/*
 * Checks the context's gates, its refusal messages and its localised names against fake services.
 * The fixture starts with world chat locked and no agent logged in; a test opens channels by
 * calling Unlock or by setting an agent's status. What the player would see is read back from the
 * fake HUD's list of top texts.
 */
#include "features/chat/panel/UIChattingPanelContext.h"

#include <gtest/gtest.h>

#include "data/rows/GameContentsMapData.h"
#include "engine/testing/EngineTest.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/testing/ChatRowTables.h"
#include "features/chat/testing/ChatTestFaces.h"
#include "net/session/MirelNetwork.h"

namespace {

// The gates over a chat manager whose chat agents are all disconnected
// and a world chat content that is still locked.
class ChatGates : public engine::testing::EngineTest {
 protected:
  // The row is registered under its content name and its condition text under the row's address,
  // so a lookup by name leads to the text. It is not put into openRows, which is what leaves world
  // chat locked.
  void SetUp() override {
    EngineTest::SetUp();
    faces.CreateNetwork();
    faces.SpawnPlayer(7001);
    world->contentsType = UIChattingPanelContext::kWorldContent;
    faces.tutorials.firstRowsByName[UIChattingPanelContext::kWorldContent] = world;
    faces.tutorials.conditionTexts[world.get()] = "reach level 10";
  }
  void Unlock() { faces.tutorials.openRows.insert(world.get()); }

  // Members are built in this order and destroyed in reverse, so the faces and row tables exist
  // before the manager and outlive it.
  ChatTestFaces faces;
  ChatRowTables rows{{}};
  UIChattingManager manager;
  std::shared_ptr<GameContentsMapData> world = std::make_shared<GameContentsMapData>();
  UIChattingPanelContext context;
};

TEST_F(ChatGates, EachChannelOpensWithItsAgentOrContent) {
  for (ChatSpeakType open : {ChatSpeakType::COMMON, ChatSpeakType::CHANNEL, ChatSpeakType::PARTY,
                             ChatSpeakType::WHISPER, ChatSpeakType::SYSTEM})
    EXPECT_TRUE(context.IsCanChat(open, false)) << static_cast<int>(open);
  // These four are the types with a case of their own in IsCanChat; the five above fall to its
  // default.
  for (ChatSpeakType locked : {ChatSpeakType::WORLD, ChatSpeakType::GUILD, ChatSpeakType::DIMENSION,
                               ChatSpeakType::ALLIANCE})
    EXPECT_FALSE(context.IsCanChat(locked, false)) << static_cast<int>(locked);
  // World opens through its content row alone, the other three through the status of their own
  // agents.
  Unlock();
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_GUILD, NetworkAgentStatus::Logined);
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_DIMENSION, NetworkAgentStatus::Logined);
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_ALLIANCE, NetworkAgentStatus::Logined);
  for (ChatSpeakType now : {ChatSpeakType::WORLD, ChatSpeakType::GUILD, ChatSpeakType::DIMENSION,
                            ChatSpeakType::ALLIANCE})
    EXPECT_TRUE(context.IsCanChat(now, false)) << static_cast<int>(now);
  // The tab form must give the same answer as the speak type it converts to.
  EXPECT_TRUE(context.IsCanChatByTabType(ChatHUDTabType::GUILD, false));
}

TEST_F(ChatGates, ARefusalSaysWhyOnlyWhenAsked) {
  // The first refusal passes false and must leave the HUD untouched; the second passes true and
  // adds exactly one text.
  EXPECT_FALSE(context.IsCanChat(ChatSpeakType::WORLD, false));
  EXPECT_TRUE(faces.hud.topTexts.empty());
  EXPECT_FALSE(context.IsCanChatByTabType(ChatHUDTabType::WORLD, true));
  EXPECT_EQ(faces.hud.topTexts, (std::vector<std::string>{"reach level 10"}));
  // The 3 and 100 are kMessageSeconds and kMessageLayer.
  EXPECT_TRUE(faces.hud.Has("OpenTopMessage(reach level 10,3,100)"));
  // Alliance chat says why the alliance is not open (no dimension yet).
  EXPECT_FALSE(context.IsCanChat(ChatSpeakType::ALLIANCE, true));
  // Only the count is checked: the alliance reason comes from the manager, not from a text set up
  // here.
  EXPECT_EQ(faces.hud.topTexts.size(), 2u);
  // A tab without a lock message says nothing.
  context.ShowLockChatTabMessage(ChatHUDTabType::PARTY);
  EXPECT_EQ(faces.hud.topTexts.size(), 2u);
}

TEST_F(ChatGates, TabAndSpeakNamesComeFromTheStringTable) {
  // The texts have to be in place before the first name is read, because the context keeps what it
  // finds then.
  faces.strings.texts["searchUI_ALL"] = "All";
  faces.strings.texts["chat_ui_cat_guild"] = "Guild";
  EXPECT_EQ(context.ChatTabTypeStr()[0], "All");
  EXPECT_EQ(context.ChatTabTypeStr()[static_cast<int>(ChatHUDTabType::GUILD)], "Guild");
  EXPECT_EQ(context.ChatSpeakTypeStr()[4], "Guild");  // the speak list's fifth row is the guild
}

}  // namespace
