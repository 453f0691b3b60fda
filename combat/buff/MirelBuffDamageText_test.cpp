/*
 * Checks how a hit's type numbers map to the text shown for it: the kind, the colour and the
 * string key, over the receiving side and the target side. It calls only static functions that
 * take plain numbers, so no actor, HUD or settings need to be set up first. The damage types that
 * give a number and those that give nothing are kept in two separate tests, as an empty result is
 * a valid answer and not an error.
 */
#include "combat/buff/MirelBuffDamageText.h"

#include <gtest/gtest.h>

#include "services/ShowDamageType.h"

namespace {

struct DamageCase {
  int damageType;
  int receiving;  // the kind over the local player's side
  int target;     // the kind over anyone else
};

// The kinds of the damage types that show the hit's value as a number.
TEST(MirelBuffDamageTextTest, EachDamageTypeShowsItsKindOnEitherSide) {
  // Heals give the same kind on both sides. So do 0, 9 and 99, which fall back to Damage_Target
  // even when the receiver is the local player's side.
  const DamageCase cases[] = {
      {1, ShowDamageType::Damage_Receive, ShowDamageType::Damage_Target},
      {3, ShowDamageType::Damage_Receive, ShowDamageType::Damage_Target},
      {14, ShowDamageType::Damage_Receive, ShowDamageType::Damage_Target},
      {2, ShowDamageType::Damage_Receive_Critical, ShowDamageType::Damage_Target_Critical},
      {4, ShowDamageType::Damage_Receive_Critical, ShowDamageType::Damage_Target_Critical},
      {5, ShowDamageType::Heal_Receive, ShowDamageType::Heal_Receive},
      {6, ShowDamageType::Heal_Receive_Critical, ShowDamageType::Heal_Receive_Critical},
      {0, ShowDamageType::Damage_Target, ShowDamageType::Damage_Target},
      {9, ShowDamageType::Damage_Target, ShowDamageType::Damage_Target},
      {99, ShowDamageType::Damage_Target, ShowDamageType::Damage_Target},
  };
  for (const DamageCase& c : cases) {
    for (bool receiving : {true, false}) {
      const std::optional<MirelBuffDamageText::Text> text = MirelBuffDamageText::OfDamage(c.damageType, receiving);
      // Stops here on an empty result, as the lines below dereference it.
      ASSERT_TRUE(text) << c.damageType;
      EXPECT_EQ(text->showType, receiving ? c.receiving : c.target) << c.damageType << " " << receiving;
      EXPECT_TRUE(text->key.empty()) << c.damageType;
      EXPECT_EQ(text->color, engine::Color::White()) << c.damageType;
    }
  }
}

// The notice and abnormal types show words the client has no table for:
// nothing rather than a raw number.
TEST(MirelBuffDamageTextTest, TheWordTypesShowNoNumber) {
  // With the table above this covers 0 to 14 without a gap; 9 is the one type between these that
  // still gives a number.
  for (int type : {7, 8, 10, 11, 12, 13}) {
    EXPECT_FALSE(MirelBuffDamageText::OfDamage(type, true)) << type;
    EXPECT_FALSE(MirelBuffDamageText::OfDamage(type, false)) << type;
  }
}

TEST(MirelBuffDamageTextTest, TheOptionsNoticeTakesItsSidesColour) {
  const auto penetration = MirelBuffDamageText::OfOption(1, true);
  ASSERT_TRUE(penetration);
  EXPECT_EQ(penetration->key, "textAct_penetration");
  // The kind is Notice_Target here on the receiving side and again below on the target side, so
  // the colour is what tells the sides apart.
  EXPECT_EQ(penetration->showType, ShowDamageType::Notice_Target);
  EXPECT_EQ(penetration->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(MirelBuffDamageText::OfOption(1, false)->color, (engine::Color{1.0f, 0.709f, 0.211f, 1.0f}));
  const auto block = MirelBuffDamageText::OfOption(2, false);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->key, "textAct_block");
  EXPECT_EQ(block->showType, ShowDamageType::Notice_Target);
  EXPECT_EQ(block->color, (engine::Color{0.415f, 0.184f, 0.384f, 1.0f}));
  EXPECT_EQ(MirelBuffDamageText::OfOption(2, true)->color, (engine::Color{0.445f, 0.792f, 0.988f, 1.0f}));
  // The values on either side of the two known options give no notice.
  EXPECT_FALSE(MirelBuffDamageText::OfOption(0, true));
  EXPECT_FALSE(MirelBuffDamageText::OfOption(3, false));
}

TEST(MirelBuffDamageTextTest, HitsAndCriticalHits) {
  // 14 counts as a hit although it stands apart from 1 to 4, while the heals 5 and 6 do not.
  for (int type : {1, 2, 3, 4, 14}) EXPECT_TRUE(MirelBuffDamageText::IsHit(type)) << type;
  for (int type : {0, 5, 6, 7, 10, 13, 15}) EXPECT_FALSE(MirelBuffDamageText::IsHit(type)) << type;
  EXPECT_TRUE(MirelBuffDamageText::IsCritical(2));
  EXPECT_TRUE(MirelBuffDamageText::IsCritical(4));
  EXPECT_FALSE(MirelBuffDamageText::IsCritical(3));
}

}  // namespace
