/*
 * Runs the event panel against a local HTTP site and recording doubles for the services around it.
 * The fixture installs the doubles, the clock and the pages, and each test then opens the panel
 * through OpenPanel, which delivers an event list as the server's answer would arrive. The tests
 * step frames by hand, because page loads, closing and control set-up take some frames to finish.
 * Time stands still at now_ until a test moves it.
 */
#include "platform/web/UIEventWebview.h"

#include <gtest/gtest.h>

#include "platform/web/WebTest.h"

#include <chrono>
#include <thread>

#include "core/MirelHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingClientCore.h"
#include "net/connector/records/shop.pb.h"
#include "services/ConnectorFace.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"
#include "util/DateTime.h"
#include "util/MirelTimerEvent.h"
#include "services/testing/RecordingContentRows.h"

namespace {

// Seconds since the Unix epoch. Event start and end times in the tests are offsets from it.
constexpr std::int64_t kNow = 1'800'000'000;

class EventPanelTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIEventWebview::kTemplatePath) + ".template", "UIEventWebview", UIEventWebview::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The clock reads now_ at each call, so a test moves time just by assigning to it.
    DateTime::SetClock([this] { return DateTime::UnixEpoch().AddSeconds(static_cast<double>(now_)).Ticks(); });
    // Plays the app loop's part: in each frame the core's clock is refreshed first, then the
    // timers are updated.
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [this] {
      core_.realtime = static_cast<float>(engine::Time::realtimeSinceStartup());
      MirelTimerEvent::Update();
    });
    FaceSlot<ConnectorFace>::Provide(&port_);
    for (const char* page : {"/event/a.php", "/event/b.php", "/event/c.php"}) web_.AddPage(page, 200, "<html>event</html>");
    web_.Install(site_);
    ASSERT_TRUE(site_.Start());
    // Taken from the running site, so that the pages in List() lie under the event server's
    // address. GetURLWithGUID adds the player only to such addresses, as the last test shows.
    MirelHelper::NetworkSetting.EventServerAddr = site_.BaseUrl() + "/event/";
    // The space in the guid is deliberate test data: it shows whether the value is percent-encoded
    // on its way into the address.
    actors_.SetControlActor(7).guid = "g 1";
    manager_ = WebCallManager::Instance();
    frames.Step();
  }
  void TearDown() override {
    // The panels go first, while the site, the connector and the clock they may use are still
    // there.
    UIEventWebview::CloseAll(true);
    UIEventWebview::ClearPool();
    WebCallManager::ClearVariablesSingleton();
    frames.Step();
    WebCallManager::ClearVariablesSingleton();
    MirelTimerEvent::ClearVariables();
    site_.Stop();
    // The settings are global; without the reset the next test would start with the address of a
    // stopped site.
    MirelHelper::NetworkSetting = {};
    FaceSlot<ConnectorFace>::Provide(nullptr);
    // The clock's lambda holds this fixture, so it must be gone before the fixture is.
    DateTime::SetClock(nullptr);
    UITestBed::TearDown();
  }
  bool Await(const std::function<bool()>& done, int maxFrames = 3000) { return webtest::Await(frames, done, maxFrames); }
  // Four events whose list order differs from their tab order. With the defaults d has not started
  // yet, which leaves b (1), c (2) and a (3) as tabs 0, 1 and 2. The two parameters let a test
  // make b end or d start at a chosen time.
  KVNF::sc_web_event_info_res List(std::int64_t endOfB = kNow + 100, std::int64_t startOfD = kNow + 100) {
    KVNF::sc_web_event_info_res res;
    auto add = [&](const std::string& link, int order, std::int64_t start, std::int64_t end) {
      auto* e = res.add_eventlist();
      e->set_web_link(link);
      e->set_tab_order(order);
      e->set_start_unix_time(start);
      e->set_end_unix_time(end);
      auto* name = e->add_tabnames();
      name->set_language("eng");
      // The tab's name is the last part of the link, such as "a.php".
      name->set_msg(link.substr(link.rfind('/') + 1));
    };
    add(site_.BaseUrl() + "/event/a.php", 3, kNow - 10, kNow + 100);
    add(site_.BaseUrl() + "/event/b.php", 1, kNow - 10, endOfB);
    add(site_.BaseUrl() + "/event/c.php", 2, kNow - 10, kNow + 100);
    add(site_.BaseUrl() + "/event/d.php", 4, startOfD, kNow + 200);
    return res;
  }
  void Deliver(const KVNF::sc_web_event_info_res& res) { webtest::Deliver(port_, res); }
  UIEventWebview* OpenPanel(const KVNF::sc_web_event_info_res& list) {
    UIEventWebview* panel = UIEventWebview::OpenAndGet();
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a pointer.
    EXPECT_NE(panel, nullptr);
    panel->Show();
    frames.Step(2);  // the panel sets up its controls at the end of its first frame
    Deliver(list);
    return panel;
  }
  // Counts the requests since the fixture was made, so tests compare it with an earlier reading.
  std::size_t ListRequests() const { return port_.SentOf<KVNF::cs_web_event_info_req>().size(); }

  std::int64_t now_ = kNow;
  RecordingConnector port_;
  devserver::DevHttpSite site_;
  devserver::DevWebEndpoints web_;
  // Members are destroyed in reverse order. With each double declared before its ScopedFace, the
  // face goes first and never outlives the double it was given.
  RecordingActors actors_;
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
  WebCallManager* manager_ = nullptr;
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

