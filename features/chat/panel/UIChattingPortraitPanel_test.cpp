#include "features/chat/panel/UIChattingPortraitPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/testing/ChatPanelFaces.h"
#include "features/chat/testing/ChatRowTables.h"
#include "features/chat/view/UIChattingItem.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"

namespace {

// The first id is the player's own, handed to the faces at the start; the second is the default
// sender, so a line made without a sender comes from somebody else.
constexpr std::int64_t kUIChattingPortraitPanelTestMe = 7001, kUIChattingPortraitPanelTestPeer = 7002;

ChattingMsgStruct Line(ChatCategoryType category, const std::string& text, std::int64_t sender = kUIChattingPortraitPanelTestPeer,
                       std::int64_t target = 0) {
  ChattingMsgStruct m;
  m.chatType = static_cast<int>(ChatType::COMMON);
  m.chatCategoryType = category;
  m.sender_id = sender;
  // The name follows from the id, which lets a test recognise a line by its sender: 7001 gives
  // "Hero", while 1062 gives "Peer1062".
  m.sender_name = sender == kUIChattingPortraitPanelTestMe ? "Hero" : "Peer" + std::to_string(sender);
  m.target_id = target;
  m.message = text;
  return m;
}

// The portrait panel over a real chat manager, the player spawned, the
// panel made from its template and shown.
class PortraitChat : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    faces.Start(kUIChattingPortraitPanelTestMe);
    for (const auto& [address, builder] : ChatPanelFaces::PieceTemplates()) {
      // The lambda keeps its own copy of the builder through an init-capture, since it runs after
      // the loop's binding is gone and C++17 cannot capture a structured binding by name.
      AddTemplate(address, builder, [builder = builder](engine::SceneObject& root) {
        engine::TemplateRegistry::Find(builder)(root, engine::TemplateParams{});
      });
    }
    AddTemplate(std::string(UIChattingPortraitPanel::kTemplatePath) + ".template", UIChattingPortraitPanel::kBuilder,
                UIChattingPortraitPanel::BuildTemplate);
    Pack();
    manager = std::make_unique<UIChattingManager>();
    // Lines are pushed through a static function, so the context is emptied here and again in
    // TearDown to keep one test's lines out of the next.
    manager->ContextClear();
    panel = UIChattingPortraitPanel::CreateOrGetDefault();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    frames.Step();
    // Whatever creating and showing the panel put on record is dropped here; tests that expect no
    // calls, or an exact number of sent requests, depend on it.
    connector.calls.clear();
    connector.sent.clear();
  }
  // The panel is released and a frame stepped while the manager still exists; only then does the
  // manager go.
  void TearDown() override {
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    frames.Step();
    if (manager) manager->ContextClear();
    manager.reset();
    WidgetsTestBed::TearDown();
  }
  // Passes true as the second argument, unlike the reload test, which passes false and refreshes
  // the tab itself before it reads the lines.
  void Push(const ChattingMsgStruct& line) { UIChattingManager::PushChatingItemContext(line, true); }
  // The texts of the panel's lines, newest first.
  std::vector<std::string> Senders() const {
    std::vector<std::string> names;
    for (UIChattingItem* line : panel->Lines()) names.push_back(line->senderNickName);
    return names;
  }
  void Type(const std::string& text) { panel->InputField->SetText(text); }
  // Flips the tab's toggle directly, so the panel reacts as to a change of tab without needing the
  // canvas, a frame or a tap.
  void ClickTab(ChatHUDTabType tab) { panel->Tab(static_cast<int>(tab))->toggle->SetIsOn(true); }

  ChatRowTables rows{{}};
  ChatPanelFaces faces;
  // These three references point into `faces`, so they have to be declared after it: members are
  // initialised in the order of declaration.
  RecordingConnector& connector = faces.connector;
  RecordingQuests& quests = faces.quests;
  RecordingTutorials& tutorials = faces.tutorials;
  std::unique_ptr<UIChattingManager> manager;
  UIChattingPortraitPanel* panel = nullptr;
};

TEST_F(PortraitChat, KeepsSixtyOneLinesWithTheNewestOnTop) {
  EXPECT_EQ(panel->ChatTab(), static_cast<int>(ChatHUDTabType::COMMON));
  for (int i = 1; i <= 62; ++i) Push(Line(ChatCategoryType::COMMON, "line", 1000 + i));
  const std::vector<std::string> names = Senders();
  ASSERT_EQ(names.size(), 61u);
  EXPECT_EQ(names.front(), "Peer1062");
  EXPECT_EQ(names.back(), "Peer1002");  // the oldest went back to the pool
}

