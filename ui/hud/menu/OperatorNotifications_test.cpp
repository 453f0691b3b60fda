/*
 * Checks operator notices on their way from the menu through the notification sources and the data
 * observer to the targets, and on to the rolling banner. Each test builds protobuf lists, hands
 * them to the menu's setters, publishes the returned sources and then reads the targets or the
 * banner. The sources accumulate notices across publishes, so the fixture empties them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/strings/MirelLanguageSetting.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingContentRows.h"
#include "ui/framework/UIRichText.h"
#include "ui/hud/menu/DataMessage.h"
#include "ui/hud/menu/DataNotification.h"
#include "ui/hud/menu/PopupSourceNotification.h"
#include "ui/hud/menu/RollingSourceNotification.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/SourceNotificationClose.h"
#include "ui/hud/menu/UIMessageNotice.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/menu/testing/MenuTestBed.h"
#include "util/MirelUtil.h"

namespace hud_menu_test {
namespace {

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;
using Data::Message::DataMessage;
using UI::Message::UIMessageNotice;
using Rolling = google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>;
using Popup = google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>;

// Swaps process-wide state for the length of a test: the observer registry, the app language and
// the contents of the two sources. What was there before is kept in previous_ and language_ and
// put back in TearDown.
class OperatorNotificationsTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Add<UIMessageNotice>("UIMessageNotice");
    Ready();
    // The current registry is saved before the test's own, holding the menu's classes, takes its
    // place.
    previous_ = DataObserverRegistry::Load();
    auto registry = std::make_shared<DataObserverRegistry>();
    MirelHudMenu::AddDataObserverClasses(*registry);
    DataObserverRegistry::Install(registry);
    // The reset follows the install, so no observer state from an earlier test is left beside the
    // new registry.
    DataObserver::Reset();
    language_ = MirelLanguageSetting::_languageApp;
    // The notices below carry their texts under "eng", so the app language has to match for the
    // banner to find them.
    MirelLanguageSetting::_languageApp = NullableString("eng");
    // Read once, so that all notices of a test get the same time window.
    now_ = MirelUtil::UnixTimeNow();
    Data::Message::RollingSourceNotification::Get().Forget();
    Data::Message::PopupSourceNotification::Get().Forget();
  }
  void TearDown() override {
    Data::Message::RollingSourceNotification::Get().Forget();
    Data::Message::PopupSourceNotification::Get().Forget();
    MirelLanguageSetting::_languageApp = language_;
    // An empty registry stands in during the reset, and the saved one returns only afterwards.
    DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
    DataObserver::Reset();
    DataObserverRegistry::Install(previous_);
    MenuTestBed::TearDown();
  }

  // A rolling notice open for an hour around now, with its texts by language.
  KVNF::LoginResult_PCControl_RollingNotice RollingNotice(std::int64_t id, const std::string& eng) const {
    KVNF::LoginResult_PCControl_RollingNotice notice;
    notice.set_msg_id(id);
    notice.set_start_unix_time(now_ - 3600);
    notice.set_end_unix_time(now_ + 3600);
    // An empty text adds no message at all, giving a notice without text in any language.
    if (!eng.empty()) {
      auto* msg = notice.add_msgs();
      msg->set_language("eng");
      msg->set_msg(eng);
    }
    return notice;
  }
  // The list may be null, which the sources treat like an empty one.
  void PublishRolling(const Rolling* list) {
    DataObserver::UpdateSources({menu.SetRollingNotices(list)});
  }
  static std::vector<std::int64_t> RollingIds() {
    std::vector<std::int64_t> out;
    // The ids are returned in the target's own order, so the tests check the sorting as well.
    for (const PopupNoticeData& m : DataMessage::RollingNotification()->Messages()) out.push_back(m.Id);
    return out;
  }

  RecordingContentRows rows;
  // Declared after rows, so it is destroyed first and never outlives the object it points to.
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  MirelHudMenu menu;
  std::shared_ptr<const DataObserverRegistry> previous_;
  NullableString language_;
  std::int64_t now_ = 0;
};

// The login sends 6 before 5 and the target lists 5, 6. The push holds only 7, yet all three
// remain because the source appends to what it already has.
TEST_F(OperatorNotificationsTest, APushAddsToTheEarlierNoticesAndAnEmptyListChangesNothing) {
  Rolling login;
  *login.Add() = RollingNotice(6, "six");
  *login.Add() = RollingNotice(5, "five");
  PublishRolling(&login);
  EXPECT_EQ(RollingIds(), (std::vector<std::int64_t>{5, 6}));
  Rolling push;
  *push.Add() = RollingNotice(7, "seven");
  PublishRolling(&push);
  EXPECT_EQ(RollingIds(), (std::vector<std::int64_t>{5, 6, 7}));
  Rolling none;
  // Neither an empty nor a null list removes anything; the source only clears its update flag.
  PublishRolling(&none);
  PublishRolling(nullptr);
  EXPECT_EQ(RollingIds(), (std::vector<std::int64_t>{5, 6, 7}));
}

// Id 3 is sent twice with its end time, text and title all changed, and closed by hand in between.
// Only the time and the text may follow the second sending.
TEST_F(OperatorNotificationsTest, TheSameIdAgainUpdatesTextsAndTimesAndKeepsTitleAndClosedMark) {
  Popup first;
  auto* notice = first.Add();
  notice->set_msg_id(3);
  notice->set_end_unix_time(100);
  notice->add_titles()->set_language("eng");
  notice->mutable_titles(0)->set_msg("Maintenance");
  notice->add_msgs()->set_language("eng");
  notice->mutable_msgs(0)->set_msg("old");
  DataObserver::UpdateSources({menu.SetPopupNotices(&first)});
  std::vector<PopupNoticeData>* list = menu.PopupNoticeMessages();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 1u);
  (*list)[0].IsClose = true;
  // The copy keeps Id 3, so the target updates its entry instead of adding a second one.
  Popup again = first;
  again.Mutable(0)->set_end_unix_time(200);
  again.Mutable(0)->mutable_msgs(0)->set_msg("new");
  again.Mutable(0)->mutable_titles(0)->set_msg("changed");
  DataObserver::UpdateSources({menu.SetPopupNotices(&again)});
  list = menu.PopupNoticeMessages();
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].Texts.at("eng"), "new");
  EXPECT_EQ((*list)[0].EndTime, 200);
  EXPECT_EQ((*list)[0].Titles.at("eng"), "Maintenance");
  EXPECT_TRUE((*list)[0].IsClose);
  // A later publish of another notice leaves the earlier texts as they are.
  Popup other;
  other.Add()->set_msg_id(4);
  DataObserver::UpdateSources({menu.SetPopupNotices(&other)});
  // The source now holds the old and the new sending of Id 3 plus Id 4. Applying them in order
  // leaves "new" as the last text, and sorting keeps Id 3 first.
  EXPECT_EQ((*menu.PopupNoticeMessages())[0].Texts.at("eng"), "new");
}

TEST_F(OperatorNotificationsTest, TheCloseSourceClosesBothKindsAndClearDropsThePopups) {
  Rolling rolling;
  *rolling.Add() = RollingNotice(1, "one");
  Popup popup;
  popup.Add()->set_msg_id(2);
  DataObserver::UpdateSources({menu.SetRollingNotices(&rolling), menu.SetPopupNotices(&popup)});
  EXPECT_FALSE(DataMessage::RollingNotification()->IsAllClose());
  // Updating this one source reaches both targets, each of which marks its entries closed but
  // keeps them listed.
  Data::Message::SourceNotificationClose::Get().Update();
  EXPECT_TRUE(DataMessage::RollingNotification()->IsAllClose());
  EXPECT_TRUE(DataMessage::PupupNotification()->IsAllClose());
  menu.ClearPopupNotifications();
  Popup single;
  single.Add()->set_msg_id(9);
  DataObserver::UpdateSources({menu.SetPopupNotices(&single)});
  // Id 2 is gone because the target drops entries its source no longer lists, so only Id 9 is
  // left.
  ASSERT_EQ(menu.PopupNoticeMessages()->size(), 1u);
  EXPECT_EQ((*menu.PopupNoticeMessages())[0].Id, 9);
}

// A notice the player closed plays again when it is sent anew after a clear
// (a return to the character select or the login).
TEST_F(OperatorNotificationsTest, AClearReopensTheClosedNoticesForTheirNextSending) {
  Popup popup;
  popup.Add()->set_msg_id(2);
  DataObserver::UpdateSources({menu.SetPopupNotices(&popup)});
  Data::Message::SourceNotificationClose::Get().Update();
  ASSERT_TRUE(DataMessage::PupupNotification()->IsAllClose());
  // Without this clear, the entry for Id 2 would be updated in place and stay closed. After it,
  // the same notice comes in as a new, open entry.
  menu.ClearPopupNotifications();
  DataObserver::UpdateSources({menu.SetPopupNotices(&popup)});
  ASSERT_EQ(menu.PopupNoticeMessages()->size(), 1u);
  EXPECT_FALSE((*menu.PopupNoticeMessages())[0].IsClose);
}

// Covers the limits on number and length. The last check uses 2047 single bytes and a two-byte
// character, 2049 in all; keeping half of that character would give 2048, so 2047 shows that it
// was dropped whole.
TEST_F(OperatorNotificationsTest, TheSourcesKeepTheNewestNoticesAndCutLongTexts) {
  Rolling many;
  for (int id = 1; id <= 250; ++id) *many.Add() = RollingNotice(id, std::string(3000, 'x'));
  PublishRolling(&many);
  const std::vector<std::int64_t> ids = RollingIds();
  ASSERT_EQ(ids.size(), Data::Message::RollingSourceNotification::kMaxNotifications);
  // Of 250 notices the oldest 50 are dropped to keep 200, so the first one left is 51.
  EXPECT_EQ(ids.front(), 51);
  EXPECT_EQ(DataMessage::RollingNotification()->Messages()[0].Texts.at("eng").size(),
            Data::Message::DataNotification::kMaxTextBytes);
  // A cut never splits a character.
  EXPECT_EQ(Data::Message::DataNotification::Bounded(std::string(2047, 'a') + "\xC3\xA9").size(), 2047u);
}

// With whole seconds, a window from 10 to 20 first shows the notice at 11 and no longer at 20.
TEST_F(OperatorNotificationsTest, TheTimeWindowExcludesBothBounds) {
  PopupNoticeData notice;
  notice.StartTime = 10;
  notice.EndTime = 20;
  EXPECT_FALSE(notice.IsViewByTime(10));
  EXPECT_TRUE(notice.IsViewByTime(11));
  EXPECT_FALSE(notice.IsViewByTime(20));
}

// Follows the banner through a full life: opened by a publish, cycling, closed by its button, then
// opened again with nothing to show.
TEST_F(OperatorNotificationsTest, TheBannerShowsTheNoticesInTheAppLanguageAndClosesAfterAnEmptyPass) {
  Rolling rolling;
  *rolling.Add() = RollingNotice(1, "<color=red>server</color> maintenance");
  *rolling.Add() = RollingNotice(2, "");  // no text in the app's language
  PublishRolling(&rolling);
  // Nothing here opens the banner directly; publishing the notices has already done so.
  UIMessageNotice* banner = UIMessageNotice::Get();
  ASSERT_NE(banner, nullptr);
  // The label is expected to hold the escaped text, so that the tags appear as written instead of
  // colouring it.
  EXPECT_EQ(banner->_richTextLabelMessage->text(), UIRichText::Escape("<color=red>server</color> maintenance"));
  // A narrow notice is held for the default time, then the next one is looked at.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(DataMessage::RollingNotification()->Messages()[1].IsClose);
  // By 3.5 s in total the banner has moved on and closed the second notice, which has no text to
  // show. At 2.5 s it had not yet reached it.
  frames.StepSeconds(1.0);
  EXPECT_TRUE(DataMessage::RollingNotification()->Messages()[1].IsClose);
  // The banner cycles while a notice can be shown; the close button closes them all.
  frames.StepSeconds(10.0);
  ASSERT_TRUE(UIMessageNotice::IsOpened());
  // Earlier sounds are cleared so that the comparison below sees only the click.
  platform.played.clear();
  banner->_buttonClose->onClick.Invoke();
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  // The banner goes away on the frame after the click, not within the click itself.
  frames.Step();
  EXPECT_FALSE(UIMessageNotice::IsOpened());
  EXPECT_TRUE(DataMessage::RollingNotification()->IsAllClose());
  // Opened again, a pass finds nothing to show and the banner closes.
  UIMessageNotice::OpenAndGet();
  frames.Step(3);
  EXPECT_FALSE(UIMessageNotice::IsOpened());
}

TEST_F(OperatorNotificationsTest, AWideNoticeScrollsUntilItsEndHasPassed) {
  // The speed and hold time are set before the publish, because the banner that it opens reads
  // them from these rows.
  rows.valueStrings["noti_rolling_speed"] = "600";
  rows.valueStrings["noti_rolling_expose_time"] = "500";
  Rolling rolling;
  *rolling.Add() = RollingNotice(1, std::string(400, 'w'));
  PublishRolling(&rolling);
  UIMessageNotice* banner = UIMessageNotice::Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->_scrollSpeed, 600);
  // One frame passes before the widths are measured and the starting position is checked.
  frames.Step();
  auto* label = dynamic_cast<engine::RectTransform*>(banner->_richTextLabelMessage->transform());
  // The overflow is the part of the text that does not fit in the mask; the test needs it to be
  // positive, or nothing would scroll.
  const float overflow = banner->_richTextLabelMessage->preferredWidth() - banner->_mask->rect().width;
  ASSERT_GT(overflow, 0.0f);
  EXPECT_FLOAT_EQ(label->anchoredPosition().x, 0.0f);
  // The wait is the 500 ms hold, the time to scroll the overflow at 600 units per second, and 0.1
  // s to spare. An overflow of 1200 gives 0.5 + 2.0 + 0.1 = 2.6 s, after which x must be -1200 or
  // less.
  frames.StepSeconds(0.5 + overflow / 600.0 + 0.1);
  EXPECT_LE(label->anchoredPosition().x, -overflow);
}

}  // namespace
}  // namespace hud_menu_test
