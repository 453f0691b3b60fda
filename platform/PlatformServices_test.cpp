#include "platform/PlatformServices.h"

#include <gtest/gtest.h>

#include "engine/assets/TemplateRegistry.h"
#include "engine/io/Files.h"
#include "platform/AppleSocialService.h"
#include "platform/MirelAudioPlayLayerActiveControl.h"
#include "platform/SignInTest.h"
#include "platform/notice/LocalPushNotificationManager.h"
#include "sdk/webview/ExternalBrowser.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"

namespace {

class PlatformServicesTest : public SignInTest {
  // Declared before the face that points at it: members are destroyed in reverse order, so the
  // face goes away while the double still exists.
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_F(PlatformServicesTest, EachSignInServiceIsMadeOnceOverItsStandInHoweverOftenTheLoginScreenStarts) {
  PlatformServices platform(dir_);
  using F = SOCIAL_SERVICE_FLAG;
  // Six flags, and six login types looked up below: DEVELOP has no type of its own name, and its
  // service answers to SOCIAL_LOGIN_TYPE::NONE.
  const F all = F::DEVELOP | F::FACEBOOK | F::PLAYGAMES | F::GOOGLE | F::APPLE | F::STEAM;
  platform.InitSocialServices(all);
  // The repeat stands for a second start of the login screen. It must find the services already
  // made, so the count stays at 6 and does not become 12.
  platform.InitSocialServices(all);
  EXPECT_EQ(platform.Social().SocialLoginService().size(), 6u);
  for (SOCIAL_LOGIN_TYPE type : {SOCIAL_LOGIN_TYPE::NONE, SOCIAL_LOGIN_TYPE::FACEBOOK, SOCIAL_LOGIN_TYPE::PLAYGAMES,
                                 SOCIAL_LOGIN_TYPE::GOOGLE, SOCIAL_LOGIN_TYPE::APPLE, SOCIAL_LOGIN_TYPE::STEAM}) {
    ASSERT_TRUE(platform.HasSocialService(type)) << SocialLoginTypeName(type);
    EXPECT_EQ(platform.GetSoicalService(type)->SocialLoginType(), type);
  }
  // Activation is counted only after frames have run, and it must still be 1 although the services
  // were initialised twice.
  frames.Step(2);
  EXPECT_EQ(platform.Facebook().Activations(), 1);
}

TEST_F(PlatformServicesTest, WebAndStoreAddressesOpenInTheDevicesBrowserAndNothingElseDoes) {
  PlatformServices platform(dir_);
  // The last opened address is static and would carry over from one test to the next, so it is
  // cleared before the first check and again at the end.
  sdk::webview::ExternalBrowser::Forget();
  platform.OpenURL("https://example.test/notice?id=1");
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://example.test/notice?id=1");
  // A refused address must leave the record alone. The check therefore expects the earlier https
  // address to be still there, not an empty string.
  platform.OpenURL("file:///etc/passwd");
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://example.test/notice?id=1") << "not opened";
  sdk::webview::ExternalBrowser::Forget();
}

TEST_F(PlatformServicesTest, TheMainScenePumpsTheAppleLibraryEachFrame) {
  PlatformServices platform(dir_);
  // The exchange answers inside the call, which leaves the Apple library's own queue as the one
  // thing the login has to wait for.
  platform.SetAppleTokenExchange([](const std::string&, const std::string&, auto done) {
    done(AppleSocialService::ExchangeAnswer{"id", "refresh"});
  });
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::APPLE);
  SceneLifecycle::Start(LifecycleScene::Main);
  platform.GetSoicalService(SOCIAL_LOGIN_TYPE::APPLE)->SocialLogin(Keep());
  // The login is queued and not answered yet. Without this check an immediate answer would pass
  // the test with no pumping at all.
  EXPECT_EQ(platform.Apple().Pending(), 1u);
  // Only the main scene's update is called here, not frames.Step(), so an answer proves that this
  // scene does the pumping. The loop gives up after 5 updates, 0.15 seconds of scene time, so a
  // missing pump fails the test and does not hang it.
  for (int i = 0; i < 5 && !result; ++i) SceneLifecycle::Update(LifecycleScene::Main, 0.03f);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  SceneLifecycle::End(LifecycleScene::Main);
}

// The main scene's start gives every play layer both of its reasons to be
// heard again, whatever a cut scene left.
TEST_F(PlatformServicesTest, TheMainScenesStartLetsEveryPlayLayerBeHeard) {
  PlatformServices platform(dir_);
  using Control = MirelAudioPlayLayerActiveControl;
  // The word is a set of reasons. Setting ALL and then taking CUTSCENE_TIMELINE away leaves
  // DEFAULT, the state a cut scene leaves behind. The assertion pins that starting point, because
  // a layer already at ALL would make the later check pass for nothing.
  platform.SetAudioPlayLayerActive(true, Control::ALL, PlatformFace::MainBGM);
  platform.SetAudioPlayLayerActive(false, Control::CUTSCENE_TIMELINE, PlatformFace::MainBGM);
  ASSERT_EQ(Control::getDefault()->Word(MirelAudioManager::MainBGM), Control::DEFAULT);
  SceneLifecycle::Start(LifecycleScene::Main);
  for (auto layer : {MirelAudioManager::MainBGM, MirelAudioManager::MainSE, MirelAudioManager::CutScene}) {
    EXPECT_EQ(Control::getDefault()->Word(layer), Control::ALL) << static_cast<int>(layer);
  }
  SceneLifecycle::End(LifecycleScene::Main);
}

TEST_F(PlatformServicesTest, TheSignInScriptBesideTheDataSetsHowEachStandInAnswers) {
  ASSERT_TRUE(engine::Files::WriteText(dir_ / PlatformServices::kSignInScriptFile, R"({
    "google": {"consent": "cancel", "sub": "g-1"},
    "facebook": {"login": "failure", "userId": "f-1"},
    "apple": {"sheet": "cancel", "state": "revoked"},
    "playgames": {"manual": "canceled", "playerId": "p-1"}})"));
  PlatformServices platform(dir_);
  EXPECT_EQ(platform.Google().script.consent, sdk::googlesignin::GoogleAuth::Outcome::Cancel);
  EXPECT_EQ(platform.Google().script.user.sub, "g-1");
  EXPECT_EQ(platform.Facebook().script.login, sdk::facebook::FacebookSdk::Outcome::Failure);
  EXPECT_EQ(platform.Facebook().script.userId, "f-1");
  EXPECT_EQ(platform.Apple().script.sheet, sdk::applesignin::AppleAuthManager::Sheet::Cancel);
  EXPECT_EQ(platform.Apple().script.state, sdk::applesignin::CredentialState::Revoked);
  EXPECT_EQ(platform.Games().script.manual, sdk::playgames::GamesSignIn::SignInStatus::Canceled);
  EXPECT_EQ(platform.Games().script.playerId, "p-1");

  // Follows one scripted answer through a whole login: "cancel" for google has to come out of the
  // service as LOGIN_CANCELED, not as a general failure.
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::GOOGLE);
  platform.GetSoicalService(SOCIAL_LOGIN_TYPE::GOOGLE)->SocialLogin(Keep());
  WaitForResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Result, LOGIN_RESULT::LOGIN_CANCELED);
  // The store of secrets is the data folder's own.
  EXPECT_EQ(platform.Store().file(), dir_ / PlatformServices::kProtectedStoreFile);
}

}  // namespace

