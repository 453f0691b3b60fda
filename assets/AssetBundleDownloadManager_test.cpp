/*
 * Drives the download manager through runs against a local web server and checks the files, state
 * reports, log lines and pushes that result. The fixture packs a few bundles into the served
 * folder, writes their manifest as the pending one and records the reports its listener hears. A
 * test then prepares or spoils a file, a manifest entry or a server route, sets a state and steps
 * frames until the manager settles. Steps advance with frames, so a plain sleep would not bring a
 * run to its end. The speed meter is tested apart, with made-up times and no fixture.
 */
#include "assets/AssetBundleDownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "assets/AssetBundleManager.h"
#include "assets/BundleArchive.h"
#include "assets/MirelAddressablesServiceImpl.h"
#include "assets/testing/AssetTestBed.h"
#include "assets/testing/HalfwayDropRoute.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingConnector.h"
#include "tools/devserver/http/DevHttpSite.h"

#include <httplib.h>

namespace assets_test {
namespace {

using ASSETBUNDLE::DOWNLOAD::DownloadState;
using ASSETBUNDLE::DOWNLOAD::DownloadStateData;
using ASSETBUNDLE::DOWNLOAD::StateResult;
using engine::AssetKind;
using engine::Files;

// The manager comes from Instance() and its timing and unpack observer are static, so what a test
// changes there must be put back in TearDown.
class DownloadTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    cdn_ = root_ / "server" / "cdn";
    BundlePacker packer("unknown", "1-2-3");
    packer.AddBundle("ui/alpha").Asset("Data/a.txt", AssetKind::Text, std::string(3000, 'a'));
    packer.AddBundle("beta").Asset("UI/b.png", AssetKind::Sprite, Png(4, 4));
    packer.AddBundle("startup").Asset("Data/s.txt", AssetKind::Text, "s");
    std::string error;
    auto out = packer.Pack(cdn_, &error);
    ASSERT_TRUE(out.has_value()) << error;
    manifest_ = out->manifest;
    WritePending(manifest_);
    // The startup manifest names only the startup bundle. That is what makes the manager leave
    // this bundle out of the download, although the pending manifest lists it too.
    BundleVersions startup;
    startup.versions.push_back(*manifest_.FindVersionByBundleName("startup"));
    ASSERT_TRUE(Files::WriteText(install_ / "patch.startup.unknown.json", startup.ToJson()));

    site_ = std::make_unique<devserver::DevHttpSite>(root_ / "server");
    ASSERT_TRUE(site_->Start(0, &error)) << error;
    core_.assetUrl = site_->BaseUrl() + "/cdn";
    // Short waits keep the runs quick. The second value is the pause between the last download and
    // the unzip, which one test stretches in order to stop inside it.
    AssetBundleDownloadManager::SetTiming({0.05, 0.05});
    manager_ = AssetBundleDownloadManager::Instance();
    // The record is copied on each call, because the manager passes a reference to the one it goes
    // on changing.
    manager_->AddStateChangeEvent([this](const DownloadStateData& d) { reports_.push_back(d); });
  }

  void TearDown() override {
    // Both settings are static and would carry over into the next test. The server is destroyed
    // last, so it still exists while the base class tears down.
    AssetBundleDownloadManager::SetUnpackObserver(nullptr);
    AssetBundleDownloadManager::SetTiming({});
    AssetTestBed::TearDown();
    site_.reset();
  }

  void WritePending(const BundleVersions& m) {
    // A failed ASSERT returns from this helper only. The test is marked as failed but its body
    // goes on.
    ASSERT_TRUE(Files::WriteText(install_ / "tmp.patch.unknown.json", m.ToJson()));
  }

