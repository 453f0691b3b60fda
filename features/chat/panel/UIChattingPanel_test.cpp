#include "features/chat/panel/UIChattingPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/testing/UiTestScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Button.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "features/chat/view/UIChatTabDetail.h"
#include "features/chat/view/UIChatTabDetailItem.h"
#include "features/chat/translate/TransRequestItem.h"
#include "engine/ui/TextBase.h"
#include "features/chat/view/UIChattingCategoryItem.h"
#include "features/chat/view/UIChattingChannelItem.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "features/chat/view/UIMainChattingDateItem.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/panel/UIChattingWhisperUserItem.h"
#include "features/chat/testing/ChatPanelFaces.h"
#include "features/chat/testing/ChatRowTables.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/chat.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetwork.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"

namespace {

constexpr std::int64_t kMe = 7001, kUIChattingPanelTestPeer = 7002;

ChattingMsgStruct Line(ChatCategoryType category, std::int64_t sender = kUIChattingPanelTestPeer, std::int64_t target = 0,
                       std::int64_t stamp = 0) {
  ChattingMsgStruct m;
  m.chatType = static_cast<int>(ChatType::COMMON);
  m.chatCategoryType = category;
  m.sender_id = sender;
  m.sender_name = sender == kMe ? "Hero" : "Peer" + std::to_string(sender);
  m.target_id = target;
  m.message = "text";
  m.timeStamp = stamp;
  return m;
}

// The full panel over a real chat manager with a pool of five line views,
// the player spawned and every channel filter on.
class FullChat : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    faces.Start(kMe);
    for (const auto& [address, builder] : ChatPanelFaces::PieceTemplates()) {
      AddTemplate(address, builder, [builder = builder](engine::SceneObject& root) {
        engine::TemplateRegistry::Find(builder)(root, engine::TemplateParams{});
      });
    }
    AddTemplate(std::string(UIChattingPanel::kTemplatePath) + ".template", UIChattingPanel::kBuilder,
                UIChattingPanel::BuildTemplate);
    AddTemplate(std::string(UIFindUserPopup::kTemplatePath) + ".template", "UIFindUserPopup",
                UIFindUserPopup::BuildTemplate);
    Core::UI::Manager::Register<UIChattingPanel>();
    Pack();
    for (int speak = 0; speak < 10; ++speak) settings.chattingFilterStates[speak] = true;
    manager = std::make_unique<UIChattingManager>();
    manager->ContextClear();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    panel = UIChattingPanel::OpenAndGet();
    ASSERT_NE(panel, nullptr);
    frames.Step(10);  // the pools fill two views a step
    panel->Show();
    frames.Step(5);
    connector.calls.clear();
    connector.sent.clear();
  }
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    frames.Step();
    if (manager) manager->ContextClear();
    manager.reset();
    WidgetsTestBed::TearDown();
  }
  void Push(const ChattingMsgStruct& line) { UIChattingManager::PushChatingItemContext(line, true); }
  // The panel on the bed's screen canvas, where the event system casts its
  // ray, slid in.
  void PutOnScreen() {
    panel->transform()->SetParent(canvas->transform(), false);
    frames.Step(30);
  }
  // A real tap at the centre of the part's frame, and a frame after it.
  void TapCentre(const engine::SceneObject* part) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part)));
    frames.Step();
  }
  std::vector<std::string> ShownSenders() const {
    std::vector<std::string> names;
    engine::Transform* content = panel->_scrollContent->transform();
    for (int i = 0; i < content->childCount(); ++i) {
      auto* line = content->GetChild(i)->sceneObject()->GetComponent<UIMainChattingItem>();
      if (line && line->sceneObject()->activeSelf()) names.push_back(line->senderNickName);
    }
    return names;
  }
  void ClickTab(ChatHUDTabType tab) { panel->TabItem(tab)->Item()->toggle->SetIsOn(true); }
  void Type(const std::string& text) { panel->_inputField->SetText(text); }
  void FreeWorldLines(int count) {
    KVNF::sc_chat_remained_count_res res;
    KVNF::Chat_Free_Count* world = res.add_info();
    world->set_category(static_cast<int>(ChatCategoryType::WORLD));
    world->set_count(count);
    manager->On_sc_chat_remained_count_res(AGENTTYPE::FIELD, 0, res);
  }

  ChatRowTables rows{{.systemValues = R"([{"id": 193, "value": 5}, {"id": 208, "value": 50},
                                          {"id": 205, "value": 30}])",
                      .items = R"([{"Key": 1, "stringIdx": "gem"}])"}};
  ChatPanelFaces faces;
  RecordingConnector& connector = faces.connector;
  RecordingQuests& quests = faces.quests;
  RecordingTutorials& tutorials = faces.tutorials;
  std::unique_ptr<UIChattingManager> manager;
  UIChattingPanel* panel = nullptr;
  std::shared_ptr<GameContentsMapData> world = std::make_shared<GameContentsMapData>();
};

