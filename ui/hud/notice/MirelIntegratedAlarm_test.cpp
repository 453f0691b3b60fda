/*
 * Tests the action center from its entries' rules up to the panel's rows. The first fixture builds
 * the entries itself, without a play scene, and stands in for the frame by calling ManualUpdate.
 * Times come in two kinds: event and close times are compared with each other and with the
 * settable current time, while the re-open sweep runs on the realtime clock. The second fixture
 * opens the real panel and taps its rows.
 */
#include "core/MirelClock.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/PngBytes.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/hud/notice/MirelHudNotice.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/UIIntegratedAlarmItem.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

using Data::Notice::NoticeKey;
using engine::testing::UiTestScene;

class MirelIntegratedAlarmTest : public NoticeTestBed {
 protected:
  void SetUp() override {
    NoticeTestBed::SetUp();
    Alarm().Init();
  }
  void TearDown() override {
    // The inventory is registered only by tests that asked for it, so only those have something to
    // forget.
    if (inventory_) KVUI::UITemplateBehaviourManager::ForgetDefault("UIInventoryPanel");
    NoticeTestBed::TearDown();
  }

  static MirelIntegratedAlarm& Alarm() { return *MirelIntegratedAlarm::getDefault(); }
  // An activation and the frame that applies it. Tests that close or sweep call ManualUpdate
  // themselves.
  static void Activate(NoticeKey key, std::int64_t time, const std::string* param = nullptr) {
    Alarm().DoActiveNotice(key, time, param);
    Alarm().ManualUpdate();
  }
  static std::vector<NoticeKey> Listed() {
    std::vector<NoticeKey> keys;
    for (const MirelIntegratedAlarmItem* item : Alarm().ShowingItems()) keys.push_back(item->Data.NoticeKey);
    return keys;
  }
  // An inventory panel that is up (a registered default instance).
  void ShowInventory(bool shown) {
    // The pointer also tells whether the type is registered, so repeated calls only switch the
    // same object on or off.
    if (!inventory_) {
      KVUI::UITemplateBehaviourManager::RegisterType(
          {.name = "UIInventoryPanel", .templatePath = "none", .resetDefault = {}, .createOrGetDefault = {}});
      inventory_ = engine::SceneObject::Create("UIInventoryPanel");
      KVUI::UITemplateBehaviourManager::RecordDefault("UIInventoryPanel", inventory_);
    }
    inventory_->SetActive(shown);
  }
  static std::vector<UIIntegratedAlarmItem*> Rows() {
    std::vector<UIIntegratedAlarmItem*> rows;
    UIIntegratedAlarmPanel* panel = UIIntegratedAlarmPanel::Get();
    if (!panel) return rows;
    // Inactive rows are passed over, so only rows that can be seen are counted.
    for (auto* row : panel->sceneObject()->GetComponentsInChildren<UIIntegratedAlarmItem>())
      if (row->sceneObject()->activeInHierarchy()) rows.push_back(row);
    return rows;
  }

  // Null until a test first calls ShowInventory.
  engine::SceneObject* inventory_ = nullptr;
};

