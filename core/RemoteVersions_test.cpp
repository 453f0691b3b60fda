/*
 * Runs RemoteVersions against a loopback HTTP server whose single route the fixture controls
 * through failing_ and body_. SetUp starts the server and sets the URL, install path and client
 * version before it makes the instance, because Awake builds its paths from the first two. The
 * tests then step frames by hand until the completion callback arrives, and check the records, the
 * codes and the flags left in MirelHelper.
 */
#include "core/RemoteVersions.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Record 12 is the one for the build set in SetUp. The blank in "TH, vn" makes the region check
// cope with spaces after a comma.
constexpr const char* kFile = R"({"versions":[
  {"client_version":12,"maintenance":0,"split_download_region":"TH, vn","creator_support_region":"KR"},
  {"client_version":13,"maintenance":2}]})";

class RemoteVersionsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    // The test's name in the path keeps tests from sharing a downloaded file.
    dir_ = engine::Paths::TempDir() /
           ("remote-versions-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    site_.Route("GET", "/versions.json", [this](const httplib::Request&, httplib::Response& r) {
      ++requests_;
      if (failing_) {
        r.status = 500;
        return;
      }
      r.set_header("countryCode", "vn");
      r.set_header("postalCode", "700000");
      r.set_content(body_, "application/json");
    });
    std::string error;
    ASSERT_TRUE(site_.Start(0, &error)) << error;
    // The address is known only once the site has started.
    MirelHelper::DownloadURL = site_.BaseUrl();
    MirelHelper::SetInstallAssetBundlePath(dir_.string());
    ClientBuildVersion::ReadText(R"({"baseVersion":12})");
    versions_ = RemoteVersions::MakeInstance();
  }
  void TearDown() override {
    // The client goes first, so that no kept-alive connection holds the
    // server's stop.
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();
    site_.Stop();
    ClientBuildVersion::Reset();
    MirelHelper::ResetForTests();
    MirelHelper::DownloadURL = "http://127.0.0.1:8080";
    fs::remove_all(dir_);
    EngineTest::TearDown();
  }
  // Frames on the manual clock while the loopback server answers.
  bool StepUntil(const std::function<bool()>& done) {
    // Gives up after 5000 rounds, at least five seconds of sleeping, so that a lost callback fails
    // the test instead of hanging it.
    for (int i = 0; i < 5000 && !done(); ++i) {
      frames.Step();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  std::optional<bool> Refresh(bool updateCodes, int retries) {
    // Stays empty if the callback does not come, which compares unequal to both true and false.
    std::optional<bool> result;
    versions_->RefreshVersions(updateCodes, retries, [&](bool ok) { result = ok; });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result;
  }

  fs::path dir_;
  devserver::DevHttpSite site_;
  std::atomic<int> requests_{0};
  std::atomic<bool> failing_{false};
  std::string body_ = kFile;
  RemoteVersions* versions_ = nullptr;
};

TEST_F(RemoteVersionsTest, DownloadsRecordsCodesAndRegionFlags) {
  EXPECT_EQ(Refresh(true, 10), true);
  ASSERT_NE(versions_->GetVerisonData(13), nullptr);
  EXPECT_EQ(versions_->GetVerisonData(13)->maintenance, 2);
  EXPECT_EQ(versions_->GetVerisonData(14), nullptr);
  EXPECT_EQ(MirelHelper::Versions_CountryCode, "vn");
  EXPECT_EQ(MirelHelper::Versions_PostalCode, "700000");
  // The header's country vn is in the split list "TH, vn" but not in the creator list "KR", so the
  // two flags differ.
  EXPECT_TRUE(MirelHelper::isSplitDownloadRegion);
  EXPECT_FALSE(MirelHelper::isCreatorSupportRegion);
  EXPECT_TRUE(fs::exists(versions_->filePath()));
  EXPECT_FALSE(versions_->isDownloading());
}

TEST_F(RemoteVersionsTest, KnownCodesAreNeverReplaced) {
  // With a code set beforehand the server's vn is ignored, and KR turns both flags the other way
  // round.
  MirelHelper::Versions_CountryCode = "KR";
  EXPECT_EQ(Refresh(true, 1), true);
  EXPECT_EQ(MirelHelper::Versions_CountryCode, "KR");
  EXPECT_FALSE(MirelHelper::isSplitDownloadRegion);
  EXPECT_TRUE(MirelHelper::isCreatorSupportRegion);
}

TEST_F(RemoteVersionsTest, FailingServerGetsExactlyMaxRetryAttempts) {
  failing_ = true;
  EXPECT_EQ(Refresh(false, 3), false);
  EXPECT_EQ(requests_.load(), 3);
  failing_ = false;
  EXPECT_EQ(Refresh(false, 3), true);
  // One more request than before: a success on the first attempt is not followed by another.
  EXPECT_EQ(requests_.load(), 4);
}

TEST_F(RemoteVersionsTest, SecondRefreshWhileOneRunsGetsFalseAtOnce) {
  std::optional<bool> first, second;
  versions_->RefreshVersions(false, 1, [&](bool ok) { first = ok; });
  versions_->RefreshVersions(false, 1, [&](bool ok) { second = ok; });
  // Checked before a frame is stepped, which shows that the refusal comes inside the call itself.
  EXPECT_EQ(second, false);
  EXPECT_TRUE(StepUntil([&] { return first.has_value(); }));
  EXPECT_EQ(first, true);
}

TEST_F(RemoteVersionsTest, BadContentKeepsThePreviousRecords) {
  EXPECT_EQ(Refresh(false, 1), true);
  // One body for each way to fail: not JSON, no "versions" array, and a client_version that
  // appears twice.
  for (const char* bad : {"not json", R"({"nothing":1})",
                          R"({"versions":[{"client_version":1},{"client_version":1}]})"}) {
    body_ = bad;
    EXPECT_EQ(Refresh(false, 1), false) << bad;
    // Record 12 comes from the good refresh at the start and must survive each bad one.
    EXPECT_NE(versions_->GetVerisonData(12), nullptr);
  }
}

}  // namespace
