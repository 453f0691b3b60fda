/*
 * Pins how a result splits into a group in its upper bits and a code in its lower 16, first
 * through a table of results, then on two guild codes.
 */
#include "net/connector/DEZError.h"

#include <gtest/gtest.h>

namespace {

struct GroupCase {
  int result;
  DEZError::ErrorGroup group;
  bool inGroup;
};

TEST(DEZErrorTest, ResultsBelongToTheGroupOfTheirUpperBits) {
  // 0x2002A has no enumerator yet counts as guild, since the low bits are ignored. 0x200028 masks
  // to 0x200000, not 0x20000, and falls outside.
  const GroupCase cases[] = {
      {DEZError::Value(DEZError::Guild::InvalidCommand), DEZError::ErrorGroup::Guild, true},
      {DEZError::Value(DEZError::Guild::LaccResource), DEZError::ErrorGroup::Guild, true},
      {0x2002A, DEZError::ErrorGroup::Guild, true},
      {0x60001, DEZError::ErrorGroup::Quest, true},
      {0x60001, DEZError::ErrorGroup::Guild, false},
      {0x20001, DEZError::ErrorGroup::Quest, false},
      {0, DEZError::ErrorGroup::Guild, false},
      {0x200028, DEZError::ErrorGroup::Guild, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DEZError::IsInGroup(c.result, c.group), c.inGroup) << std::hex << c.result;
  }
}

TEST(DEZErrorTest, GuildCodesSitInTheGuildGroup) {
  EXPECT_EQ(DEZError::GroupOf(DEZError::Value(DEZError::Guild::SameName)),
            DEZError::Value(DEZError::ErrorGroup::Guild));
  // The enum skips 0x20016, so this value must stay explicit.
  EXPECT_EQ(DEZError::Value(DEZError::Guild::RemainGuildReJoinTime) & 0xFFFF, 0x17);
}

}  // namespace