  // Steps frames (with a little real time for the network) until `done`.
  bool Run(const std::function<bool()>& done, double seconds = 10.0) {
    // The deadline is in real time, because network and worker threads do not follow the frame
    // count. The condition is tested before the first frame, so one that already holds returns
    // true without stepping; false means that time ran out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // A failure or completion counts only once no step is running. Several tests start a second run
  // on the same manager, and the outcome of the first could otherwise be taken for that of the
  // second.
  bool Settled() {
    const auto& d = manager_->CurStateData();
    return !manager_->IsStepRunning() && (d.Result == StateResult::Failed || d.State == DownloadState::All_Completed);
  }

  // In upper case, as the bundle packer writes a bundle's own MD5.
  std::string Md5(const fs::path& p) { return ASSETBUNDLE::AssetBundleManager::CalcMD5(p); }
  // Returns a reference into the given manifest, so a test can change the entry in place. Erasing
  // or adding versions can invalidate it. An unknown name throws, which ends the test as failed
  // instead of comparing against nothing.
  BundleVersion& Entry(BundleVersions& m, const char* name) {
    for (auto& v : m.versions) {
      if (v.bundleName == name) return v;
    }
    throw std::runtime_error(name);
  }
  // Serves `path` with only part of its body and then drops the connection,
  // `times` times; afterwards the file as it is.
  void DropHalfway(const std::string& path, int times) {
    // The leading slash is cut off because joining a path with an absolute one discards the left
    // side: "/cdn/beta.zip" has to become "cdn/beta.zip" to land under the server folder.
    RouteDroppingHalfway(*site_, path, root_ / "server" / path.substr(1), times);
  }

  fs::path cdn_;
  BundleVersions manifest_;
  std::unique_ptr<devserver::DevHttpSite> site_;
  AssetBundleDownloadManager* manager_ = nullptr;
  std::vector<DownloadStateData> reports_;
  // Declared before the face that holds its address. Members are destroyed in reverse order, so
  // the face goes first and never points to a dead connector.
  RecordingConnector connector_;
  ScopedFace<ConnectorFace> connectorFace_{&connector_};

  // The event types of the download screen's interaction records sent.
  std::vector<int> Pushes() const {
    std::vector<int> types;
    for (const auto* push : connector_.SentOf<KVNF::cs_ui_interaction_push>()) {
      // EXPECT is needed here: a fatal assertion returns without a value and does not compile in a
      // function that has a result.
      EXPECT_EQ(push->ui_tagid(), "download");
      types.push_back(push->event_type());
    }
    return types;
  }
};

TEST_F(DownloadTest, FullRunInstallsVerifiedBundlesAndPromotesTheManifest) {
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  const auto& d = manager_->CurStateData();
  EXPECT_EQ(d.State, DownloadState::All_Completed);
  EXPECT_EQ(d.Result, StateResult::Succeed);
  // Installed and checked; archives gone; the startup bundle left alone.
  EXPECT_EQ(Md5(install_ / "ui" / "alpha"), Entry(manifest_, "ui/alpha").md5);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
  EXPECT_EQ(Md5(install_ / "filedb.unknown.json"), Entry(manifest_, "filedb.unknown.json").md5);
  EXPECT_FALSE(Files::Exists(install_ / "ui" / "alpha.zip"));
  EXPECT_FALSE(Files::Exists(install_ / "startup"));
  EXPECT_FALSE(Files::Exists(install_ / "tmp.patch.unknown.json"));
  EXPECT_TRUE(Files::Exists(install_ / "patch.unknown.json"));
  // Folders may remain under .tmp, but no file. The iterator throws if .tmp itself does not exist,
  // so the run must have created it.
  for (const auto& e : fs::recursive_directory_iterator(install_ / ".tmp"))
    EXPECT_FALSE(e.is_regular_file()) << e.path();
  // One push of type 0 belongs to a run that downloads something. The tests in which nothing is
  // fetched expect no push at all.
  EXPECT_EQ(Pushes(), (std::vector<int>{0}));

  // The check counted every entry, the startup one included.
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.front().State, DownloadState::Check);
  EXPECT_EQ(reports_.front().Total, 4);
  // Progress repeats the same state many times, so neighbouring duplicates are folded. Check,
  // Download, Download, Unzip would become Check, Download, Unzip, which leaves the order of the
  // states to compare.
  std::vector<DownloadState> states;
  for (const auto& r : reports_) {
    if (states.empty() || states.back() != r.State) states.push_back(r.State);
  }
  EXPECT_EQ(states, (std::vector<DownloadState>{DownloadState::Check, DownloadState::Download,
                                                DownloadState::Download_Completed, DownloadState::Unzip,
                                                DownloadState::All_Completed}));
  // A later check finds nothing pending.
  reports_.clear();
  // The first run has removed the pending manifest, so this check ends within a single frame.
  manager_->SetDownloadState(DownloadState::Check);
  frames.Step();
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.back().State, DownloadState::All_Completed);
  EXPECT_FLOAT_EQ(reports_.back().Percent, 1.0f);
}

