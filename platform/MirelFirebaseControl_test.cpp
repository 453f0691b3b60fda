/*
 * Drives the push bridge through PlatformServices, whose messaging, permission and analytics
 * services are scripted before the start and counted after it. A test sets the script first, then
 * calls StartBridge, which steps frames until the start-up has ended, and then reads the bridge
 * singleton and the service counters. Because the bridge is a singleton, its state has to be
 * cleared after each test.
 */
#include "platform/MirelFirebaseControl.h"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "platform/PlatformServices.h"
#include "platform/notice/MirelMobileNotificationsManager.h"
#include "platform/PlatformTest.h"
#include "sdk/messaging/AndroidPermissions.h"
#include "sdk/messaging/CloudMessaging.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {

class MirelFirebaseControlTest : public PlatformTest {
 protected:
  // The base set-up comes first, as the services are built on its dir_; TearDown undoes this in
  // reverse and clears the singleton last, once the services are gone.
  void SetUp() override {
    PlatformTest::SetUp();
    platform = std::make_unique<PlatformServices>(dir_);
  }
  void TearDown() override {
    platform.reset();
    PlatformTest::TearDown();
    MirelFirebaseControl::ClearVariablesSingleton();
  }
  bool StartBridge() {
    platform->InitPushBridge();
    // True means that the start-up ended, not that it got a token; 30 bounds the wait so that a
    // start-up that hangs fails the test.
    return frames.StepUntil([&] { return platform->IsPushBridgeInitialized(); }, 30);
  }

  std::unique_ptr<PlatformServices> platform;
};

TEST_F(MirelFirebaseControlTest, TheStartUpAsksThePermissionPreparesNotificationsAndEndsWithTheToken) {
  EXPECT_FALSE(platform->FirebaseToken());  // no bridge yet
  platform->Messaging().script.token = "push-token-1";
  ASSERT_TRUE(StartBridge());
  MirelFirebaseControl* control = MirelFirebaseControl::Instance();
  EXPECT_FALSE(control->Initializing);
  EXPECT_EQ(platform->FirebaseToken(), "push-token-1");
  // The services describe a system of level 34 by default, which is above 32, so the one Android
  // permission request below is expected.
  EXPECT_EQ(control->APILevel, 34);
  EXPECT_TRUE(control->HasNotificationPermission());
  EXPECT_EQ(platform->Permissions().Requests(), 1);
  // This counts the messaging service's own permission request, separate from the Android one
  // above.
  EXPECT_EQ(platform->Messaging().PermissionRequests(), 1);
  EXPECT_NE(platform->Notifications().FindChannel(Utils::MirelMobileNotificationsManager::ANDROID_CHANNEL_ID),
            nullptr);
}

TEST_F(MirelFirebaseControlTest, MissingDependenciesEndTheStartUpWithAnEmptyToken) {
  engine::testing::LogCapture log;
  platform->Messaging().script.dependencies = sdk::messaging::DependencyStatus::UnavailableMissing;
  ASSERT_TRUE(StartBridge());
  // The bridge exists, so the token is present but empty, unlike the false result before a bridge
  // is created.
  EXPECT_EQ(platform->FirebaseToken(), "");
  // Both zero counts show that the routine left right after the failed check, before any later
  // request.
  EXPECT_EQ(platform->Messaging().PermissionRequests(), 0);
  EXPECT_EQ(platform->Messaging().TokenRequests(), 0);
  EXPECT_TRUE(log.Contains("InitializeFCM FAILED"));
}

TEST_F(MirelFirebaseControlTest, ASecondStartWhileOneRunsStartsNothing) {
  platform->InitPushBridge();
  frames.Step();  // started: the messaging start-up runs
  MirelFirebaseControl* control = MirelFirebaseControl::Instance();
  ASSERT_TRUE(control->Initializing);
  // Initializing is still true here, so the call returns at once; a second routine would have
  // asked for a token of its own.
  control->InitializeFCM();
  ASSERT_TRUE(frames.StepUntil([&] { return control->Initialized(); }, 30));
  EXPECT_EQ(platform->Messaging().TokenRequests(), 1);
}

TEST_F(MirelFirebaseControlTest, TheApiLevelFollowsTheFirstDash) {
  struct Case {
    const char* os;
    int level;
  };
  // "API-33" and "API-30" are read as they stand. The other three take the fallback 33: one has no
  // dash, "x1" is not two digits, and "API-3" has one character too few.
  for (const Case& c : {Case{"Android OS 13 / API-33 (TP1A)", 33}, Case{"Android OS 11 / API-30 (RP1A)", 30},
                        Case{"Linux 6.1", 33}, Case{"API-x1", 33}, Case{"API-3", 33}}) {
    EXPECT_EQ(MirelFirebaseControl::ApiLevelOf(c.os), c.level) << c.os;
  }
  // Set before the start because the description is read during it; 30 is not above 32, so no
  // permission is requested.
  platform->Permissions().operatingSystem = "Android OS 11 / API-30 (RP1A)";
  ASSERT_TRUE(StartBridge());
  EXPECT_EQ(platform->Permissions().Requests(), 0);
}

TEST_F(MirelFirebaseControlTest, NeitherTheTokenNorAMessageReachesTheLog) {
  engine::testing::LogCapture log;
  platform->Messaging().script.token = "push-secret-token";
  platform->Messaging().script.messages = {{"sender-secret", sdk::messaging::Notification{"Title-secret", "Body-secret"}}};
  ASSERT_TRUE(StartBridge());
  frames.Step(2);
  platform->Messaging().RotateToken("push-rotated-secret");
  // The rotated token reaches a handler that logs its arrival without storing it, so the token of
  // the start-up is still returned.
  EXPECT_EQ(platform->FirebaseToken(), "push-secret-token");
  for (const char* secret : {"push-secret-token", "sender-secret", "Title-secret", "Body-secret", "push-rotated-secret"}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
  // Proves that the message was delivered; without this the missing secrets above would show
  // nothing.
  EXPECT_TRUE(log.Contains("a push notification arrived"));
}

TEST_F(MirelFirebaseControlTest, AnalyticsEventsGoOutAsGivenAndTheServiceKeepsOnlyTheLatest) {
  ASSERT_TRUE(StartBridge());
  MirelFirebaseControl* control = MirelFirebaseControl::Instance();
  control->LogEvent("quest_complete", "quest_id", 1001);
  control->LogEvent("shop", "item", std::string("sword"));
  const auto& events = platform->Analytics().Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "quest_complete");
  EXPECT_EQ(std::get<int>(events[0].parameters.at(0).second), 1001);
  EXPECT_EQ(std::get<std::string>(events[1].parameters.at(0).second), "sword");
  for (std::size_t i = 0; i < sdk::messaging::Analytics::kKept + 10; ++i) control->LogEvent("tick");
  EXPECT_EQ(platform->Analytics().Events().size(), sdk::messaging::Analytics::kKept);
  // Two named events plus kKept + 10 ticks make kKept + 12 sent, while the list above stays at
  // kKept.
  EXPECT_EQ(platform->Analytics().Total(), sdk::messaging::Analytics::kKept + 12);
}

}  // namespace
