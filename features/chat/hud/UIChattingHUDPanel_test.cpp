/*
 * Runs the HUD's chat strip against recorded services and checks what it shows, sends and reports.
 * The base fixture registers the templates, opens the strip and keeps a pointer to it. The tests
 * then feed it lines or change the recorders' values, step the frame clock, and read the strip's
 * widgets or the recorders' call logs. A second fixture adds a spawned control actor and content
 * locks for the buttons and labels beside the lines. Many recorder values are plain fields, so a
 * test that changes one also raises the matching notification or calls an update method.
 */
#include "features/chat/hud/UIChattingHUDPanel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/testing/ChatRowTables.h"
#include "features/chat/view/UIChattingItem.h"
#include "core/MirelHelper.h"
#include "data/rows/GameCameraPreset.h"
#include "data/rows/GameContentsMapData.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"

namespace {

// Puts recording services in place for one test and opens the strip over them. GoogleTest builds a
// new fixture object for each test, so call logs and recorded values start afresh.
class ChatStripTest : public widgets_test::WidgetsTestBed {
 protected:
  // Templates and the panel class are registered first, so that opening the strip finds them. The
  // one frame stepped at the end has passed before a test body or a derived SetUp() goes on.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    UIChattingItem::RegisterPieceTemplates();
    UIChattingHUDPanel::RegisterTemplate();
    // One template per text piece builder; "UICIText", for example, goes in under
    // "GUI/Templates/Chatting/Component/UICIText.template".
    for (const char* builder : {"UICIText", "UICITextUnderbar", "UICIEventTrigger"}) {
      const std::string address = std::string("GUI/Templates/Chatting/Component/") + builder + ".template";
      // The lambda owns a copy of the name and looks the builder up only when it runs, so the
      // builder has to be registered by then, not already here.
      AddTemplate(address, builder, [builder = std::string(builder)](engine::SceneObject& root) {
        engine::TemplateRegistry::Find(builder)(root, engine::TemplateParams{});
      });
    }
    AddTemplate(std::string(UIChattingHUDPanel::kTemplatePath) + ".template", "UIChattingHUDPanel",
                [](engine::SceneObject& root) { UIChattingHUDPanel::BuildTemplate(root); });
    Core::UI::Manager::Register<UIChattingHUDPanel>();
    Pack();
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test goes on to use a
    // null strip.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    strip = UIChattingHUDPanel::OpenAndGet();
    frames.Step();
  }

  // Builds a common-channel line from the same sender each time, so that the lines of a test
  // differ in their text alone.
  static ChattingMsgStruct Line(const std::string& text) {
    ChattingMsgStruct m;
    m.chatType = static_cast<int>(ChatType::COMMON);
    m.chatCategoryType = ChatCategoryType::COMMON;
    m.sender_name = "Peer";
    m.sender_id = 5;
    m.message = text;
    return m;
  }
  float Alpha() const { return strip->fadeGroup->alpha(); }

  // A fixture member, and so in place before SetUp() opens the strip.
  ChatRowTables rows{{.systemValues = R"([{"id": 183, "value": 2500}, {"id": 182, "valueFloat": 4.0},
                                          {"id": 191, "value": 180}])"}};
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face's scope ends while its recorder still exists.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  UIChattingHUDPanel* strip = nullptr;
};

// The strip beside the player, with content locks of its own.
class ChatStripSideTest : public ChatStripTest {
 protected:
  // The strip is already open when the actor appears, so the labels are checked after a call to
  // UpdateControlActorInfo() or a change raised by the actors recorder.
  void SetUp() override {
    ChatStripTest::SetUp();
    actors.controlActorId = 9;
    // Indexing alone inserts a default entry, which is enough for actor 9 to count as spawned.
    actors.spawned[9];
    strings.texts["unionRanking_ui_11"] = "Rank {0}";
  }
  // The region flag is a static shared by the whole test process; without this a test that failed
  // while it was false would carry that into the next one.
  void TearDown() override {
    MirelHelper::isCreatorSupportRegion = true;
    ChatStripTest::TearDown();
  }
  // Locks a content by name (an unlisted one counts as open).
  void Lock(const std::string& content) {
    // This changes the table only. The tests call RaiseContents() afterwards to let the strip hear
    // of it.
    widgetsTutorials.firstRowsByName[content] = std::make_shared<GameContentsMapData>();
  }
  // Calls the registered condition listeners, as a change of the open contents would.
  void RaiseContents() {
    for (const auto& [handle, listener] : widgetsTutorials.conditionListeners) listener();
  }
  // Makes a preset with the two fields the strip's camera button uses: the icon names the picture,
  // and the auto camera number comes back in the report sent to the server.
  static std::shared_ptr<GameCameraPreset> Preset(const std::string& icon, int autoCamera) {
    auto preset = std::make_shared<GameCameraPreset>();
    preset->cameraIcon = NullableString(icon);
    preset->ingameAutoCamera = autoCamera;
    return preset;
  }
  // Reads the button object's own switch, so a hidden parent would not make the answer false.
  bool CameraButtonShown() const { return strip->cameraModeBtn->sceneObject()->activeSelf(); }
  bool SupportButtonShown() const { return strip->creatorSupportBtn->sceneObject()->activeSelf(); }
};