TEST_F(DownloadTest, NoPendingManifestCompletesAtOnce) {
  ASSERT_TRUE(Files::Delete(install_ / "tmp.patch.unknown.json"));
  manager_->SetDownloadState(DownloadState::Check);
  // Setting the state only starts the check. Its report comes with the next frame, so a listener
  // is not called from inside this call.
  EXPECT_TRUE(reports_.empty());
  frames.Step();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].State, DownloadState::All_Completed);
  EXPECT_EQ(reports_[0].Result, StateResult::Succeed);
  // With no pending manifest there is nothing to promote, so no installed manifest may appear
  // either.
  EXPECT_FALSE(Files::Exists(install_ / "patch.unknown.json"));
}

TEST_F(DownloadTest, TheAssetsFaceHandsTheManagersProgressToItsListenersUntilOneIsRemoved) {
  MirelAddressablesServiceImpl face;
  std::vector<AssetsFace::DownloadProgress> seen;
  const engine::EventToken token =
      face.AddDownloadProgressEvent([&seen](const AssetsFace::DownloadProgress& p) { seen.push_back(p); });
  ASSERT_TRUE(token);
  ASSERT_TRUE(Files::Delete(install_ / "tmp.patch.unknown.json"));
  manager_->SetDownloadState(DownloadState::Check);
  frames.Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].state, AssetsFace::DownloadState::All_Completed);
  EXPECT_FLOAT_EQ(seen[0].percent, reports_.back().Percent);
  EXPECT_EQ(face.CurDownloadProgress().state, AssetsFace::DownloadState::All_Completed);
  face.SetProloguePortalOpenServerValue(true);
  EXPECT_TRUE(face.ProloguePortalOpenServerValue());
  face.RemoveDownloadProgressEvent(token);
  manager_->SetDownloadState(DownloadState::Check);
  frames.Step();
  // The face's listener still has its single report, while the fixture's own list has grown to two
  // or more. That shows that the second check did report and that only the removed listener missed
  // it.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_GE(reports_.size(), 2u);
  // The completed download goes to the field server as the download screen's push.
  const std::size_t before = Pushes().size();
  face.ReportDownloadCompleted();
  ASSERT_EQ(Pushes().size(), before + 1);
  EXPECT_EQ(Pushes().back(), 1);
}

TEST_F(DownloadTest, EmptyPendingManifestIsPromoted) {
  // An empty manifest is not the same as a missing one: it is valid, has nothing to download and
  // is still promoted to patch.unknown.json.
  WritePending(BundleVersions{});
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  EXPECT_TRUE(Files::Exists(install_ / "patch.unknown.json"));
  EXPECT_TRUE(Pushes().empty());
}

TEST_F(DownloadTest, UnreadableOrUnsafeManifestFailsTheCheck) {
  // The first text does not parse at all. The second is well-formed JSON, but its bundle name
  // climbs out of the install folder. Both must end in the same failure with the same log line.
  const char* cases[] = {"{ not json", R"({"versions":[{"bundleName":"../../outside","volume":1,"comp_volume":1}]})"};
  for (const char* text : cases) {
    reports_.clear();
    ASSERT_TRUE(Files::WriteText(install_ / "tmp.patch.unknown.json", text));
    // A new capture for each case, so the expected count of one applies to that case alone.
    engine::testing::LogCapture log;
    manager_->SetDownloadState(DownloadState::Check);
    ASSERT_TRUE(Run([&] { return Settled(); }));
    EXPECT_EQ(manager_->CurStateData().State, DownloadState::Check) << text;
    EXPECT_EQ(manager_->CurStateData().Result, StateResult::Failed) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to read temp patch meta file"), 1) << text;
    // A failed check leaves the pending manifest where it is.
    EXPECT_TRUE(Files::Exists(install_ / "tmp.patch.unknown.json"));
  }
  EXPECT_FALSE(Files::Exists(root_ / "outside.zip"));
}

