/*
 * Runs the in-game web view against a local HTTP site, from the shortcut node that opens it to the
 * page messages that close it. The fixture serves pages with fixed status codes, points the event
 * and guide server addresses at that site, and swaps in recorders for the platform and input
 * faces. A test usually opens a view, then steps frames until the site's hit counts show that the
 * page request and its separate status probe have both arrived. It then judges by the page text,
 * the external browser's last address, the recorders or the captured log.
 */
#include "platform/web/UIWebview.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "platform/web/WebTest.h"

#include <chrono>
#include <thread>

#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/LogCapture.h"
#include "net/session/model/Shortcut.h"
#include "platform/web/InGameWebViewCaller.h"
#include "platform/web/UIGuideButton.h"
#include "platform/web/WebviewOpen.h"
#include "sdk/webview/ExternalBrowser.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using Shortcut::Webview::WebviewOpen;
using UI::Webview::UIWebview;

// Hit counts and recorded sounds start afresh with each test's fixture, but the view pool, the
// network settings and the language tag outlive it, so whatever SetUp changes there has to be
// undone in TearDown.
class WebviewTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIWebview::kTemplatePath) + ".template", "UIWebview", UIWebview::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    Core::Shortcut::Shortcut::RegisterNodeType<WebviewOpen>();
    // The codes sit on both sides of the success range: 299 still counts as a loaded page, 300 is
    // the first that fails, and 404 also has a reason phrase to look for.
    web_.AddPage("/event/missing.php", 404, "<html>gone</html>");
    web_.AddPage("/event/teapot.php", 299, "<html>fine</html>");
    web_.AddPage("/event/moved.php", 300, "<html>moved</html>");
    // Inside the onclick attribute the JSON quotes are written as &quot; so they do not end the
    // attribute; once decoded, the close button posts {"method":"CloseWebView"}.
    web_.AddPage("/event/buttons.php", 200,
                 "<html><button id=\"close\" onclick=\"window.mirel.postMessage('{&quot;method&quot;:&quot;CloseWebView&quot;}')\">x</button>"
                 "<button id=\"sfx\" onclick=\"window.mirel.postMessage('{&quot;method&quot;:&quot;PlaySFX&quot;,&quot;param&quot;:[&quot;a&quot;,&quot;b&quot;,&quot;c&quot;]}')\">s</button></html>");
    web_.Install(site_);
    ASSERT_TRUE(site_.Start());
    // Set after Start() so that the addresses name the running site; these hosts are also what
    // makes the site's pages an accepted source of messages.
    MirelHelper::NetworkSetting.EventServerAddr = site_.BaseUrl() + "/event/";
    MirelHelper::NetworkSetting.GuideServerAddr = site_.BaseUrl() + "/guide/";
    MirelLanguageSetting::_languageTag = "ko";
    sdk::webview::ExternalBrowser::Forget();
  }
  // The order matters: closing a pooled view keeps it for reuse, so the pool is emptied as well,
  // and a frame is stepped before the site stops.
  void TearDown() override {
    UIWebview::CloseAll(true);
    UIWebview::ClearPool();  // its browser and probe let go of their connections
    frames.Step();
    site_.Stop();
    MirelHelper::NetworkSetting = {};
    MirelLanguageSetting::_languageTag = NullableString();
    UITestBed::TearDown();
  }
  bool Await(const std::function<bool()>& done, int maxFrames = 3000) { return webtest::Await(frames, done, maxFrames); }
  std::string Url(const std::string& path) const { return site_.BaseUrl() + path; }
  // A missing view is recorded as a failure but does not end the test, so null can reach the
  // caller; a test that goes on to use the view should assert on it first.
  UIWebview* Open(const std::string& url) {
    WebviewOpen::Get()->SetUrl(url).SetPaddingDefaultPopup().Execute();
    UIWebview* view = UIWebview::Get();
    EXPECT_NE(view, nullptr);
    return view;
  }
  // The page shown once its status probe has answered.
  bool AwaitPage(UIWebview* view, const std::string& path, int hits = 2) {
    // GetWebView() is null until start-up has made the browser, hence the check in the predicate.
    // Hits add up per path over the whole test, so a path opened before needs a higher `hits` than
    // the default of 2 (page plus probe).
    return Await([&] {
      auto* webView = view->GetWebView();
      return webView && !webView->IsLoading() && web_.Hits(path).count >= hits;
    }) && Settle();
  }
  // A few more frames for answers under way (the status probe's).
  bool Settle() {
    // The predicate never holds, so the wait uses up its 40 frames; its result is dropped, and
    // returning true lets the call be chained with &&.
    Await([] { return false; }, 40);
    return true;
  }

  devserver::DevHttpSite site_;
  devserver::DevWebEndpoints web_;
  // Each face scope is declared after the recorder it points to, so it is destroyed first and
  // never refers to a recorder that is gone.
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
};

