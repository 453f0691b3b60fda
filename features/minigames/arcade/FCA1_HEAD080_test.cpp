/*
 * Checks that an action file head is read completely or not at all, and that the fields of both
 * head layouts add up to their declared lengths.
 */
#include "features/minigames/arcade/FCA1_HEAD080.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/minigames/arcade/ArcadeByteCursor.h"
#include "features/minigames/arcade/FCA1_HEAD.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

namespace {

TEST(FCA1_HEAD080Test, ReadsTheSignatureVersionAndActionCount) {
  // The numbers are stored low byte first, so 0x2A, 0x01 is 0x012A, or 298. The ninth byte lies
  // past the head and shows that reading stops at position 8.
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
  // Seven bytes are one too few, so even the complete version field stays at 0.
  const std::vector<std::uint8_t> bytes = {'F', 'C', '1', 'D', 0x03, 0x00, 0x2A};
  ArcadeByteCursor cursor(bytes);
  FCA1_HEAD080 head;
  EXPECT_FALSE(head.Read(cursor));
  EXPECT_EQ(cursor.pos(), 0u);
  EXPECT_EQ(head.wVersion, 0);
}

// Both heads' fields take the byte counts the definitions declare for them.
TEST(FCA1_HEAD080Test, BothHeadsFieldsFillTheirDeclaredLengths) {
  constexpr auto bytes = [](const auto& head) {
    // Adding up the fields instead of taking the size of the struct keeps any padding out of the
    // sum.
    return sizeof(head.headChar) + sizeof(head.wVersion) + sizeof(head.wActionCnt);
  };
  EXPECT_EQ(bytes(FCA1_HEAD{}), static_cast<std::size_t>(QvGlobalDefine::FCA1_HEAD_LENGTH));
  EXPECT_EQ(bytes(FCA1_HEAD080{}), static_cast<std::size_t>(QvGlobalDefine::FCA1_HEAD080_LENGTH));
}

}  // namespace
