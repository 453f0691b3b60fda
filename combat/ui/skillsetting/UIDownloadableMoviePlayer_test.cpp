/*
 * Runs the player against an HTTP site on loopback and checks its state, its cache folder and the
 * number of requests. SetUp points the cache directory and the movie server address, both global,
 * at values of this fixture, and TearDown clears them. Since a download's answer comes back on a
 * later frame, the tests step frames by hand and wait with WaitWhileDownloading before they look
 * at the outcome. The hit counter tells a download from a clip played out of the cache.
 */
#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/MirelHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/GifPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/video/GifPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "services/testing/RecordingSettings.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

namespace fs = std::filesystem;
using Stat = UIDownloadableMoviePlayer::PLAY_STAT;

// The player on the test canvas, a movie server on loopback that serves
// the clip of skill 1203 (and counts its requests), and a cache folder of
// its own.
class UIDownloadableMoviePlayerTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    cache = engine::Paths::TempDir() / "movie-cache";
    // A clip left by an earlier run would play without a request and upset the hit counts.
    fs::remove_all(cache);
    fs::create_directories(cache);
    engine::Paths::SetCacheDir(cache);
    for (const char* clip : {"/skill_movie/1203.webm", "/skill_movie/1203.gif"}) {
      site.Route("GET", clip, [this](const httplib::Request& q, httplib::Response& r) {
        ++hits;
        lastQuery = q.params.empty() ? "" : q.params.begin()->first;
        r.set_content("clip bytes", "video/webm");
      });
    }
    std::string error;
    ASSERT_TRUE(site.Start(0, &error)) << error;
    // Read after Start, since the base address depends on the port the site got.
    MirelHelper::NetworkSetting.MovieServerAddr = site.BaseUrl();
    player = Make();
  }

  void TearDown() override {
    // Destroyed and stepped before the site stops and the folder goes, so that the player's
    // clean-up runs while both still exist.
    engine::SceneObject::Destroy(player->sceneObject());
    frames.Step();
    site.Stop();
    // _UseGIF is shared by all players, so a GIF test must not leak it into the next one.
    UIDownloadableMoviePlayer::_UseGIF = false;
    MirelHelper::NetworkSetting.MovieServerAddr.clear();
    engine::Paths::SetCacheDir({});
    fs::remove_all(cache);
    WidgetsTestBed::TearDown();
  }

  UIDownloadableMoviePlayer* Make() {
    UIDownloadableMoviePlayer* p = UIDownloadableMoviePlayer::Build(canvas->transform());
    frames.Step();
    return p;
  }

  // Frames until the state leaves DOWNLOADING (the download runs on the
  // HTTP worker; its answer comes back on a later frame).
  void WaitWhileDownloading(UIDownloadableMoviePlayer* p) {
    // The deadline keeps a hung download from blocking the run; the state is then still
    // DOWNLOADING and the caller's own check fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (p->PlayStat() == Stat::DOWNLOADING && std::chrono::steady_clock::now() < deadline) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame lets the spinner routine see the new state and hide the spinner.
    frames.Step();
  }

  fs::path cache;
  devserver::DevHttpSite site;
  std::atomic<int> hits{0};
  std::string lastQuery;
  UIDownloadableMoviePlayer* player = nullptr;
};

// The clip and its background take the player's whole size, which the
// screen gives it; the spinner turns in the middle, over the clip.
TEST_F(UIDownloadableMoviePlayerTest, TheClipAndItsBackgroundFillThePlayerAndTheSpinnerTurnsOverThem) {
  UIDownloadableMoviePlayer* p = Make();
  engine::RectTransform::Of(p)->SetSizeDelta({320, 180});
  for (const engine::Component* part : {static_cast<const engine::Component*>(p->_BackgroundSprite.Get()),
                                        static_cast<const engine::Component*>(p->_VideoPlayer.Get()),
                                        static_cast<const engine::Component*>(p->_GIFPlayer.Get())}) {
    const engine::RectTransform* rect = engine::RectTransform::Of(part);
    EXPECT_FLOAT_EQ(rect->rect().width, 320.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 180.0f);
  }
  const engine::RectTransform* spinner = engine::RectTransform::Of(p->_LoadingSprite.Get());
  // The spinner keeps its own 48, well under the height of 180; a later sibling is drawn over an
  // earlier one.
  EXPECT_LT(spinner->rect().width, 180.0f);
  EXPECT_GT(spinner->GetSiblingIndex(), engine::RectTransform::Of(p->_VideoPlayer.Get())->GetSiblingIndex());
}