// Covers the gap between opening and readiness: the address is handed over while IsInitialized()
// is still false, and has to be kept until start-up can load it.
TEST_F(WebviewTest, APageSetBeforeStartUpLoadsOnceTheViewIsReadyWithTheLanguageHeader) {
  UIWebview* view = Open(Url("/event/attendance.php"));
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsInitialized());
  ASSERT_TRUE(AwaitPage(view, "/event/attendance.php"));
  EXPECT_TRUE(view->IsInitialized());
  EXPECT_EQ(view->GetWebView()->Url(), Url("/event/attendance.php"));
  EXPECT_NE(view->GetWebView()->PageText().find("attendance"), std::string::npos);
  EXPECT_EQ(view->GetWebView()->LastHeaders().at("Accept-Language"), "ko");
  EXPECT_EQ(web_.Hits("/event/attendance.php").count, 2);  // the page and its status probe
  ASSERT_NE(view->RenderTarget(), nullptr);
  EXPECT_EQ(view->RenderTarget()->width(), 1024);
  // The canvas draws the render texture; each frame the page's image is copied into it.
  ASSERT_NE(view->_canvasWebview->Material, nullptr);
  EXPECT_EQ(view->_canvasWebview->Material->GetTexture("_MainTex"), view->RenderTarget());
  // One more frame makes the view copy the page again, so the last recorded blit is a recent one
  // with the page's texture as its source.
  frames.Step();
  const auto& blit = engine::Graphics::lastBlit();
  EXPECT_EQ(blit.source.Get(), view->GetWebView()->Texture());
  EXPECT_EQ(blit.destination.Get(), view->RenderTarget());
  EXPECT_EQ(blit.material.get(), view->WebMaterial());
}

// Each case waits on counts relative to `before`: starting from 0, the page and its probe bring
// the path to 2, and the refresh button must bring it to at least 3.
TEST_F(WebviewTest, FailedStatusesShowTheErrorPageWhoseRefreshLoadsTheAddressAgain) {
  struct Case {
    const char* path;
    bool error;
  };
  for (const Case& c : {Case{"/event/missing.php", true}, Case{"/event/teapot.php", false}, Case{"/event/moved.php", true}}) {
    UIWebview* view = Open(Url(c.path));
    const int before = web_.Hits(c.path).count;
    ASSERT_TRUE(AwaitPage(view, c.path, before + 2)) << c.path;
    const std::string& page = view->GetWebView()->PageText();
    // Compares presence of the error text with the expected outcome, so 299 fails the test if an
    // error page appears and 300 fails it if none does.
    EXPECT_EQ(page.find("web_error_http") != std::string::npos, c.error) << c.path;
    if (!c.error) continue;
    const bool missing = c.path == std::string("/event/missing.php");
    EXPECT_NE(page.find(missing ? "404" : "300"), std::string::npos);
    if (missing) {
      EXPECT_NE(page.find("Not Found"), std::string::npos);
    }
    ASSERT_TRUE(view->GetWebView()->ClickElement("refreshButton"));
    // A further hit on the same path shows that the error page kept the failed address and did not
    // merely reload itself.
    ASSERT_TRUE(Await([&] { return web_.Hits(c.path).count >= before + 3; })) << c.path;
  }
}

