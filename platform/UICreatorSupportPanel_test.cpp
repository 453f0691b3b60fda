/*
 * Runs the creator support panel in a UI test bed, with recording services in place of the actor,
 * HUD, camera and platform ones, and a local HTTP site that serves one channel image. The panel
 * asks for the player's stored options when it opens, and nothing moves on until a test calls
 * AnswerOptionChange, so each stage between request and answer can be checked. Most tests start
 * with Open(), answer that first read and then look at which of the two popups is showing. The
 * last test needs no panel and checks only how image names resolve to addresses.
 */
#include "platform/UICreatorSupportPanel.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "core/MirelHelper.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/SignInTest.h"
#include "platform/UICreatorSupportDetailInfoPopup.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "platform/web/WebAddress.h"
#include "sdk/webview/ExternalBrowser.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// The sign-in tests' small PNG pictures.
struct Pictures : SignInTest {
  using SignInTest::Png;
};

// Holds the two-row creator table, the image site and the recorders that the panel tests share.
// Each test gets a fresh fixture object, but the popup's image address and the browser's last link
// are static and have to be reset by hand.
class CreatorSupportTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The template has to be registered before Pack(), since the panel is later opened from its
    // template path.
    AddTemplate(std::string(UICreatorSupportPanel::kTemplatePath) + ".template", "UICreatorSupportPanel",
                UICreatorSupportPanel::BuildTemplate);
    Pack();
    // A fatal failure here or at site_.Start() skips the test body, while TearDown still runs.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The first row is complete. The second has a "#" inside its code, no image name and a link
    // that is not a web address, which gives the tests their edge cases.
    tables_.Add("GameInfluencerData", R"j([
      {"key": 1, "sponCode": "MIRA", "creatorNickname": "Mira", "fanComment": "hello fans",
       "channelImageUrl": "mira.png", "creatorLinkURL": "https://channel.example/mira"},
      {"key": 2, "sponCode": "BAD#LINK", "creatorNickname": "Odd", "channelImageUrl": "",
       "creatorLinkURL": "javascript:alert(1)"}
    ])j").Open();
    // Counts requests on the server's side, so a test can tell a reused image from one fetched
    // again.
    site_.Route("GET", "/creator_images/mira.png", [this](const httplib::Request&, httplib::Response& r) {
      ++imageHits_;
      r.set_content(Pictures::Png(32, 32), "image/png");
    });
    ASSERT_TRUE(site_.Start());
    MirelHelper::CurrentVersion.emplace();
    // Only the site's root is given here. The expected address has "/creator_images/" before
    // "mira.png", so the code under test adds that folder itself.
    MirelHelper::CurrentVersion->creator_image_url = site_.BaseUrl() + "/";
    // Drops an address kept from an earlier test. TearDown does the same, because the next fixture
    // has its own site.
    UICreatorSupportDetailInfoPopup::ResetImageUrl();
    // Gives the game a local player; the test without one sets the id to -1 instead.
    actors_.SetControlActor(7);
    sdk::webview::ExternalBrowser::Forget();
  }
  void TearDown() override {
    // The panel is closed, and a frame is run, while the image site and the version data it uses
    // still exist.
    UICreatorSupportPanel::CloseAll(true);
    frames.Step();
    site_.Stop();
    MirelHelper::CurrentVersion.reset();
    UICreatorSupportDetailInfoPopup::ResetImageUrl();
    UITestBed::TearDown();
  }

  // Opens the panel with a callback that counts in closed_. The null check is an EXPECT with a
  // guard because gtest's ASSERT macros cannot be used in a function that returns a value.
  UICreatorSupportPanel* Open() {
    UICreatorSupportPanel* panel = UICreatorSupportPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    if (panel) panel->Show([this] { ++closed_; });
    return panel;
  }
  UICreatorSupportRegistPopup* Regist(UICreatorSupportPanel* p) { return p->_uiviewUicreatorsupportregistpopup.Get(); }
  UICreatorSupportDetailInfoPopup* Detail(UICreatorSupportPanel* p) { return p->_uiviewUicreatorsupportinfopopup.Get(); }
  // A null popup counts as not shown. Only the object's own active flag is read, not those of its
  // parents.
  static bool Shown(const engine::Behaviour* b) { return b && b->sceneObject()->activeSelf(); }
  // Enters a code by setting the text and invoking the button's event directly, so it passes even
  // if something covers the button. The tap test covers real input.
  void Type(UICreatorSupportPanel* panel, const std::string& code) {
    Regist(panel)->_richTextInputFieldCode->SetText(code);
    Regist(panel)->_buttonConfirm->onClick.Invoke();
  }
  // Runs up to 3000 frames with at least a millisecond's sleep after each, so it gives up after
  // three seconds or more. The condition is evaluated once more for the result, so it must be
  // repeatable and free of side effects.
  bool Await(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  tablebuilder::FixtureTables tables_;
  devserver::DevHttpSite site_;
  int imageHits_ = 0;
  int closed_ = 0;
  RecordingActors actors_;
  // Each face is declared after the recorder it points to. Members are destroyed in reverse order,
  // so the face goes first and never outlives its recorder.
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

// No code yet: the register popup; a known code (with "#" around it or
// not) shows its creator, supporting it registers the code, and after the
// server's answer and the refresh read the detail says "supporting" with
// the button unusable.
TEST_F(CreatorSupportTest, RegisteringACodeShowsItsCreatorAsSupported) {
  UICreatorSupportPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(input_.blockAllInput);
  ASSERT_EQ(actors_.optionChanges.size(), 1u);  // the refresh read: no updates, no deletions
  // The same 10 is the key under which the later tests put their stored options.
  EXPECT_EQ(actors_.optionChanges[0].type, 10);
  EXPECT_TRUE(actors_.optionChanges[0].updates.empty());
  EXPECT_TRUE(actors_.optionChanges[0].deletes.empty());
  EXPECT_FALSE(Shown(Regist(panel)));  // nothing before the answer
  ASSERT_TRUE(actors_.AnswerOptionChange());
  EXPECT_TRUE(Shown(Regist(panel)));
  EXPECT_FALSE(Shown(Detail(panel)));

  // The code is not in the table, so the message appears and the popup stays for another try.
  Type(panel, "NOBODY");
  EXPECT_TRUE(hud_.Has("OpenTopMessageByKey(comn_FailMsg_code)"));
  EXPECT_TRUE(Shown(Regist(panel)));
  // Two "#" in front and one behind are trimmed, leaving "MIRA", which the table knows.
  Type(panel, "##MIRA#");
  EXPECT_FALSE(Shown(Regist(panel)));
  UICreatorSupportDetailInfoPopup* detail = Detail(panel);
  ASSERT_TRUE(Shown(detail));
  EXPECT_EQ(detail->_textCode->text(), "MIRA");
  EXPECT_EQ(detail->_textNickname->text(), "Mira");
  EXPECT_EQ(detail->_textComment->text(), "hello fans");
  // The expected caption is the string's key behind a "W!" prefix, not translated text.
  EXPECT_EQ(detail->_textConfirm->text(), "W!influeUI_sponsor_btn");
  EXPECT_TRUE(detail->_buttonConfirm->interactable());
  EXPECT_FALSE(detail->IsSupported());

  detail->_buttonConfirm->onClick.Invoke();
  // The opening read left the list when it was answered, so the single entry is the update. The
  // refresh read is not pending yet.
  ASSERT_EQ(actors_.optionChanges.size(), 1u);
  ASSERT_EQ(actors_.optionChanges[0].updates.size(), 1u);
  EXPECT_EQ(actors_.optionChanges[0].updates[0].id(), 1);
  EXPECT_EQ(actors_.optionChanges[0].updates[0].text(), "MIRA");
  ASSERT_TRUE(actors_.AnswerOptionChange());  // the update
  ASSERT_TRUE(actors_.AnswerOptionChange());  // the refresh read
  EXPECT_EQ(panel->SponCode(), "MIRA");
  ASSERT_TRUE(Shown(detail));
  EXPECT_TRUE(detail->IsSupported());
  EXPECT_EQ(detail->_textConfirm->text(), "W!influeUI_sponsor_ing");
  EXPECT_FALSE(detail->_buttonConfirm->interactable());
  // The remove button stays hidden even while the creator is supported.
  EXPECT_FALSE(detail->_buttonRemoveSupport->sceneObject()->activeSelf());

  panel->_buttonBackground->onClick.Invoke();
  // The callback has run by the time the click returns, whereas the panel is checked for being
  // gone only after two more frames.
  EXPECT_EQ(closed_, 1);
  frames.Step(2);
  EXPECT_FALSE(UICreatorSupportPanel::IsOpened());
  EXPECT_FALSE(input_.blockAllInput);
}

// Real taps: on the code field it takes the typing, on Confirm the typed
// code shows its creator, on the link it opens; a tap on the window itself
// keeps the panel, one on Close closes it without the close callback.
TEST_F(CreatorSupportTest, ATapOnEachControlOfThePopupsReachesIt) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::testing::UiTestInput input{frames, true};
  // Taps the middle of the control's rectangle and runs a frame. Unlike Type(), this fails if
  // another object in front takes the tap.
  const auto tap = [&](const engine::Component* part) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject())));
    frames.Step();
  };
  UICreatorSupportPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(actors_.AnswerOptionChange());
  frames.Step();
  UICreatorSupportRegistPopup* regist = Regist(panel);
  ASSERT_TRUE(Shown(regist));
  // Show() already gives the field the focus. Without taking it away first, the focus check would
  // pass even if the tap never arrived.
  regist->_richTextInputFieldCode->DeactivateInputField();
  tap(regist->_richTextInputFieldCode.Get());
  EXPECT_TRUE(regist->_richTextInputFieldCode->isFocused());
  regist->_richTextInputFieldCode->SetText("MIRA");
  tap(regist->_buttonConfirm.Get());
  UICreatorSupportDetailInfoPopup* detail = Detail(panel);
  ASSERT_TRUE(Shown(detail));
  tap(detail->_buttonCreatorLink.Get());
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://channel.example/mira");
  const auto corners = engine::RectTransform::Of(detail->sceneObject())->GetWorldCorners();
  // A point ten units in from the window's corner lies on the window but away from its controls,
  // so only the window's own image can catch it.
  input.Tap({corners[0].x + 10.0f, corners[0].y + 10.0f});
  frames.Step();
  EXPECT_TRUE(UICreatorSupportPanel::IsOpened()) << "a tap on the window is not one beside it";
  tap(detail->_buttonClose.Get());
  frames.Step(2);
  EXPECT_FALSE(UICreatorSupportPanel::IsOpened());
  // The count stays at 0 here, while the background button in the first test raises it to 1.
  EXPECT_EQ(closed_, 0);
}