TEST_F(UIDownloadableMoviePlayerTest, AClipIsDownloadedOnceIntoTheCacheAndPlayedFromThere) {
  player->PlayMovieBySkillKey(1203);
  EXPECT_EQ(player->DownloadFilePath(), "skill_movie/1203.webm");
  EXPECT_EQ(player->PlayStat(), Stat::DOWNLOADING);
  EXPECT_TRUE(player->IsPlaying());
  frames.Step();
  EXPECT_TRUE(player->_LoadingSprite->enabled()) << "the spinner turns while the clip downloads";
  WaitWhileDownloading(player);
  ASSERT_EQ(player->PlayStat(), Stat::PLAYING);
  EXPECT_EQ(hits.load(), 1);
  EXPECT_FALSE(lastQuery.empty()) << "the address carries the cache-bypass suffix";
  EXPECT_TRUE(player->IsCheckDownloadedFile("1203.webm"));
  EXPECT_FALSE(fs::exists(cache / "1203.webm.tmp"));
  EXPECT_FALSE(player->_LoadingSprite->enabled());
  engine::VideoPlayer* video = player->_VideoPlayer.Get();
  EXPECT_EQ(video->url(), (cache / "1203.webm").string());
  EXPECT_TRUE(video->isPlaying());
  player->StopMovie();
  EXPECT_EQ(player->PlayStat(), Stat::NONE);
  EXPECT_FALSE(video->isPlaying());
  player->PlayMovieBySkillKey(1203);
  WaitWhileDownloading(player);
  EXPECT_EQ(player->PlayStat(), Stat::PLAYING);
  EXPECT_EQ(hits.load(), 1) << "the cached clip plays without a download";
}

TEST_F(UIDownloadableMoviePlayerTest, ANewClipStartsOnlyAfterTheCurrentOneStopped) {
  player->PlayMovieBySkillKey(1203);
  WaitWhileDownloading(player);
  // The site has no route for 1204; the path staying at 1203 shows that the request was dropped
  // before it changed anything.
  player->PlayMovieBySkillKey(1204);
  EXPECT_EQ(player->DownloadFilePath(), "skill_movie/1203.webm");
  EXPECT_EQ(player->PlayStat(), Stat::PLAYING);
}

