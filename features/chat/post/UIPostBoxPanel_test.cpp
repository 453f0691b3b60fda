#include "core/MirelClock.h"
#include "features/chat/post/UIPostBoxPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "core/MirelHelper.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/chat/post/UIPostRewardMultipleWnd.h"
#include "features/chat/post/UIPostRewardSingleWnd.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The two keys match the table rows in SetUp, where stackMax is 99 for this one and 1 for the
// other. The multiple window's tests depend on that difference.
constexpr int kGem = 1001;    // stacks
constexpr int kSword = 2001;  // does not stack

// Makes a post with the given seconds left. Item key 0 leaves the item unset, so has_item() is
// false. The count goes into both the post and the item, because the single window gets the post's
// number while the multiple window is given only items.
KVNF::CharacterPostItem Post(std::int64_t key, std::int64_t expire, int itemKey = 0, std::int64_t count = 1) {
  KVNF::CharacterPostItem post;
  post.set_postkey(key);
  post.set_sender("GM");
  post.set_expiretime(expire);
  post.set_itemcount(count);
  if (itemKey) {
    post.mutable_item()->mutable_item()->set_key(itemKey);
    post.mutable_item()->mutable_item()->set_id(key * 10);
    post.mutable_item()->mutable_item()->set_count(count);
  }
  return post;
}

class UIPostBoxPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameItemData", R"([
      {"Key": 1001, "stringIdx": "gem", "stackMax": 99, "carryMax": 1},
      {"Key": 2001, "stringIdx": "sword", "stackMax": 1, "carryMax": 1}])").Open();
    AddTemplate(std::string(UIPostBoxPanel::kTemplatePath) + ".template", "UIPostBoxPanel",
                UIPostBoxPanel::BuildTemplate);
    Pack();
    // The clock is given its time by hand, so the arrival stamps and the time left start from a
    // known reading. A test that needs it later sets it again.
    MirelClock::SetNow(MirelClock::Now());
    strings.texts = {{"comn_RemainingTime_MinuteOnly", "{0}m"}, {"comn_RemainingTime_OnlyHour", "{0}h"},
                     {"comn_RemainingTime_Day", "{0}d"},        {"mailboxUI_DayOver", "expired"},
                     {"mailboxUI_alltakeMsg", "{0} x{1}"},      {"mailboxUI_itemGetMsg", "took {0} x{1}"},
                     {"chat_ui_cat_noti", "Notice"},            {"unionRanking_ui_02_01", "no text"},
                     {"mailboxUI_errMsg", "unknown item"}};
    // OnShow returns early without a game camera, so the tests that expect a request depend on
    // this line.
    camera.gameCamera = engine::Vector3();
  }
  void TearDown() override {
    // The flag and the table caches are static and outlive the fixture, so they are put back here
    // to keep one test from reaching the next.
    UIPostBoxPanel::isShow = false;
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    WidgetsTestBed::TearDown();
  }

  // Calls OnShow directly, then steps two frames so that Start runs and its routine builds the
  // list views. The request is already sent in OnShow, before those frames.
  UIPostBoxPanel* Open(std::vector<std::any> args = {}) {
    UIPostBoxPanel* panel = UIPostBoxPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
    panel->OnShow(nullptr, args);
    frames.Step(2);
    return panel;
  }
  std::vector<const KVNF::cs_postboxlist_req*> Lists() { return connector.SentOf<KVNF::cs_postboxlist_req>(); }
  std::vector<const KVNF::cs_postboxreceive_req*> Receives() {
    return connector.SentOf<KVNF::cs_postboxreceive_req>();
  }
  // Plays the server's list answer for a tab. The target may differ from the chosen tab, which is
  // how the dropped answer is tested.
  void Listed(UIPostBoxPanel* panel, int target, const std::vector<KVNF::CharacterPostItem>& posts) {
    KVNF::sc_postboxlist_res res;
    res.set_target(target);
    for (const auto& post : posts) *res.add_postitem_list() = post;
    panel->OnPostBoxListRes(res);
    frames.Step();
  }
  // Plays a receive answer with any result number, whether or not a request was sent before it.
  void Received(UIPostBoxPanel* panel, int result, int target, const std::vector<KVNF::CharacterPostItem>& posts) {
    KVNF::sc_postboxreceive_res res;
    res.set_result(result);
    res.set_target(target);
    for (const auto& post : posts) *res.add_postitem_list() = post;
    panel->OnPostBoxReceiveRes(res);
    frames.Step(2);
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

// The first opening has no argument, so it captures a new picture and asks for tab 0. The second
// passes 1: it asks for that tab, and the capture count must stay where it was.
TEST_F(UIPostBoxPanelTest, OpeningListsTheAskedTabWithANewBlurOnlyWithoutArgument) {
  UIPostBoxPanel* panel = Open();
  ASSERT_EQ(Lists().size(), 1u);
  EXPECT_EQ(Lists()[0]->target(), 0);
  EXPECT_EQ(Lists()[0]->postkey(), 0);
  EXPECT_EQ(Lists()[0]->reqtype(), 1);
  EXPECT_TRUE(UIPostBoxPanel::isShow);
  const int captures = camera.Count("CaptureBlurBackGroundImage");
  EXPECT_GT(captures, 0);
  panel->OnValueChangedCategoryTab(0);
  EXPECT_EQ(Lists().size(), 1u) << "the tab already chosen asks nothing";
  // Hiding releases the default instance, so the Open further down works on a new panel and not on
  // this one.
  panel->OnHide(nullptr);
  frames.Step();
  EXPECT_FALSE(UIPostBoxPanel::isShow);
  EXPECT_EQ(UIPostBoxPanel::GetDefault(), nullptr);

  Open({std::any(1)});
  EXPECT_TRUE(UIPostBoxPanel::isShow) << "the box shown again keeps answering";
  EXPECT_EQ(Lists().back()->target(), 1);
  EXPECT_EQ(camera.Count("CaptureBlurBackGroundImage"), captures);
}

TEST_F(UIPostBoxPanelTest, OpenedWithATabTheBackgroundShowsTheCamerasLastBlurredPicture) {
  engine::Texture2D last("LastBlur", 4, 4);
  camera.blurBackTexture = &last;
  UIPostBoxPanel* panel = Open({std::any(1)});
  EXPECT_EQ(camera.Count("CaptureBlurBackGroundImage"), 0);
  EXPECT_GT(camera.Count("LastBlurBackGroundImage"), 0);
  ASSERT_NE(panel->MainCamBackGndRawImage.Get(), nullptr);
  EXPECT_EQ(panel->MainCamBackGndRawImage->texture(), &last);
  // The panel goes first, then the camera's pointer: the texture is local to this test, while the
  // camera outlives it.
  panel->OnHide(nullptr);
  frames.Step();
  camera.blurBackTexture = nullptr;
}

// Shown, the tab cells take half the panel's width and keep their height.
TEST_F(UIPostBoxPanelTest, ShownTheTabCellsTakeHalfThePanelsWidth) {
  UIPostBoxPanel* panel = UIPostBoxPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  engine::RectTransform* frame = engine::RectTransform::Of(panel->sceneObject());
  ASSERT_NE(frame, nullptr);
  // With both anchors on the same point the size delta is the real size, so the width is 900
  // whatever the canvas measures. It is set before OnShow because the cells are fitted there.
  frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  frame->SetSizeDelta({900, 600});
  ASSERT_NE(panel->_tabGrid.Get(), nullptr);
  const float height = panel->_tabGrid->cellSize().y;
  panel->OnShow(nullptr, {});
  frames.Step(2);
  EXPECT_FLOAT_EQ(panel->_tabGrid->cellSize().x, 450.0f);
  EXPECT_FLOAT_EQ(panel->_tabGrid->cellSize().y, height);
  panel->OnHide(nullptr);
  frames.Step();
}

TEST_F(UIPostBoxPanelTest, TheCentreSlidesFromItsHiddenPlaceToItsShownPlaceAfterTheShowDelay) {
  // These times are shared statics, so the old values are kept and put back at the end.
  const float showTime = MirelHelper::uiAnimShowTime, waitTime = MirelHelper::uiAnimWaitShowTime;
  MirelHelper::uiAnimShowTime = 0.3f;
  MirelHelper::uiAnimWaitShowTime = 0.6f;
  UIPostBoxPanel* panel = UIPostBoxPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  panel->acCenterHide->transform()->SetPosition({-400, 0, 0});
  panel->acCenterShow->transform()->SetPosition({200, 0, 0});
  panel->OnShow(nullptr, {});
  engine::Transform* center = panel->acCenter->transform();
  EXPECT_FLOAT_EQ(center->position().x, -400.0f);
  // Delay 0.6 and slide 0.3 end at 0.9 seconds. At 0.5 the centre still waits at -400; after 0.6
  // more, at 1.1, it has arrived at 200.
  frames.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(center->position().x, -400.0f) << "it waits the show delay";
  frames.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(center->position().x, 200.0f);
  panel->OnHide(nullptr);
  frames.Step();
  MirelHelper::uiAnimShowTime = showTime;
  MirelHelper::uiAnimWaitShowTime = waitTime;
}

TEST_F(UIPostBoxPanelTest, ABoxGoneWithoutAHideTakesNoMoreAnswers) {
  Open();
  ASSERT_TRUE(UIPostBoxPanel::isShow);
  // Releases the box without calling OnHide, which leaves OnDestroy as the one place that can
  // clear the flag.
  KVUI::UITemplateBehaviourManager::ReleaseAll();
  frames.Step();
  EXPECT_FALSE(UIPostBoxPanel::isShow);
}

TEST_F(UIPostBoxPanelTest, WithoutAGameCameraNothingIsAsked) {
  // OnShow stops before it chooses a tab, so no list request leaves.
  camera.gameCamera.reset();
  Open();
  EXPECT_TRUE(Lists().empty());
}

TEST_F(UIPostBoxPanelTest, AListKeepsOneEntryPerKeyLargestFirst) {
  UIPostBoxPanel* panel = Open();
  KVNF::CharacterPostItem later = Post(5, 600);
  later.set_sender("later");
  // Key 5 comes twice around key 9. Two entries remain, 9 first, and the entry for 5 carries the
  // sender of its second copy.
  Listed(panel, 0, {Post(5, 600), Post(9, 600), later});
  const auto& posts = panel->State(0).lstReceivedPostItems;
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].postInfo.postkey(), 9);
  EXPECT_EQ(posts[1].postInfo.sender(), "later");
  ASSERT_NE(panel->PostLine(1), nullptr);
  EXPECT_EQ(panel->PostLine(1)->MailSendUserText->text(), "later / 5");
  EXPECT_TRUE(panel->acBottomInfoBar->activeSelf());
  EXPECT_FALSE(panel->acEmptyBackGround->activeSelf());
}

