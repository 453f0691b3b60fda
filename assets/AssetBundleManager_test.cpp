/*
 * Runs the patch downloader end to end against a local HTTP server that serves freshly packed
 * bundles. The fixture lays out the server folder, points the client's asset URL at it and records
 * the states the manager reports. Tests then start the download and step frames until the expected
 * state arrives, covering a full install with a second check, a missing manifest and a bundle with
 * the wrong MD5.
 */
#include "assets/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "assets/testing/AssetTestBed.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace assets_test {
namespace {

using ASSETBUNDLE::AssetBundleManager;
using ASSETBUNDLE::DOWNLOAD_STATE;
using engine::AssetKind;
using engine::Files;

class PatchDownloaderTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    // The site serves root_/server, so this folder is reached under the "/cdn" path that assetUrl
    // ends with.
    cdn_ = root_ / "server" / "cdn";
    BundlePacker packer("unknown");
    packer.AddBundle("beta").Asset("Data/b.txt", AssetKind::Text, "b");
    packer.AddBundle("gamma.bundle").Asset("Data/g.txt", AssetKind::Text, "g");
    std::string error;
    auto out = packer.Pack(cdn_, &error);
    ASSERT_TRUE(out.has_value()) << error;
    // This downloader names archives with the extension replaced.
    fs::rename(cdn_ / "gamma.bundle.zip", cdn_ / "gamma.zip");
    manifest_ = out->manifest;
    manifest_.versions.pop_back();  // the index file is not an archive
    // The file name must match what the manager builds from the lower-cased platform name, which
    // is "unknown" under test.
    ASSERT_TRUE(Files::WriteText(cdn_ / "patch.unknown.json", manifest_.ToJson()));
    site_ = std::make_unique<devserver::DevHttpSite>(root_ / "server");
    // Port 0 lets the system pick a free port, so the base URL is read after the start.
    ASSERT_TRUE(site_->Start(0, &error)) << error;
    core_.assetUrl = site_->BaseUrl() + "/cdn";
    manager_ = AssetBundleManager::Instance();
    // Progress reports repeat the current state, so a state is stored only when it differs from
    // the last one. Adding the listener reports the state at once, which is why the recorded list
    // begins with NONE.
    manager_->AddChangeStateEvent([this](DOWNLOAD_STATE s, float, std::int64_t, std::int64_t) {
      if (states_.empty() || states_.back() != s) states_.push_back(s);
    });
  }
  void TearDown() override {
    AssetTestBed::TearDown();
    site_.reset();
  }
  // Transfers take real time, so the loop sleeps briefly between frames and gives up by the clock,
  // not by a frame count. It returns at once if the state is already the wanted one.
  bool Run(DOWNLOAD_STATE until, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (manager_->state() != until) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }

  fs::path cdn_;
  BundleVersions manifest_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  AssetBundleManager* manager_ = nullptr;
  std::vector<DOWNLOAD_STATE> states_;
};

TEST_F(PatchDownloaderTest, InstallsCheckedBundlesAndLaterFindsThemUpToDate) {
  manager_->StartDownload();
  ASSERT_TRUE(Run(DOWNLOAD_STATE::COMPLETED));
  EXPECT_EQ(states_, (std::vector<DOWNLOAD_STATE>{DOWNLOAD_STATE::NONE, DOWNLOAD_STATE::CHECK_DOWNLOAD_FILES,
                                                  DOWNLOAD_STATE::DOWNLOADING, DOWNLOAD_STATE::UNZIPPING,
                                                  DOWNLOAD_STATE::COMPLETED}));
  EXPECT_EQ(AssetBundleManager::CalcMD5(install_ / "gamma.bundle"),
            manifest_.FindVersionByBundleName("gamma.bundle")->md5);
  EXPECT_TRUE(Files::Exists(install_ / "beta"));
  EXPECT_FALSE(Files::Exists(install_ / "beta.zip"));
  EXPECT_EQ(AssetBundleManager::CalcMD5(install_ / "beta").size(), 32u);

  // The state leaves COMPLETED inside this call, so the Run below waits for the second pass and
  // not for the first one's result.
  manager_->SetChangeState(DOWNLOAD_STATE::CHECK_DOWNLOAD_FILES);
  ASSERT_TRUE(Run(DOWNLOAD_STATE::COMPLETED));
  EXPECT_TRUE(manager_->downloadList().empty());
}

TEST_F(PatchDownloaderTest, ManifestThatCannotBeFetchedIsAFailure) {
  ASSERT_TRUE(Files::Delete(cdn_ / "patch.unknown.json"));
  manager_->StartDownload();
  ASSERT_TRUE(Run(DOWNLOAD_STATE::FAILED_DOWNLOAD));
  // Further frames show that the failure is final and nothing retries by itself.
  frames.Step(5);
  EXPECT_EQ(manager_->state(), DOWNLOAD_STATE::FAILED_DOWNLOAD);
  manager_->StartDownload();  // only from NONE
  EXPECT_EQ(manager_->state(), DOWNLOAD_STATE::FAILED_DOWNLOAD);
}

TEST_F(PatchDownloaderTest, ArchiveThatDoesNotMatchIsNotInstalled) {
  BundleVersions wrong = manifest_;
  // Still 32 characters long, but not the MD5 of the packed bundle, so the unpacked content is
  // what fails the check.
  wrong.versions[0].md5 = std::string(32, 'a');
  ASSERT_TRUE(Files::WriteText(cdn_ / "patch.unknown.json", wrong.ToJson()));
  ASSERT_TRUE(Files::WriteText(install_ / "beta", "the old bundle"));
  manager_->StartDownload();
  ASSERT_TRUE(Run(DOWNLOAD_STATE::FAILED_DOWNLOAD));
  EXPECT_EQ(*Files::ReadText(install_ / "beta"), "the old bundle");
}

}  // namespace
}  // namespace assets_test
