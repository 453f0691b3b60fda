/*
 * Feeds action files to CACTIONMGR, some as literal bytes and some built record by record, and
 * checks the table that comes out. The cases run from a good file through refused heads, skipped
 * or cut records and truncated files to loading from a pack and pseudo-random input. Tests that
 * count messages create the log capture before they read.
 */
#include "features/minigames/arcade/CACTIONMGR.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeLogCapture.h"
#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

std::vector<std::uint8_t> Hex(std::initializer_list<int> bytes) {
  std::vector<std::uint8_t> out;
  for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// An 8-byte head, an action record of 5 bytes, then a frame and an image record of 13 each, tags
// included: 39 bytes. The image's tag is at 26, well before the four-byte tail where Read stops.
const std::vector<std::uint8_t> kSample = Hex({0x46, 0x43, 0x31, 0x44, 0x03, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
                                               0x01, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00,
                                               0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00,
                                               0x14, 0x00, 0x02, 0x00, 0x00, 0x00});

TEST(ActionFile, ReadsTheSampleFile) {
  ASSERT_EQ(kSample.size(), 39u);
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(kSample));
  DAT_ACTION* a = mgr.GetAction(0);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->mFrameCount, 1);
  DAT_FRAME* f = a->GetFrame(0);
  EXPECT_EQ(f->mDelay, 5);
  ASSERT_EQ(f->mLayerCnt, 1);
  const DAT_IMAGE* img = f->mDatLayer[0]->datImage.get();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->iImageIndex, 2);
  EXPECT_EQ(img->iX, 10);
  EXPECT_EQ(img->iY, 20);
}

TEST(ActionFile, RejectsOldVersionsAndOtherSignatures) {
  ArcadeLogCapture log;
  auto old = kSample;
  // The low byte of the version, now 2 and so below the 3 that Read requires.
  old[4] = 2;
  CACTIONMGR mgr;
  EXPECT_FALSE(mgr.Read(old));
  EXPECT_EQ(log.Count("action_bin version error. file : 2 / current : 2"), 1);
  EXPECT_EQ(mgr.GetAction(0), nullptr);
  auto other = kSample;
  other[0] = 'X';
  EXPECT_FALSE(mgr.Read(other));
  EXPECT_EQ(mgr.GetAction(0), nullptr);
}

TEST(ActionFile, TextItemsStrayBytesAndGaps) {
  ArcadeLogCapture log;
  // Action 4 announces three frames but only frame 1 has a record, so frames 0 and 2 must come
  // from FillEmptyFrames. The stray 3 costs one log line, and reading resumes at the text's tag.
  // The closing action record is five bytes long, which puts its tag just ahead of the unread
  // tail.
  auto bytes = ArcadeActionFileBytes()
                   .Action(4, 3)
                   .Frame(1, 0, 1)
                   .Byte(3)
                   .Text(0, 0, 0, 255, "HI")
                   .Action(5, 1)
                   .bytes();
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(bytes));
  EXPECT_EQ(log.Count("   ......Invalid"), 1);
  DAT_ACTION* a = mgr.GetAction(4);
  ASSERT_NE(a, nullptr);
  const DAT_TEXT* t = a->GetFrame(1)->mDatLayer[0]->datText.get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->szString(), "HI");
  EXPECT_EQ(t->bFontColor, 255);
  ASSERT_NE(a->GetFrame(0), nullptr);
  EXPECT_TRUE(a->GetFrame(0)->mDatLayer.empty());
  ASSERT_NE(a->GetFrame(2), nullptr);
  EXPECT_NE(mgr.GetAction(5), nullptr);
}

TEST(ActionFile, ATextItemReadsItsColourAndString) {
  auto bytes = ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 1).bytes();
  // Tag 6, eight bytes of item head, type 0, colour 0xFF, a skipped byte, length 2, then the two
  // letters.
  for (int b : {0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0x02, 0x48, 0x49}) bytes.push_back(static_cast<std::uint8_t>(b));
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(bytes));
  const DAT_TEXT* t = mgr.GetAction(0)->GetFrame(0)->mDatLayer[0]->datText.get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->szString(), "HI");
  EXPECT_EQ(t->bFontColor, 255);
}

TEST(ActionFile, TagInTheLastFourBytesIsNotRead) {
  // Head and action take 13 bytes and the extra four make 17, so the loop ends at 13 = 17 - 4.
  // Were the next 1 taken as a tag, only three bytes would follow it, and the file would be
  // refused.
  auto bytes = ArcadeActionFileBytes().Action(0, 1).Byte(1).Byte(1).Byte(0).Byte(1).bytes();
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(bytes));
  EXPECT_NE(mgr.GetAction(0), nullptr);
  EXPECT_EQ(mgr.GetAction(1), nullptr);
}

TEST(ActionFile, LookupsOutsideTheTableYieldNone) {
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(kSample));
  EXPECT_EQ(mgr.GetAction(256), nullptr);
  EXPECT_EQ(mgr.GetAction(-1), nullptr);
  // Slot 3 is within the table but was never filled, so there is nothing to clone.
  EXPECT_EQ(mgr.GetActionClone(3), nullptr);
  EXPECT_NE(mgr.GetActionClone(0), nullptr);
}