TEST_F(DownloadTest, ConnectionDroppedHalfwayIsRetried) {
  // Two dropped answers give two logged failures, and the third attempt gets the whole file. The
  // count must stay below MAX_RETRY_COUNT, or the run would end as failed.
  DropHalfway("/cdn/beta.zip", 2);
  engine::testing::LogCapture log;
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed - bundle ["), 2);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
}

// The bytes shown are the bytes received, also from a server that sends no
// Content-Length (a chunked answer): half of beta arrives, then the server
// holds the rest until the test has seen the count.
TEST_F(DownloadTest, ProgressCountsTheBytesReceivedWithoutAContentLength) {
  const std::string body = *Files::ReadText(cdn_ / "beta.zip");
  const std::size_t half = body.size() / 2;
  // Shared ownership, because the route's handler is kept by the server and can outlive the test
  // body.
  auto release = std::make_shared<std::atomic<bool>>(false);
  // Sets the flag on every way out of the test. A failed ASSERT returns early, and without this
  // the server thread would go on holding the answer until its own ten seconds are over.
  struct Release {
    std::shared_ptr<std::atomic<bool>> flag;
    ~Release() { flag->store(true); }
  } releaseOnExit{release};
  site_->Route("GET", "/cdn/beta.zip", [body, half, release](const httplib::Request&, httplib::Response& r) {
    // The provider is called again until done() is reached. The first call, at offset 0, sends the
    // first half; the next one waits for the flag, sends the rest and ends the answer.
    r.set_chunked_content_provider("application/zip", [body, half, release](std::size_t offset, httplib::DataSink& sink) {
      if (offset == 0) return sink.write(body.data(), half);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!release->load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (!sink.write(body.data() + half, body.size() - half)) return false;
      sink.done();
      return true;
    });
  });
  std::int64_t before = 0;
  std::int64_t total = 0;
  bool afterBeta = false;
  // Works out the byte count to expect while beta is held. Startup is skipped because it is not
  // downloaded. If the entries ahead of beta came to 100 bytes and beta.zip had 300, the count
  // would stop at 100 + 150 = 250.
  for (const auto& v : manifest_.versions) {
    if (v.bundleName == "startup") continue;
    if (v.bundleName == "beta") afterBeta = true;
    if (!afterBeta) before += v.comp_volume;
    total += v.comp_volume;
  }
  const std::int64_t halfway = before + static_cast<std::int64_t>(half);
  manager_->SetDownloadState(DownloadState::Check);
  // Waiting for the exact value is reliable, since the server sends nothing beyond the first half
  // until the flag is set.
  ASSERT_TRUE(Run([&] {
    const auto& d = manager_->CurStateData();
    return d.State == DownloadState::Download && d.Result == StateResult::Working && d.Current == halfway;
  }));
  EXPECT_EQ(manager_->CurStateData().Total, total);
  EXPECT_FLOAT_EQ(manager_->CurStateData().Percent, static_cast<float>(halfway) / static_cast<float>(total));
  release->store(true);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
}

TEST_F(DownloadTest, MismatchIsAFailedAttemptAndNeverInstalled) {
  BundleVersions wrong = manifest_;
  // The server delivers the archive intact and only the manifest entry differs, so each attempt
  // receives the whole file and fails on the comparison. The longer limit leaves time for all
  // attempts.
  Entry(wrong, "beta").comp_md5 = std::string(32, '0');
  WritePending(wrong);
  engine::testing::LogCapture log;
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }, 30));
  const auto& d = manager_->CurStateData();
  EXPECT_EQ(d.State, DownloadState::Download);
  EXPECT_EQ(d.Result, StateResult::Failed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed - bundle [1] : beta"),
            AssetBundleDownloadManager::MAX_RETRY_COUNT);
  // The index counts from 0 in download order: ui/alpha was 0 and is done, and the run stopped at
  // beta.
  EXPECT_EQ(manager_->currentDownloadIndex(), 1);
  // Neither the final name nor the .download name may remain, so a later check cannot take the
  // rejected bytes for a finished archive.
  EXPECT_FALSE(Files::Exists(install_ / "beta.zip"));
  EXPECT_FALSE(Files::Exists(install_ / "beta.zip.download"));
  EXPECT_TRUE(Files::Exists(install_ / "tmp.patch.unknown.json"));
}

TEST_F(DownloadTest, RestartResumesAtTheFailedFileCountingTheOnesDone) {
  // beta fails every attempt of the first run, then the server recovers.
  DropHalfway("/cdn/beta.zip", AssetBundleDownloadManager::MAX_RETRY_COUNT);
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }, 30));
  ASSERT_EQ(manager_->CurStateData().Result, StateResult::Failed);
  ASSERT_EQ(manager_->currentDownloadIndex(), 1);
  const std::int64_t alpha = Entry(manifest_, "ui/alpha").comp_volume;

  // Cleared so that only reports of the resumed run are looked at below.
  reports_.clear();
  manager_->RestartDownload();
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  bool sawProgress = false;
  for (const auto& r : reports_) {
    if (r.State == DownloadState::Download && r.Result == StateResult::Working) {
      // The finished ui/alpha counts from the start, so progress never falls below its size. A
      // restart from zero would report smaller values.
      EXPECT_GE(r.Current, alpha);
      sawProgress = true;
    }
  }
  // Without a single progress report the loop above would pass without having checked anything.
  EXPECT_TRUE(sawProgress);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
}