TEST_F(EventPanelTest, OpeningSelectsTheLowestTabOrderAndLoadsItsPageForThePlayer) {
  UIEventWebview* panel = OpenPanel(List());
  EXPECT_TRUE(platform_.Played("event:/es2d/ui/UI_window_open"));
  EXPECT_EQ(panel->SelectedIndex(), 0);
  // Tab 0 is b, which has the lowest order, 1. The guid "g 1" appears as g%201, and t is the fixed
  // clock's time in seconds.
  EXPECT_EQ(panel->CurrentUrl(), site_.BaseUrl() + "/event/b.php?guid=g%201&t=" + std::to_string(kNow));
  EXPECT_TRUE(panel->_sceneObjectChangeUrlLock->activeSelf());
  EXPECT_TRUE(hud_.Has("UpdateWebEvent(0)"));
  ASSERT_NE(panel->Cell(0), nullptr);
  EXPECT_TRUE(panel->Cell(0)->IsSelected());
  EXPECT_FALSE(panel->Cell(1)->IsSelected());
  // Waits for both: the request has reached the site, and the lock that covers the panel during a
  // page change is off again.
  ASSERT_TRUE(Await([&] { return web_.Hits("/event/b.php").count >= 1 && !panel->_sceneObjectChangeUrlLock->activeSelf(); }));
  // The site records the query decoded, so the space is back.
  EXPECT_EQ(web_.Hits("/event/b.php").query, "guid=g 1&t=" + std::to_string(kNow));
  EXPECT_FALSE(panel->_sceneObjectEmptyEvent->activeSelf());
}

// The panel and its page are hidden while the d-pad moves the player, only
// while the panel is open.
TEST_F(EventPanelTest, TheOpenPanelAndItsPageAreOnTheDpadsHideList) {
  UIEventWebview* panel = OpenPanel(List());
  ASSERT_NE(panel, nullptr);
  const auto& hidden = input_.hideObjects;
  // The panel and its web view are listed as two separate objects, and both must leave the list on
  // Hide.
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), panel->sceneObject()), hidden.end());
  ASSERT_NE(panel->_uiViewWebView.Get(), nullptr);
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), panel->_uiViewWebView->sceneObject()), hidden.end());
  panel->Hide();
  frames.Step(3);
  EXPECT_TRUE(input_.hideObjects.empty());
}