// Pulling a list past its end asks for the tab's list again; the list takes
// the next pull once that answer is in.
TEST_F(UIPostBoxPanelTest, PullingEitherListPastItsEndAsksForTheTabAgain) {
  UIPostBoxPanel* panel = Open();
  Listed(panel, 0, {Post(1, 600)});
  // Plays a pull as two positions: 300 past the resting place, then 290, where the move back
  // counts as letting go. Each is seen in a frame of its own.
  const auto pull = [this](engine::ScrollRect* scroll) {
    engine::RectTransform* content = scroll->content();
    const engine::Vector2 rest = content->anchoredPosition();
    content->SetAnchoredPosition({rest.x, rest.y + 300.0f});  // pulled past the end
    frames.Step();
    content->SetAnchoredPosition({rest.x, rest.y + 290.0f});  // let go
    frames.Step();
  };
  struct Case {
    int tab;
    engine::ScrollRect* scroll;
  };
  for (const Case& c : {Case{0, panel->acContentsScrollView.Get()}, Case{2, panel->_noticeMailScrollRect.Get()}}) {
    SCOPED_TRACE(c.tab);
    // Does nothing for the first case, since tab 0 is already chosen; for the second it empties
    // the notice list and asks for it.
    panel->OnValueChangedCategoryTab(c.tab);
    Listed(panel, c.tab, {Post(2, 600)});
    // Read after the list is filled, so only requests caused by the pulls are counted. On the
    // notice tab the unread first notice also sends a request, but a receive one, which Lists()
    // leaves out.
    std::size_t asked = Lists().size();
    pull(c.scroll);
    ASSERT_EQ(Lists().size(), asked + 1);
    EXPECT_EQ(Lists().back()->target(), c.tab);
    pull(c.scroll);
    EXPECT_EQ(Lists().size(), asked + 1) << "no second request while the first is unanswered";
    Listed(panel, c.tab, {Post(2, 600)});
    asked = Lists().size();
    pull(c.scroll);
    EXPECT_EQ(Lists().size(), asked + 1) << "the answer ends the refresh";
    // Ends the refresh started by the last pull, so the next case does not begin with one open.
    Listed(panel, c.tab, {Post(2, 600)});
  }
}

