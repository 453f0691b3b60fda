/*
 * Checks the application side of MirelHelper: running numbers, store links, stored strings, login
 * type, clock and shutdown. Much of this lives in static fields and in the preferences, so the
 * fixture resets the helper and gives each test its own preferences file. Platform calls go to a
 * recorder, which also lets a test choose the platform. Tests that need a certain time set it
 * themselves.
 */
#include "core/MirelClock.h"
#include "core/MirelHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"

namespace {

class MirelHelperTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    // The name of the running test is part of the path, so two tests do not read each other's
    // entries.
    dir_ = std::filesystem::temp_directory_path() /
           ("mirel-core-helper-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine::Prefs::Instance().Load(dir_ / "prefs.json");
  }
  // Prefs is one shared instance and keeps its entries in memory, so deleting the directory alone
  // would leave them to the next test.
  void TearDown() override {
    MirelHelper::ResetForTests();
    engine::Prefs::Instance().DeleteAll();
    std::filesystem::remove_all(dir_);
    EngineTest::TearDown();
  }
  std::filesystem::path dir_;
  RecordingPlatform platform_;
  // Declared after platform_, so it is destroyed first and never points to a dead recorder.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(MirelHelperTest, PacketIndexCyclesAfter99999) {
  // Makes 99998 calls, so that the next one returns the highest number, 99999. The 0 appears only
  // after the wrap; a cleared counter starts again at 1.
  for (int i = 1; i < 99999; ++i) MirelHelper::GetPacketGenerateIndex();
  EXPECT_EQ(MirelHelper::GetPacketGenerateIndex(), 99999);
  EXPECT_EQ(MirelHelper::GetPacketGenerateIndex(), 0);
  EXPECT_EQ(MirelHelper::GetPacketGenerateIndex(), 1);
  MirelHelper::ClearVariables();
  EXPECT_EQ(MirelHelper::GetPacketGenerateIndex(), 1);
}

TEST_F(MirelHelperTest, ContextNumbersFollowTheClockAndNeverRepeat) {
  MirelClock::SetRealtimeSinceStartup(2.5f);
  // 2.5 seconds read as 2500 milliseconds. A second call in the same millisecond takes the last
  // number plus one, and once the clock is ahead the number follows it again.
  EXPECT_EQ(MirelHelper::GetGenerateContext(), 2500);
  EXPECT_EQ(MirelHelper::GetGenerateContext(), 2501);  // same millisecond
  MirelClock::SetRealtimeSinceStartup(3.0f);
  EXPECT_EQ(MirelHelper::GetGenerateContext(), 3000);
}

TEST_F(MirelHelperTest, StoreLinkByPlatformAndMarket) {
  struct Case {
    RuntimePlatform platform;
    const char* market;
    const char* source;
    const char* expected;
  };
  using P = RuntimePlatform;
  // Google Play ignores the source and links to the app's package. The onestore link needs a
  // source made of digits only, and the App Store link needs digits after "id". A source that does
  // not fit comes back unchanged, as on a platform without a store link.
  const Case cases[] = {
      {P::Android, "googleplay", "https://x", "market://details?id=com.mirel.client"},
      {P::Android, "onestore", "12345", "onestore://common/product/12345"},
      {P::Android, "onestore", "12a45", "12a45"},
      {P::Android, "onestore", "", ""},
      {P::IPhone, "appstore", "https://apps.example/app/id99887", "itms-apps://itunes.apple.com/app/id99887"},
      {P::IPhone, "appstore", "https://apps.example/app/name", "https://apps.example/app/name"},
      {P::LinuxPlayer, "googleplay", "https://x", "https://x"},
  };
  EXPECT_EQ(MirelHelper::GetAppStoreURL("https://unchanged"), "https://unchanged");  // no versions record
  for (const Case& c : cases) {
    platform_.platform = c.platform;
    // A fresh record for each case, so that no field carries over from the case before.
    MirelHelper::CurrentVersion = versions{};
    MirelHelper::CurrentVersion->market = c.market;
    EXPECT_EQ(MirelHelper::GetAppStoreURL(c.source), c.expected) << c.market << " " << c.source;
  }
}