TEST_F(MirelIntegratedAlarmTest, EntriesFollowTheTableAndOnlyKindsWithAControlShow) {
  std::vector<NoticeKey> keys;
  for (const auto& item : Alarm().AlarmItems()) keys.push_back(item->Data.NoticeKey);
  // The row whose key names no kind is left out.
  EXPECT_EQ(keys, (std::vector<NoticeKey>{NoticeKey::post_item, NoticeKey::friend_recv, NoticeKey::skill_notice_new,
                                          NoticeKey::mission_notice, NoticeKey::inven_notice, NoticeKey::cash_reward,
                                          NoticeKey::cashshop_notice}));
  // The entry exists and becomes active, but without a control ApplyQueues refuses to list it.
  Activate(NoticeKey::cashshop_notice, 100);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(MirelIntegratedAlarmTest, ASecondActivationOfTheSameTimeKeepsOneRow) {
  Activate(NoticeKey::post_item, 100);
  // The second call changes no state, yet queues the still active entry again; the check for
  // listed entries keeps it from showing twice.
  Activate(NoticeKey::post_item, 100);
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
}

TEST_F(MirelIntegratedAlarmTest, ClosedForGoodComesBackOnlyOnANewerEvent) {
  Activate(NoticeKey::post_item, 100);
  // 100 is not older than the newest event, so the close holds. The event at 100 that follows is
  // not newer and cannot undo it, while 101 can.
  Alarm().CloseNotice(NoticeKey::post_item, 100, false);
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  Activate(NoticeKey::post_item, 100);
  EXPECT_TRUE(Listed().empty());
  Activate(NoticeKey::post_item, 101);
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
  // A close older than the newest event leaves the entry listed.
  Alarm().CloseNotice(NoticeKey::post_item, 90, false);
  Alarm().ManualUpdate();
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
}

TEST_F(MirelIntegratedAlarmTest, ATemporaryCloseReopensOnAnOldEventAfterTheDelay) {
  SetNow(43200);  // 12:00:00
  Activate(NoticeKey::post_item, 100);
  // The close time only has to reach the newest event, 100. The delay counts from the current
  // time, here 43200 as well.
  Alarm().CloseNotice(NoticeKey::post_item, 43200, true);
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  // 30 seconds after the close the delay still runs; at 43260, 60 seconds after, it is over. The
  // event at 100 is never newer, so only the delay can bring the entry back.
  SetNow(43230);
  Activate(NoticeKey::post_item, 100);
  EXPECT_TRUE(Listed().empty());
  SetNow(43260);
  Activate(NoticeKey::post_item, 100);
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
}

TEST_F(MirelIntegratedAlarmTest, TheReOpenSweepBringsBackEntriesClosedForAWhile) {
  MirelClock::SetRealtimeSinceStartup(10.0f);
  Activate(NoticeKey::post_item, 100);
  Alarm().CloseNotice(NoticeKey::post_item, 2000, true);
  Alarm().ManualUpdate();
  // The first sweep runs at once and takes the entry back although it was closed only a moment
  // ago.
  Alarm().CheckReOpen();
  Alarm().ManualUpdate();
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
  // A second sweep within the delay does nothing.
  Alarm().CloseNotice(NoticeKey::post_item, 2000, true);
  Alarm().ManualUpdate();
  // 20 seconds after the sweep at 10, which is less than the delay, so the closed entry stays out.
  MirelClock::SetRealtimeSinceStartup(30.0f);
  Alarm().CheckReOpen();
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  // The clock is shared by all tests, so it goes back to zero.
  MirelClock::SetRealtimeSinceStartup(0.0f);
}

TEST_F(MirelIntegratedAlarmTest, ASweepAtClockZeroStillHoldsOffTheNextOneForTheDelay) {
  MirelClock::SetRealtimeSinceStartup(0.0f);
  Activate(NoticeKey::post_item, 100);
  Alarm().CloseNotice(NoticeKey::post_item, 2000, true);
  Alarm().ManualUpdate();
  // This sweep stores 0 as its time. Were 0 read as "not swept yet", the sweep at 20 would run too
  // early and list the entry again.
  Alarm().CheckReOpen();
  Alarm().ManualUpdate();
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
  Alarm().CloseNotice(NoticeKey::post_item, 2000, true);
  Alarm().ManualUpdate();
  MirelClock::SetRealtimeSinceStartup(20.0f);
  Alarm().CheckReOpen();
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  MirelClock::SetRealtimeSinceStartup(0.0f);
}

TEST_F(MirelIntegratedAlarmTest, SwitchingAKindOffTakesItsRowAwayAndIgnoresItsEvents) {
  Activate(NoticeKey::post_item, 100);
  hud.calls.clear();
  MirelHudNotice notice;
  notice.SetActionCenterOption("post_item", false);
  // The row is gone without a ManualUpdate, because switching a kind off edits the list directly.
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Alarm().IsCanRefreshUI());
  // The option is kept under the kind's name. The default asked for is 1, so a 0 can only come
  // from a stored value.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("post_item", 1), 0);
  EXPECT_FALSE(notice.IsActionCenterOptionOn("post_item"));
  // The event at 200 is turned away before it reaches the entry.
  Activate(NoticeKey::post_item, 200);
  EXPECT_TRUE(Listed().empty());
  notice.SetActionCenterOption("post_item", true);
  Activate(NoticeKey::post_item, 300);
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::post_item});
}

