/*
 * Checks the floating damage labels from request to return to the pool: who gets to see a text,
 * which pool it comes from, how its delay and colour are chosen, and when it fades, is retired or
 * is dropped. The tests call the public Show methods on a layer built by the fixture and read the
 * result through ShowDamageList and PooledCount. Time moves only where a test steps the driver and
 * then calls UpdateShowDamage itself.
 */
#include "ui/hud/field/UICharacterShowDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/testing/ActorTestFixture.h"
#include "data/rows/GameNpcType.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/field/UIDamageAttribute.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace {

using actortest::kMonsterKey;
using actortest::kMonsterType;

const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

class UICharacterShowDamageTest : public actortest::ActorTest {
 protected:
  // The builders are registered before the component is added, because the layer makes its labels
  // from them by name. The player needs the showDmgText flag, or texts over it would be filtered
  // out, and a loaded model, or Place would leave the label where it was.
  void SetUp() override {
    ActorTest::SetUp();
    UICharacterShowDamage::RegisterTemplates();
    engine::SceneObject* layer = engine::SceneObject::Create("damageLayer");
    texts = layer->AddComponent<UICharacterShowDamage>();
    self = SpawnSelf();
    self->Model().SetLoadedBaseModel(true);
    self->NpcType()->showDmgText = true;
    strings.texts["textAct_block"] = "Block";
  }

  // An owner of 0 stands for no owner; passing the player's id makes the actor a summon. The spawn
  // point lies off the origin, so a label left at zero would fail the position checks.
  MirelActor* Monster(std::int64_t id, std::int64_t owner = 0, bool shows = true) {
    MirelActor* actor = SpawnOther(id, kMonsterKey, kMonsterType, engine::Vector3(2.0f, 0.0f, 3.0f), owner);
    actor->Model().SetLoadedBaseModel(true);
    actor->NpcType()->showDmgText = shows;
    return actor;
  }

  UICharacterShowDamage* texts = nullptr;
  void TearDown() override {
    engine::TemplateRegistry::Clear();
    ActorTest::TearDown();
  }

