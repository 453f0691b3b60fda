/*
 * Runs the reservation manager and the notification layer together against a recording device and
 * a clock the tests move by stepping frames. Pause and focus changes go through the engine, so the
 * manager's own callbacks are exercised, and the results are read from the device's scheduled and
 * shown lists. The settings double stands in for the player's push switches, and the quiet hours
 * come from a fixture table that a test fills when it needs them.
 */
#include "platform/notice/LocalPushNotificationManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "platform/notice/MirelMobileNotificationsManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/testing/RecordingSettings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"

namespace {

using Core::LocalPush::LocalPushNotificationManager;
using Core::LocalPush::PushTriggerType;
using Notifications = Utils::MirelMobileNotificationsManager;

// A fixed start, 08:00:00 UTC, keeps the results independent of when the tests are run.
constexpr double kStart = 1'800'000'000;  // UTC seconds when the test starts

class LocalPushTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The wall clock follows the manual clock.
    DateTime::SetClock([] {
      return DateTime::UnixEpoch().AddSeconds(kStart + engine::Time::realtimeSinceStartup()).Ticks();
    });
    device_.emplace();
    // The device judges what is due by the same UnixTimeNow that ScheduleLocalNotification uses to
    // stamp the fire time, so both sides agree on the second.
    device_->SetClock([] { return MirelUtil::UnixTimeNow(); });
    Notifications::SetService(&*device_);
    // Needs the service set just above; without one it returns before registering the channel.
    Notifications::InitializeNotifications();
    settings_.hasSetting = true;
    settings_.isDayPushAlram = true;
    // Night push is on by default so the scheduling tests do not depend on the hour: with no
    // quiet-hour values loaded, every hour counts as quiet.
    settings_.isNightPushAlram = true;
    manager_ = LocalPushNotificationManager::Instance();
  }
  void TearDown() override {
    // The layer holds a plain pointer to the device, so it is cleared before the device is
    // destroyed.
    Notifications::SetService(nullptr);
    device_.reset();
    DateTime::SetClock(nullptr);
    EngineTest::TearDown();
  }
  // Takes the raw table values, which the layer divides by 10,000: 220000 becomes hour 22. Call it
  // before anything asks for the quiet hours, because they are read once and then kept.
  void QuietHours(int start, int end) {
    tables_.Add("GameSystemValueData", R"([{"id": 1, "keyString": "push_night_start", "value": )" +
                                           std::to_string(start) + R"(}, {"id": 2, "keyString": "push_night_end", "value": )" +
                                           std::to_string(end) + "}]")
        .Open();
  }

  tablebuilder::FixtureTables tables_;
  std::optional<sdk::notifications::LocalNotifications> device_;
  RecordingSettings settings_;
  ScopedFace<SettingsFace> settingsFace_{&settings_};
  LocalPushNotificationManager* manager_ = nullptr;
};

TEST_F(LocalPushTest, TheChannelIsRegisteredWithItsFixedId) {
  const auto* channel = device_->FindChannel(Notifications::ANDROID_CHANNEL_ID);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Default Channel");
  EXPECT_EQ(channel->importance, sdk::notifications::LocalNotifications::Importance::High);
  // InitializeNotifications does not set these four flags, so this pins the defaults of the
  // Channel type.
  EXPECT_FALSE(channel->canBypassDnd || channel->canShowBadge || channel->enableLights || channel->enableVibration);
}

TEST_F(LocalPushTest, ReservationsAreScheduledWhenTheAppLeavesAndCancelledByTheirTrigger) {
  manager_->ReservePushNotification(1000, 600, "first", PushTriggerType::ALL);
  manager_->ReservePushNotification(1000, 900, "offline reward", PushTriggerType::ALL);  // replaces
  manager_->ReservePushNotification(1001, 60, "crops", PushTriggerType::NONE);
  frames.Step();
  EXPECT_TRUE(device_->Scheduled().empty());  // reserving schedules nothing
  EXPECT_EQ(manager_->Reservations().size(), 2u);

  // Both entries are scheduled, although one of them has the trigger NONE: leaving the app ignores
  // the trigger.
  engine::Engine::SetPaused(true);
  ASSERT_EQ(device_->Scheduled().size(), 2u);
  EXPECT_EQ(device_->ScheduledOf(1000)->text, "offline reward");
  EXPECT_EQ(device_->ScheduledOf(1000)->title, Notifications::kProductName);
  EXPECT_EQ(device_->ScheduledOf(1000)->fireTime, MirelUtil::UnixTimeNow() + 900);

  engine::Engine::SetPaused(false);  // ALL goes, NONE stays
  EXPECT_FALSE(device_->ScheduledOf(1000));
  EXPECT_TRUE(device_->ScheduledOf(1001));
  // The resume removed 1000 from the device but not from the map, which is why losing focus below
  // can schedule it again.
  EXPECT_TRUE(manager_->IsReservePushNotification(1000));

  // Losing focus puts 1000 back on the device and regaining it cancels 1000 again, since ALL
  // answers to both triggers. 1001 has NONE and survives both.
  engine::Engine::SetFocus(false);
  engine::Engine::SetFocus(true);
  EXPECT_FALSE(device_->ScheduledOf(1000));
  EXPECT_TRUE(device_->ScheduledOf(1001));
}