TEST_F(UIDownloadableMoviePlayerTest, TheMovieServerAddressGetsItsSlashAndOnlySafeAddressesAreFetched) {
  // The first three cases differ in the slash: added after a bare host or folder, not doubled
  // where one is there. The last three are refused and give an empty address: plain http to
  // another host, another scheme, and no server at all.
  struct Case {
    const char* server;
    const char* url;
  } cases[] = {{"http://127.0.0.1:8080", "http://127.0.0.1:8080/skill_movie/1.webm"},
               {"http://localhost:8080/movies/", "http://localhost:8080/movies/skill_movie/1.webm"},
               {"https://cdn.example.com/m", "https://cdn.example.com/m/skill_movie/1.webm"},
               {"http://cdn.example.com/m", ""},
               {"ftp://cdn.example.com/", ""},
               {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(UIDownloadableMoviePlayer::DownloadAddress(c.server, "skill_movie/1.webm"), c.url) << c.server;
  }
}

TEST_F(UIDownloadableMoviePlayerTest, TheClipsVolumeFollowsTheEffectSoundLevel) {
  struct Case {
    int level;
    float volume;
    bool muted;
  } cases[] = {{0, 0.0f, true}, {50, 0.5f, false}, {100, 1.0f, false}};
  for (const Case& c : cases) {
    settings.soundLevelFX = c.level;
    // On the first round the state is NONE and the stop does nothing; later it ends the clip of
    // the round before. Only the first round downloads, but the volume is set on every play,
    // cached or not.
    player->StopMovie();
    player->PlayMovieBySkillKey(1203);
    WaitWhileDownloading(player);
    engine::VideoPlayer* video = player->_VideoPlayer.Get();
    EXPECT_FLOAT_EQ(video->GetDirectAudioVolume(0), c.volume) << c.level;
    EXPECT_EQ(video->GetDirectAudioMute(0), c.muted) << c.level;
  }
}

TEST_F(UIDownloadableMoviePlayerTest, AFailedDownloadLeavesNoClipAndTheNextRequestTriesAgain) {
  engine::testing::LogCapture quiet;
  // The site has no route for 9999, so the download fails and neither the clip nor its temporary
  // file may remain.
  player->PlayMovie("skill_movie/9999.webm");
  WaitWhileDownloading(player);
  EXPECT_EQ(player->PlayStat(), Stat::NONE);
  EXPECT_FALSE(player->_LoadingSprite->enabled());
  EXPECT_FALSE(player->IsCheckDownloadedFile("9999.webm"));
  EXPECT_FALSE(fs::exists(cache / "9999.webm.tmp"));
  // The state went back to NONE after the failure, so this request is taken up without a
  // StopMovie. It fails on the address before anything is sent, which is why the hits stay at 0.
  MirelHelper::NetworkSetting.MovieServerAddr = "http://cdn.example.com/";
  player->PlayMovieBySkillKey(1203);
  WaitWhileDownloading(player);
  EXPECT_EQ(player->PlayStat(), Stat::NONE) << "a plain http address elsewhere is not fetched";
  EXPECT_EQ(hits.load(), 0);
  player->PlayMovie("skill_movie/../../etc/passwd");
  EXPECT_EQ(player->PlayStat(), Stat::NONE) << "only plain file names reach the cache";
}

TEST_F(UIDownloadableMoviePlayerTest, AClipStartedWhileInactiveDownloadsWhenTheObjectIsActiveAgain) {
  // StartClip sets the state even on an inactive object but leaves the routines to OnEnable, hence
  // DOWNLOADING with no hits until the object is active.
  player->sceneObject()->SetActive(false);
  player->PlayMovieBySkillKey(1203);
  EXPECT_EQ(player->PlayStat(), Stat::DOWNLOADING);
  frames.Step(3);
  EXPECT_EQ(hits.load(), 0);
  player->sceneObject()->SetActive(true);
  WaitWhileDownloading(player);
  EXPECT_EQ(player->PlayStat(), Stat::PLAYING);
  EXPECT_EQ(hits.load(), 1);
}

TEST_F(UIDownloadableMoviePlayerTest, InGIFModeTheGIFPlayerPlaysTheGIFClip) {
  // Set before Make, because Awake picks the shown player from it; the player from SetUp was built
  // in video mode and is not used here.
  UIDownloadableMoviePlayer::_UseGIF = true;
  UIDownloadableMoviePlayer* gifPlayer = Make();
  EXPECT_FALSE(gifPlayer->_VideoPlayer->sceneObject()->activeSelf());
  EXPECT_TRUE(gifPlayer->_GIFPlayer->sceneObject()->activeSelf());
  gifPlayer->PlayMovieBySkillKey(1203);
  EXPECT_EQ(gifPlayer->DownloadFilePath(), "skill_movie/1203.gif");
  WaitWhileDownloading(gifPlayer);
  EXPECT_EQ(gifPlayer->PlayStat(), Stat::PLAYING);
  EXPECT_TRUE(gifPlayer->_GIFPlayer->IsPlaying());
  EXPECT_FALSE(gifPlayer->_LoadingSprite->enabled()) << "the spinner stops once the GIF plays";
  gifPlayer->ClearMovieData();
  EXPECT_FALSE(gifPlayer->_GIFPlayer->HasFrames());
  gifPlayer->StopMovie();
  EXPECT_FALSE(gifPlayer->_GIFPlayer->IsPlaying());
  // TearDown destroys only the player from SetUp, so this one is removed here.
  engine::SceneObject::Destroy(gifPlayer->sceneObject());
}

}  // namespace