// Archives that download fine (their manifest entry describes them) but do
// not hold the bundle the manifest promises.
TEST_F(DownloadTest, BadArchivesAreRefusedAndDroppedForTheNextCheck) {
  struct Case {
    const char* what;
    // Changes the served archive in place, the manifest entry, or both. The caller fits the
    // entry's archive MD5 and size to the result afterwards.
    std::function<void(const fs::path& archive, BundleVersion& entry)> spoil;
  };
  const fs::path staged = root_ / "staged";
  std::vector<Case> cases = {
      {"corrupt bytes",
       [](const fs::path& archive, BundleVersion&) {
         std::string bytes = *Files::ReadText(archive);
         // XOR with a non-zero value changes every byte it touches, so up to 40 bytes are certain
         // to differ while the length stays the same. The size check ends the loop early for a
         // short archive.
         for (std::size_t i = 40; i < bytes.size() && i < 80; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
         Files::WriteText(archive, bytes);
       }},
      {"wrong md5", [](const fs::path&, BundleVersion& entry) { entry.md5 = std::string(32, 'f'); }},
      {"entry outside the folder",
       [&](const fs::path& archive, BundleVersion&) {
         Files::WriteText(staged / "beta", "not the bundle at all");
         BundlePacker::WriteArchive(staged / "beta", "../beta", archive);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty install folder. This also removes the startup manifest
    // written by SetUp, so these runs go without it.
    fs::remove_all(install_);
    fs::create_directories(install_);
    fs::create_directories(staged);
    BundleVersions m = manifest_;
    BundleVersion& beta = Entry(m, "beta");
    const fs::path archive = cdn_ / "beta.zip";
    // The served archive is shared by all the cases, so a good copy is kept and put back at the
    // end of each round.
    fs::copy_file(archive, staged / "good.zip", fs::copy_options::overwrite_existing);
    c.spoil(archive, beta);
    // Must come after the spoiling. With the archive's own MD5 and size in the entry the download
    // passes, and the failure comes from the unzip step, which is what this test is about.
    beta.comp_md5 = Md5(archive);
    beta.comp_volume = static_cast<std::int64_t>(*Files::Size(archive));
    WritePending(m);

    manager_->SetDownloadState(DownloadState::Check);
    ASSERT_TRUE(Run([&] { return Settled(); }));
    EXPECT_EQ(manager_->CurStateData().State, DownloadState::Unzip);
    EXPECT_EQ(manager_->CurStateData().Result, StateResult::Failed);
    EXPECT_FALSE(Files::Exists(install_ / "beta"));
    // The refused archive is deleted too. If it stayed, the next check would find a file of the
    // right size and not fetch it again.
    EXPECT_FALSE(Files::Exists(install_ / "beta.zip"));
    EXPECT_FALSE(Files::Exists(root_ / "beta"));
    EXPECT_TRUE(Files::Exists(install_ / "tmp.patch.unknown.json"));
    fs::copy_file(staged / "good.zip", archive, fs::copy_options::overwrite_existing);
  }
}

TEST_F(DownloadTest, ArchivesAlreadyThereAreNotDownloadedAgain) {
  // A run that stopped after its downloads: the archives wait, unpacked
  // only by the next check.
  for (const char* name : {"ui/alpha", "beta"}) {
    // ui/alpha lies in a sub-folder that does not exist yet, and copy_file does not create
    // folders.
    fs::create_directories((install_ / name).parent_path());
    fs::copy_file(cdn_ / (std::string(name) + ".zip"), install_ / (std::string(name) + ".zip"));
  }
  // The filedb entry is served and installed as a plain file, without a .zip around it.
  fs::copy_file(cdn_ / "filedb.unknown.json", install_ / "filedb.unknown.json");
  site_->Stop();  // nothing may be fetched
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
  EXPECT_TRUE(Pushes().empty());
}

TEST_F(DownloadTest, RestartedUnzipWaitsForTheRunningJob) {
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<int> held{0};
  // Holds each unzip job until the test releases it, and counts the jobs that got this far. Once
  // release is true the wait returns at once, so the second job passes straight through.
  AssetBundleDownloadManager::SetUnpackObserver([&](const UnzipRequest&) {
    ++held;
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return release; });
  });
  for (const char* name : {"ui/alpha", "beta"}) {
    fs::create_directories((install_ / name).parent_path());
    fs::copy_file(cdn_ / (std::string(name) + ".zip"), install_ / (std::string(name) + ".zip"));
  }
  // Goes straight to the unzip step, with the archives laid out by hand and no check or download
  // before it.
  manager_->SetDownloadState(DownloadState::Unzip);
  ASSERT_TRUE(Run([&] { return held.load() == 1; }, 5));
  manager_->ForceAllStop();
  manager_->RestartDownload();
  frames.Step(5);
  // Five frames after the stop and restart there is still only one job. Two at once would unpack
  // into the same files.
  EXPECT_EQ(manager_->unzipJobsStarted(), 1);
  {
    // The flag is changed under the mutex the waiting job uses. The job is therefore either not
    // yet testing it or already waiting, and the notification cannot be lost in between.
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  // The held job was stopped, so the restart runs a second one, but only after the first has
  // ended.
  EXPECT_EQ(manager_->unzipJobsStarted(), 2);
  EXPECT_EQ(Md5(install_ / "ui" / "alpha"), Entry(manifest_, "ui/alpha").md5);
}

TEST_F(DownloadTest, UnreadablePendingManifestFailsTheUnzipStep) {
  ASSERT_TRUE(Files::WriteText(install_ / "tmp.patch.unknown.json", "garbage"));
  manager_->SetDownloadState(DownloadState::Unzip);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::Unzip);
  EXPECT_EQ(manager_->CurStateData().Result, StateResult::Failed);
  EXPECT_FALSE(Files::Exists(install_ / "patch.unknown.json"));
}

// Archives that the pending manifest no longer names are deleted in the
// background; its own archives, other files and sub-folders stay.
TEST_F(DownloadTest, CleanupDeletesOnlyArchivesThePendingManifestNoLongerNames) {
  // The pending manifest names beta and startup, so their archives stay, as does notes.txt, which
  // is no archive. Only retired.zip and old.zip are left to delete.
  for (const char* name : {"beta.zip", "startup.zip", "retired.zip", "old.zip", "notes.txt"}) {
    ASSERT_TRUE(Files::WriteText(install_ / name, "x"));
  }
  Files::MakeDirs(install_ / "keep");
  ASSERT_TRUE(Files::WriteText(install_ / "keep" / "nested.zip", "x"));
  manager_->CleanupObsoleteFiles();
  // Deletion runs in the background, so the test waits for both files to go before it looks at
  // what stayed.
  ASSERT_TRUE(Run([&] { return !Files::Exists(install_ / "retired.zip") && !Files::Exists(install_ / "old.zip"); }));
  for (const char* name : {"beta.zip", "startup.zip", "notes.txt", "keep/nested.zip"}) {
    EXPECT_TRUE(Files::Exists(install_ / name)) << name;
  }
}

TEST_F(DownloadTest, CleanupWithoutAReadablePendingManifestDeletesNothing) {
  ASSERT_TRUE(Files::WriteText(install_ / "tmp.patch.unknown.json", "garbage"));
  ASSERT_TRUE(Files::WriteText(install_ / "retired.zip", "x"));
  engine::testing::LogCapture log;
  manager_->CleanupObsoleteFiles();
  // Checked without stepping a frame: the manifest is read within the call itself, and on failure
  // no deletion is started.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Download][Cleanup] Failed to read temp patch meta file: "), 1);
  EXPECT_TRUE(Files::Exists(install_ / "retired.zip"));
}

TEST_F(DownloadTest, RestartInIdleStatesStartsNothing) {
  manager_->RestartDownload();
  frames.Step(3);
  EXPECT_FALSE(manager_->IsStepRunning());
  EXPECT_TRUE(reports_.empty());
}

TEST_F(DownloadTest, NeedPatchRule) {
  BundleVersion down;
  down.bundleName = "beta";
  down.hash = "h1";
  down.volume = 10;
  down.comp_volume = 5;
  BundleVersion prev = down;
  // No previous entry gives -2, a needed patch gives 1 and an up-to-date bundle gives 0.
  EXPECT_EQ(manager_->CheckNeedPatch(down, nullptr), -2);
  prev.hash = "h0";
  EXPECT_EQ(manager_->CheckNeedPatch(down, &prev), 1);
  prev.hash = "h1";
  EXPECT_EQ(manager_->CheckNeedPatch(down, &prev), 1);  // neither file
  // With equal hashes the file size decides. Five bytes match comp_volume, so the archive counts
  // as present; the three bytes written next do not. Further down, the unpacked file is measured
  // against volume, which is 10.
  ASSERT_TRUE(Files::WriteText(install_ / "beta.zip", "12345"));
  EXPECT_EQ(manager_->CheckNeedPatch(down, &prev), 0);
  ASSERT_TRUE(Files::WriteText(install_ / "beta.zip", "123"));
  EXPECT_EQ(manager_->CheckNeedPatch(down, &prev), 1);
  ASSERT_TRUE(Files::Delete(install_ / "beta.zip"));
  ASSERT_TRUE(Files::WriteText(install_ / "beta", "0123456789"));
  EXPECT_EQ(manager_->CheckNeedPatch(down, &prev), 0);
  down.bundleName = prev.bundleName = "filedb.x.json";
  EXPECT_NE(manager_->CheckNeedPatch(down, &prev), 0);
}

TEST_F(DownloadTest, CheckOnlyReportsToItsHandlerAndStops) {
  struct Case {
    std::int64_t bytes;
    // The text rounds up to whole megabytes: 1 byte gives 1MB and 1572864 bytes, which is 1.5 MB,
    // gives 2MB. Thousands are separated by a comma.
    const char* text;
  } cases[] = {{0, "0MB"}, {1, "1MB"}, {1572864, "2MB"}, {1048576LL * 1500, "1,500MB"}};
  for (const auto& c : cases) {
    BundleVersions m;
    BundleVersion v;
    v.bundleName = "big";
    v.comp_volume = c.bytes;
    v.volume = 1;
    if (c.bytes > 0) m.versions.push_back(v);
    WritePending(m);
    std::vector<DownloadStateData> mine;
    manager_->GetCheckPatchFileState([&](const DownloadStateData& d) { mine.push_back(d); });
    // Settled() does not fit here: a check with something to download stops at Download without
    // failing or completing.
    ASSERT_TRUE(Run([&] { return !manager_->IsStepRunning(); }));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].State, c.bytes > 0 ? DownloadState::Download : DownloadState::All_Completed);
    EXPECT_EQ(mine[0].TotalDownloadBytes, c.bytes);
    EXPECT_EQ(manager_->TotalDownloadBytesStr(), c.text);
  }
  EXPECT_FALSE(Files::Exists(install_ / "patch.unknown.json"));  // never moved on
}