// The file is outside input: ids, indices and counts out of range are
// skipped or cut, and a record that runs past the end rejects the file.
TEST(ActionFile, OutOfRangeRecordsAreSkipped) {
  // Read still succeeds, because each record is whole and its bytes are consumed even when its
  // values are refused.
  auto bytes = ArcadeActionFileBytes()
                   .Frame(0, 0, 1)        // frame before any action
                   .Image(0, 0, 0, 1)     // item before any frame
                   .Action(300, 2)        // id out of range
                   .Frame(0, 0, 1)
                   .Action(-1, 2)
                   .Action(1, -5)         // negative frame count
                   .Frame(0, 0, 1)        // index beyond the count
                   .Action(2, 2)
                   .Frame(5, 0, 1)        // index beyond the count
                   .Image(0, 0, 0, 1)
                   .Frame(-1, 0, 1)
                   .Frame(1, 0, -4)       // negative layer count
                   .Image(0, 0, 0, 1)
                   .Frame(0, 0, 500)      // too many layers
                   .Image(40, 0, 0, 1)
                   .Image(22, 0, 0, 1)
                   .Action(3, 30000)
                   .bytes();
  CACTIONMGR mgr;
  ASSERT_TRUE(mgr.Read(bytes));
  // -5 counts as 0, so the action exists but has no slot for the frame that follows it.
  EXPECT_EQ(mgr.GetAction(1)->mFrameCount, 0);
  DAT_ACTION* a = mgr.GetAction(2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetFrame(1)->mLayerCnt, 0);
  EXPECT_TRUE(a->GetFrame(1)->mDatLayer.empty());
  EXPECT_EQ(a->GetFrame(0)->mLayerCnt, 23);
  // With 23 layers the indices run from 0 to 22, so the image for layer 40 has no place and this
  // one takes the last.
  EXPECT_TRUE(a->GetFrame(0)->mDatLayer[22]->datImage);
  EXPECT_EQ(mgr.GetAction(3)->mFrameCount, CACTIONMGR::kMaxFramesRead);
}

TEST(ActionFile, TruncatedRecordsRejectTheFile) {
  ArcadeLogCapture log;
  const auto whole = ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 1).Text(0, 0, 0, 1, "HELLO").bytes();
  // Starts one byte past the head and the action record. Cuts that leave at most four bytes after
  // a whole record are still accepted, 14 to 17 for instance, so the loop does not demand failure;
  // it checks that a refused file leaves no action.
  for (std::size_t cut = 14; cut < whole.size(); ++cut) {
    std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
    CACTIONMGR mgr;
    if (!mgr.Read(part)) {
      EXPECT_EQ(mgr.GetAction(0), nullptr) << cut;
    }
  }
  std::vector<std::uint8_t> shortText = ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 1).bytes();
  // The length byte says 200 but five bytes follow, so the text fails and the action read before
  // it is discarded too.
  for (int b : {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 200, 65, 66, 67, 68, 69}) shortText.push_back(static_cast<std::uint8_t>(b));
  CACTIONMGR mgr;
  EXPECT_FALSE(mgr.Read(shortText));
  EXPECT_EQ(mgr.GetAction(0), nullptr);
}

TEST(ActionFile, LoadsFromThePackAndReportsAMissingFile) {
  ArcadeTestPack pack;
  CACTIONMGR mgr;
  EXPECT_FALSE(mgr.Init(pack.resources, ArcadeTestPack::kPackId));
  pack.resources.AddBytes("pack/game/action_bin", kSample);
  // The same manager is used again, which shows that a failed Init does not block a later one.
  EXPECT_TRUE(mgr.Init(pack.resources, ArcadeTestPack::kPackId));
  EXPECT_NE(mgr.GetAction(0), nullptr);
}

TEST(ActionFile, ArbitraryBytesNeverReadOutOfBounds) {
  // A fixed seed repeats the same 400 inputs on each run, so a failure can be reproduced.
  std::uint32_t seed = 12345;
  for (int round = 0; round < 400; ++round) {
    // A head that Read accepts, so that the bytes after it reach the record loop.
    std::vector<std::uint8_t> bytes = {'F', 'C', '1', 'D', 3, 0, 1, 0};
    const int n = 8 + round % 90;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      const std::uint8_t b = static_cast<std::uint8_t>(seed >> 16);
      // Every seventh byte is brought into 0 to 6, where the known tags lie, so that the record
      // readers are entered more often than with plain random bytes.
      bytes.push_back(i % 7 == 0 ? static_cast<std::uint8_t>(b % 7) : b);
    }
    CACTIONMGR mgr;
    mgr.Read(bytes);
  }
  // Such input may be accepted or refused, so no result is checked; the test passes by getting
  // through all rounds.
  SUCCEED();
}

}  // namespace
