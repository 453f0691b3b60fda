#include "features/minigames/arcade/FCA1_HEAD080.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/minigames/arcade/ArcadeByteCursor.h"

namespace {

TEST(FCA1_HEAD080Test, ReadsTheSignatureVersionAndActionCount) {
  const std::vector<std::uint8_t> bytes = {'F', 'C', '1', 'D', 0x03, 0x00, 0x2A, 0x01, 0x01};
  ArcadeByteCursor cursor(bytes);
  FCA1_HEAD080 head;
  ASSERT_TRUE(head.Read(cursor));
  EXPECT_EQ(head.HeadString(), "FC1D");
  EXPECT_EQ(head.wVersion, 3);
  EXPECT_EQ(head.wActionCnt, 0x012A);
  EXPECT_EQ(cursor.pos(), 8u);
}

TEST(FCA1_HEAD080Test, AShortHeadIsNotRead) {
  const std::vector<std::uint8_t> bytes = {'F', 'C', '1', 'D', 0x03, 0x00, 0x2A};
  ArcadeByteCursor cursor(bytes);
  FCA1_HEAD080 head;
  EXPECT_FALSE(head.Read(cursor));
  EXPECT_EQ(cursor.pos(), 0u);
  EXPECT_EQ(head.wVersion, 0);
}

}  // namespace