namespace {

// Adds nothing to the base fixture, so a test here that needs the platform or settings face
// provides it in its own body.
class PlatformWebTest : public SignInTest {};

TEST_F(PlatformWebTest, WithoutAnEventPanelToOpenThePresentationThatAskedGoesOn) {
  PlatformServices platform(dir_);
  ScopedFace<PlatformFace> face{&platform};
  int closed = 0;
  // The callback has to run within the call itself. The count is checked before any frame is
  // stepped, and exactly 1 also rules out a second call.
  platform.OpenEventWebview([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  frames.Step();  // the views it opened start while the platform is provided
}

// The views of the platform have their builders once the services exist,
// so that their templates in the bundles make them.
TEST_F(PlatformWebTest, TheViewsOfThePlatformHaveTheirTemplateBuilders) {
  PlatformServices platform(dir_);
  // These are the names the templates are looked up by, so renaming a view without its
  // registration fails here.
  for (const char* name : {"UIWebview", "UIPhotoShare", "UIEventWebview", "UICreatorSupportPanel", "UIUPGPanel",
                           "UIPopupNotice"}) {
    EXPECT_TRUE(engine::TemplateRegistry::Has(name)) << name;
  }
}

// The terms popup stands on the views' popup layer, under the pages its
// links open, not off every canvas.
TEST_F(PlatformWebTest, TheTermsPopupShowsOnThePopupLayer) {
  PlatformServices platform(dir_);
  // Declared after the platform, so the face is withdrawn before the platform is destroyed. The
  // settings face below follows the same order.
  ScopedFace<PlatformFace> face{&platform};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  platform.ShowTermPopup([] {}, [] {});
  engine::SceneObject* popup = engine::SceneObject::Find("UITermPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeInHierarchy());
  Core::UI::LayerCanvas* layer = Core::UI::Manager::GetLayer(Core::UI::Layer::Popup);
  ASSERT_NE(layer, nullptr);
  // Being active is not enough, since a popup outside the layer would pass that check too. Its
  // place under the Popup layer is tested separately.
  EXPECT_TRUE(popup->transform()->IsChildOf(layer->transform()));
  // Lets a frame run on the new popup while both faces are still provided, as they end with this
  // body.
  frames.Step();
}

TEST_F(PlatformWebTest, TheClipboardHoldsWhatWasCopiedLast) {
  PlatformServices platform(dir_);
  // A new platform starts with an empty clipboard, and each copy replaces the one before it.
  EXPECT_EQ(platform.ClipboardText(), "");
  platform.SetClipboardText("guid-1");
  platform.SetClipboardText("guid-2");
  EXPECT_EQ(platform.ClipboardText(), "guid-2");
}

TEST_F(PlatformWebTest, LocalPushReservationsAreClearedWhenThePlaySceneUnloads) {
  PlatformServices platform(dir_);
  SceneLifecycle::Start(LifecycleScene::Main);
  using Core::LocalPush::LocalPushNotificationManager;
  // Starting the main scene is what has to bring the manager into being. The assertion stops the
  // test before Instance() is used without one.
  ASSERT_TRUE(LocalPushNotificationManager::CheckInstantiation());
  LocalPushNotificationManager::Instance()->ReservePushNotification(1000, 60, "x", Core::LocalPush::PushTriggerType::ALL);
  // The reservation is made before the play scene starts and looked up by its id, 1000, after that
  // scene unloads.
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::Unload(LifecycleScene::Play);
  EXPECT_FALSE(LocalPushNotificationManager::Instance()->IsReservePushNotification(1000));
}

// A store purchase reaches the attribution service through the face with
// its revenue; a product no row registered sends nothing.
TEST_F(PlatformWebTest, AStorePurchaseIsAttributedWithItsRevenueThroughTheFace) {
  PlatformServices platform(dir_);
  SceneLifecycle::Start(LifecycleScene::Main);
  // Only gem_100 is registered, under the event name buy_gem. The later write for gem_500 has no
  // row to match.
  platform.Attribution().ADD(PlatformFace::WRITE_TYPE_BUY_PRODUCT, "com.mirel.gem_100", "buy_gem", false);
  // The calls go through the interface type, the way a caller that knows only the face would make
  // them.
  PlatformFace& face = platform;
  face.WriteKeyRegistered(PlatformFace::WRITE_TYPE_BUY_PRODUCT, "com.mirel.gem_100", 4.99, "EUR");
  face.WriteKeyRegistered(PlatformFace::WRITE_TYPE_BUY_PRODUCT, "com.mirel.gem_500", 19.99, "EUR");
  // Two writes but one event: the unregistered gem_500 must add nothing. Last() is read only once
  // an event is known to exist, and its value, 4.99 and not 19.99, shows which write got through.
  ASSERT_EQ(platform.Tracker().Count("buy_gem"), 1);
  EXPECT_EQ(platform.Tracker().Last().attributes.at("currency"), "EUR");
  EXPECT_EQ(platform.Tracker().Last().attributes.at("value"), "4.99");
}

}  // namespace