TEST_F(WebviewTest, PageMessagesPlaySoundsAndCloseTheView) {
  UIWebview* view = Open(Url("/event/buttons.php"));
  ASSERT_TRUE(AwaitPage(view, "/event/buttons.php"));
  int closed = 0;
  view->AddOnClose([&] { ++closed; });
  ASSERT_TRUE(view->GetWebView()->ClickElement("sfx"));
  // Checked without stepping a frame: the click delivers the message and the sounds are played
  // before ClickElement returns.
  EXPECT_TRUE(platform_.Played("a") && platform_.Played("b") && platform_.Played("c"));
  // Without "param" there is nothing to play, so the count stays at the three sounds from the
  // click.
  view->GetWebView()->PostMessageFromPage(R"({"method":"PlaySFX"})");
  EXPECT_EQ(platform_.played.size(), 3u);
  view->GetWebView()->PostMessageFromPage(R"({"method":"GoToURL","param":[""]})");
  // SetUp made the browser forget earlier addresses, so an empty string here means that nothing
  // was opened.
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "");
  view->GetWebView()->PostMessageFromPage(R"j({"method":"GoToURL","param":["javascript:alert(1)"]})j");
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "");  // only http(s)
  view->GetWebView()->PostMessageFromPage(R"({"method":"GoToURL","param":["https://example.com/a"]})");
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://example.com/a");
  ASSERT_TRUE(view->GetWebView()->ClickElement("close"));
  // The close event fires during the click itself, while the view needs a few frames before it no
  // longer counts as opened.
  EXPECT_EQ(closed, 1);
  frames.Step(3);
  EXPECT_FALSE(UIWebview::IsOpened());
}

// The close button stands at the top right corner in front of the page, and
// a real tap there closes the view.
TEST_F(WebviewTest, ATapOnTheCloseButtonInThePagesCornerClosesTheView) {
  UIWebview* view = Open(Url("/event/buttons.php"));
  ASSERT_TRUE(AwaitPage(view, "/event/buttons.php"));
  if (!engine::EventSystem::current()) engine::testing::UiTestScene::MakeEventSystem();
  int closed = 0;
  view->AddOnClose([&] { ++closed; });
  engine::Button* close = view->_buttonClose[0].Get();
  ASSERT_NE(close, nullptr);
  // Corner 0 is the lower left and corner 2 the upper right, which is why the checks compare the
  // button's corner 0 with the page's corner 2.
  const auto corners = engine::RectTransform::Of(close->sceneObject())->GetWorldCorners();
  // At the page frame's top right corner, which the paddings move with it.
  const auto page = view->_rectFrameMain->GetWorldCorners();
  EXPECT_GT(corners[0].x, page[2].x - 100) << "at the right edge";
  EXPECT_GT(corners[0].y, page[2].y - 100) << "at the top edge";
  // The half unit allows for rounding in the layout while still keeping the button inside the page
  // frame.
  EXPECT_LE(corners[2].x, page[2].x + 0.5f);
  EXPECT_LE(corners[2].y, page[2].y + 0.5f);
  engine::testing::UiTestInput input(frames);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(close->sceneObject())));
  EXPECT_EQ(closed, 1) << "the tap reached the close button";
  frames.Step(3);
  EXPECT_FALSE(UIWebview::IsOpened());
}

// The page takes the taps on it; only the padding around it shows the
// backdrop, where a tap closes the view.
TEST_F(WebviewTest, ATapOnThePageKeepsTheViewAndOneInItsPaddingClosesIt) {
  UIWebview* view = Open(Url("/event/buttons.php"));
  ASSERT_TRUE(AwaitPage(view, "/event/buttons.php"));
  // Wide paddings leave room for the last tap: 100 units left of and below the page's lower left
  // corner is still within the 250 by 180 margin.
  view->SetPadding(250, 250, 180, 180);
  if (!engine::EventSystem::current()) engine::testing::UiTestScene::MakeEventSystem();
  int closed = 0;
  view->AddOnClose([&] { ++closed; });
  const auto page = view->_rectFrameMain->GetWorldCorners();
  engine::testing::UiTestInput input(frames);
  // Centre, lower left corner and upper edge. The last point stays 100 units from the right edge
  // because the close button begins closer to that edge than that, and hitting it would close the
  // view for the wrong reason.
  for (const engine::Vector2 point : {engine::Vector2{(page[0].x + page[2].x) * 0.5f, (page[0].y + page[2].y) * 0.5f},
                                      engine::Vector2{page[0].x + 10, page[0].y + 10},
                                      engine::Vector2{page[2].x - 100, page[2].y - 10}}) {
    input.Tap(point);
    EXPECT_EQ(closed, 0) << "a tap on the page at " << point.x << "," << point.y;
  }
  EXPECT_TRUE(UIWebview::IsOpened());
  input.Tap({page[0].x - 100, page[0].y - 100});
  EXPECT_EQ(closed, 1) << "the tap beside the page reached the backdrop";
}

