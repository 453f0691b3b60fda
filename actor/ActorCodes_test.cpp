/*
 * Pins the fixed tables that the actor code looks up by number or by text: actor event names and
 * their slots, animation state names, skill effect target names and clip event names. The event
 * and animation tables are filled by a Create call, so the tests that read them make that call
 * first. The skip rules are checked against the event slots, because they share that layout.
 */
#include <gtest/gtest.h>

#include "actor/AnimationState.h"
#include "actor/MirelActorEventNames.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/SkillEffectTargetType.h"
#include "core/playfx/CheckSkipActorEvent.h"

// The largest event id is 1003, so the position table needs 1004 entries. The 35 types take slots
// 0 to 34 in order, which puts 1003 on 34 and 1000 on 31.
TEST(ActorCodesTest, EventNamesAndTheSkipLayout) {
  MirelActorEventNames::Create();
  MirelActorEventNames::Create();  // a second call finds the tables filled
  EXPECT_EQ(MirelActorEventNames::GetEventName(1000), "Skill_Cast");
  EXPECT_EQ(MirelActorEventNames::GetEventName(8), "SkillCancel");
  EXPECT_TRUE(MirelActorEventNames::GetEventName(12).empty());
  EXPECT_EQ(MirelActorEventNames::KeyCount(), 35);
  const std::vector<int>& slots = MirelActorEventNames::ValueToPosition();
  ASSERT_EQ(slots.size(), 1004u);
  EXPECT_EQ(slots[1003], 34);
  EXPECT_EQ(slots[1000], 31);
  EXPECT_EQ(slots[15], 13);
  // Id 12 has no type, so it holds 0, the same slot as id 0.
  EXPECT_EQ(slots[12], 0);
  // The skip rules take this layout: a slot per type, ids between types on
  // the Move slot, none past the largest.
  CheckSkipActorEvent* move = CheckSkipActorEvent::Get(0);
  // The rules are compared by address: ids that share a slot must return the same object, and ids
  // with their own slot different ones.
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(CheckSkipActorEvent::Get(12), move);
  ASSERT_NE(CheckSkipActorEvent::Get(1003), nullptr);
  EXPECT_NE(CheckSkipActorEvent::Get(1003), move);
  EXPECT_NE(CheckSkipActorEvent::Get(1003), CheckSkipActorEvent::Get(1002));
  EXPECT_EQ(CheckSkipActorEvent::Get(1004), nullptr);
}

// MAX has an entry too, so the table has 35 names for the codes 0 to 34.
TEST(ActorCodesTest, AnimationNamesAreTheCodesInLowerCase) {
  AnimationState::Create();
  const std::vector<std::string>& names = AnimationState::AnimNames();
  ASSERT_EQ(names.size(), 35u);
  EXPECT_EQ(names[AnimationState::RUN_TOWN], "run_town");
  EXPECT_EQ(names[AnimationState::MAX], "max");
  EXPECT_EQ(names[0], "idle01");
}

// A value outside the named range, NONE included, gives an empty name and not a failure.
TEST(ActorCodesTest, SkillEffectTargetNames) {
  EXPECT_EQ(SkillEffectTargetType::GetNameByValue(0), "MYSELF_SOCKET");
  EXPECT_EQ(SkillEffectTargetType::GetNameByValue(5), "SELECT_FIRE_POSITION");
  EXPECT_EQ(SkillEffectTargetType::GetNameByValue(SkillEffectTargetType::NONE), "");
  EXPECT_EQ(SkillEffectTargetType::GetNameByValue(-1), "");
}

// Case is ignored but the underscore counts: OnHit_Add is a hit, while onhitadd matches nothing.
TEST(ActorCodesTest, ClipEventNamesCompareInLowerCase) {
  EXPECT_EQ(MirelAnimationEventType::FromClipEventName("OnHit_Add"), MirelAnimationEventType::HIT);
  EXPECT_EQ(MirelAnimationEventType::FromClipEventName("onhit"), MirelAnimationEventType::HIT);
  EXPECT_EQ(MirelAnimationEventType::FromClipEventName("onhitadd"), MirelAnimationEventType::NONE);
  EXPECT_EQ(MirelAnimationEventType::FromClipEventName("onBeginEmotion_Effect_Lazer"),
            MirelAnimationEventType::BEGIN_EMOTION_EFFECT_LAZER);
  EXPECT_EQ(MirelAnimationEventType::FromClipEventName("onendanim"), MirelAnimationEventType::END);
}