TEST_F(MirelIntegratedAlarmTest, TheOptionWindowGetsEveryEntryInTableOrder) {
  MirelHudNotice notice;
  const std::vector<ActionCenterOption> options = notice.ActionCenterOptions();
  // Seven entries, including the kind without a control; the row whose key names no kind has none.
  // The assert also guards the reads at 0 and 6.
  ASSERT_EQ(options.size(), 7u);
  EXPECT_EQ(options[0].noticeKey, "post_item");
  EXPECT_EQ(options[0].optionStrKey, "ac_opt_post");
  EXPECT_EQ(options[6].noticeKey, "cashshop_notice");
  EXPECT_TRUE(notice.IsActionCenterOptionOn("friend_recv"));
  EXPECT_FALSE(notice.IsActionCenterOptionOn("no_such_kind"));
}

TEST_F(MirelIntegratedAlarmTest, AnOpenScreenKeepsItsEntryOutUntilTheNextActivation) {
  ShowInventory(true);
  Activate(NoticeKey::inven_notice, 100);
  EXPECT_TRUE(Listed().empty());
  ShowInventory(false);
  // The refused activation was dropped from the queue, so closing the screen and running another
  // update does not list it.
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  Activate(NoticeKey::inven_notice, 101);
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::inven_notice});
  // Its panel leaving the contents top bar closes it for good.
  Alarm().OnHideUI("UIInventoryPanel");
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  // The time 101 was already seen before the close, so it cannot reopen the entry.
  Activate(NoticeKey::inven_notice, 101);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(MirelIntegratedAlarmTest, TheListFollowsTheTablesOrderKeepingListingOrderForEqualOrders) {
  // Starts at -1 so that a call with any count, 0 included, can be told from no call.
  int shownCount = -1;
  Alarm().SetHudMenuCount([&shownCount](int count) { shownCount = count; });
  Activate(NoticeKey::post_item, 100);
  Activate(NoticeKey::mission_notice, 100);
  Activate(NoticeKey::skill_notice_new, 100);
  Activate(NoticeKey::friend_recv, 100);
  // mission_notice stands before skill_notice_new although its row comes later in the table: it
  // was listed first, and equal orders keep that sequence.
  EXPECT_EQ(Listed(), (std::vector<NoticeKey>{NoticeKey::friend_recv, NoticeKey::mission_notice,
                                              NoticeKey::skill_notice_new, NoticeKey::post_item}));
  // The update inside the last Activate told the count before adding the fourth entry, so one more
  // is needed to tell 4.
  Alarm().ManualUpdate();
  EXPECT_EQ(shownCount, 4);
}

TEST_F(MirelIntegratedAlarmTest, ShowWithNothingListedShowsTheEmptyMessage) {
  Alarm().Show();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(action_center_list_null)"));
  // The message is shown instead of the panel, which is never made.
  EXPECT_EQ(UIIntegratedAlarmPanel::Get(), nullptr);
}

TEST_F(MirelIntegratedAlarmTest, LitTreeNoticesOfTheAlarmKindsActivateTheirEntries) {
  // The share must exist before the notice is lit, since it is the share that passes lit notices
  // on to the action center.
  MirelHudNotice notice;
  Manager().SetNotice("friend_recv", true, nullptr, 500);
  Alarm().ManualUpdate();
  EXPECT_EQ(Listed(), std::vector<NoticeKey>{NoticeKey::friend_recv});
  // The time given to the tree becomes the entry's event time.
  EXPECT_EQ(Alarm().Find(NoticeKey::friend_recv)->Data.LargestOccurTime(), 500);
}