TEST_F(FullChat, ThePoolOfLineViewsIsARing) {
  ASSERT_EQ(panel->LinePool().size(), 5u) << "an odd count makes every view";
  for (int i = 1; i <= 6; ++i) Push(Line(ChatCategoryType::COMMON, 1000 + i));
  EXPECT_EQ(ShownSenders(), (std::vector<std::string>{"Peer1002", "Peer1003", "Peer1004", "Peer1005", "Peer1006"}));
  EXPECT_EQ(panel->LinePool()[0]->senderNickName, "Peer1006");
}

TEST_F(FullChat, ALineOfAnotherTabWaitsHiddenUntilItsTabOpens) {
  ClickTab(ChatHUDTabType::WHISPER);
  Push(Line(ChatCategoryType::COMMON, 3001));
  EXPECT_TRUE(ShownSenders().empty());
  ClickTab(ChatHUDTabType::ALL);
  EXPECT_EQ(ShownSenders(), (std::vector<std::string>{"Peer3001"}));
}

TEST_F(FullChat, OnTheAllTabAFilteredChannelLeavesNoTrace) {
  settings.chattingFilterStates[static_cast<int>(ChatSpeakType::WHISPER)] = false;
  Push(Line(ChatCategoryType::WHISPER, kUIChattingPanelTestPeer, kMe));
  EXPECT_TRUE(ShownSenders().empty());
  EXPECT_EQ(panel->WhisperTargets().Count(), 0u);
  EXPECT_FALSE(panel->TabItem(ChatHUDTabType::WHISPER)->Item()->IsNotiActive());
}

TEST_F(FullChat, AnIncomingWhisperNeverReplacesTheChosenPartner) {
  panel->PrepareWhisper("Chosen", true, false);
  Push(Line(ChatCategoryType::WHISPER, kUIChattingPanelTestPeer, kMe));
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "Chosen");
  EXPECT_EQ(panel->WhisperTargets().Names(), (std::vector<std::string>{"Chosen", "Peer7002"}));
  for (const char* name : {"a", "b", "c", "d"}) panel->PrepareWhisper(name, false, false);
  EXPECT_EQ(panel->WhisperTargets().Names(), (std::vector<std::string>{"Peer7002", "a", "b", "c", "d"}));
}

TEST_F(FullChat, OneSeparatorPerLocalDayAndNoneOnTheSystemTab) {
  constexpr std::int64_t kDay = 86400;
  Push(Line(ChatCategoryType::COMMON, 1, 0, 100 * kDay + 10));
  Push(Line(ChatCategoryType::COMMON, 2, 0, 100 * kDay + 20));
  Push(Line(ChatCategoryType::COMMON, 3, 0, 100 * kDay + 5));  // earlier: no separator
  auto activeDates = [&] {
    int n = 0;
    for (const auto& date : panel->DatePool()) n += date && date->sceneObject()->activeInHierarchy();
    return n;
  };
  EXPECT_EQ(activeDates(), 1);
  ClickTab(ChatHUDTabType::SYSTEM);
  EXPECT_EQ(activeDates(), 0);
}