// Sends one line more than there are views, so the last line has to take the view of the first.
TEST_F(ChatStripTest, TheLineViewsAreReusedInARingAndTheNewestComesLast) {
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->IsViewOpen());
  EXPECT_FALSE(strip->IsStripShown()) << "faded out before any line";
  const int views = static_cast<int>(strip->LineViews().size());
  // The bound is inclusive on purpose: with six views, i runs from 0 to 6 and seven lines go in.
  for (int i = 0; i <= views; ++i) strip->EnqueueChattingItem(Line("line " + std::to_string(i)), true);
  frames.Step(12);
  UIChattingItem* first = strip->LineViews()[0].Get();
  ASSERT_EQ(first->childs().size(), 1u);
  EXPECT_NE(first->childs()[0]->GetComponent<engine::Text>()->text().find("line 6"), std::string::npos);
  const int count = strip->lineContent->transform()->childCount();
  // The reused view is still the first of LineViews() but has moved to the last place among the
  // siblings, which is where the newest line stands.
  EXPECT_EQ(strip->lineContent->transform()->GetChild(count - 1)->sceneObject(), first->sceneObject());
}

// Measured from the second line, the strip is opaque at 2.3 s, partly faded at 3.0 s and gone at
// 3.7 s. The first line is then already 4.3 s old at the opaque check, which could not hold if the
// second had not restarted the wait.
TEST_F(ChatStripTest, TheStripWaitsTheDelayAfterTheNewestLineThenFadesOverASecond) {
  strip->EnqueueChattingItem(Line("one"), true);
  EXPECT_TRUE(strip->IsStripShown());
  frames.StepSeconds(2.0);
  strip->EnqueueChattingItem(Line("two"), true);  // restarts the wait
  frames.StepSeconds(2.3);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  frames.StepSeconds(0.7);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  // A half-faded strip still counts as shown; the flag drops only when the fade is over.
  EXPECT_TRUE(strip->IsStripShown());
  frames.StepSeconds(0.7);
  EXPECT_FALSE(strip->IsStripShown());
  EXPECT_FALSE(strip->scrollView->activeSelf());
}

// Covers the height, the font size, the two ways to open the full panel and the maze mode in one
// run over the same strip.
TEST_F(ChatStripTest, TheSettingsSizeTheLinesAndTheStripAndTheChatButtonTogglesThePanel) {
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(strip->scrollView.Get())->sizeDelta().y, 200.0f);  // the recorded settings' height
  strip->SetScrollHeight(320);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(strip->scrollView.Get())->sizeDelta().y, 320.0f);
  strip->EnqueueChattingItem(Line("sized"), true);
  frames.Step(12);
  // The size is set after the line was built, so this checks that a line already on view is
  // resized too.
  strip->SetChattingItemFontSize(31);
  EXPECT_FLOAT_EQ(strip->LineViews()[0]->childs()[0]->GetComponent<engine::Text>()->fontSize(), 31.0f);
  EXPECT_FLOAT_EQ(strip->lineLayout->spacing(), 4.0f);
  chat.chattingPanel = true;
  // Two presses give one show and one hide, whichever comes first; the checks look at both calls
  // and not at their order.
  strip->ToggleChattingPanel();
  strip->ToggleChattingPanel();
  EXPECT_TRUE(chat.Has("ShowChattingPanel()"));
  EXPECT_TRUE(chat.Has("HideChattingPanel()"));
  engine::BaseEventData up;
  strip->eventTrigger->triggers.at(0).callback.Invoke(up);  // a touch lifted over the lines
  // One show came from the toggling above and the second from the lifted touch.
  EXPECT_EQ(chat.Count("ShowChattingPanel"), 2);
  strip->SetInstantMazeMode(true);
  EXPECT_FALSE(strip->window->activeSelf());
}