// The channel image comes once from the image server and stays for the
// same creator; the link opens only as an http(s) address.
TEST_F(CreatorSupportTest, TheChannelImageLoadsOnceAndOnlyWebLinksOpen) {
  // Stores the same id and text that registering "MIRA" sends in the first test. The answer to the
  // opening read then leads straight to the detail popup.
  actors_.storedOptions[10].emplace_back().set_id(1);
  actors_.storedOptions[10].back().set_text("MIRA");
  UICreatorSupportPanel* panel = Open();
  ASSERT_TRUE(actors_.AnswerOptionChange());
  UICreatorSupportDetailInfoPopup* detail = Detail(panel);
  ASSERT_TRUE(Shown(detail));
  EXPECT_TRUE(detail->_gameObjectDefaultIcon->activeSelf());
  const auto* placeholder = detail->_gameObjectDefaultIcon->GetComponent<engine::Image>();
  ASSERT_NE(placeholder, nullptr) << "the placeholder is drawn while the image loads";
  // An active object with a fully transparent image would pass the check above and still draw
  // nothing.
  EXPECT_GT(placeholder->color().a, 0.0f);
  // The image arrives over real HTTP, so the number of frames it takes is not fixed.
  ASSERT_TRUE(Await([&] { return detail->_imageUserIcon->sceneObject()->activeSelf(); }));
  EXPECT_FALSE(detail->_gameObjectDefaultIcon->activeSelf());
  EXPECT_EQ(detail->CurrentIconUrl(), site_.BaseUrl() + "/creator_images/mira.png");
  EXPECT_EQ(imageHits_, 1);
  // Showing the same creator again must keep the loaded picture and leave the download count at 1.
  detail->Show("MIRA");
  EXPECT_EQ(detail->Downloads(), 1);
  EXPECT_TRUE(detail->_imageUserIcon->sceneObject()->activeSelf());

  detail->_buttonCreatorLink->onClick.Invoke();
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://channel.example/mira");
  // Without this the https link would still be remembered, and a refused link could not be told
  // from an opened one.
  sdk::webview::ExternalBrowser::Forget();
  detail->Show("BAD#LINK");
  EXPECT_EQ(detail->_textCode->text(), "BAD#LINK");  // a "#" inside stays
  detail->_buttonCreatorLink->onClick.Invoke();
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "");
  EXPECT_TRUE(detail->_gameObjectDefaultIcon->activeSelf());  // no image file
}