// With an installed manifest the check goes by its entries: a changed hash
// is downloaded even over a file of the right size, an unchanged one with
// its file in place is not, and an entry the installed manifest lacks is.
TEST_F(DownloadTest, CheckWithAnInstalledManifestGoesByItsEntries) {
  BundleVersions installed = manifest_;
  // Three situations in one check: ui/alpha has another hash, beta is unchanged, and the filedb
  // entry is missing from the installed manifest. The first and the last must be listed.
  Entry(installed, "ui/alpha").hash = "an older build";
  installed.versions.erase(std::remove_if(installed.versions.begin(), installed.versions.end(),
                                          [](const BundleVersion& v) { return v.bundleName == "filedb.unknown.json"; }),
                           installed.versions.end());
  ASSERT_TRUE(Files::WriteText(install_ / "patch.unknown.json", installed.ToJson()));
  for (const char* name : {"ui/alpha", "beta"}) {
    fs::create_directories((install_ / name).parent_path());
    // The files have the right size but only filler as content. That beta is still not listed
    // shows that the check compares sizes and does not hash the file.
    ASSERT_TRUE(Files::WriteText(install_ / name, std::string(static_cast<std::size_t>(Entry(manifest_, name).volume), 'x')));
  }
  fs::copy_file(cdn_ / "filedb.unknown.json", install_ / "filedb.unknown.json");

  std::vector<DownloadStateData> mine;
  manager_->GetCheckPatchFileState([&](const DownloadStateData& d) { mine.push_back(d); });
  ASSERT_TRUE(Run([&] { return !manager_->IsStepRunning(); }));
  std::vector<std::string> listed;
  for (const auto& v : manager_->patchFileList()) listed.push_back(v.bundleName);
  EXPECT_EQ(listed, (std::vector<std::string>{"ui/alpha", "filedb.unknown.json"}));  // manifest order
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].State, DownloadState::Download);
  EXPECT_EQ(mine[0].Total, 2);
  EXPECT_EQ(mine[0].TotalDownloadBytes,
            Entry(manifest_, "filedb.unknown.json").comp_volume + Entry(manifest_, "ui/alpha").comp_volume);
}