TEST_F(FullChat, TheCloseButtonWaitsATenthOfASecondAfterOpening) {
  panel->Hide(true);
  panel->Show();
  panel->OnCloseButtonClicked();
  frames.Step(30);
  EXPECT_TRUE(panel->IsShow());
  panel->OnCloseButtonClicked();
  frames.Step(30);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(FullChat, TheCloseButtonSoundsItemSelectAndWindowClose) {
  frames.Step(30);
  platform.played.clear();
  panel->_closeBtn->onClick.Invoke();
  frames.Step(30);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(platform.Played("event:/se2d/ui/item_inven_select"));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_window_close"));
}

TEST_F(FullChat, ALockedSpeakTypeKeepsTheOldOne) {
  panel->OnSetCategoryType(ChatSpeakType::GUILD);
  EXPECT_EQ(panel->ChatSpeakTypeValue(), ChatSpeakType::CHANNEL);
  EXPECT_EQ(panel->PrevChatSpeakType(), ChatSpeakType::GUILD);
}

TEST_F(FullChat, SendsEachChannelOnItsRecord) {
  panel->OnSetCategoryType(ChatSpeakType::CHANNEL);
  Type("<b>bold</b>");  // tag spans are stripped by the manager, not the panel
  panel->OnEnterButtonClicked();
  EXPECT_EQ(connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_CHANNEL).size(), 1u);
  EXPECT_EQ(panel->_inputField->text(), "");
  panel->OnSetCategoryType(ChatSpeakType::PARTY);
  Type("anyone?");
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(connector.SentOf<KVNC::cs_community_message_req>(AGENTTYPE::C_PARTY).empty());
  panel->OnSetCategoryType(ChatSpeakType::WHISPER);
  Type("hi");
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_chatting_message_req>().empty());
  EXPECT_EQ(panel->_inputField->text(), "hi");  // kept while no partner is chosen
  EXPECT_TRUE(panel->HasPopup());
  panel->PrepareWhisper("Peer7002", true, false);
  panel->OnEnterButtonClicked();
  ASSERT_EQ(connector.SentOf<KVNF::cs_chatting_message_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_chatting_message_req>()[0]->target_name(), "Peer7002");
}

TEST_F(FullChat, AFreeWorldLineGoesAtOnceAndAPaidOneWaitsForItsPopup) {
  tutorials.firstRowsByName[UIChattingPanelContext::kWorldContent] = world;
  tutorials.openRows.insert(world.get());
  FreeWorldLines(1);
  panel->OnSetCategoryType(ChatSpeakType::WORLD);
  ASSERT_EQ(panel->ChatSpeakTypeValue(), ChatSpeakType::WORLD);
  Type("to the world");
  panel->OnEnterButtonClicked();
  const auto sent = connector.SentOf<KVNF::cs_chatting_message_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->messages(0).category(), static_cast<int>(ChatCategoryType::WORLD));
  EXPECT_EQ(connector.SentOf<KVNF::cs_chat_remained_count_req>().size(), 1u) << "the free counts are asked again";
  EXPECT_EQ(panel->_inputField->text(), "");
  // No free line left: the paid popup opens, nothing is sent, the text stays.
  FreeWorldLines(0);
  Type("again");
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(panel->HasPopup());
  EXPECT_EQ(connector.SentOf<KVNF::cs_chatting_message_req>().size(), 1u);
  EXPECT_EQ(panel->_inputField->text(), "again");
  panel->OnEnterButtonClicked();  // a second send while the popup is open does nothing
  EXPECT_EQ(connector.SentOf<KVNF::cs_chatting_message_req>().size(), 1u);
  panel->Hide(true);
  EXPECT_FALSE(panel->HasPopup()) << "hiding forgets the pending request";
}

TEST_F(FullChat, TheFindUserButtonOpensTheFindUserPopupWithAClearedList) {
  panel->PrepareWhisper("Peer7002", true, false);
  ASSERT_TRUE(panel->_findUserBtn->sceneObject()->activeSelf()) << "whispering shows the find-user button";
  // The popup goes on the screen's contents canvas.
  const engine::Ref<engine::SceneObject> contents = UIManager::_ContentsCanvasObject;
  if (!contents) UIManager::_ContentsCanvasObject = canvas->sceneObject();
  panel->_findUserBtn->onClick.Invoke();
  frames.Step();
  UIManager::_ContentsCanvasObject = contents;
  UIFindUserPopup* popup = UIFindUserPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_EQ(popup->RowCount(), 0);
  EXPECT_TRUE(popup->IsEmptyTextShown());
}