class UIIntegratedAlarmPanelTest : public MirelIntegratedAlarmTest {
 protected:
  // The asset has its file ending here, while rows ask for the icon without it.
  void AddTemplates() override { AddAsset("UI/Alarm/post.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8)); }
  // The list opened with one friend request; its row.
  UIIntegratedAlarmItem* OpenWithFriendRequest() {
    Activate(NoticeKey::friend_recv, 100);
    Alarm().Show();
    frames.Step(2);
    const std::vector<UIIntegratedAlarmItem*> rows = Rows();
    // Null unless exactly one row shows, so callers assert on the result before they use it.
    return rows.size() == 1 ? rows[0] : nullptr;
  }
};

TEST_F(UIIntegratedAlarmPanelTest, RowsShowTheLinesWithTheirParameterEscaped) {
  strings.texts = {{"ac_post", "Mail: {0}"}, {"ac_friend", "A friend request"}};
  // The parameter holds markup on purpose: put in unescaped, the label would take it as bold text
  // instead of showing the tags.
  const std::string product = "<b>Gem</b>";
  Activate(NoticeKey::post_item, 100, &product);
  Activate(NoticeKey::friend_recv, 100);
  Alarm().Show();
  ASSERT_NE(UIIntegratedAlarmPanel::Get(), nullptr);
  frames.Step(2);
  const std::vector<UIIntegratedAlarmItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The friend request comes first by the table's order, although the mail was activated before
  // it.
  EXPECT_EQ(rows[0]->_nameText->text(), "A friend request");
  EXPECT_EQ(rows[1]->_nameText->text(), "Mail: " + UIRichText::Escape(product));
  // Show filled the new panel and took back the mark that the earlier updates had set.
  EXPECT_FALSE(Alarm().IsCanRefreshUI());
}

TEST_F(UIIntegratedAlarmPanelTest, ATappedRowOpensItsScreenAndClosesForAWhile) {
  platform.hasAudioManager = true;
  UIIntegratedAlarmItem* row = OpenWithFriendRequest();
  ASSERT_NE(row, nullptr);
  // The tap lands on the row's text, away from its close button.
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(row->_nameText.Get())));
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  // The tap only queues the removal. This update empties the list, and the panel is closed within
  // the next frames.
  Alarm().ManualUpdate();
  frames.Step(2);
  EXPECT_FALSE(UIIntegratedAlarmPanel::IsOpened());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Alarm().Find(NoticeKey::friend_recv)->ActiveStatus(), 2);
  // Closed for a while, the same event brings it back after the re-open delay.
  SetNow(5000);
  Activate(NoticeKey::friend_recv, 100);
  EXPECT_EQ(Alarm().Find(NoticeKey::friend_recv)->ActiveStatus(), 1);
}

TEST_F(UIIntegratedAlarmPanelTest, TheCloseButtonClosesTheEntryForAWhile) {
  platform.hasAudioManager = true;
  UIIntegratedAlarmItem* row = OpenWithFriendRequest();
  ASSERT_NE(row, nullptr);
  // The same row tapped on its close button, which plays a sound of its own.
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(row->_closeBtn.Get())));
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_window_close"}));
  Alarm().ManualUpdate();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Alarm().Find(NoticeKey::friend_recv)->ActiveStatus(), 2);
}

TEST_F(UIIntegratedAlarmPanelTest, AReleaseOutsideAfterAPressOutsideClosesThePanel) {
  ASSERT_NE(OpenWithFriendRequest(), nullptr);
  UIIntegratedAlarmPanel* panel = UIIntegratedAlarmPanel::Get();
  ASSERT_NE(panel, nullptr);
  const engine::Vector2 inside = UiTestScene::CentreOf(engine::RectTransform::Of(panel));
  const engine::Vector2 outside = inside + engine::Vector2(500, 300);
  input.SetUseMouse(true);
  // 300 to the side of the centre still counts as inside and leaves the panel open; the point 500
  // and 300 away does not.
  input.Tap(inside + engine::Vector2(300, 0));
  EXPECT_TRUE(UIIntegratedAlarmPanel::IsOpened());
  input.Tap(outside);
  frames.Step(2);
  EXPECT_FALSE(UIIntegratedAlarmPanel::IsOpened());
}

// A recycled row that takes an entry without an icon hides its icon, also
// when the load of the entry it showed before lands afterwards.
TEST_F(UIIntegratedAlarmPanelTest, ARowWithoutAnIconStaysWithoutTheLateIconOfItsEarlierEntry) {
  // The row is built alone on the canvas, so no list or panel sets its icon in between.
  engine::SceneObject* made = engine::SceneObject::CreateWith<engine::RectTransform>("Row", canvas->transform());
  UIIntegratedAlarmItem* row = UIIntegratedAlarmItem::BuildTemplate(*made);
  row->SetIcon("UI/Alarm/post");
  // Set in the same frame, before the first load can land. The three frames after it give that
  // load time to arrive.
  row->SetIcon("");
  frames.Step(3);
  EXPECT_FALSE(row->_iconImage->sceneObject()->activeSelf());
  EXPECT_EQ(row->_iconImage->sprite(), nullptr);
  // The same path now shows its icon, which proves that the asset loads and that an empty icon
  // does not stick to the row.
  row->SetIcon("UI/Alarm/post");
  frames.Step(3);
  EXPECT_TRUE(row->_iconImage->sceneObject()->activeSelf());
  EXPECT_NE(row->_iconImage->sprite(), nullptr);
}

}  // namespace
}  // namespace notice_test