TEST_F(UIPostBoxPanelTest, WithoutALineTemplateTheListTakesTheFirstLineUnderItsContent) {
  UIPostBoxPanel* panel = UIPostBoxPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  UIPostFullItem* line = panel->_postItemObj.Get();
  ASSERT_NE(line, nullptr);
  // Cleared before any frame is stepped: BuildLists looks for a line under the content only while
  // none is set, and it has not run yet.
  panel->_postItemObj = nullptr;
  panel->OnShow(nullptr, {});
  frames.Step(2);
  EXPECT_EQ(panel->_postItemObj.Get(), line);
  Listed(panel, 0, {Post(3, 600)});
  ASSERT_NE(panel->PostLine(0), nullptr);
  EXPECT_EQ(panel->PostLine(0)->MailSendUserText->text(), "GM / 3");
}

TEST_F(UIPostBoxPanelTest, AnAnswerForATabThePlayerLeftIsDropped) {
  UIPostBoxPanel* panel = Open();
  panel->OnValueChangedCategoryTab(1);
  Listed(panel, 0, {Post(1, 600)});
  EXPECT_TRUE(panel->State(1).lstReceivedPostItems.empty());
  // The late answer is dropped altogether; it is not stored under its own tab for later either.
  EXPECT_TRUE(panel->State(0).lstReceivedPostItems.empty());
  Listed(panel, 1, {Post(2, 600)});
  ASSERT_EQ(panel->State(1).lstReceivedPostItems.size(), 1u);
}

TEST_F(UIPostBoxPanelTest, LinesShowTheTimeLeftAndExpireWithAButtonThatCannotBePressed) {
  UIPostBoxPanel* panel = Open();
  // The keys already fall from 3 to 1, so the line numbers follow the order given here. 59 seconds
  // read as 1m, and 5400 seconds, an hour and a half, as 1h.
  Listed(panel, 0, {Post(3, 59, kGem), Post(2, 90 * 60, kGem), Post(1, 0, kGem)});
  EXPECT_EQ(panel->PostLine(0)->RemainTimeText->text(), "1m");
  EXPECT_EQ(panel->PostLine(1)->RemainTimeText->text(), "1h");
  UIPostFullItem* expired = panel->PostLine(2);
  EXPECT_EQ(expired->RemainTimeText->text(), "expired");
  EXPECT_EQ(expired->ReceivedButtonState(), UIPostFullItem::kExpired);
  EXPECT_FALSE(expired->RecvButton->interactable());
  EXPECT_TRUE(panel->PostLine(0)->RecvButton->interactable());
  EXPECT_EQ(UIPostFullItem::DurationText(2 * 86400 + 3 * 3600), "2d 3h");
  // 61 seconds of frames outlast the 59 listed, and the line turns to expired without a new list
  // answer.
  frames.StepSeconds(61.0f);
  EXPECT_EQ(panel->PostLine(0)->ReceivedButtonState(), UIPostFullItem::kExpired);
}

// Follows one take from the press to the closed window: the line's button sends its key with
// reqflag 0, the answer opens the single window, marks the line as taken and asks for the list
// once more.
TEST_F(UIPostBoxPanelTest, ALinesButtonTakesItsPostAndTheAnswerShowsTheSingleWindow) {
  UIPostBoxPanel* panel = Open();
  Listed(panel, 0, {Post(7, 600, kGem, 5), Post(6, 600)});
  ASSERT_TRUE(panel->PostLine(0)->onClickedRecvItemButton);
  EXPECT_FALSE(panel->PostLine(1)->onClickedRecvItemButton) << "a post without an item takes nothing";
  panel->PostLine(0)->RecvButton->onClick.Invoke();
  ASSERT_EQ(Receives().size(), 1u);
  EXPECT_EQ(Receives()[0]->reqflag(), 0);
  EXPECT_EQ(Receives()[0]->postkey(), 7);
  EXPECT_EQ(Receives()[0]->target(), 0);
  const std::size_t lists = Lists().size();
  Received(panel, 0, 0, {Post(7, 600, kGem, 5)});
  EXPECT_TRUE(panel->SingleWnd()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->MultipleWnd()->sceneObject()->activeSelf());
  EXPECT_EQ(panel->SingleWnd()->GetItemMessageText->text(),
            "took " + GameItemData::Find(kGem)->GetItemName() + " x5");
  EXPECT_EQ(Lists().size(), lists + 1) << "the list is asked for again";
  // The new list has not been answered yet, so the line still shows the stored post, and its state
  // comes from the key just recorded.
  EXPECT_EQ(panel->PostLine(0)->ReceivedButtonState(), UIPostFullItem::kTaken);
  platform.hasAudioManager = true;
  panel->SingleWnd()->acCloseButton->onClick.Invoke();
  EXPECT_FALSE(panel->SingleWnd()->sceneObject()->activeSelf());
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/se2d/ui/ui_popup_item_upgrade_success"),
            platform.played.end());
}