// The pause belongs to the engine and not to the strip, so the test switches it off again before
// it ends.
TEST_F(ChatStripTest, ThePauseFlagFollowsTheApplicationPause) {
  EXPECT_FALSE(strip->IsPaused());
  engine::Engine::SetPaused(true);
  EXPECT_TRUE(strip->IsPaused());
  engine::Engine::SetPaused(false);
  EXPECT_FALSE(strip->IsPaused());
}

// The mark has two sources, the notice tree and a direct call, and the tree has the last word
// whenever it reports. The second half follows the window as it slides toward chatOffsetTarget and
// back.
TEST_F(ChatStripTest, TheNoticeMarkFollowsTheChatNoticeAndTheWindowMovesAsideForTheEmoticons) {
  hud.noticeValues["chatting"] = 1;
  hud.NotifyNotices();
  EXPECT_TRUE(strip->chatNotice->activeSelf());
  hud.noticeValues["chatting"] = 0;
  hud.NotifyNotices();
  EXPECT_FALSE(strip->chatNotice->activeSelf());
  // The notice value is still 0 here, so the mark comes from this call alone and the next
  // NotifyNotices() takes it away.
  strip->ShowChattingNotice(true);  // an incoming whisper while the full panel is hidden
  frames.Step();
  EXPECT_TRUE(strip->chatNotice->activeSelf()) << "the mark stays until the notice tree changes";
  hud.NotifyNotices();
  EXPECT_FALSE(strip->chatNotice->activeSelf());
  strip->sceneObject()->SetActive(false);
  // Raised while the strip is disabled, so that enabling it below has a value to find without
  // another notification.
  hud.noticeValues["chatting"] = 1;
  hud.NotifyNotices();
  EXPECT_FALSE(strip->chatNotice->activeSelf()) << "a disabled strip does not listen";
  strip->sceneObject()->SetActive(true);
  EXPECT_TRUE(strip->chatNotice->activeSelf()) << "enabling asks the notice tree at once";
  engine::RectTransform* win = engine::RectTransform::Of(strip->window.Get());
  const engine::Vector2 origin = win->anchoredPosition();
  const float target = engine::RectTransform::Of(strip->chatOffsetTarget.Get())->anchoredPosition().y;
  // With equal heights there would be no slide to observe, and the checks below would mean
  // nothing.
  ASSERT_NE(origin.y, target);
  strip->SetChatOffset(true);
  EXPECT_FLOAT_EQ(win->anchoredPosition().y, origin.y) << "it slides, it does not jump";
  // After 0.05 s the window must be strictly between both ends; the later steps of 0.2 s are long
  // enough for a whole slide.
  frames.StepSeconds(0.05);
  EXPECT_GT(std::abs(win->anchoredPosition().y - origin.y), 0.0f);
  EXPECT_LT(std::abs(win->anchoredPosition().y - origin.y), std::abs(target - origin.y));
  strip->SetChatOffset(false);  // replaces the running slide
  frames.StepSeconds(0.2);
  // Had the first slide kept running beside the new one, the window would not rest at its starting
  // height.
  EXPECT_FLOAT_EQ(win->anchoredPosition().y, origin.y);
  strip->SetChatOffset(true);
  frames.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(win->anchoredPosition().y, target);
  strip->ShowEmoticonBtnSelectImg(true);
  EXPECT_TRUE(strip->emoticonBtnSelected->sceneObject()->activeSelf());
}

// The level is read when UpdateControlActorInfo() is called, so the actor and its level are set up
// before it.
TEST_F(ChatStripTest, TheLevelLabelShowsThePlayersLevel) {
  actors.controlActorId = 9;
  actors.spawned[9];
  actors.controlActorLevel = 17;
  strip->UpdateControlActorInfo();
  EXPECT_EQ(strip->levelText->text(), "Lv. 17");
}

}  // namespace