// A stop in the half second after the last download leaves the state at
// Download_Completed with no step: a restart starts nothing, and only an
// explicit unzip (the popup's OK) goes on to the end.
TEST_F(DownloadTest, StopAfterTheDownloadsWaitsForAnExplicitUnzip) {
  manager_->SetDownloadState(DownloadState::Check);
  ASSERT_TRUE(Run([&] { return manager_->CurStateData().State == DownloadState::Download; }));
  // Set while the downloads are still running, so the pause after them is already long when it
  // begins. At 0.05 the unzip could start before the stop below.
  AssetBundleDownloadManager::SetTiming({0.05, 1000.0});  // the download's own wait, once it comes
  ASSERT_TRUE(Run([&] { return manager_->CurStateData().State == DownloadState::Download_Completed; }));
  manager_->ForceAllStop();
  EXPECT_FALSE(manager_->IsStepRunning());
  const std::size_t seen = reports_.size();
  manager_->RestartDownload();
  frames.Step(3);
  EXPECT_FALSE(manager_->IsStepRunning());
  EXPECT_EQ(reports_.size(), seen);
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::Download_Completed);
  EXPECT_TRUE(Files::Exists(install_ / "beta.zip"));

  // Back to the short pause before the run goes on.
  AssetBundleDownloadManager::SetTiming({0.05, 0.05});
  manager_->SetDownloadState(DownloadState::Unzip);
  ASSERT_TRUE(Run([&] { return Settled(); }));
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::All_Completed);
  EXPECT_EQ(Md5(install_ / "beta"), Entry(manifest_, "beta").md5);
  EXPECT_TRUE(Files::Exists(install_ / "patch.unknown.json"));
}