  MirelControlActor* self = nullptr;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

// The rows with a summon on either side expect a pool nine above the plain one: Damage_Receive
// uses pool 1 over the player and pool 10 over the player's summon. The rows with -1 are turned
// away by IsCanShowDamage, the last one because no actor has the id 999.
TEST_F(UICharacterShowDamageTest, OnlyTextsThatInvolveThePlayerShowAndSummonsTakeTheirOwnTemplates) {
  MirelActor* wolf = Monster(10);
  MirelActor* bear = Monster(11);
  MirelActor* summon = Monster(12, self->InstanceID());
  MirelActor* stranger = Monster(13);
  struct Case {
    const char* what;
    MirelActor* over;
    std::int64_t causing;
    int type;
    int expectedPool;  // -1: nothing shows
  };
  const Case cases[] = {
      {"a monster hits another monster", wolf, bear->InstanceID(), ShowDamageType::Damage_Target, -1},
      {"a monster hits the player", self, wolf->InstanceID(), ShowDamageType::Damage_Receive, 1},
      {"the player hits a monster", wolf, self->InstanceID(), ShowDamageType::Damage_Target_Critical, 4},
      {"a monster hits the player's summon", summon, wolf->InstanceID(), ShowDamageType::Damage_Receive, 10},
      {"the player's summon hits a monster", wolf, summon->InstanceID(), ShowDamageType::Damage_Target, 12},
      {"a heal on someone else", stranger, bear->InstanceID(), ShowDamageType::Heal_Receive, -1},
      {"an unknown causing actor", wolf, 999, ShowDamageType::Damage_Target, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No update runs between the rows, so earlier labels stay listed and only the growth of the
    // list tells whether this one was accepted.
    const std::size_t before = texts->ShowDamageList().size();
    texts->ShowDamageLong(c.over, c.causing, 120, 0, c.type, kRed);
    if (c.expectedPool < 0) {
      EXPECT_EQ(texts->ShowDamageList().size(), before);
      continue;
    }
    ASSERT_EQ(texts->ShowDamageList().size(), before + 1);
    EXPECT_EQ(texts->ShowDamageList().back().PoolId(), c.expectedPool);
    EXPECT_EQ(texts->ShowDamageList().back().damageAttribute->Label()->text(), "120");
  }
}

// The healer and the target are both strangers to the player, so the first text passes only
// through the target rule for heals. In the second half the player causes the hit and is involved,
// which leaves the cleared showDmgText flag as the reason for the refusal.
TEST_F(UICharacterShowDamageTest, AHealOnThePlayersTargetShowsAndATypeWithoutTextsNeverShows) {
  MirelActor* target = Monster(10);
  MirelActor* healer = Monster(11);
  self->SetTarget(target);
  texts->ShowDamageLong(target, healer->InstanceID(), 50, 0, ShowDamageType::Heal_Receive, kRed);
  EXPECT_EQ(texts->ShowDamageList().size(), 1u);

  MirelActor* silent = Monster(12, 0, false);
  texts->ShowDamageLong(silent, self->InstanceID(), 50, 0, ShowDamageType::Damage_Target, kRed);
  EXPECT_EQ(texts->ShowDamageList().size(), 1u);
}

// The three hits on the wolf share type and actor and are pushed 0.02 s apart. The hit on the bear
// differs in actor and the critical one in type, so both start at 0 again.
TEST_F(UICharacterShowDamageTest, HitsOfOneKindOnOneActorInOneFrameShowTwoHundredthsApart) {
  MirelActor* wolf = Monster(10);
  MirelActor* bear = Monster(11);
  for (int i = 0; i < 3; ++i)
    texts->ShowDamageLong(wolf, self->InstanceID(), 10 + i, 0, ShowDamageType::Damage_Target, kRed);
  texts->ShowDamageLong(bear, self->InstanceID(), 7, 0, ShowDamageType::Damage_Target, kRed);
  texts->ShowDamageLong(wolf, self->InstanceID(), 8, 0, ShowDamageType::Damage_Target_Critical, kRed);
  const std::vector<ShowDamageData>& list = texts->ShowDamageList();
  ASSERT_EQ(list.size(), 5u);
  const float expectedShow[] = {0.0f, 0.02f, 0.04f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(list[i].showDuration, expectedShow[i], 1e-5f);
    // The stagger has to move both countdowns together, or a delayed label would stay up for less
    // than its second.
    EXPECT_NEAR(list[i].hideDuration, expectedShow[i] + 1.0f, 1e-5f);
  }
}

TEST_F(UICharacterShowDamageTest, NumbersKeepTheirTemplateColourAndWordsTakeTheCallersColour) {
  MirelActor* wolf = Monster(10);
  const engine::Color templateColor = UIDamageAttribute::TemplateColor(ShowDamageType::Damage_Target);
  struct Case {
    const char* text;
    bool number;
  };
  // A sign and a decimal point still make a number, while one trailing letter turns the text into
  // a word.
  const Case cases[] = {{"12.5", true}, {"-3", true}, {"textAct_block", false}, {"12a", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UIDamageAttribute::IsNumber(c.text), c.number);
  }
  // Both calls pass red, but "12.5" counts as a number and keeps the template's colour. The key is
  // looked up first, and the resulting word "Block" takes the red.
  texts->ShowDamageStr(wolf, self->InstanceID(), "12.5", 0, ShowDamageType::Damage_Target, kRed);
  EXPECT_EQ(texts->ShowDamageList().back().damageAttribute->CurColor(), templateColor);
  texts->ShowDamageStrKey(wolf, self->InstanceID(), "textAct_block", 0, ShowDamageType::Notice_Target, kRed);
  const UIDamageAttribute* word = texts->ShowDamageList().back().damageAttribute.Get();
  EXPECT_EQ(word->CurColor(), kRed);
  EXPECT_EQ(word->Label()->text(), "Block");
}

TEST_F(UICharacterShowDamageTest, ATextShowsNearTheActorsCentreThenFadesAndGoesBackToItsPoolAfterOneSecond) {
  MirelActor* wolf = Monster(10);
  engine::Random::InitState(7);
  // Taken before the request, so the final comparison shows that the label came back to the same
  // pool.
  const int pooled = texts->PooledCount(ShowDamageType::Damage_Target);
  texts->ShowDamageLong(wolf, self->InstanceID(), 99, 0, ShowDamageType::Damage_Target, kRed);
  engine::SceneObject* obj = texts->ShowDamageList().back().obj.Get();
  EXPECT_FALSE(obj->activeSelf());
  driver.SetFrameDelta(0.1);
  driver.Step();
  texts->UpdateShowDamage();
  ASSERT_TRUE(obj->activeSelf());
  const engine::Vector3 at = obj->transform()->position();
  const engine::Vector3 centre = wolf->Position();
  EXPECT_GE(at.x, centre.x);
  EXPECT_LE(at.x, centre.x + 0.6f);
  EXPECT_GE(at.y, centre.y);
  EXPECT_LE(at.y, centre.y + 0.3f);
  EXPECT_GE(at.z, centre.z);
  EXPECT_LE(at.z, centre.z + 0.5f);
  const UIDamageAttribute* attribute = texts->ShowDamageList().back().damageAttribute.Get();
  // After one step 0.9 s are left, so the layer passes 1.6 as alpha; the label still reads 1.
  EXPECT_FLOAT_EQ(attribute->Label()->color().a, 1.0f);
  // With the first step this makes eight of 0.1 s, leaving 0.2 s. The two steps after it use up
  // the rest and release the label.
  for (int i = 0; i < 7; ++i) {
    driver.Step();
    texts->UpdateShowDamage();
  }
  // 0.2 s left: alpha 0.9.
  EXPECT_NEAR(attribute->Label()->color().a, 0.9f, 1e-4f);
  driver.Step();
  texts->UpdateShowDamage();
  driver.Step();
  texts->UpdateShowDamage();
  EXPECT_TRUE(texts->ShowDamageList().empty());
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(texts->PooledCount(ShowDamageType::Damage_Target), pooled);
}

TEST_F(UICharacterShowDamageTest, ABurstOfHitsIsCappedByRetiringTheOldestText) {
  MirelActor* wolf = Monster(10);
  // This makes 74 texts, numbered 0 to 73. The first ten are retired to stay at 64, so the list
  // runs from "10" to "73".
  const std::size_t burst = UICharacterShowDamage::kMaxShown + 10;
  for (std::size_t i = 0; i < burst; ++i)
    texts->ShowDamageLong(wolf, self->InstanceID(), static_cast<std::int64_t>(i), 0, ShowDamageType::Damage_Target,
                          kRed);
  const std::vector<ShowDamageData>& list = texts->ShowDamageList();
  ASSERT_EQ(list.size(), UICharacterShowDamage::kMaxShown);
  EXPECT_EQ(list.front().damageAttribute->Label()->text(), "10");
  EXPECT_EQ(list.back().damageAttribute->Label()->text(), std::to_string(burst - 1));
}

// The list holds references, not ownership, so a label can be destroyed from outside. Its
// reference then reads as null, and the update erases the entry instead of touching the object.
TEST_F(UICharacterShowDamageTest, ATextWhoseObjectWasDestroyedLeavesTheListAtTheNextFrame) {
  MirelActor* wolf = Monster(10);
  texts->ShowDamageLong(wolf, self->InstanceID(), 5, 0, ShowDamageType::Damage_Target, kRed);
  engine::Object::DestroyImmediate(texts->ShowDamageList().back().obj.Get());
  texts->UpdateShowDamage();
  EXPECT_TRUE(texts->ShowDamageList().empty());
}

}  // namespace