TEST_F(FullChat, TheUiCommandIsNeverSentAsChat) {
  quests.questCommands = {"!@ui"};
  Type("!@ui");
  panel->OnEnterButtonClicked();
  EXPECT_TRUE(quests.Has("IsQuestCommand(!@ui)"));
  EXPECT_TRUE(connector.sent.empty());
  EXPECT_EQ(panel->_inputField->text(), "");
}

TEST_F(FullChat, ChannelEntriesMustBeWholeNumbersAndTheCurrentChannelSendsNothing) {
  MirelPlayer::worldChatServerKey = 3;
  panel->OnClickChannelItem(3);
  EXPECT_FALSE(MirelPlayer::tryChangeWorldChatServerKey);
  EXPECT_FALSE(panel->ApplyChannelEntry("12a"));
  EXPECT_FALSE(panel->ApplyChannelEntry(""));
  EXPECT_EQ(MirelPlayer::worldChatServerKey, 3);
  EXPECT_TRUE(panel->ApplyChannelEntry("250"));
  EXPECT_EQ(MirelPlayer::worldChatServerKey, 250);
  EXPECT_TRUE(MirelPlayer::tryChangeWorldChatServerKey);
  MirelPlayer::worldChatServerKey = -1;
  MirelPlayer::tryChangeWorldChatServerKey = false;
}

// Every control of the window stands where a tap reaches it once the window
// has slid in; a real tap on the channel tab opens it and shows the channel
// button, and whispering shows the partner and find-user buttons in reach.
TEST_F(FullChat, EachControlTakesTheTapAtItsCentre) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  const auto reaches = [](const engine::Component* part) {
    return part && UiTestScene::TakerAtCentreOf(part->sceneObject()) == part->sceneObject();
  };
  for (const engine::Component* part :
       std::vector<const engine::Component*>{panel->_closeBtn.Get(), panel->_tabShowBtn.Get(),
                                             panel->_filterEditBtn.Get(), panel->_speakTypeBtn.Get(),
                                             panel->_sendBtn.Get(), panel->_inputField.Get()})
    EXPECT_TRUE(reaches(part)) << part->sceneObject()->name();
  for (int i = 0; i < static_cast<int>(ChatHUDTabType::MAX); ++i) {
    const auto tab = static_cast<ChatHUDTabType>(i);
    if (UIChattingPanel::OffersChatTab(tab)) EXPECT_TRUE(reaches(panel->TabItem(tab))) << "tab " << i;
  }
  TapCentre(panel->TabItem(ChatHUDTabType::CHANNEL)->sceneObject());
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::CHANNEL);
  EXPECT_TRUE(reaches(panel->_channelBtn.Get()));
  panel->PrepareWhisper("Peer7002", true, false);
  frames.Step();
  EXPECT_TRUE(reaches(panel->_chatUserFindBtn.Get()));
  EXPECT_TRUE(reaches(panel->_findUserBtn.Get()));
  EXPECT_TRUE(reaches(panel->_inputField.Get()));
}

// The voice buttons are hidden and their clicks only sound.
TEST_F(FullChat, TheVoiceButtonsAreHiddenAndOnlySound) {
  EXPECT_FALSE(panel->_voiceBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_voiceStopBtn->sceneObject()->activeSelf());
  platform.played.clear();
  panel->_voiceBtn->onClick.Invoke();
  panel->_voiceStopBtn->onClick.Invoke();
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_popup_open"));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_window_close"));
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(connector.sent.empty());
}