// Listeners hear every change in the order they came, a null one is
// refused, and a removed one hears nothing more.
TEST_F(DownloadTest, ListenersAreCalledInOrderAndCanLeave) {
  // With no pending manifest a check gives exactly one report, so each listener is expected to be
  // called once.
  ASSERT_TRUE(Files::Delete(install_ / "tmp.patch.unknown.json"));
  std::vector<int> calls;
  EXPECT_FALSE(manager_->AddStateChangeEvent(AssetBundleDownloadManager::ChangedEventHandler{}));
  const engine::EventToken first = manager_->AddStateChangeEvent([&](const DownloadStateData&) { calls.push_back(1); });
  manager_->AddStateChangeEvent([&](const DownloadStateData& d) {
    // Listeners get the manager's own record and not a copy, so one that wants to keep the values
    // has to copy them.
    EXPECT_EQ(&d, &manager_->CurStateData());  // the one record, read during the call
    calls.push_back(2);
  });
  manager_->SetDownloadState(DownloadState::Check);
  frames.Step();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(manager_->RemoveStateChangeEvent(first));
  calls.clear();
  // Unlike Check, this state is reported within the call, without a frame.
  manager_->SetDownloadState(DownloadState::All_Completed);
  EXPECT_EQ(calls, (std::vector<int>{2}));
  // This removes the fixture's own listener as well, which is why reports_ stays empty below.
  manager_->RemoveAllChangeEvent();
  calls.clear();
  reports_.clear();
  manager_->SetDownloadState(DownloadState::All_Completed);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(reports_.empty());
}

TEST(DownloadSpeedMeterTest, SmoothsAndClamps) {
  DownloadSpeedMeter meter;
  // The first sample only sets the starting point; a speed needs two.
  meter.Update(0.0, 0, 10000);
  EXPECT_EQ(meter.speed(), 0.0f);
  // 1000 bytes in one second give 1000 per second, and the remaining 9000 bytes then take 9
  // seconds.
  meter.Update(1.0, 1000, 10000);
  EXPECT_FLOAT_EQ(meter.speed(), 1000.0f);
  EXPECT_FLOAT_EQ(meter.eta(), 9.0f);
  meter.Update(1.5, 5000, 10000);  // within the interval: unchanged
  EXPECT_FLOAT_EQ(meter.speed(), 1000.0f);
  // The skipped sample is not a starting point either: the rate is (3000 - 1000) bytes over the
  // full second since 1.0, which is 2000. The remaining time is smoothed too: 9.0 * 0.9 + 6.51 *
  // 0.1, about 8.75 seconds.
  meter.Update(2.0, 3000, 10000);
  // mean of {1000, 2000} = 1500; 1500 * 0.15 + 1000 * 0.85
  EXPECT_FLOAT_EQ(meter.speed(), 1075.0f);
  EXPECT_FLOAT_EQ(meter.eta(), 9.0f * 0.9f + (7000.0f / 1075.0f) * 0.1f);
  meter.Update(3.0, 3000 + 500000000, 1000000000);  // an absurd sample keeps the speed
  EXPECT_LE(meter.speed(), DownloadSpeedMeter::MAX_SPEED);
}

}  // namespace
}  // namespace assets_test