TEST_F(PortraitChat, AWhisperOnTheCommonTabMarksTheWhisperTabAndJoinsThePartners) {
  // The whisper is aimed at the player while the common tab is open, so it must show up as a mark
  // and a partner, not as a line.
  Push(Line(ChatCategoryType::WHISPER, "psst", kUIChattingPortraitPanelTestPeer, kUIChattingPortraitPanelTestMe));
  EXPECT_TRUE(Senders().empty());
  EXPECT_TRUE(panel->Tab(static_cast<int>(ChatHUDTabType::WHISPER))->IsNotiActive());
  EXPECT_EQ(panel->WhisperTargets().Names(), (std::vector<std::string>{"Peer7002"}));
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "Peer7002");
  // No second push is needed: the whisper was kept while its tab was closed and is listed once the
  // tab opens.
  ClickTab(ChatHUDTabType::WHISPER);
  EXPECT_EQ(Senders(), (std::vector<std::string>{"Peer7002"}));
}

TEST_F(PortraitChat, AnEleventhPartnerPushesOutTheOldestAndRebuildsTheDropDown) {
  // Ten names fill the list exactly. None of the calls asks for a selection, yet p1 becomes the
  // selected partner because nothing was selected before it.
  for (int i = 1; i <= 10; ++i) panel->PrepareWhisper("p" + std::to_string(i), 0, false, false);
  EXPECT_EQ(panel->acChatTabDropDown->options().size(), 10u);
  panel->PrepareWhisper("p3", 0, false, false);  // known: nothing changes
  EXPECT_EQ(panel->WhisperTargets().Names().front(), "p1");
  panel->PrepareWhisper("p11", 0, false, false);
  ASSERT_EQ(panel->acChatTabDropDown->options().size(), 10u);
  EXPECT_EQ(panel->acChatTabDropDown->options().front().text, "p2");
  EXPECT_EQ(panel->acChatTabDropDown->options().back().text, "p11");
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "p1");  // the first partner stays selected
  // The options now run from p2 to p11, so position 9 is p11. Choosing in the drop-down must move
  // the whisper target as well.
  panel->acChatTabDropDown->SetValue(9);
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "p11");
}

TEST_F(PortraitChat, AReloadLeavesOutTheHiddenCategory) {
  UIChattingManager::PushChatingItemContext(Line(ChatCategoryType::COMMON, "kept", 3001), false);
  // Both lines have the same chat type and differ in category, so the category alone decides which
  // one the reload leaves out.
  ChattingMsgStruct hidden = Line(ChatCategoryType::COMMON, "hidden", 3002);
  hidden.chatCategoryType = static_cast<ChatCategoryType>(UIChattingPortraitPanel::kHiddenCategory);
  UIChattingManager::PushChatingItemContext(hidden, false);
  panel->OnCommonTabGroupClicked(true);
  EXPECT_EQ(Senders(), (std::vector<std::string>{"Peer3001"}));
}

TEST_F(PortraitChat, SendsOnTheOpenTabsChannel) {
  // With no partner chosen, the whisper tab sends nothing, but the enter button still empties the
  // field.
  Type("to nobody");
  ClickTab(ChatHUDTabType::WHISPER);
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(connector.calls.empty());
  EXPECT_EQ(panel->InputField->text(), "");
  panel->PrepareWhisper("Peer7002", 0, true, false);
  Type("hello");
  panel->OnEnterButtonClicked();
  const auto whispers = connector.SentOf<KVNF::cs_chatting_message_req>();
  ASSERT_EQ(whispers.size(), 1u);
  EXPECT_EQ(whispers[0]->target_name(), "Peer7002");
  EXPECT_EQ(whispers[0]->messages(0).category(), static_cast<int>(ChatCategoryType::WHISPER));
  ClickTab(ChatHUDTabType::WORLD);
  Type("all of you");
  panel->OnEnterButtonClicked();
  // A world line travels as a different request from a whisper and is looked up under the channel
  // agent.
  const auto world = connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_CHANNEL);
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0]->messages(0).category(), static_cast<int>(ChatCategoryType::WORLD));
  EXPECT_EQ(world[0]->messages(0).sender_name(), "Hero");
  EXPECT_EQ(world[0]->messages(0).message().context(), "all of you");
  // Text the quests recognise as a command goes to them and not to the chat, so the count of sent
  // requests stays at two: one whisper and one world line.
  quests.questCommands = {"!@ui"};
  Type("!@ui");
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(quests.Has("IsQuestCommand(!@ui)"));
  EXPECT_EQ(connector.sent.size(), 2u);
}

TEST_F(PortraitChat, ThePartyTabWithoutAPartyFallsBackToCommon) {
  // The fixture sets up no party. Both the panel's own tab number and the common toggle are
  // checked, because the two have to agree after the fallback.
  ClickTab(ChatHUDTabType::PARTY);
  EXPECT_EQ(panel->ChatTab(), static_cast<int>(ChatHUDTabType::COMMON));
  EXPECT_TRUE(panel->Tab(static_cast<int>(ChatHUDTabType::COMMON))->toggle->isOn());
}