TEST_F(WebviewTest, MessagesFromPagesOfOtherOriginsAreIgnored) {
  engine::testing::LogCapture log;
  UIWebview* view = Open(Url("/event/buttons.php"));
  ASSERT_TRUE(AwaitPage(view, "/event/buttons.php"));
  // Calling the handler directly lets the test choose the sending address. Its query carries a
  // marker word, so the log check below also covers what is written when a message is refused.
  view->OnMessageEmitted("https://evil.example/page?guid=secret", R"({"method":"GoToURL","param":["https://evil.example/x"]})");
  view->OnMessageEmitted("https://evil.example/page", R"({"method":"CloseWebView"})");
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "");
  EXPECT_TRUE(UIWebview::IsOpened());
  EXPECT_FALSE(log.Contains("secret"));
  // "/x" is not a registered page, yet the message gets as far as the JSON parser: acceptance
  // depends on scheme, host and port, not on the path.
  view->OnMessageEmitted(Url("/x"), "not json");
  EXPECT_TRUE(log.Contains("잘못된 포맷"));
}

TEST_F(WebviewTest, AnAddressThatCannotBeFetchedShowsTheErrorPageAndOnlyHttpIsOpened) {
  engine::testing::LogCapture log;
  // Nothing is expected to listen on port 1 of this machine, so the connection is refused at once
  // and no outside network is needed.
  UIWebview* view = Open("http://127.0.0.1:1/event/a.php?guid=secret");
  ASSERT_TRUE(Await([&] {
    auto* webView = view->GetWebView();
    return webView && webView->PageText().find("web_error_http") != std::string::npos;
  }));
  EXPECT_NE(view->GetWebView()->PageText().find("ERR_CONNECTION_REFUSED"), std::string::npos);
  // The page shows the address without its query; its refresh button keeps it whole.
  EXPECT_NE(view->GetWebView()->PageText().find("web_error_url: http://127.0.0.1:1/event/a.php</p>"), std::string::npos);
  // Counting ended loads shows that the file address started no load at all, which the page text
  // alone could not tell.
  const std::uint64_t loads = view->GetWebView()->EndedLoads();
  view->SetUrl("file:///etc/passwd");
  frames.Step(3);
  EXPECT_EQ(view->GetWebView()->EndedLoads(), loads);
  EXPECT_FALSE(log.Contains("secret"));
}

// Guards the load numbering: the first wait ends with the page load, not with its probe, so a 404
// answer can still arrive after the second address is set. AwaitPage's extra frames give that late
// answer time to do harm if it were not matched to its own load.
TEST_F(WebviewTest, AStatusProbeOfAnEarlierPageNeverJudgesTheNextOne) {
  UIWebview* view = Open(Url("/event/missing.php"));
  ASSERT_TRUE(Await([&] { return view->GetWebView() && view->GetWebView()->EndedLoads() > 0; }));
  view->SetUrl(Url("/event/attendance.php"));  // the probe of the 404 page is still under way
  ASSERT_TRUE(AwaitPage(view, "/event/attendance.php"));
  EXPECT_EQ(view->GetWebView()->Url(), Url("/event/attendance.php"));
  EXPECT_EQ(view->GetWebView()->PageText().find("web_error_http"), std::string::npos);
}

TEST_F(WebviewTest, PaddingsInsetTheFrameAndTurnOnTheHorizontalSafeArea) {
  UIWebview* view = Open(Url("/event/attendance.php"));
  engine::RectTransform* frame = view->_rectFrameMain.Get();
  view->SetPadding(250, 250, 180, 180);
  // The arguments come as left, right, top, bottom. offsetMin takes left and bottom as they are,
  // offsetMax takes right and top negated, since it is measured inwards from the upper right
  // corner.
  EXPECT_EQ(frame->offsetMin(), engine::Vector2(250, 180));
  EXPECT_EQ(frame->offsetMax(), engine::Vector2(-250, -180));
  EXPECT_EQ(frame->sceneObject()->GetComponent<UIRectFrameSafeArea>(), nullptr);
  // With no side padding the frame reaches the screen's edges, so the safe area component appears
  // and acts on x alone; with 250 on each side it was absent.
  view->SetPadding(0, 0, 60, 0);
  auto* safeArea = frame->sceneObject()->GetComponent<UIRectFrameSafeArea>();
  ASSERT_NE(safeArea, nullptr);
  EXPECT_FALSE(safeArea->_isIgnoreX);
  EXPECT_TRUE(safeArea->_isIgnoreY);
  view->SetViewCloseButton(false);
  EXPECT_FALSE(view->_buttonClose[0]->sceneObject()->activeSelf());
}

