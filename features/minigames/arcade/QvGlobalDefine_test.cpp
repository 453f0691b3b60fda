/*
 * Pins down the shared tables and pixel routines, and with them the engine's queue, text, frame
 * and action types. Those tests run on plain objects, with expected numbers small enough to work
 * out by hand. The AdjustImage tests need a real camera, so their fixture builds a screen and a
 * scene object on top of EngineTest. Where a log line is expected, an ArcadeLogCapture must be
 * alive before the call that writes it.
 */
#include "features/minigames/arcade/QvGlobalDefine.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/minigames/arcade/ArcadeSpriteRenderer.h"
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"
#include "features/minigames/arcade/DAT_ACTION.h"
#include "features/minigames/arcade/FixedSizeQueue.h"
#include "features/minigames/arcade/testing/ArcadeLogCapture.h"

namespace {

TEST(ArcadeDefinitions, PaletteReadsRRGGGBBB) {
  const auto& p = QvGlobalDefine::_COLOR32_PALLET();
  EXPECT_EQ(p[0], (ArcadeColor32{0, 0, 0, 255}));
  EXPECT_EQ(p[7], (ArcadeColor32{0, 0, 0xFF, 255}));
  EXPECT_EQ(p[56], (ArcadeColor32{0, 0xFF, 0, 255}));
  EXPECT_EQ(p[192], (ArcadeColor32{0xFF, 0, 0, 255}));
  // 128 is 10 000 000 in bits, so red takes its third level, 0xAB, and the other channels stay at
  // 0.
  EXPECT_EQ(p[128], (ArcadeColor32{0xAB, 0, 0, 255}));
  // 73 is 01 001 001 in bits: step 1 in every channel, which is 0x55 for two-bit red but 0x24 for
  // three-bit green and blue.
  EXPECT_EQ(p[73], (ArcadeColor32{0x55, 0x24, 0x24, 255}));
  EXPECT_EQ(p[255], (ArcadeColor32{255, 255, 255, 255}));
}

TEST(ArcadeDefinitions, KeyOrderAndHostKeyMap) {
  const auto& v = QvGlobalDefine::BitKeyFlagValues();
  EXPECT_EQ(v.front(), BitKeyFlag::None);
  EXPECT_EQ(v.back(), BitKeyFlag::TOUCH_R);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  const auto& map = QvGlobalDefine::KeyCodeConverter();
  EXPECT_EQ(map.size(), 11u);
  EXPECT_EQ(map.at(QvHostKey::Space), BitKeyFlag::A);
  EXPECT_EQ(map.at(QvHostKey::Escape), BitKeyFlag::SELECT);
  // Tab is a known host key without a pad key, so it must be missing from the map rather than
  // mapped to None.
  EXPECT_EQ(map.count(QvHostKey::Tab), 0u);
}

TEST(ArcadeDefinitions, FullQueueDropsWithWarningAndKeepsOrder) {
  ArcadeLogCapture log;
  FixedSizeQueue<int> q(5);
  // The sixth value meets a queue that already holds five. It is the new value that is lost, with
  // one warning, and 1 to 5 stay in order.
  for (int i = 1; i <= 6; ++i) q.Enqueue(i);
  EXPECT_EQ(log.Count("Queue Overflow 5"), 1);
  EXPECT_TRUE(q.IsFull());
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(q.Dequeue(), i);
  // Starting from 7 shows that a failed TryDequeue still overwrites its output, with 0. Dequeue on
  // the same empty queue throws instead.
  int out = 7;
  EXPECT_FALSE(q.TryDequeue(out));
  EXPECT_EQ(out, 0);
  EXPECT_THROW(q.Dequeue(), std::logic_error);
}

TEST(ArcadeDefinitions, TextIsDirtyOnlyWhenItChanges) {
  DAT_TEXT t;
  // Setting an empty string on a fresh text changes nothing, so it must not mark the text dirty.
  t.SetszString("");
  EXPECT_FALSE(t.dirty());
  t.SetszString("HI");
  EXPECT_TRUE(t.dirty());
  t.ClearDirty();
  t.SetszString("HI");
  EXPECT_FALSE(t.dirty());
  // The source has just been cleared and is not dirty, yet its copy starts out dirty.
  EXPECT_TRUE(t.Clone()->dirty());
}

TEST(ArcadeDefinitions, FrameSetItemStaysInsideItsLayers) {
  DAT_FRAME_HEAD head;
  head.mLayerCnt = 2;
  DAT_FRAME f(head);
  EXPECT_TRUE(f.Init());
  // Init works once per frame; a second call is refused.
  EXPECT_FALSE(f.Init());
  EXPECT_TRUE(f.SetItem(1, std::make_unique<DAT_IMAGE>()));
  // With two layers the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_FALSE(f.SetItem(2, std::make_unique<DAT_IMAGE>()));
  EXPECT_FALSE(f.SetItem(-1, std::make_unique<DAT_IMAGE>()));
  EXPECT_TRUE(f.mDatLayer[1]->datImage);
}

TEST(ArcadeDefinitions, CloneKeepsEmptyFrameSlotsAndDropsPictures) {
  DAT_ACTION a(4, 2);
  DAT_FRAME_HEAD head;
  head.mLayerCnt = 1;
  head.mDelay = 3;
  // Only slot 1 of the two is filled. In the copy, slot 0 must come back as null and not be closed
  // up, and frame 2, past the end, must read as null as well.
  a.mDatFrame[1] = std::make_unique<DAT_FRAME>(head);
  a.mDatFrame[1]->Init();
  auto img = std::make_unique<DAT_IMAGE>();
  img->iLayerIndex = 0;
  img->iX = 5;
  img->iImageIndex = 9;
  img->sprite = std::make_shared<ArcadeSprite>();
  a.mDatFrame[1]->SetItem(0, std::move(img));
  // Set to a non-zero value so that the 0 expected in the copy proves that Clone does not carry
  // mMaxLayer over.
  a.mMaxLayer = 1;
  auto c = a.Clone();
  EXPECT_EQ(c->mActID, 4);
  EXPECT_EQ(c->mMaxLayer, 0);
  EXPECT_EQ(c->GetFrame(0), nullptr);
  ASSERT_NE(c->GetFrame(1), nullptr);
  EXPECT_EQ(c->GetFrame(1)->mDelay, 3);
  const DAT_IMAGE* copy = c->GetFrame(1)->mDatLayer[0]->datImage.get();
  EXPECT_EQ(copy->iX, 5);
  EXPECT_EQ(copy->iImageIndex, 9);
  EXPECT_EQ(copy->sprite, nullptr);
  EXPECT_EQ(c->GetFrame(2), nullptr);
}

TEST(ArcadeDefinitions, BlitClipsBothAxesCountingFromTheTop) {
  ArcadeTexture src(16, 16);
  for (int y = 0; y < 16; ++y) {
    // SetPixel counts rows from the bottom, so 15 - y stores the row counted from the top in
    // green. Each pixel then names its own place in the source.
    for (int x = 0; x < 16; ++x) src.SetPixel(x, 15 - y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
  }
  ArcadeTexture dest(32, 32);
  QvGlobalDefine::DrawBitmapDestBitmapPart256c_Texture(dest, -4, -4, src, true);
  // At (-4, -4) the first four columns and rows are cut off, so dest's corner shows source pixel
  // (4, 4). The 12 x 12 rest ends at (11, 11), and column 12 and row 12 stay untouched.
  EXPECT_EQ(dest.GetPixelTop(0, 0), (ArcadeColor32{4, 4, 0, 255}));
  EXPECT_EQ(dest.GetPixelTop(11, 11), (ArcadeColor32{15, 15, 0, 255}));
  EXPECT_EQ(dest.GetPixelTop(12, 0), ArcadeColor32{});
  EXPECT_EQ(dest.GetPixelTop(0, 12), ArcadeColor32{});
  EXPECT_EQ(dest.GetAppliedPixelTop(11, 11), (ArcadeColor32{15, 15, 0, 255}));
  ArcadeTexture other(32, 32);
  // x = 40 lies wholly to the right of a 32 pixel wide dest, so the width comes out negative and
  // nothing is drawn.
  QvGlobalDefine::DrawBitmapDestBitmapPart256c_Texture(other, 40, 0, src, false);
  for (auto p : other.pixels()) EXPECT_EQ(p, ArcadeColor32{});
}

TEST(ArcadeDefinitions, BlitReplacesPixelsWithTransparentOnes) {
  // The source is left unfilled, so its pixels equal ArcadeColor32{}; blending would have kept
  // dest's colour at (1, 1).
  ArcadeTexture src(2, 2);
  ArcadeTexture dest(4, 4);
  dest.Fill({1, 2, 3, 255});
  QvGlobalDefine::DrawBitmapDestBitmapPart256c_Texture(dest, 1, 1, src, false);
  EXPECT_EQ(dest.GetPixelTop(1, 1), ArcadeColor32{});
  EXPECT_EQ(dest.GetPixelTop(0, 0), (ArcadeColor32{1, 2, 3, 255}));
  EXPECT_EQ(dest.applyCount(), 0);
}

TEST(ArcadeDefinitions, PixelHelpers) {
  auto v = QvGlobalDefine::GetPixelToVector3(100.0f, 50.0f, 20.0f, 1.0f);
  EXPECT_FLOAT_EQ(v.x, 0.5f);
  EXPECT_FLOAT_EQ(v.y, -0.2f);
  // 40 / 16 is cut to 2 and 32 / 16 is exactly 2, so both axes give 2 x 0.01.
  auto s = QvGlobalDefine::ResizeSpriteToPixelDimensions(100.0f, 16, 16, 40, 32);
  EXPECT_FLOAT_EQ(s.x, 0.02f);
  EXPECT_FLOAT_EQ(s.y, 0.02f);
  const int r = QvGlobalDefine::rand();
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 2147483647);
}

// A 256 x 192 screen seen by an orthographic camera one world unit per
// pixel, with the world's origin at the screen's bottom-left corner.
class ArcadeAdjustImageTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(256, 192);
    engine::SceneObject* o = engine::SceneObject::Create("camera");
    o->transform()->SetPosition({128, 96, -10});
    camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 96 shows 192 units over 192 pixels. With
    // the camera centred on (128, 96), world x and y equal screen x and y.
    camera->SetOrthographicSize(96);
    // The picture sits in layer 1, so the search has to get past layer 0 to find it.
    object.sprImageLayer[1] = std::make_unique<ArcadeSpriteRenderer>();
    object.sprImageLayer[1]->sprite = std::make_shared<ArcadeSprite>();
    object.sprImageLayer[1]->sprite->rectW = 16;
    object.sprImageLayer[1]->sprite->rectH = 8;
    object.sprImageLayer[1]->sprite->pixelsPerUnit = 100.0f;
  }
  engine::Camera* camera = nullptr;
  CSPR_OBJECT_BASE object;
};