// Only the open tab wears the selected look; a real tap on the world tab
// moves it there and takes it off the common tab.
TEST_F(PortraitChat, OnlyTheOpenTabLooksSelectedAndATapMovesTheLook) {
  using engine::testing::UiTestScene;
  // Looks at both marks, as a tab showing both or neither is wrong too; for the same reason the
  // unselected look has its own check and is not just the negation of this one.
  const auto looksSelected = [&](int index) {
    UICatagoryTabItem* tab = panel->Tab(index);
    return tab->acCheckShow->activeSelf() && !tab->acUnCheckShow->activeSelf();
  };
  const auto looksUnselected = [&](int index) {
    UICatagoryTabItem* tab = panel->Tab(index);
    return !tab->acCheckShow->activeSelf() && tab->acUnCheckShow->activeSelf();
  };
  const int common = static_cast<int>(ChatHUDTabType::COMMON), world = static_cast<int>(ChatHUDTabType::WORLD);
  for (int i = 0; i < UIChattingPortraitPanel::kTabCount; ++i) {
    if (i == common) EXPECT_TRUE(looksSelected(i));
    else EXPECT_TRUE(looksUnselected(i)) << "tab " << i;
  }
  // On the bed's screen canvas, where the event system casts its ray.
  panel->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // The point is worked out after the frame step, from the place the tab has on the canvas by
  // then.
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(panel->Tab(world)->sceneObject())));
  frames.Step();
  EXPECT_EQ(panel->ChatTab(), world);
  EXPECT_TRUE(looksSelected(world));
  EXPECT_TRUE(looksUnselected(common));
  EXPECT_TRUE(panel->acChanelButton->sceneObject()->activeSelf()) << "the world tab shows its channel";
}

// Each control of the portrait window takes a tap at its centre: the send,
// emoji and auto buttons, the input field, every tab, and on the world tab
// its channel button.
TEST_F(PortraitChat, EachControlTakesTheTapAtItsCentre) {
  using engine::testing::UiTestScene;
  panel->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // The object that takes the tap must be the control's own. A control covered by something else
  // fails, and so does a missing one.
  const auto reaches = [](const engine::Component* part) {
    return part && UiTestScene::TakerAtCentreOf(part->sceneObject()) == part->sceneObject();
  };
  for (const engine::Component* part : std::vector<const engine::Component*>{
           panel->acEnterButton.Get(), panel->acEmojiButton.Get(), panel->acAutoBtn.Get(), panel->InputField.Get(),
           panel->acChatTabDropDown.Get()})
    EXPECT_TRUE(reaches(part)) << part->sceneObject()->name();
  for (int i = 0; i < UIChattingPortraitPanel::kTabCount; ++i) EXPECT_TRUE(reaches(panel->Tab(i))) << "tab " << i;
  ClickTab(ChatHUDTabType::WORLD);
  frames.Step();
  EXPECT_TRUE(reaches(panel->acChanelButton.Get()));
  // The close control, a real tap on it hiding the panel with its sound.
  ASSERT_TRUE(reaches(panel->acClose.Get()));
  // Switching tabs earlier may have played sounds; clearing them ties the close sound to the tap
  // that follows.
  platform.played.clear();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(panel->acClose->sceneObject())));
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_window_close"));
}

// The lines stand one under another, each in a place of its own, and a tap
// on a line in the middle of the list reaches that line's sender button,
// under the centre message.
TEST_F(PortraitChat, TheLinesStandApartAndATapInTheMiddleReachesItsLinesSender) {
  using engine::testing::UiTestScene;
  panel->transform()->SetParent(canvas->transform(), false);
  // Forty lines stay below the 61 the panel keeps, so none is dropped while the list is measured.
  for (int i = 1; i <= 40; ++i) Push(Line(ChatCategoryType::COMMON, "line", 1000 + i));
  frames.Step(2);
  const engine::Vector2 middle = UiTestScene::CentreOf(engine::RectTransform::Of(panel->centerMessage->sceneObject()));
  UIChattingItem* under = nullptr;
  // Picks the line whose sender button covers the midpoint of the centre message; lines without
  // that button are passed over.
  for (UIChattingItem* line : panel->Lines())
    if (line->acChatBtn && UiTestScene::ScreenRectOf(line->acChatBtn->sceneObject()).Contains(middle)) under = line;
  const std::vector<UIChattingItem*> lines = panel->Lines();
  ASSERT_GE(lines.size(), 2u);
  // Lines come newest first from the top down and y grows upwards, so the bottom edge of one must
  // not be below the top edge of the next. Writing `i + 1 < size` avoids the wrap-around that
  // `size - 1` would give on an empty list. At most twenty pairs are compared.
  for (std::size_t i = 0; i + 1 < lines.size() && i < 20; ++i) {
    const engine::Rect upper = UiTestScene::ScreenRectOf(lines[i]->sceneObject());
    const engine::Rect lower = UiTestScene::ScreenRectOf(lines[i + 1]->sceneObject());
    EXPECT_GT(upper.height, 0.0f) << "line " << i;
    EXPECT_GE(upper.yMin(), lower.yMax()) << "line " << i << " lies over the next";
  }
  ASSERT_NE(under, nullptr) << "a line's sender button lies under the centre message";
  // The centre message lies over the list at this point and must let the tap through to the button
  // beneath.
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(panel->centerMessage->sceneObject()), under->acChatBtn->sceneObject());
}

}  // namespace