TEST_F(UIPostBoxPanelTest, TakingAllSendsTheSmallestKeyOfThePostsListedWithTimeLeft) {
  UIPostBoxPanel* panel = Open();
  // Post 4 is listed with no time left and post 2 is marked as taken by the next line. That leaves
  // 3 and 1, and the smaller key, 1, is what take-all sends.
  Listed(panel, 0, {Post(4, 0, kGem), Post(3, 600, kGem), Post(2, 600, kGem), Post(1, 30, kGem)});
  Received(panel, 0, 0, {Post(2, 600, kGem)});
  // Post 1 runs out while the window is open: it was listed with time left,
  // and the server decides.
  frames.StepSeconds(31.0f);
  // Both the frames and the clock move on by 31 seconds, past the 30 that post 1 was listed with.
  // Its key is still sent, because the button goes by the time as listed.
  MirelClock::SetNow(MirelClock::Now().AddSeconds(31));
  panel->OnClickedAllGetButton();
  ASSERT_EQ(Receives().size(), 1u);
  EXPECT_EQ(Receives()[0]->reqflag(), 1);
  EXPECT_EQ(Receives()[0]->postkey(), 1);
  // With 1 and 3 now taken as well, only the expired post 4 is not marked, so the next press sends
  // nothing.
  Received(panel, 0, 0, {Post(1, 30, kGem), Post(3, 600, kGem)});
  panel->OnClickedAllGetButton();
  EXPECT_EQ(Receives().size(), 1u) << "only taken or expired posts are left";
}

TEST_F(UIPostBoxPanelTest, ReceiveResultsPickTheirWindowAndMessages) {
  UIPostBoxPanel* panel = Open();
  // Three posts of the same item open the multiple window, which adds 10, 5 and 5 into a single
  // line of 20.
  Received(panel, 0, 0, {Post(1, 600, kGem, 10), Post(2, 600, kGem, 5), Post(3, 600, kGem, 5)});
  ASSERT_TRUE(panel->MultipleWnd()->sceneObject()->activeSelf());
  ASSERT_EQ(panel->MultipleWnd()->Lines().size(), 1u);
  ASSERT_NE(panel->MultipleWnd()->Line(0), nullptr);
  EXPECT_EQ(panel->MultipleWnd()->Line(0)->MailTitleText->text(), GameItemData::Find(kGem)->GetItemName() + " x20");
  panel->MultipleWnd()->Hide();

  Received(panel, 0, 2, {Post(1, 600, kGem)});
  EXPECT_FALSE(panel->SingleWnd()->sceneObject()->activeSelf()) << "a notice's answer shows no window";

  // Posts 1 and 3 have time left and give one bag message each. Post 2 has none and gives the
  // joined message, whose keys carry W! because SetUp holds no text for them.
  Received(panel, 2, 0, {Post(1, 600, kGem), Post(2, 0, kGem), Post(3, 600, kGem)});
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(mail_GetErr_bagExceed)"), 2);
  EXPECT_EQ(hud.Count("OpenTopMessage(W!mail_GetErr_networkErr\n\nW!mail_GetErr_bagExceed"), 1);
  Received(panel, 1, 0, {});
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(mail_GetErr_networkErr)"));
  Received(panel, 3, 0, {Post(9, 0, kGem)});
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(mail_GetErr_timeOver)"));
  // Counted just before the unknown result, since results 0 to 3 above each asked for the list
  // again.
  const std::size_t lists = Lists().size();
  Received(panel, 7, 0, {});
  EXPECT_EQ(Lists().size(), lists) << "an unknown result asks nothing";
}

