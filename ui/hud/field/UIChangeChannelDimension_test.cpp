/*
 * Runs the dimension window in a test scene where strings, network, camera, platform and UI
 * services are replaced by recorders. A test fills the dimension table, opens the default window
 * and steps a frame, then presses rows or screen points and reads what was sent, played or shown.
 * After closing, tests step a frame before they check that the default instance is gone. The last
 * test adds the answer handler and the scene lifecycle to cover a reply that arrives with the
 * window closed or open.
 */
#include "ui/hud/field/UIChangeChannelDimension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "data/rows/GameDimensionData.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/hud/field/UIChangeChannelDimensionAnswer.h"

namespace {

class UIChangeChannelDimensionTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    engine::testing::UiTestScene::MakeEventSystem();
    canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
    AddTemplate(std::string(UIChangeChannelDimension::kTemplatePath) + ".template", "UIChangeChannelDimension",
                UIChangeChannelDimension::BuildTemplate);
    Pack();
    // The region decides which rows are displayable: rows whose joinlist names KR are seen, those
    // with only JP are not.
    connector.regionNames = {"KR"};
    strings.texts = {{"raid_channel_title", "Channels"}, {"dim_1", "One"}, {"dim_2", "Two"}, {"dim_3", "Three"}};
    // A row reads the current dimension from the control actor and fills in its name only when
    // there is one, so the fixture must supply it before a window opens.
    self = engine::SceneObject::Create("self")->AddComponent<MirelControlActor>();
    MirelControlActor::SetControlActor(self);
  }
  void TearDown() override {
    // The control actor, default instances and table cache are static and would carry over into
    // the next test.
    MirelControlActor::SetControlActor(nullptr);
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    GameDimensionData::CachesList.Clear();
    UITestBed::TearDown();
  }

  // `count` dimensions the region sees (keys 1..count) and one it does not.
  void Dimensions(int count) {
    std::vector<std::shared_ptr<GameDimensionData>> rows;
    // One key beyond count is made on purpose: Dimensions(3) fills keys 1 to 4, and key 4 lists
    // only JP, so a window that ignored the region would show an extra name.
    for (int key = 1; key <= count + 1; ++key) {
      auto row = std::make_shared<GameDimensionData>();
      row->key = key;
      row->rankName = "dim_" + std::to_string(key);
      row->displayType = "inclusion";
      row->joinlist = key <= count ? "KR,JP" : "JP";
      rows.push_back(row);
    }
    GameDimensionData::CachesList.Fill([&](std::vector<std::shared_ptr<GameDimensionData>>& read) { read = rows; });
  }

  // Takes the same steps as Show, then steps a frame so the rows are in place before tests look
  // them up. Enabling the window gathers its rows, so Dimensions must be called first.
  UIChangeChannelDimension* Open() {
    UIChangeChannelDimension* window = UIChangeChannelDimension::CreateOrGetDefault(canvas->transform());
    if (!window) return nullptr;
    window->InitControl();
    window->DisplayChannelList();
    frames.Step();
    return window;
  }

  engine::Canvas* canvas = nullptr;
  engine::testing::UiTestInput input{frames, true};
  MirelControlActor* self = nullptr;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

TEST_F(UIChangeChannelDimensionTest, TheVisibleDimensionsArePaddedWithEmptyRowsToSeven) {
  struct Case {
    int visible;
    std::size_t rows;
    int named;
  };
  // Three is padded to 7 rows with 4 nulls; ten is already above the minimum and stays 10, and the
  // hidden extra dimension is counted in neither.
  const Case cases[] = {{3, 7, 3}, {10, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible);
    Dimensions(c.visible);
    UIChangeChannelDimension* window = Open();
    ASSERT_NE(window, nullptr);
    const auto& list = window->DimensionDataList();
    ASSERT_EQ(list.size(), c.rows);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& row) { return row != nullptr; }), c.named);
    EXPECT_EQ(window->_titleText->text(), "Channels");
    window->Hide();
    frames.Step();
    // The next case needs an empty cache and a new window, since the row list is filled when the
    // window is enabled.
    GameDimensionData::CachesList.Clear();
  }
}

TEST_F(UIChangeChannelDimensionTest, TheCurrentDimensionIsMarkedAndItsButtonDoesNotReact) {
  Dimensions(3);
  // Key 2 is the second row, index 1, because the rows keep the order of the table.
  self->CurChannelDimensionKey = 2;
  UIChangeChannelDimension* window = Open();
  ASSERT_NE(window, nullptr);
  UIChannelDimensionListItem* one = window->Row(0);
  UIChannelDimensionListItem* two = window->Row(1);
  // Index 4 is past the three real dimensions, so it is one of the padding rows.
  UIChannelDimensionListItem* empty = window->Row(4);
  ASSERT_TRUE(one && two && empty);
  EXPECT_EQ(one->_channelText->text(), "One");
  EXPECT_FALSE(one->_currentChannelIconImage->activeSelf());
  EXPECT_TRUE(two->_currentChannelIconImage->activeSelf());
  EXPECT_FALSE(two->_changeChannelButton->interactable());
  EXPECT_TRUE(empty->_noChannelDummy->activeSelf());
  EXPECT_FALSE(empty->_changeChannelButton->sceneObject()->activeSelf());
  // Invokes the click event directly; row 0 holds key 1, so the request must carry dimension 1.
  one->_changeChannelButton->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_change_dimension_capsule_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->dimension(), 1);
  EXPECT_EQ(ui.Count("StartIndicator"), 1);
}