// The field's touch control takes no touches while the panel is open and
// gets back the state it had; one that was off stays off.
TEST_F(EventPanelTest, TheFieldsTouchControlRestsWhileThePanelIsOpen) {
  input_.play = true;
  // Both starting states are needed: a panel that simply switched the control on when closing
  // would pass the first round and fail the second.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before ? "on before" : "off before");
    input_.playEnabled = before;
    UIEventWebview* panel = OpenPanel(List());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(input_.playEnabled);
    panel->Hide();
    frames.Step(3);
    EXPECT_EQ(input_.playEnabled, before);
  }
}

TEST_F(EventPanelTest, SelectingTheSelectedTabDoesNothingAndAnotherLoadsItsPage) {
  UIEventWebview* panel = OpenPanel(List());
  const std::string first = panel->CurrentUrl();
  panel->OnSelectEvent(0);
  EXPECT_EQ(panel->CurrentUrl(), first);
  // Goes through the listener the cell added in Awake, so the cell's index and callback are
  // covered too. Tab 2 is a, with order 3.
  panel->Cell(2)->_buttonItem->onClick.Invoke();
  EXPECT_EQ(panel->SelectedIndex(), 2);
  EXPECT_TRUE(panel->Cell(2)->IsSelected());
  EXPECT_FALSE(panel->Cell(0)->IsSelected());
  // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
  // query's values open.
  EXPECT_EQ(panel->CurrentUrl().rfind(site_.BaseUrl() + "/event/a.php?guid=", 0), 0u);
  EXPECT_TRUE(panel->_sceneObjectChangeUrlLock->activeSelf());
}

TEST_F(EventPanelTest, AnEventThatEndsOrStartsWhileOpenAsksForTheListAgain) {
  // At kNow b is still running and d has not begun, so b, c and a make the three entries. Both
  // changes fall at kNow + 5.
  UIEventWebview* panel = OpenPanel(List(kNow + 5, kNow + 5));
  ASSERT_EQ(manager_->GetEventData().size(), 3u);
  const std::size_t before = ListRequests();
  now_ = kNow + 6;  // b has ended, d has started
  // The selection is what makes the panel notice that the list is out of date; moving the clock
  // alone does not call it.
  panel->OnSelectEvent(1);
  EXPECT_EQ(ListRequests(), before + 1);
  // The reset line opens as a message line under the panel's message frame.
  const int line = hud_.Index("OpenMessageItemUnder(Message,EventWebviewMessage,");
  ASSERT_GE(line, 0) << ::testing::PrintToString(hud_.calls);
  EXPECT_NE(hud_.calls[static_cast<std::size_t>(line)].find("event_reset_text1"), std::string::npos);
  Deliver(List(kNow + 5, kNow + 5));
  ASSERT_EQ(manager_->GetEventData().size(), 3u);  // b gone, d added
  // The size is 3 before and after, so only the last entry, d with order 4, shows that the list
  // has changed.
  EXPECT_EQ(manager_->GetEventData().back().EventType, "d");
}

TEST_F(EventPanelTest, RedDotsFollowTheNoticeValues) {
  hud_.noticeValues["WebEvent_c"] = 1;
  hud_.noticeValues["WebEvent_a"] = 2;
  UIEventWebview* panel = OpenPanel(List());
  // The tabs are b, c and a. The notice keys are built from the event's type, so WebEvent_c
  // belongs to tab 1.
  EXPECT_FALSE(panel->Cell(0)->HasRedDot());
  EXPECT_TRUE(panel->Cell(1)->HasRedDot());
  EXPECT_FALSE(panel->Cell(2)->HasRedDot());  // a value other than 1
  hud_.noticeValues["WebEvent_b"] = 1;
  ASSERT_EQ(hud_.noticeListeners.size(), 1u) << "the panel follows the notice tree";
  // The value for b was changed after opening; the dot follows once the listener is told.
  hud_.NotifyNotices();
  EXPECT_TRUE(panel->Cell(0)->HasRedDot());
  panel->Hide();
  frames.Step(3);
  EXPECT_TRUE(hud_.noticeListeners.empty()) << "and stops when it goes";
}