namespace {

// Answers are matched by sequence number: the view waits for 5, the answer numbered 4 leaves no
// trace, and the one numbered 5 is put in brackets after the message.
TEST_F(ChatStripTest, ATranslationReachesOnlyTheLineViewStillWaitingForIt) {
  strip->EnqueueChattingItem(Line("annyeong"), true);
  frames.Step(12);
  UIChattingItem* line = strip->LineViews()[0].Get();
  // Sets the number by hand, as if a translation request for this line were under way.
  line->transSeqId = 5;
  TransRequestItem late;
  late.translateId = 4;
  late.transText = "stale";
  strip->TransComplete(late);
  TransRequestItem item;
  item.translateId = 5;
  // The tag-like text shows that a translation cannot format the label: with rich text off, "<b>"
  // stands in it as written.
  item.transText = "hello <b>";
  strip->TransComplete(item);
  const std::string shown = line->childs()[0]->GetComponent<engine::Text>()->text();
  EXPECT_NE(shown.find("annyeong(hello <b>)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("stale"), std::string::npos);
  EXPECT_FALSE(line->childs()[0]->GetComponent<engine::Text>()->supportRichText()) << "a translation is plain text";
  // Back at 0, the view no longer counts as waiting for an answer.
  EXPECT_EQ(line->transSeqId, 0);
}

}  // namespace

namespace {

// A ranking of 0 shows as a dash. The cache requests go 1 after the first update, 2 when 12
// replaces 0, and still 2 when 8 replaces 12.
TEST_F(ChatStripSideTest, TheRankingLabelShowsTheLevelRankingOrADashAndFollowsItsChanges) {
  actors.controlActorLevel = 30;
  strip->UpdateControlActorInfo();
  EXPECT_EQ(strip->levelText->text(), "Lv. 30");
  EXPECT_EQ(strip->rankingText->text(), "-");
  EXPECT_EQ(pvp.Count("UpdateLevelRankingCacheData"), 1);  // no ranking before: the cache is asked again
  actors.SetLevelRanking(12);
  EXPECT_EQ(strip->rankingText->text(), "Rank 12");
  actors.SetLevelRanking(8);
  EXPECT_EQ(strip->rankingText->text(), "Rank 8");
  EXPECT_EQ(pvp.Count("UpdateLevelRankingCacheData"), 2);  // only while the previous ranking was 0
}

// Each condition is taken away alone, first the content and then the region, before both are given
// back. The second part follows the creator code from the option request to the lit state and
// back.
TEST_F(ChatStripSideTest, TheSupportButtonNeedsTheRegionAndUpgAndLightsForARegisteredCreator) {
  EXPECT_TRUE(SupportButtonShown());
  Lock("upg");
  RaiseContents();
  EXPECT_FALSE(SupportButtonShown());
  // Opens "upg" again, so that the region alone decides the next check.
  widgetsTutorials.firstRowsByName.clear();
  MirelHelper::isCreatorSupportRegion = false;
  RaiseContents();
  EXPECT_FALSE(SupportButtonShown());
  MirelHelper::isCreatorSupportRegion = true;
  RaiseContents();
  EXPECT_TRUE(SupportButtonShown());

  strip->UpdateControlActorInfo();
  // Reading the option is a request with a later answer: it is only recorded here, and
  // AnswerOptionChange() delivers the stored value.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, UIChattingHUDPanel::kCreatorSupportOption);
  KVNF::Param code;
  code.set_id(1);
  code.set_text("CREATOR7");
  actors.storedOptions[UIChattingHUDPanel::kCreatorSupportOption] = {code};
  actors.AnswerOptionChange();
  EXPECT_TRUE(strip->IsCreatorSupported());
  strip->creatorSupportBtn->onClick.Invoke();
  EXPECT_TRUE(platform.Has("ShowCreatorSupport()"));
  // Emptied before the close event, so that the second reading finds no code and the supported
  // state has to go.
  actors.storedOptions.clear();
  ASSERT_TRUE(platform.creatorSupportCloseEvent);
  platform.creatorSupportCloseEvent();  // the support panel closed: read again
  EXPECT_FALSE(strip->IsCreatorSupported());
}

// The button needs both an open content and a usable icon; the test takes them away in turn.
TEST_F(ChatStripSideTest, TheCameraButtonFollowsThePresetsIconWhileCamerasetIsOpen) {
  Lock("cameraset");
  RaiseContents();
  camera.cameraPreset = Preset("cam_quarter", 2);
  strip->UpdateChangeCameraModeImage();
  EXPECT_FALSE(CameraButtonShown()) << "locked, even with an icon";
  // The path is built from the preset's icon name even while the content is locked, so the lock
  // touches the button alone.
  EXPECT_EQ(strip->CurrentCameraIcon(), "UI/Mirel/Ingame/cam_quarter.png");
  widgetsTutorials.firstRowsByName.clear();
  RaiseContents();
  strip->UpdateChangeCameraModeImage();
  EXPECT_TRUE(CameraButtonShown());
  // With the icon text "null" the button hides although the content is open.
  camera.cameraPreset = Preset("null", 0);
  strip->UpdateChangeCameraModeImage();
  EXPECT_FALSE(CameraButtonShown());
  camera.cameraPreset = nullptr;
  strip->UpdateChangeCameraModeImage();  // no preset: unchanged
  EXPECT_FALSE(CameraButtonShown());
}

// A press must change the preset first and then tell the player and the server about the new one.
TEST_F(ChatStripSideTest, TheCameraButtonSwitchesToTheNextPresetTellsAndReportsIt) {
  camera.cameraPreset = Preset("cam_back", 1);
  // Stands in for the camera service: the next preset is in place as soon as the strip asks for
  // the change.
  camera.onChangeNextCamera = [this] { camera.cameraPreset = Preset("cam_top", 3); };
  strings.texts["comn_cameraChangeMsg"] = "Camera changed";
  camera.cameraBlending = true;
  strip->cameraModeBtn->onClick.Invoke();
  EXPECT_FALSE(camera.Has("ChangeNextCamera()")) << "nothing while blending";
  camera.cameraBlending = false;
  strip->cameraModeBtn->onClick.Invoke();
  EXPECT_TRUE(camera.Has("ChangeNextCamera()"));
  EXPECT_TRUE(hud.Has("ShowLeftMessage(Camera changed,0,0)"));
  const auto sent = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ui_tagid(), "camera");
  // The new preset carries 3 and the old one 1, so the value shows that the report is made after
  // the switch.
  EXPECT_EQ(sent[0]->event_type(), 3);
  EXPECT_EQ(strip->CurrentCameraIcon(), "UI/Mirel/Ingame/cam_top.png");
}

}  // namespace

namespace {

// The lines stand one under another, each at its own height, newest last.
TEST_F(ChatStripTest, TheLinesStandOneUnderAnotherAtTheirOwnHeight) {
  using engine::testing::UiTestScene;
  // Three lines leave some of the six views empty, which is why the loop below picks out the views
  // that hold pieces.
  for (int i = 0; i < 3; ++i) strip->EnqueueChattingItem(Line("line " + std::to_string(i)), true);
  frames.Step(12);
  std::vector<const engine::SceneObject*> shown;
  for (int i = 0; i < strip->lineContent->transform()->childCount(); ++i) {
    const engine::SceneObject* line = strip->lineContent->transform()->GetChild(i)->sceneObject();
    if (line->GetComponent<UIChattingItem>()->childs().size() > 0) shown.push_back(line);
  }
  ASSERT_EQ(shown.size(), 3u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const engine::Rect frame = UiTestScene::ScreenRectOf(shown[i]);
    // Lines without height could stand in the right order and still show nothing.
    EXPECT_GT(frame.height, 0.0f) << "line " << i;
    if (i + 1 < shown.size()) {
      // Screen y grows upward, so the lower edge of a line may touch but not pass the upper edge
      // of the next one.
      EXPECT_GE(frame.yMin(), UiTestScene::ScreenRectOf(shown[i + 1]).yMax()) << "line " << i;
    }
  }
}

// The buttons beside the chat and the level labels each have a place of
// their own in the window, off the lines.
TEST_F(ChatStripTest, TheButtonsAndLabelsStandBesideTheLinesInTheWindow) {
  using engine::testing::UiTestScene;
  // The names go along with the objects so that a failure can tell which part is out of place.
  const std::vector<std::pair<std::string, const engine::SceneObject*>> parts = {
      {"lines", strip->scrollView.Get()},
      {"chat", strip->chatBtn->sceneObject()},
      {"emoticon", strip->emoticonBtn->sceneObject()},
      {"camera", strip->cameraModeBtn->sceneObject()},
      {"support", strip->creatorSupportBtn->sceneObject()},
      {"level", strip->levelText->sceneObject()},
      {"ranking", strip->rankingText->sceneObject()},
  };
  EXPECT_EQ(UiTestScene::OverlappingParts(parts), "");
  const engine::Rect window = UiTestScene::ScreenRectOf(strip->window.Get());
  // Parts can be clear of one another and still hang over the window's edge, so each is also held
  // against the window. Touching the edge is allowed.
  for (const auto& [name, part] : parts) {
    const engine::Rect frame = UiTestScene::ScreenRectOf(part);
    EXPECT_TRUE(frame.xMin() >= window.xMin() && frame.xMax() <= window.xMax() && frame.yMin() >= window.yMin() &&
                frame.yMax() <= window.yMax())
        << name << " sticks out of the window";
  }
}

}  // namespace