// The object goes to the whole part of the rectangle's screen point taken
// into the world, offset by the rectangle's corner; the renderer takes the
// rectangle's size over the picture's.
TEST_F(ArcadeAdjustImageTest, TheFirstPictureFitsTheRectangle) {
  // Screen point (32 / 100 x 0.5 + 10, 192 - 20 - 16 / 100 x 0.5) = (10.16, 171.92).
  QvGlobalDefine::SetPositionAndScale3(camera, &object, QVRECT{10, 20, 42, 36});
  // The fractions go first, then the corner is added: 10 + 10 = 20 and 171 + 20 = 191. The scales
  // are 32 / 16 and 16 / 8.
  EXPECT_EQ(object.m_X(), 20);
  EXPECT_EQ(object.m_Y(), 191);
  EXPECT_FLOAT_EQ(object.sprImageLayer[1]->scaleX, 2.0f);
  EXPECT_FLOAT_EQ(object.sprImageLayer[1]->scaleY, 2.0f);

  // The second fit starts from scale 2 and must give 8 / 16 and 24 / 8, so scales are set anew and
  // not multiplied onto the old ones.
  QvGlobalDefine::AdjustImage(camera, &object, 0, 0, 8, 24);
  EXPECT_EQ(object.m_X(), 0);
  EXPECT_EQ(object.m_Y(), 191) << "191.88 keeps its whole part";
  EXPECT_FLOAT_EQ(object.sprImageLayer[1]->scaleX, 0.5f);
  EXPECT_FLOAT_EQ(object.sprImageLayer[1]->scaleY, 3.0f);
}

TEST_F(ArcadeAdjustImageTest, WithoutACameraOrAPictureNothingMovesAndAnErrorIsLogged) {
  object.SetXY(5, 6);
  ArcadeLogCapture log;
  // The three calls lack, in turn, the camera, a picture and the object itself; each must log the
  // same line once.
  QvGlobalDefine::AdjustImage(nullptr, &object, 10, 20, 42, 36);
  CSPR_OBJECT_BASE bare;
  QvGlobalDefine::AdjustImage(camera, &bare, 10, 20, 42, 36);
  QvGlobalDefine::AdjustImage(camera, nullptr, 10, 20, 42, 36);
  EXPECT_EQ(log.Count("AdjustImage: the sprite renderer or the camera is not assigned"), 3);
  EXPECT_EQ(object.m_X(), 5);
  EXPECT_EQ(object.m_Y(), 6);
  EXPECT_FLOAT_EQ(object.sprImageLayer[1]->scaleX, 1.0f);
}

}  // namespace