// The camera's damping is off while the window shows and comes back only
// when the slide out has ended; a forced hide closes at once.
TEST_F(FullChat, TheSlideOutRestoresTheCameraWhenItEnds) {
  EXPECT_TRUE(camera.Count("SetMainVirtualCameraZeroDamping") > 0);
  frames.Step(30);
  EXPECT_FLOAT_EQ(panel->CurrentTweenValue(), 1.0f);
  camera.calls.clear();
  panel->Hide(false);
  EXPECT_TRUE(panel->IsShow()) << "it slides out first";
  EXPECT_EQ(camera.Count("RevertMainVirtualCameraAttributeValues"), 0);
  frames.Step(30);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_GT(camera.Count("RevertMainVirtualCameraAttributeValues"), 0);
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, UIChattingPanel::uiTweenWidth);
  EXPECT_FLOAT_EQ(panel->CurrentTweenValue(), 0.0f);
  panel->Show();
  panel->Hide(true);
  EXPECT_FALSE(panel->IsShow()) << "a forced hide does not wait for the slide";
}

// Locking the open tab (alliance chat switched off, a guild left) moves the
// window to the all tab; locking another tab leaves the open one.
TEST_F(FullChat, LockingTheOpenTabMovesTheWindowToAll) {
  ClickTab(ChatHUDTabType::PARTY);
  ASSERT_EQ(panel->ChatTabType(), ChatHUDTabType::PARTY);
  panel->SetStatusCategoryTab(ChatHUDTabType::WHISPER, false);
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::PARTY);
  panel->SetStatusCategoryTab(ChatHUDTabType::PARTY, false);
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::ALL);
  EXPECT_TRUE(panel->TabItem(ChatHUDTabType::ALL)->Item()->toggle->isOn());
  EXPECT_EQ(panel->ChatSpeakTypeValue(), ChatSpeakType::CHANNEL) << "the all tab speaks on the channel";
}

// A real tap on another tab takes the selected look off the open one; a
// second tap on the open tab keeps it open and closes its detail list,
// which the first tap opened.
TEST_F(FullChat, ATapOnAnotherTabMovesTheLookAndASecondTapClosesItsDetailList) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  const auto looksSelected = [&](ChatHUDTabType tab) {
    UICatagoryTabItem* item = panel->TabItem(tab)->Item();
    return item->acCheckShow->activeSelf() && !item->acUnCheckShow->activeSelf();
  };
  const auto tap = [&](ChatHUDTabType tab) { TapCentre(panel->TabItem(tab)->sceneObject()); };
  ASSERT_TRUE(looksSelected(ChatHUDTabType::ALL));
  EXPECT_FALSE(panel->_chatTabDetail->IsShown()) << "showing the panel opens no detail list";
  tap(ChatHUDTabType::CHANNEL);
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::CHANNEL);
  EXPECT_TRUE(looksSelected(ChatHUDTabType::CHANNEL));
  EXPECT_FALSE(looksSelected(ChatHUDTabType::ALL));
  EXPECT_TRUE(panel->_chatTabDetail->IsShown());
  tap(ChatHUDTabType::CHANNEL);
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::CHANNEL);
  EXPECT_TRUE(looksSelected(ChatHUDTabType::CHANNEL)) << "the open tab stays selected";
  EXPECT_FALSE(panel->_chatTabDetail->IsShown());
  tap(ChatHUDTabType::ALL);
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::ALL);
  EXPECT_TRUE(looksSelected(ChatHUDTabType::ALL));
  EXPECT_FALSE(looksSelected(ChatHUDTabType::CHANNEL));
}

