/*
 * Checks how the picture list finds, counts, copies and frees the pictures of a test pack, and how
 * boxes are built. Counts start at 1 because Init loads each picture it looks for.
 */
#include "features/minigames/arcade/CIMAGEMGR.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeLogCapture.h"
#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

constexpr ArcadeColor32 kFill{1, 2, 3, 255};
constexpr ArcadeColor32 kLine{9, 9, 9, 255};

TEST(Pictures, FindsNumberedPicturesUpToTheFirstGap) {
  ArcadeTestPack pack;
  for (int n = 0; n < 10; ++n) pack.AddPicture(n, 2, 2, kFill);
  CIMAGEMGR mgr;
  EXPECT_TRUE(mgr.Init(pack.resources, ArcadeTestPack::kPackId));
  // Numbers 0-9 exist, and the failed search for 10 leaves an empty item behind, which has a use
  // count of 1 but no picture.
  EXPECT_EQ(mgr.GetImageCount(), 11);
  EXPECT_EQ(mgr.GetBitmap(10), nullptr);
  EXPECT_EQ(mgr.Item(10)->GetRef(), 1);
  EXPECT_NE(mgr.GetBitmap(9), nullptr);
  EXPECT_EQ(mgr.GetBitmap(11), nullptr);
  EXPECT_EQ(mgr.GetBitmap(-1), nullptr);
  EXPECT_EQ(mgr.NewBitmap(11), nullptr);

  ArcadeTestPack gap;
  for (int n : {0, 1, 3}) gap.AddPicture(n, 2, 2, kFill);
  CIMAGEMGR other;
  other.Init(gap.resources, ArcadeTestPack::kPackId);
  // Items 0 and 1 plus the empty item 2. Picture 3 lies behind the gap and is not reached.
  EXPECT_EQ(other.GetImageCount(), 3);
}

TEST(Pictures, ReleasingMoreThanLoadedWarns) {
  ArcadeLogCapture log;
  ArcadeTestPack pack;
  pack.AddPicture(0, 2, 2, kFill);
  CIMAGEMGR mgr;
  mgr.Init(pack.resources, ArcadeTestPack::kPackId);
  // Gives back the use taken by Init, so the count falls to 0 and the picture is dropped.
  EXPECT_TRUE(mgr.UnLoadBitmap(0));
  EXPECT_EQ(mgr.GetBitmap(0), nullptr);
  EXPECT_FALSE(mgr.UnLoadBitmap(0));
  EXPECT_EQ(log.Count("imageIndex ref < 0 : 0"), 1);
  EXPECT_EQ(mgr.Item(0)->GetRef(), -1);
  // Raises the count from -1 to 0 without loading. The LoadBitmap after it depends on this, since
  // a picture is read only at a count of 0.
  EXPECT_EQ(mgr.LoadBitMapOnlyIncRef(0), 0);
  EXPECT_NE(mgr.LoadBitmap(0), nullptr);
}

TEST(Pictures, BoxHasAOnePixelOutline) {
  CIMAGEMGR mgr;
  auto box = mgr.NewBox(4, 3, kFill, kLine);
  ASSERT_EQ(box->rectW, 4);
  ASSERT_EQ(box->rectH, 3);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(box->PixelTop(x, 0), kLine);
    EXPECT_EQ(box->PixelTop(x, 2), kLine);
  }
  EXPECT_EQ(box->PixelTop(0, 1), kLine);
  EXPECT_EQ(box->PixelTop(3, 1), kLine);
  EXPECT_EQ(box->PixelTop(1, 1), kFill);
  EXPECT_EQ(box->PixelTop(2, 1), kFill);
  // The pivot is measured from the bottom, so the top edge of a box 3 pixels high is at 3.
  EXPECT_FLOAT_EQ(box->pivotY, 3.0f);
  // Left and right edge fall on the same column, which leaves no room for the fill.
  auto thin = mgr.NewBox(1, 3, kFill, kLine);
  EXPECT_EQ(thin->PixelTop(0, 1), kLine);
}

TEST(Pictures, HugeBoxesFromAFileAreCut) {
  CIMAGEMGR mgr;
  auto box = mgr.NewBox(32767, 32767, kFill, kLine);
  EXPECT_EQ(box->rectW, CIMAGEMGR::kMaxBoxSide);
  EXPECT_EQ(mgr.NewBox(-3, 2, kFill, kLine)->rectW, 0);
}

TEST(Pictures, PixelCopiesAreUploadedAndDrawable) {
  ArcadeTestPack pack;
  pack.AddPicture(0, 3, 3, kFill);
  CIMAGEMGR mgr;
  mgr.Init(pack.resources, ArcadeTestPack::kPackId);
  auto copy = mgr.NewTexture2D(0, false);
  ASSERT_NE(copy, nullptr);
  // Applied once although false was passed.
  EXPECT_EQ(copy->applyCount(), 1);
  EXPECT_EQ(copy->GetAppliedPixelTop(1, 1), kFill);
  copy->SetPixel(1, 1, kLine);
  EXPECT_EQ(copy->GetAppliedPixelTop(1, 1), kFill);
  copy->Apply();
  EXPECT_EQ(copy->GetAppliedPixelTop(1, 1), kLine);
  // The copy has its own pixels, so painting on it leaves the pack's picture unchanged.
  EXPECT_EQ(mgr.GetBitmap(0)->PixelTop(1, 1), kFill);
  auto sprite = mgr.NewBitmap(0);
  EXPECT_NE(sprite->texture, mgr.GetBitmap(0)->texture);
  EXPECT_EQ(sprite->PixelTop(0, 0), kFill);
}

}  // namespace
