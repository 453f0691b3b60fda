#include <gtest/gtest.h>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/Text.h"
#include "platform/UICreatorSupportDetailInfoPopup.h"
#include "platform/UICreatorSupportPanel.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "platform/web/UIEventWebview.h"
#include "platform/web/UIWebview.h"
#include "sdk/webview/WebView.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageNotice.h"
#include "ui/hud/menu/UIMessageTop.h"

// The client's platform panels and the operator's messages in play: the
// event page, the creator support code, the rolling notice and a top line.

namespace {

// In play the event panel opens from the interface bundle, lists the
// field server's web events and shows the first one's page for the player.
TEST_F(ClientMainRoadTest, TheEventPanelShowsTheServersEventPageInPlay) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  int closed = 0;
  PlatformFace::Get().OpenEventWebview([&closed] { ++closed; });
  ASSERT_EQ(closed, 0) << "the panel did not open";
  ASSERT_NE(UIEventWebview::Get(), nullptr);
  // The channel enter's badge refresh asked for the list already; the panel
  // asks again when that answer has not come yet.
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_web_event_info_req") >= 1; }))
      << ::testing::PrintToString(Requests());
  UIEventWebview* panel = UIEventWebview::Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([this, panel] {
    UI::Webview::UIWebview* view = panel->_uiViewWebView.Get();
    sdk::webview::WebView* page = view ? view->GetWebView() : nullptr;
    return page && !page->IsLoading() && web_.Hits("/event/attendance.php").count >= 1;
  })) << panel->CurrentUrl();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(web_.Hits("/event/attendance.php").query.rfind("guid=pc-1001&t=", 0), 0u)
      << web_.Hits("/event/attendance.php").query;
  panel->OnClickClose();
  EXPECT_EQ(closed, 1);
}

// Sleep mode's way to the event panel: an open, shown panel hides and runs
// its close callback once; with no panel open nothing happens.
TEST_F(ClientMainRoadTest, TheShownEventPanelHidesThroughThePlatformOnce) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  int closed = 0;
  PlatformFace::Get().OpenEventWebview([&closed] { ++closed; });
  ASSERT_NE(UIEventWebview::Get(), nullptr) << "the panel did not open";
  PlatformFace::Get().HideShownEventWebview();
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(Pump([] { return !UIEventWebview::IsOpened(); }));
  PlatformFace::Get().HideShownEventWebview();
  EXPECT_EQ(closed, 1) << "a closed panel is not hidden again";
}

// In play the creator support panel opens from the interface bundle; the
// player's stored code is read from and kept by the field server, and the
// sample creator's code registers.
TEST_F(ClientMainRoadTest, ACreatorSupportCodeRegistersWithTheFieldServer) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  int closed = 0;
  PlatformFace::Get().ShowCreatorSupport([&closed] { ++closed; });
  ASSERT_EQ(closed, 0) << "the panel did not open";
  UICreatorSupportPanel* panel = UICreatorSupportPanel::Get();
  ASSERT_NE(panel, nullptr);
  UICreatorSupportRegistPopup* regist = panel->_uiviewUicreatorsupportregistpopup.Get();
  UICreatorSupportDetailInfoPopup* detail = panel->_uiviewUicreatorsupportinfopopup.Get();
  ASSERT_TRUE(Pump([regist] { return regist->sceneObject()->activeSelf(); })) << ::testing::PrintToString(Requests());
  regist->_richTextInputFieldCode->SetText("MIRA");
  regist->OnClickConfirm();
  ASSERT_TRUE(detail->sceneObject()->activeSelf());
  EXPECT_EQ(detail->_textNickname->text(), "Mira");
  detail->OnClickSupport();
  ASSERT_TRUE(Pump([detail] { return detail->IsSupported(); })) << ::testing::PrintToString(Requests());
  // The auto-battle settings', the repeat-hunting options' and the chat
  // strip's creator reads at play start, then the panel's read, register
  // and read.
  EXPECT_EQ(servers_.FieldCount("cs_pc_option_change_req"), 6u);
  EXPECT_EQ(panel->SponCode(), "MIRA");
  EXPECT_FALSE(detail->_buttonConfirm->interactable());
  panel->Hide();
  EXPECT_EQ(closed, 1);
}

TEST_F(ClientMainRoadTest, TheOperatorsNoticeRollsAndATopMessageShowsInPlay) {
  // A player who plays in English (headless, the device names no language).
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The login answer's rolling notice plays on the banner.
  ASSERT_TRUE(Pump([] { return UI::Message::UIMessageNotice::IsOpened(); }));
  EXPECT_EQ(UI::Message::UIMessageNotice::Get()->_richTextLabelMessage->text(), "Welcome to the sample world");
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  HudFace::Get().OpenTopMessageByKey("comn_move");
  UI::Message::UIMessageItem* line = nullptr;
  ASSERT_TRUE(UI::Message::UIMessageItem::TryGetOpenedUIById("MessageTop#100", line));
  EXPECT_TRUE(line->sceneObject()->activeInHierarchy());
  EXPECT_EQ(line->_richTextLabelMessage->text(), "Move");
  // It fades after its three seconds.
  EXPECT_TRUE(Pump([] { return !UI::Message::UIMessageTop::IsOpened(); }, 30 * 6));
  MirelLanguageSetting::_languageApp = language;
}

}  // namespace