// A translation lands in the line that asked for it, under its text; once
// the view shows another line (its id changed) the late result is dropped.
TEST_F(FullChat, ATranslationJoinsItsLineAndALateOneForAReusedViewIsDropped) {
  Push(Line(ChatCategoryType::COMMON, 3001));
  frames.Step(5);  // the line's text pieces load
  UIMainChattingItem* line = panel->LinePool()[0].Get();
  ASSERT_NE(line, nullptr);
  engine::TextBase* label = line->Context()->GetComponentInChildren<engine::TextBase>();
  ASSERT_NE(label, nullptr);
  const std::string before = label->text();
  line->transSeqId = 42;
  TransRequestItem done;
  done.translateId = 42;
  done.src = "en";
  done.transText = "hola";
  panel->TransComplete(done);
  EXPECT_EQ(label->text(), before + "\nen) hola");
  const std::string translated = label->text();
  line->transSeqId = 43;  // the view shows a newer line now
  panel->TransComplete(done);
  EXPECT_EQ(label->text(), translated);
}

}  // namespace
namespace {

// The whisper partner list opens upward from the input row and grows with
// its partners, so the button that opens it stays in reach and closes it.
TEST_F(FullChat, TheWhisperPartnerListStandsAboveTheInputRowAndItsButtonClosesIt) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  for (const char* name : {"a", "b", "c", "d", "e"}) panel->PrepareWhisper(name, false, false);
  const auto tapButton = [&] { TapCentre(panel->_chatUserFindBtn->sceneObject()); };
  tapButton();
  engine::SceneObject* list = panel->_whisperScrollView->sceneObject();
  ASSERT_TRUE(list->activeSelf());
  const engine::Rect shown = UiTestScene::ScreenRectOf(list);
  const engine::Rect row = UiTestScene::ScreenRectOf(panel->_bottomRow.Get());
  const engine::Rect window = UiTestScene::ScreenRectOf(panel->_closeBtn->transform()->parent()->sceneObject());
  EXPECT_GE(shown.yMin(), row.yMax()) << "the list stands above the input row";
  EXPECT_LE(shown.yMax(), window.yMax());
  EXPECT_NEAR(shown.height, 5 * UiTestScene::ScreenRectOf(panel->_whisperItemTemplate.Get()).height, 1.0f);
  tapButton();
  EXPECT_FALSE(list->activeSelf()) << "a second tap on the button closes the list";
  // A tap on a partner's row whispers to that partner and closes the list.
  tapButton();
  UIChattingWhisperUserItem* partner = nullptr;
  for (UIChattingWhisperUserItem* candidate : list->GetComponentsInChildren<UIChattingWhisperUserItem>())
    if (candidate->sceneObject()->activeInHierarchy() && candidate->itemLabel->text() == "c") partner = candidate;
  ASSERT_NE(partner, nullptr);
  TapCentre(partner->sceneObject());
  EXPECT_EQ(panel->WhisperTargets().SelectedName(), "c");
  EXPECT_EQ(panel->_chatUserFindText->text(), "c");
  EXPECT_FALSE(list->activeSelf());
}

}  // namespace

namespace {

// The speak-type button opens the speak list above the input row and a
// second tap on it closes the list; a tap on a row speaks in that row's
// channel and closes it; a tap elsewhere closes it too.
TEST_F(FullChat, TheSpeakTypeButtonOpensAndClosesItsListAndARowChoosesTheChannel) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  engine::SceneObject* list = panel->_speakScrollView->sceneObject();
  // Touches on the phone; the mouse on a desktop build.
  for (const bool mouse : {false, true}) {
  SCOPED_TRACE(mouse ? "mouse" : "touch");
  input.SetUseMouse(mouse);
  panel->OnSetCategoryType(ChatSpeakType::CHANNEL);
  TapCentre(panel->_speakTypeBtn->sceneObject());
  ASSERT_TRUE(list->activeSelf());
  EXPECT_GE(UiTestScene::ScreenRectOf(list).yMin(), UiTestScene::ScreenRectOf(panel->_bottomRow.Get()).yMax());
  TapCentre(panel->_speakTypeBtn->sceneObject());
  EXPECT_FALSE(list->activeSelf()) << "a second tap on the button closes the list";
  TapCentre(panel->_speakTypeBtn->sceneObject());
  ASSERT_TRUE(list->activeSelf());
  UIChattingCategoryItem* party = nullptr;
  for (UIChattingCategoryItem* row : list->GetComponentsInChildren<UIChattingCategoryItem>())
    if (row->sceneObject()->activeInHierarchy() && row->index == static_cast<int>(ChatSpeakType::PARTY)) party = row;
  ASSERT_NE(party, nullptr);
  TapCentre(party->sceneObject());
  EXPECT_EQ(panel->ChatSpeakTypeValue(), ChatSpeakType::PARTY);
  EXPECT_FALSE(list->activeSelf());
  TapCentre(panel->_speakTypeBtn->sceneObject());
  ASSERT_TRUE(list->activeSelf());
  TapCentre(panel->_lineScrollFrame->sceneObject());
  EXPECT_FALSE(list->activeSelf()) << "a tap outside closes the list";
  }
}

}  // namespace