TEST_F(UIPostBoxPanelTest, TheMultipleWindowMergesByKeyAndSplitsNonStackingItems) {
  UIPostRewardMultipleWnd* wnd = Open()->MultipleWnd();
  auto copy = [](int key, std::int64_t count) {
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->record().mutable_item()->set_key(key);
    item->record().mutable_item()->set_count(count);
    return item;
  };
  // Given before the window built its list: shown once it is.
  wnd->SetItems({copy(kSword, 1), copy(kGem, 2), copy(kSword, 1), copy(9999, 1)});
  EXPECT_FALSE(wnd->IsListBuilt());
  wnd->Show();
  frames.Step(2);
  ASSERT_TRUE(wnd->IsListBuilt());
  ASSERT_EQ(wnd->Lines().size(), 4u);
  EXPECT_EQ(wnd->Lines()[0]->Key(), kSword);
  EXPECT_EQ(wnd->Lines()[1]->Key(), kSword);
  EXPECT_EQ(wnd->Lines()[2]->Key(), kGem);
  ASSERT_NE(wnd->Line(0), nullptr);
  EXPECT_EQ(wnd->Line(0)->MailTitleText->text(), GameItemData::Find(kSword)->GetItemName() + " x1");
  EXPECT_EQ(wnd->Line(3)->MailTitleText->text(), "unknown item");
  // Three of one non-stacking item become three lines, and they replace the earlier four. The call
  // after it shows the list shrinking again.
  wnd->SetItems({copy(kSword, 3)});
  EXPECT_EQ(wnd->Lines().size(), 3u);
  wnd->SetItems({copy(kSword, 1)});
  EXPECT_EQ(wnd->Lines().size(), 1u);
}

TEST_F(UIPostBoxPanelTest, TheFirstUnreadNoticeOpensAndIsMarkedReadAsTheListFills) {
  UIPostBoxPanel* panel = Open();
  panel->OnValueChangedCategoryTab(2);
  EXPECT_EQ(Lists().back()->target(), 2);
  KVNF::CharacterPostItem read = Post(1, 600);
  read.set_status(1);
  read.mutable_memo()->set_context("Hello");
  // Key 2 sorts before key 1, so it is the line that opens itself. Its status was never set and
  // reads as 0, unread, so one receive request goes out for it.
  Listed(panel, 2, {Post(2, 600), read});
  ASSERT_EQ(Receives().size(), 1u);
  EXPECT_EQ(Receives()[0]->postkey(), 2);
  EXPECT_TRUE(panel->_noticeRoot->activeSelf());
  // The post has neither title nor memo, so both texts are the fallbacks given in SetUp.
  EXPECT_EQ(panel->_noticeTitleText->text(), "Notice");
  EXPECT_EQ(panel->_noticeDescText->text(), "no text");
  ASSERT_NE(panel->NoticeLine(1), nullptr);
  EXPECT_TRUE(panel->NoticeLine(0)->IsSelected());
  // The stored notice has status 1, so choosing it moves the selection and sends nothing.
  panel->OnClickNoticeMail(1, read);
  EXPECT_EQ(Receives().size(), 1u) << "a read notice is not marked again";
  EXPECT_TRUE(panel->NoticeLine(1)->IsSelected());
  EXPECT_FALSE(panel->NoticeLine(0)->IsSelected());
}

TEST_F(UIPostBoxPanelTest, TabMarksFollowThePostBoxNoticesThatListAnswersCarry) {
  // Set before the box opens, so the mark on tab 1 shows that opening alone brings the marks up to
  // date, without a list answer.
  hud.noticeStates["postBox_1"] = true;
  UIPostBoxPanel* panel = Open();
  auto mark = [&](int tab) { return panel->_CatagoryTab->TabItem(tab)->acNotice->activeSelf(); };
  EXPECT_FALSE(mark(0));
  EXPECT_TRUE(mark(1)) << "marked as the box opens";
  KVNF::sc_postboxlist_res res;
  res.set_target(0);
  res.add_notices()->set_category(1);
  // The answer only tells the HUD. The recording HUD's states are changed by hand below, and
  // NotifyNotices then makes the panel read them.
  panel->OnPostBoxListRes(res);
  EXPECT_EQ(hud.postNoticesTold, 1);
  // Replaces the whole map, so tab 1 loses its state while tab 0 gains one, and both directions
  // are tested with one notification.
  hud.noticeStates = {{"postBox_0", true}};
  hud.NotifyNotices();
  EXPECT_TRUE(mark(0));
  EXPECT_FALSE(mark(1));
  panel->OnHide(nullptr);
  EXPECT_TRUE(hud.noticeListeners.empty());
}

}  // namespace