// The d-pad hides the view while it moves the player, only while it is open.
TEST_F(WebviewTest, AnOpenViewIsOnTheDpadsHideList) {
  UIWebview* view = Open(Url("/event/attendance.php"));
  ASSERT_NE(view, nullptr);
  // Compares the whole list, so a second entry for the same view would fail as well.
  EXPECT_EQ(input_.hideObjects, (std::vector<engine::SceneObject*>{view->sceneObject()}));
  UIWebview::CloseAll(true);
  frames.Step(3);
  EXPECT_TRUE(input_.hideObjects.empty());
}

// The sign-in's in-game browser: the popup layout, and only http(s).
TEST_F(WebviewTest, TheInGameBrowserCallerOpensThePopupView) {
  InGameWebViewCaller caller;
  caller.OpenURL(Url("/event/attendance.php"));
  UIWebview* view = UIWebview::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_rectFrameMain->offsetMin(), engine::Vector2(250, 180));
  EXPECT_EQ(view->_rectFrameMain->offsetMax(), engine::Vector2(-250, -180));
  EXPECT_TRUE(view->_buttonClose[0]->sceneObject()->activeSelf());
  ASSERT_TRUE(AwaitPage(view, "/event/attendance.php"));
  EXPECT_EQ(view->GetWebView()->Url(), Url("/event/attendance.php"));
  // The first view is closed so that the refused address is judged on a newly opened one and not
  // on the page already loaded.
  UIWebview::CloseAll(true);
  frames.Step();
  caller.OpenURL("file:///etc/passwd");
  // A refused address still opens the view; what must not happen is that the browser goes there.
  ASSERT_NE(UIWebview::Get(), nullptr);
  Settle();
  EXPECT_NE(UIWebview::Get()->GetWebView()->Url(), "file:///etc/passwd");
}

// SetPaddingDefault() hides the close button. The second node sets no padding, so a visible button
// proves that the first node's choice did not stay behind in the pool.
TEST_F(WebviewTest, ThePooledNodeStartsFromItsDefaultsAfterItsEnd) {
  WebviewOpen::Get()->SetUrl(Url("/event/attendance.php")).SetPaddingDefault().Execute();
  EXPECT_FALSE(UIWebview::Get()->_buttonClose[0]->sceneObject()->activeSelf());
  UIWebview::CloseAll(true);
  frames.Step();
  WebviewOpen::Get()->SetUrl(Url("/event/attendance.php")).Execute();
  EXPECT_TRUE(UIWebview::Get()->_buttonClose[0]->sceneObject()->activeSelf());
}

TEST_F(WebviewTest, TheGuideButtonOpensItsPageOnceWithItsValuesEncoded) {
  engine::SceneObject* object = engine::SceneObject::Create("Guide");
  auto* button = object->AddComponent<engine::Button>();
  auto* guide = object->AddComponent<UI::Common::Guide::UIGuideButton>();
  guide->_buttonBackground = button;
  guide->Set("dungeon&boss");
  // The ampersand in the key must become %26, otherwise the server would read "boss" as a
  // parameter of its own.
  EXPECT_EQ(guide->GuideAddress(), Url("/guide/view?key=dungeon%26boss&language=ko"));
  guide->OnClick();
  ASSERT_TRUE(UIWebview::IsOpened());
  EXPECT_EQ(UIWebview::Get()->_rectFrameMain->offsetMax(), engine::Vector2(0, -60));
  ASSERT_TRUE(Await([&] { return web_.Hits("/guide/view").count >= 2; }));
  // The site records the query decoded, so the ampersand from the key shows up plain here although
  // it was sent as %26.
  EXPECT_EQ(web_.Hits("/guide/view").query, "key=dungeon&boss&language=ko");
  guide->OnClick();  // a web view is open: nothing
  frames.Step(5);
  EXPECT_EQ(web_.Hits("/guide/view").count, 2);
}

}  // namespace
