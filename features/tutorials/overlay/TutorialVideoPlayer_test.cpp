/*
 * Drives the video player through an address and a bundle clip, frame by frame. The recording
 * asset service holds each load request until the test hands over an asset, so a test decides when
 * and with what a load ends. The tests then look at the address, the viewer and the playing state.
 */
#include "features/tutorials/overlay/TutorialVideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"

namespace {

using PlayType = TutorialVideoPlayer::PlayType;

// A 320.5 by 181.5 player with its viewer, over a local video file.
class TutorialVideoPlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("video");
    // Both sizes end in a half, which lets the first test see how the texture's size is rounded.
    engine::RectTransform::Of(root)->SetSizeDelta({320.5f, 181.5f});
    player = root->AddComponent<TutorialVideoPlayer>();
    engine::SceneObject* viewer = engine::SceneObject::CreateWith<engine::RectTransform>("viewer", root->transform());
    player->_sceneObjectViewerRoot = viewer;
    player->_rawImageViewer = viewer->AddComponent<engine::RawImage>();
    player->_videoPlayer = root->AddComponent<engine::VideoPlayer>();
    player->_videoPlayer->playOnAwake = false;
    file = engine::Paths::TempDir() / "tutorial_video_test.mp4";
    // A few letters are enough, as the tests look at states and not at pictures.
    std::ofstream(file) << "frames";
    // Lets the component start, which hides the viewer before a test looks at it.
    frames.Step();
  }
  void TearDown() override {
    std::filesystem::remove(file);
    EngineTest::TearDown();
  }
  engine::VideoPlayer& Video() { return *player->_videoPlayer; }
  bool ViewerShown() { return player->_sceneObjectViewerRoot->activeSelf(); }

  // Declared before the slot that points to it, so it is destroyed after the slot.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  TutorialVideoPlayer* player = nullptr;
  std::filesystem::path file;
};

TEST_F(TutorialVideoPlayerTest, AnAddressPlaysOnceThePlayerIsPreparedInTheRectanglesSize) {
  EXPECT_FALSE(ViewerShown()) << "hidden from the start";
  player->Play(file.string(), PlayType::URL);
  EXPECT_TRUE(player->IsPlaying());
  auto* texture = dynamic_cast<engine::RenderTexture*>(Video().targetTexture.Get());
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 320) << "halves round to the even neighbour";
  EXPECT_EQ(texture->height(), 182);
  EXPECT_EQ(player->_rawImageViewer->texture(), texture);
  // The routine first waits for the end of the frame, so the address is set one step after Play.
  frames.Step();
  EXPECT_EQ(Video().url(), file.string());
  frames.Step(3);
  EXPECT_FALSE(Video().isPrepared()) << "the address alone starts no preparation";
  EXPECT_FALSE(ViewerShown());

  // The test prepares the player itself, which ends the routine's wait.
  Video().Prepare();
  frames.Step();
  frames.Step();
  EXPECT_TRUE(ViewerShown());
  // The routine lets one frame pass between showing the viewer and playing, so playback is tested
  // a step later.
  frames.Step();
  EXPECT_TRUE(Video().isPlaying());

  player->Stop();
  EXPECT_FALSE(Video().isPlaying());
  EXPECT_FALSE(ViewerShown());
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TutorialVideoPlayerTest, AClipOfTheBundlesIsPreparedFromItsBytes) {
  player->Play("Tutorial/intro.mp4", PlayType::CLIP);
  // The load is requested after the same first wait, so nothing is pending before this step.
  frames.Step();
  ASSERT_EQ(assets.pending.size(), 1u);
  EXPECT_EQ(assets.pending[0].path, "Tutorial/intro.mp4");
  engine::TextAsset clip("intro", "frames");
  assets.pending[0].onAsset(&clip);
  // The address is now that of the written file, not the path in the bundle.
  ASSERT_FALSE(Video().url().empty());
  EXPECT_TRUE(std::filesystem::exists(Video().url()));
  frames.Step(3);
  EXPECT_TRUE(ViewerShown());
  EXPECT_TRUE(Video().isPlaying());
}

TEST_F(TutorialVideoPlayerTest, AClipArrivingAfterAStopOrEmptyIsIgnored) {
  player->Play("Tutorial/intro.mp4", PlayType::CLIP);
  frames.Step();
  ASSERT_EQ(assets.pending.size(), 1u);
  engine::TextAsset empty("intro", "");
  // An empty clip is refused while the routine still runs, so this tests the check on the bytes
  // and not the one on the routine.
  assets.pending[0].onAsset(&empty);
  EXPECT_TRUE(Video().url().empty());
  player->Stop();
  engine::TextAsset clip("intro", "frames");
  // Calls the same recorded request again, now with good bytes, to act as a load that ends after
  // Stop.
  assets.pending[0].onAsset(&clip);
  EXPECT_TRUE(Video().url().empty());
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