TEST_F(LocalPushTest, ANotificationFiresAtItsTimeOnTheClock) {
  manager_->ExecutePushNotification(1001, 60, "crops ready");
  frames.StepSeconds(59);
  EXPECT_TRUE(device_->Shown().empty());
  // 59 + 2 = 61 seconds, just past the 60-second delay, whereas the check above stands one second
  // short of it.
  frames.StepSeconds(2);
  ASSERT_EQ(device_->Shown().count(1001), 1u);
  EXPECT_EQ(device_->Shown().at(1001).text, "crops ready");
  EXPECT_TRUE(device_->Scheduled().empty());
}

TEST_F(LocalPushTest, CancelKeepsTheReservationAndClearForgetsIt) {
  manager_->ReservePushNotification(1001, 60, "crops", PushTriggerType::NONE);
  manager_->MenualExcutePushNotificationsByPushId(1001);
  EXPECT_TRUE(device_->ScheduledOf(1001));
  manager_->CancelPushNotification(1001);
  EXPECT_FALSE(device_->ScheduledOf(1001));
  // The reservation outlived the cancel, so leaving the app schedules it once more.
  engine::Engine::SetPaused(true);
  EXPECT_TRUE(device_->ScheduledOf(1001));  // scheduled again
  manager_->MenualExcutePushNotificationsByPushId(42);  // nothing reserved: nothing happens
  EXPECT_EQ(device_->Scheduled().size(), 1u);

  manager_->Clear();
  EXPECT_TRUE(device_->Scheduled().empty());
  EXPECT_FALSE(manager_->IsReservePushNotification(1001));
}

TEST_F(LocalPushTest, QuietHoursAcrossMidnight) {
  // Hours 22 to 7, so the start is greater than the end and the range wraps past midnight.
  QuietHours(220000, 70000);
  struct Case {
    float hour;
    bool quiet;
  };
  // The cases sit on both edges: 6:59 is still quiet and 7:00 is not, because the end is
  // exclusive, and 21:59 falls just before the start.
  for (const Case& c : std::vector<Case>{{23.5f, true}, {6.0f + 59.0f / 60.0f, true}, {7.0f, false}, {21.0f + 59.0f / 60.0f, false}}) {
    EXPECT_EQ(Notifications::IsQuietTime(c.hour), c.quiet) << c.hour;
    settings_.isNightPushAlram = false;
    // With night push off, an hour is allowed exactly when it is not quiet; with it on, quiet
    // hours no longer matter.
    EXPECT_EQ(Notifications::IsPushAllowed(c.hour), !c.quiet) << c.hour;
    settings_.isNightPushAlram = true;
    EXPECT_TRUE(Notifications::IsPushAllowed(c.hour)) << c.hour;
  }
}

TEST_F(LocalPushTest, WithoutTheSystemValuesEveryHourIsQuiet) {
  // Start and end are both 0, so the range is treated as wrapping and `fire_hour >= 0` holds for
  // any hour.
  QuietHours(0, 0);
  settings_.isNightPushAlram = false;
  manager_->ExecutePushNotification(1000, 60, "x");
  EXPECT_TRUE(device_->Scheduled().empty());
  settings_.isNightPushAlram = true;
  manager_->ExecutePushNotification(1000, 60, "x");
  EXPECT_TRUE(device_->ScheduledOf(1000));
}

TEST_F(LocalPushTest, PushOffOrNoSettingsSchedulesNothing) {
  settings_.isDayPushAlram = false;
  manager_->ExecutePushNotification(1000, 60, "x");
  // The two conditions of IsPush are broken one at a time: first the day switch, then the presence
  // of settings. Night push stays on throughout and does not help.
  settings_.isDayPushAlram = true;
  settings_.hasSetting = false;
  manager_->ExecutePushNotification(1001, 60, "y");
  EXPECT_TRUE(device_->Scheduled().empty());
}

}  // namespace