namespace {

// The channel box marks the channel in use: after a change through a row,
// the box shows the new channel's row marked, and a tap on another row
// changes again.
TEST_F(FullChat, TheChannelBoxMarksTheChannelInUseAfterAChange) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  MirelPlayer::worldChatServerKey = 3;
  const auto row = [&](int channel) -> UIChattingChannelItem* {
    for (UIChattingChannelItem* r : panel->_channelScrollView->sceneObject()->GetComponentsInChildren<UIChattingChannelItem>())
      if (r->sceneObject()->activeInHierarchy() && r->index == channel) return r;
    return nullptr;
  };
  const auto marked = [&](int channel) { return row(channel) && row(channel)->acSelectedImg->sceneObject()->activeSelf(); };
  panel->ShowChattingChannelBox(true);
  frames.Step();
  ASSERT_NE(row(4), nullptr);
  EXPECT_TRUE(marked(3));
  TapCentre(row(4)->sceneObject());
  EXPECT_EQ(MirelPlayer::worldChatServerKey, 4);
  EXPECT_FALSE(panel->_channelScrollView->sceneObject()->activeSelf());
  panel->ShowChattingChannelBox(true);
  frames.Step();
  EXPECT_TRUE(marked(4));
  EXPECT_FALSE(marked(3));
  EXPECT_FALSE(marked(5));
  ASSERT_NE(row(5), nullptr);
  TapCentre(row(5)->sceneObject());
  EXPECT_EQ(MirelPlayer::worldChatServerKey, 5);
  MirelPlayer::worldChatServerKey = -1;
  MirelPlayer::tryChangeWorldChatServerKey = false;
}

}  // namespace

namespace {

// The lines and their date separators stand one under another inside the
// line list, each in a place of its own.
TEST_F(FullChat, TheLinesAndTheirSeparatorsStandOneUnderAnother) {
  using engine::testing::UiTestScene;
  PutOnScreen();
  constexpr std::int64_t kDay = 86400;
  Push(Line(ChatCategoryType::COMMON, 1, 0, 100 * kDay + 10));
  Push(Line(ChatCategoryType::COMMON, 2, 0, 100 * kDay + 20));
  Push(Line(ChatCategoryType::COMMON, 3, 0, 102 * kDay + 20));
  frames.Step(5);
  std::vector<const engine::SceneObject*> shown;
  engine::Transform* content = panel->_scrollContent->transform();
  for (int i = 0; i < content->childCount(); ++i)
    if (content->GetChild(i)->sceneObject()->activeSelf()) shown.push_back(content->GetChild(i)->sceneObject());
  ASSERT_EQ(shown.size(), 5u) << "three lines and two separators";
  const engine::Rect list = UiTestScene::ScreenRectOf(panel->_lineScrollFrame->sceneObject());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const engine::Rect r = UiTestScene::ScreenRectOf(shown[i]);
    EXPECT_GT(r.height, 0.0f) << shown[i]->name();
    EXPECT_TRUE(r.xMin() >= list.xMin() - 0.5f && r.xMax() <= list.xMax() + 0.5f) << shown[i]->name();
    if (i + 1 < shown.size())
      EXPECT_GE(r.yMin(), UiTestScene::ScreenRectOf(shown[i + 1]).yMax() - 0.5f) << shown[i]->name() << " lies over the next";
  }
}

}  // namespace