// Real taps: one on a row's button asks for that dimension, one on Close
// closes the window.
TEST_F(UIChangeChannelDimensionTest, ATapOnARowAsksForItsDimensionAndATapOnCloseClosesTheWindow) {
  using engine::testing::UiTestScene;
  Dimensions(3);
  UIChangeChannelDimension* window = Open();
  ASSERT_NE(window, nullptr);
  UIChannelDimensionListItem* three = window->Row(2);
  ASSERT_NE(three, nullptr);
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(three->_changeChannelButton->sceneObject())));
  const auto sent = connector.SentOf<KVNF::cs_change_dimension_capsule_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->dimension(), 3);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(window->_closeButton->sceneObject())));
  frames.Step();
  EXPECT_EQ(UIChangeChannelDimension::GetDefault(), nullptr);
}

TEST_F(UIChangeChannelDimensionTest, ATouchInsideKeepsTheWindowAndATouchOutsideClosesIt) {
  Dimensions(3);
  ASSERT_NE(Open(), nullptr);
  // The centre of the screen falls in the window's frame, which is built around the middle; (5, 5)
  // is in a corner, outside it.
  input.Tap(engine::Vector2(static_cast<float>(engine::Screen::width()) / 2.0f,
                              static_cast<float>(engine::Screen::height()) / 2.0f));
  EXPECT_NE(UIChangeChannelDimension::GetDefault(), nullptr);
  input.Tap(engine::Vector2(5.0f, 5.0f));
  frames.Step();
  EXPECT_EQ(UIChangeChannelDimension::GetDefault(), nullptr);
}

// The phone's taps are touches: a touch beside the window closes it as a
// mouse press does.
TEST_F(UIChangeChannelDimensionTest, AFingerTouchOutsideClosesTheWindowAndOneInsideKeepsIt) {
  input.SetUseMouse(false);
  Dimensions(3);
  ASSERT_NE(Open(), nullptr);
  input.Tap(engine::Vector2(static_cast<float>(engine::Screen::width()) / 2.0f,
                              static_cast<float>(engine::Screen::height()) / 2.0f));
  EXPECT_NE(UIChangeChannelDimension::GetDefault(), nullptr);
  input.Tap(engine::Vector2(5.0f, 5.0f));
  frames.Step();
  EXPECT_EQ(UIChangeChannelDimension::GetDefault(), nullptr);
}

TEST_F(UIChangeChannelDimensionTest, TheAnswerEndsTheBusyIndicatorAlsoAfterTheWindowWasReleased) {
  UIChangeChannelDimensionAnswer answer;
  // The handler registers only when the play scene starts, so the receiver list is checked after
  // this call.
  SceneLifecycle::Start(LifecycleScene::Play);
  const MirelNetwork::ReceiverList* receivers =
      MirelNetwork::GetNetworkReceiver(KVNF::sc_change_dimension_capsule_res::msgid, AGENTTYPE::FIELD);
  ASSERT_TRUE(receivers && !receivers->empty());
  Dimensions(3);
  UIChangeChannelDimension* window = Open();
  ASSERT_NE(window, nullptr);
  window->Row(0)->_changeChannelButton->onClick.Invoke();
  window->OnClickClose();
  frames.Step();
  ASSERT_EQ(UIChangeChannelDimension::GetDefault(), nullptr);
  // The handler is called directly with the window gone, so it must stop the indicator without
  // needing a window.
  answer.On_sc_change_dimension_capsule_res(AGENTTYPE::FIELD, 0, KVNF::sc_change_dimension_capsule_res());
  EXPECT_EQ(ui.Count("StopIndicator"), 1);
  // With the window open the answer closes it too.
  ASSERT_NE(Open(), nullptr);
  answer.On_sc_change_dimension_capsule_res(AGENTTYPE::FIELD, 0, KVNF::sc_change_dimension_capsule_res());
  frames.Step();
  EXPECT_EQ(UIChangeChannelDimension::GetDefault(), nullptr);
  EXPECT_EQ(ui.Count("StopIndicator"), 2);
  // Ending the scene must take the handler off the receiver list, although the answer object is
  // still alive.
  SceneLifecycle::End(LifecycleScene::Play);
  receivers = MirelNetwork::GetNetworkReceiver(KVNF::sc_change_dimension_capsule_res::msgid, AGENTTYPE::FIELD);
  EXPECT_TRUE(!receivers || receivers->empty());
}

}  // namespace