// A stored code without a table row still opens the detail popup, but with dashes, an unusable
// confirm button and no link. With no local player the panel opens, asks for nothing and shows
// neither popup.
TEST_F(CreatorSupportTest, AnUnknownStoredCodeShowsPlaceholdersAndNoLocalPlayerShowsNothing) {
  actors_.storedOptions[10].emplace_back().set_id(1);
  actors_.storedOptions[10].back().set_text("GONE");
  UICreatorSupportPanel* panel = Open();
  ASSERT_TRUE(actors_.AnswerOptionChange());
  UICreatorSupportDetailInfoPopup* detail = Detail(panel);
  ASSERT_TRUE(Shown(detail));
  EXPECT_EQ(detail->_textCode->text(), "-");
  EXPECT_EQ(detail->_textNickname->text(), "-");
  EXPECT_FALSE(detail->_buttonConfirm->interactable());
  EXPECT_FALSE(detail->_buttonCreatorLink->sceneObject()->activeSelf());
  UICreatorSupportPanel::CloseAll(true);
  frames.Step();

  actors_.controlActorId = -1;
  panel = Open();
  ASSERT_NE(panel, nullptr);
  // The first panel's read was answered above and has left the list, so an empty list means that
  // the second panel sent none.
  EXPECT_TRUE(actors_.optionChanges.empty());
  EXPECT_FALSE(Shown(Regist(panel)));
  EXPECT_FALSE(Shown(Detail(panel)));
}

// Relative image names go under the image base, absolute ones replace it.
TEST(CreatorImageAddressTest, NamesResolveAgainstTheImageBase) {
  struct Case {
    const char* name;
    const char* address;
  };
  // The base ends in a slash, so plain names are appended to its folder. "../" climbs out of that
  // folder, a leading "/" keeps only scheme and host, and "//" keeps only the scheme.
  const Case cases[] = {
      {"a.png", "http://img.example/creator_images/a.png"},
      {"sub/a.png?v=2", "http://img.example/creator_images/sub/a.png?v=2"},
      {"../a.png", "http://img.example/a.png"},
      {"/top.png", "http://img.example/top.png"},
      {"https://cdn.example/x.png", "https://cdn.example/x.png"},
      {"//cdn.example/y.png", "http://cdn.example/y.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WebAddress::Resolve("http://img.example/creator_images/", c.name), c.address) << c.name;
  }
}

}  // namespace