// The scheme decides, and upper case is accepted. "https:" is refused because nothing follows the
// scheme.
TEST_F(MirelHelperTest, OnlyHttpAndBuiltStoreLinksAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/page", true},     {"HTTP://example.com", true},
      {"market://details?id=com.x", true},    {"onestore://common/product/1", true},
      {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},   {"mygame://deeplink", false},
      {"https:", false},                      {"", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(MirelHelper::OpenURL(url), ok) << url;
  // Four rows expect true; the refused ones must not reach the platform at all.
  EXPECT_EQ(platform_.openedUrls.size(), 4u);
}

TEST_F(MirelHelperTest, SecureStringRoundTripsAndBadEntriesReadEmpty) {
  const std::string key = MirelHelper::SecureUserIdEncryptKey();
  // Covers plain text, an empty string and multi-byte characters, each written over the one before
  // under the same name.
  for (const std::string& value : {std::string("user-001"), std::string(), std::string("\xED\x95\x9C\xEA\xB8\x80 \xE2\x9C\x93")}) {
    MirelHelper::SetSecurityString("IOS_USER_ID", value, key);
    EXPECT_EQ(MirelHelper::GetSecurityString("IOS_USER_ID", key), value);
  }
  EXPECT_EQ(MirelHelper::GetSecurityString("ABSENT", key), "");
  MirelHelper::SetSecurityString("IOS_REFRESH_TOKEN", "token", key);
  // Reading with a different key gives an empty string, neither an error nor garbled text.
  EXPECT_EQ(MirelHelper::GetSecurityString("IOS_REFRESH_TOKEN", "another key"), "");
  // Written past SetSecurityString, but under the name it would use, so the read does find this
  // entry and fails at decoding it.
  engine::Prefs::Instance().SetString(MirelHelper::SecureEntryName("BROKEN"), "%%% not base64 %%%");
  EXPECT_EQ(MirelHelper::GetSecurityString("BROKEN", key), "");
  EXPECT_EQ(MirelHelper::SecureEntryName("IOS_USER_ID").size(), 32u);
}

TEST_F(MirelHelperTest, EntriesOfOlderVersionsStayReadable) {
  const std::string key = MirelHelper::SecureUserIdEncryptKey();
  MirelHelper::SetSecurityString("IOS_USER_ID", "kept", key);
  engine::Prefs& prefs = engine::Prefs::Instance();
  // Builds an entry in the old form: the stored text is moved unchanged to the legacy name and the
  // new name is removed, so only the fallback can find it.
  const std::string cipher = prefs.GetString(MirelHelper::SecureEntryName("IOS_USER_ID"));
  prefs.DeleteKey(MirelHelper::SecureEntryName("IOS_USER_ID"));
  prefs.SetString(MirelHelper::LegacySecureEntryName("IOS_USER_ID"), cipher);
  EXPECT_EQ(MirelHelper::GetSecurityString("IOS_USER_ID", key), "kept");
  // Writing again moves it under the new name.
  MirelHelper::SetSecurityString("IOS_USER_ID", "kept", key);
  EXPECT_FALSE(prefs.HasKey(MirelHelper::LegacySecureEntryName("IOS_USER_ID")));
}

TEST_F(MirelHelperTest, LoginTypeEntryIsCreatedOnFirstRead) {
  // With no entry yet, the read returns 0 and also writes the entry, as the next line checks.
  EXPECT_EQ(MirelHelper::ReadCurrentLoginType(), 0);
  EXPECT_TRUE(engine::Prefs::Instance().HasKey("CurrentLoginType"));
  MirelHelper::CurrentLoginType = LoginType::GUEST;
  MirelHelper::WriteCurrentLoginType();
  // Clears the field, so that the value read next must come from the preferences; the read also
  // sets the field again.
  MirelHelper::CurrentLoginType = LoginType::NONE;
  EXPECT_EQ(MirelHelper::ReadCurrentLoginType(), 4);
  EXPECT_EQ(MirelHelper::CurrentLoginType, LoginType::GUEST);
}

// Both flags are off after the reset. The region flag alone does not switch the mode on.
TEST_F(MirelHelperTest, SplitDownloadModeNeedsBothFlags) {
  MirelHelper::isSplitDownloadRegion = true;
  EXPECT_FALSE(MirelHelper::IsSplitDownloadMode());
  MirelHelper::isLauncherSplitDownload = true;
  EXPECT_TRUE(MirelHelper::IsSplitDownloadMode());
}

// The time scale is 0 throughout, so any progress must come from the clock handed in and not from
// scaled game time.
TEST_F(MirelHelperTest, WallClockKeepsRunningAtTimeScaleZero) {
  engine::Time::SetTimeScale(0.0f);
  std::int64_t utc = DateTime::FromParts(2026, 1, 1, 12, 0, 0)->Ticks();
  DateTime::SetClock([&] { return utc; });
  MirelClock::UpdateClock(1.0, 0.5f);
  const int first = MirelHelper::GetNowSecondTime();
  utc += 60LL * 10'000'000;
  // The system clock is already 60 seconds on, but after a step of only 0.2 the helper still
  // returns the old reading. The next step of 0.3 brings the total to 0.5 and the new one is
  // taken.
  MirelClock::UpdateClock(1.2, 0.2f);
  EXPECT_EQ(MirelHelper::GetNowSecondTime(), first);  // between two refreshes
  MirelClock::UpdateClock(1.5, 0.3f);
  EXPECT_EQ(MirelHelper::GetNowSecondTime(), first + 60);
  EXPECT_FLOAT_EQ(MirelClock::RealtimeSinceStartup(), 1.5f);
  // The clock function refers to the local utc, so it must be removed before the test returns.
  DateTime::SetClock(nullptr);
  engine::Time::SetTimeScale(1.0f);
}

// The option is off after the reset, so the record's flag alone offers nothing. A record without
// the flag, or no record, offers nothing even with the option on.
TEST_F(MirelHelperTest, DeveloperLoginNeedsTheDeveloperOption) {
  versions record;
  record.dev_login = 1;
  EXPECT_FALSE(MirelHelper::IsDevLoginOffered(&record));
  MirelHelper::AllowDeveloperOptions = true;
  EXPECT_TRUE(MirelHelper::IsDevLoginOffered(&record));
  record.dev_login = 0;
  EXPECT_FALSE(MirelHelper::IsDevLoginOffered(&record));
  EXPECT_FALSE(MirelHelper::IsDevLoginOffered(nullptr));
}

TEST_F(MirelHelperTest, CloseAndRestart) {
  MirelHelper::characterIdText = "abc";
  // A restart drops the entered character id and sets the display time, and leaves a "Closer"
  // object in the scene.
  MirelHelper::RestartApp();
  EXPECT_TRUE(MirelHelper::isRestartApp());
  EXPECT_TRUE(MirelHelper::characterIdText.empty());
  EXPECT_FLOAT_EQ(MirelHelper::uiAnimShowTime, 0.3f);
  EXPECT_NE(engine::SceneObject::Find("Closer"), nullptr);
  MirelHelper::CloseApp();
  EXPECT_TRUE(MirelHelper::isClosingApp());
  EXPECT_TRUE(MirelHelper::IsShuttingDown());
  // The restart and the close together ask the platform to quit only once.
  EXPECT_EQ(platform_.quitCount, 1);
}

TEST_F(MirelHelperTest, CacheBustingQueryIsAppended) {
  const std::string url = MirelHelper::GetCurrentTimeURL("http://host/versions.json");
  // Stops the test when the prefix is wrong, since the length check below means nothing without
  // it; that check shows that something follows the question mark.
  ASSERT_TRUE(url.starts_with("http://host/versions.json?"));
  EXPECT_GT(url.size(), std::string("http://host/versions.json?").size());
}

}  // namespace