namespace {

// A tap on a locked tab (world chat before its content opens) shows the
// tab's opening condition and leaves the open tab as it was.
TEST_F(FullChat, ATapOnALockedTabShowsItsConditionAndKeepsTheOpenTab) {
  PutOnScreen();
  panel->SetStatusCategoryTab(ChatHUDTabType::WORLD, false);
  ASSERT_TRUE(panel->TabItem(ChatHUDTabType::WORLD)->Item()->isLocked);
  hud.topTexts.clear();
  TapCentre(panel->TabItem(ChatHUDTabType::WORLD)->sceneObject());
  EXPECT_EQ(hud.topTexts.size(), 1u) << "the opening condition, once";
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::ALL);
  UICatagoryTabItem* all = panel->TabItem(ChatHUDTabType::ALL)->Item();
  EXPECT_TRUE(all->acCheckShow->activeSelf() && all->toggle->isOn());
  UICatagoryTabItem* world = panel->TabItem(ChatHUDTabType::WORLD)->Item();
  EXPECT_FALSE(world->acCheckShow->activeSelf());
}

}  // namespace

namespace {

// A whisper that arrives while the panel is hidden switches it to the
// whisper tab; shown again, each day of the whisper lines keeps its date
// separator.
TEST_F(FullChat, ATabChangedWhileHiddenKeepsItsDateSeparators) {
  constexpr std::int64_t kDay = 86400;
  Push(Line(ChatCategoryType::WHISPER, kMe, kUIChattingPanelTestPeer, 100 * kDay + 10));
  panel->Hide(true);
  Push(Line(ChatCategoryType::WHISPER, kUIChattingPanelTestPeer, kMe, 101 * kDay + 10));
  ASSERT_EQ(panel->ChatTabType(), ChatHUDTabType::WHISPER);
  panel->Show();
  frames.Step(30);
  int dates = 0;
  for (const auto& date : panel->DatePool()) dates += date && date->sceneObject()->activeInHierarchy();
  EXPECT_EQ(dates, 2) << "one for each day";
  EXPECT_EQ(ShownSenders(), (std::vector<std::string>{"Hero", "Peer7002"}));
}

}  // namespace

namespace {

// The tab detail list a tab tap opens lists the panel's tabs; a tap on one
// of its items opens that tab.
TEST_F(FullChat, ATapOnAnItemOfTheTabDetailListOpensThatTab) {
  PutOnScreen();
  TapCentre(panel->TabItem(ChatHUDTabType::CHANNEL)->sceneObject());
  ASSERT_TRUE(panel->_chatTabDetail->IsShown());
  UIChatTabDetailItem* party = nullptr;
  for (const auto& ref : panel->_chatTabDetail->items)
    if (ref && ref->sceneObject()->activeInHierarchy() && ref->GetChatHUDTabType() == ChatHUDTabType::PARTY) party = ref.Get();
  ASSERT_NE(party, nullptr);
  TapCentre(party->sceneObject());
  EXPECT_EQ(panel->ChatTabType(), ChatHUDTabType::PARTY);
  EXPECT_TRUE(panel->TabItem(ChatHUDTabType::PARTY)->Item()->toggle->isOn());
}

}  // namespace

namespace {

// System and notice lines follow only the filter settings, on every tab.
TEST_F(FullChat, SystemAndNoticeLinesFollowOnlyTheFilterOnEveryTab) {
  ChattingMsgStruct system = Line(ChatCategoryType::COMMON, 4001);
  system.chatType = static_cast<int>(ChatType::SYSTEM);
  const ChattingMsgStruct notice = Line(ChatCategoryType::NOTICE, 4002);
  ClickTab(ChatHUDTabType::PARTY);
  Push(system);
  Push(notice);
  EXPECT_EQ(ShownSenders(), (std::vector<std::string>{"Peer4001", "Peer4002"})) << "shown on the party tab";
  settings.chattingFilterStates[static_cast<int>(ChatSpeakType::SYSTEM)] = false;
  settings.chattingFilterStates[static_cast<int>(ChatSpeakType::NOTICE)] = false;
  panel->RefreshChatByFilterCheck();
  EXPECT_TRUE(ShownSenders().empty()) << "filtered out, whatever the tab";
  const std::size_t before = ShownSenders().size();
  Push(system);
  EXPECT_EQ(ShownSenders().size(), before);
  EXPECT_EQ(panel->LinePool()[2]->senderNickName, "") << "a filtered line takes no view";
}

}  // namespace