// A tab's selected and unselected looks and its red dot are drawn, the dot
// beside the title rather than over it.
TEST_F(EventPanelTest, ATabsLooksAndRedDotAreDrawnAndTheDotStandsClearOfTheTitle) {
  // Tab order 2 puts c at index 1, the cell looked at below.
  hud_.noticeValues["WebEvent_c"] = 1;
  UIEventWebview* panel = OpenPanel(List());
  UIEventWebviewItem* cell = panel->Cell(1);
  ASSERT_NE(cell, nullptr);
  for (engine::SceneObject* look :
       {cell->_sceneObjectCheckShow.Get(), cell->_sceneObjectUncheckShow.Get(), cell->_sceneObjectNotice.Get()}) {
    auto* image = look->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << look->name();
    // An image with zero alpha would exist and be active, yet nobody would see it.
    EXPECT_GT(image->color().a, 0.0f) << look->name();
  }
  ASSERT_TRUE(cell->HasRedDot());
  // Compared on screen, after layout, so it holds for the positions as they are drawn.
  const engine::Rect dot = engine::testing::UiTestScene::ScreenRectOf(cell->_sceneObjectNotice.Get());
  const engine::Vector2 title =
      engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(cell->_uiviewScrollTitle->sceneObject()));
  EXPECT_FALSE(dot.Contains(title)) << "the dot covers the title's middle";
}

// Real taps: one on a tab selects that tab, one on Close closes the panel
// once the page has loaded.
TEST_F(EventPanelTest, ATapOnATabSelectsItAndATapOnCloseClosesThePanel) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::testing::UiTestInput input{frames, true};
  UIEventWebview* panel = OpenPanel(List());
  // The lock stays over the panel while a page loads, so each tap has to wait until it is off.
  const auto loaded = [&] { return !panel->_sceneObjectChangeUrlLock->activeSelf(); };
  const auto tap = [&](const engine::Component* part) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject())));
  };
  ASSERT_TRUE(Await(loaded));
  ASSERT_NE(panel->Cell(2), nullptr);
  tap(panel->Cell(2)->_buttonItem.Get());
  EXPECT_EQ(panel->SelectedIndex(), 2);
  ASSERT_TRUE(Await(loaded));
  tap(panel->_buttonClose.Get());
  frames.Step(3);
  EXPECT_FALSE(UIEventWebview::IsOpened());
}

TEST_F(EventPanelTest, ThePageCanCloseTheWholePanel) {
  UIEventWebview* panel = OpenPanel(List());
  int closed = 0;
  panel->SetCloseEvent([&] { ++closed; });
  // The page can post only once it is there, so at least one load must have ended.
  ASSERT_TRUE(Await([&] {
    auto* web = panel->_uiViewWebView->GetWebView();
    return web && web->EndedLoads() > 0;
  }));
  panel->_uiViewWebView->GetWebView()->PostMessageFromPage(R"({"method":"CloseWebView"})");
  // The close event must come once, not once for the page and again for the panel.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(hud_.Has("UpdateWebEvent(1)"));
  frames.Step(3);
  EXPECT_FALSE(UIEventWebview::IsOpened());
  // The panel object is still readable after closing, and its selection is reset to -1, which no
  // tab has.
  EXPECT_EQ(panel->SelectedIndex(), -1);
}

TEST_F(EventPanelTest, WithoutEventsTheEmptyNoticeShowsAndElsewhereThePlayerIsNotSent) {
  UIEventWebview* panel = OpenPanel(KVNF::sc_web_event_info_res());
  EXPECT_TRUE(panel->_sceneObjectEmptyEvent->activeSelf());
  EXPECT_FALSE(panel->_uiViewWebView->sceneObject()->activeSelf());
  // There is a player here, so it is the foreign host alone that keeps the guid out.
  EXPECT_EQ(panel->GetURLWithGUID("https://other.example/e.php"), "https://other.example/e.php");
  // Now the host is right but no actor is controlled, so there is no guid to send.
  actors_.controlActorId = -1;
  EXPECT_EQ(panel->GetURLWithGUID(site_.BaseUrl() + "/event/a.php"), site_.BaseUrl() + "/event/a.php");
}

}  // namespace
