/*
 * Sends buff packets and hit commands at spawned actors and checks the buff effects, recorded
 * presentation calls, HUD texts, sounds and animations that follow. Most tests have the same
 * shape: Dispose puts a packet's commands on the monster's queue, Step runs frames until they are
 * due, and BuffCombat passes them from the queue back to MirelBuffManager. Effects, listeners and
 * module rows are static state that outlives a test, so the fixtures and tests take down what they
 * put up. The later fixtures add a recording model for animations and an effect material for body
 * sounds.
 */
#include "combat/buff/MirelBuffManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "actor/AnimationState.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorStates.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/testing/LoadingActorPresentation.h"
#include "data/rows/GameActorData.h"
#include "engine/render/ParticleSystem.h"
#include "data/rows/GameAffectorModulesData.h"
#include "util/EmotionType.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ShowDamageType.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingPlatform.h"

namespace {

using namespace combattest;

// Buff rows: 500 a lasting look with a looping effect that fades over
// 0.5 s; 501 shares 500's presentation; 502 a knock-back; 503 a stun-like
// freeze (rigid, actor stop); 504 a bleed with its abnormal text; 505 a
// sting with a start animation, start and hit sounds and the struck body's
// sound; 506 a lasting frost with a loop and an end animation; 507 a lock
// on weapons (the "lockEquip" buff type 40).
class BuffManagerTest : public CombatTest {
 protected:
  // 500 and 501 differ in key but point to the same buffActKey 70, which is what lets two buffs
  // share one loop. 502 and 503 share row 71 and differ only in their module, 3 or 18.
  void AddTables(tablebuilder::FixtureTables& t) override {
    CombatTest::AddTables(t);
    t.Add("GameBuffData", R"([
          {"key": 500, "buffActKey": 70, "buffUpdateType": "refresh", "affectorModules": 0},
          {"key": 501, "buffActKey": 70, "buffUpdateType": "refresh", "affectorModules": 0},
          {"key": 502, "buffActKey": 71, "affectorModules": 3},
          {"key": 503, "buffActKey": 71, "affectorModules": 18},
          {"key": 504, "buffActKey": 72, "affectorModules": 0},
          {"key": 505, "buffActKey": 73, "affectorModules": 0},
          {"key": 506, "buffActKey": 74, "buffUpdateType": "refresh", "affectorModules": 0},
          {"key": 507, "buffActKey": 75, "buffType": 40, "buffTypeStrValue01": "equip", "buffTypeStrValue02": "weapon",
           "durationTime": 8000}])")
        .Add("GamebuffActData", R"([
          {"key": 70, "effHideDuration": 500, "buffEffectNodeArray": ["CENTER"], "effectStartArray": ["buff_glow"],
           "effectStart_Fx": "event:/buff/start"},
          {"key": 71, "effectHit": "buff_hit"},
          {"key": 72, "abnormalText": "buff_bleed_text", "abnormalIcon": "icon_bleed"},
          {"key": 73, "effectHit": "buff_sting", "buffStartAni": "buff_stagger", "effectStart_Fx": "event:/buff/sting_start",
           "effectHit_Fx": "event:/buff/sting", "fxMaterial": true},
          {"key": 74, "buffLoopAni": "buff_frozen", "buffEndAni": "buff_thaw"}])")
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "lockEquip", "value": 40}])")
        .Add("GameFxMaterialData", R"([{"stringKey": "flesh", "recoil": "event:/body/flesh"}])")
        .Add("GameAffectorModulesData", R"([{"key": 3}, {"key": 18, "actorStop": true}])");
  }

  void SetUp() override {
    CombatTest::SetUp();
    monster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {3, 0, 1});
    // The module rows have to be read before a buff starts, because Init looks them up as the
    // record is filled.
    GameAffectorModulesData::ReadAll();
  }

  void TearDown() override {
    // The effects go first, while the actors and tables they refer to still exist.
    MirelActorBuffEffects::Clear();
    GameAffectorModulesData::Clear();
    CombatTest::TearDown();
  }

  // The time-out is in milliseconds, so the default shows up as 5.0 seconds on the record. Owner
  // and opposition stay unset, for a test to fill in where it needs them.
  static KVNF::Buff Buff(std::int64_t id, int key, int timeoutMs = 5000) {
    KVNF::Buff b;
    b.set_id(id);
    b.set_key(key);
    b.set_timeout(timeoutMs);
    b.set_countbuffnum(1);
    return b;
  }

  // The buff commands of a packet run as the actor's queue brings them due.
  void Dispose(MirelBuffPacket packet) {
    // Set on the local copy for completeness; DisposePacket works on the actor it is given and
    // does not read this id.
    packet.actorId = monster->InstanceID();
    MirelBuffManager::DisposePacket(*monster, packet);
  }

  GameActorBuffEffect& Effects() { return MirelActorBuffEffects::Of(monster->InstanceID()); }

  // Frames of the actors, the timers and the buff effects.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The actors tick before the buff effects, so a command that comes due in this frame can
      // have its effect started in the same Step.
      Tick();
      MirelActorBuffEffects::Update(static_cast<float>(driver.frameDelta()));
    }
  }

  MirelActor* monster = nullptr;
  MirelActorStates states;  // the actors' states, for the abnormal state
  LoadingActorPresentation presentation;
  // Declared after presentation, so it is destroyed before the object it points to. The other
  // ScopedFace members follow the same order.
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

// The command queue calls back into the combat face; here it goes straight
// to the buff manager.
class BuffCombat : public RecordingCombat {
 public:
  void AddBuff(const MirelActorEvent& e, MirelActor& actor, bool isInit) override {
    MirelBuffManager::Add(e, actor, isInit);
  }
  void UpdateBuff(const MirelActorEvent& e, MirelActor& actor) override { MirelBuffManager::Update(e, actor); }
  void RemoveBuff(std::int64_t id, MirelActor& actor) override { MirelBuffManager::Remove(id, actor); }
};

class BuffManagerQueueTest : public BuffManagerTest {
 protected:
  // Starts buff 9 with its looping effect held and hands back the effect's
  // load callback.
  std::function<void(engine::SceneObject*)> HeldLoopLoad() {
    // Has to be set before the packet, or the effect would finish loading during the Step below.
    presentation.holdLoads = true;
    const KVNF::Buff glow = Buff(9, 500);
    Dispose({.addList = {&glow}, .delList = {}, .updateList = {}});
    Step();
    // A null return means the buff did not start or asked for no effect; the callers assert on it
    // before going on.
    if (!Effects().GetBuffEffect(9) || presentation.effects.empty()) return nullptr;
    return presentation.effects.back().loaded;
  }

  BuffCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
};

TEST_F(BuffManagerQueueTest, AnUndelayedBuffStartsAtOnceWithItsLoopingEffectAndIconListeners) {
  int adds = 0;
  // The handle is kept in a variable because Unsubscribe finds it by pointer.
  auto onAdd = std::make_shared<const MirelBuffManager::OnAddBuff>(
      [&](MirelActor&, int key, std::int64_t id, float timeOut, int, MirelPlayerOpposition) {
        EXPECT_EQ(key, 500);
        EXPECT_EQ(id, 9);
        EXPECT_FLOAT_EQ(timeOut, 5.0f);
        ++adds;
      });
  MirelBuffManager::Subscribe(onAdd, nullptr, nullptr);
  const KVNF::Buff glow = Buff(9, 500);
  Dispose({.addList = {&glow}, .delList = {}, .updateList = {}});
  Step();
  ASSERT_EQ(Effects().GetBuffList().size(), 1u);
  const GameActorBuffEffect::Buff shown = Effects().GetBuffEffect(9);
  EXPECT_TRUE(shown->IsExcuted);
  EXPECT_EQ(shown->lstLoop_Effect_obj.size(), 1u);
  EXPECT_TRUE(presentation.Count("PlayAsync(fxbuff_glow.template") > 0);
  EXPECT_EQ(presentation.Count("AddAttachedRealTimeParticle(fxbuff_glow.template)"), 1);
  EXPECT_EQ(adds, 1);
  // The listener holds a reference to the local counter, so it must leave the static table before
  // the test returns.
  MirelBuffManager::Unsubscribe(onAdd, nullptr, nullptr);
}

TEST_F(BuffManagerQueueTest, ADelayedBuffWaitsForItsDueTimeOnTheClientClock) {
  const KVNF::Buff glow = Buff(9, 500);
  // The command is due half a second after the packet, so the single frame below is too early for
  // it.
  Dispose({.durationMs = 500, .addList = {&glow}, .delList = {}, .updateList = {}});
  Step();
  EXPECT_FALSE(Effects().GetBuffEffect(9));
  Step(40);  // about 0.67 s
  ASSERT_TRUE(Effects().GetBuffEffect(9));
}

TEST_F(BuffManagerQueueTest, ARemovedLoopingBuffFadesItsEffectThenGoesBackToThePool) {
  const KVNF::Buff glow = Buff(9, 500);
  Dispose({.addList = {&glow}, .delList = {}, .updateList = {}});
  Step();
  // Kept as a raw pointer because the record leaves the buff list on removal, while the object
  // lives on until its fade ends.
  engine::SceneObject* loop = Effects().GetBuffEffect(9)->lstLoop_Effect_obj.front().Get();
  ASSERT_TRUE(loop);
  auto* particles = loop->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->isEmitting());
  EXPECT_FALSE(particles->playOnAwake);
  Dispose({.addList = {}, .delList = {9}, .updateList = {}});
  Step();
  // Removal stops new particles at once, but the object stays and moves to the fading list with
  // its buff.
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_FALSE(Effects().GetBuffEffect(9));
  ASSERT_EQ(Effects().FadingList().size(), 1u);
  Step(8);  // 0.27 s of the 0.5 s
  // The fade shrinks the loop's first child. The bounds are wide because only a value near the
  // middle of the fade matters, not the exact frame.
  const float scale = loop->transform()->GetChild(0)->localScale().x;
  EXPECT_GT(scale, 0.3f);
  EXPECT_LT(scale, 0.7f);
  // The model must go on tracking the loop during the fade.
  EXPECT_EQ(presentation.Count("RemoveAttachedRealTimeParticle"), 0);
  Step(10);
  EXPECT_TRUE(Effects().FadingList().empty());
  // The model stops tracking the loop once it has faded out.
  EXPECT_EQ(presentation.Count("RemoveAttachedRealTimeParticle(fxbuff_glow.template)"), 1);
}

TEST_F(BuffManagerQueueTest, TwoBuffsOfOnePresentationShareOneLoopingEffect) {
  const KVNF::Buff first = Buff(9, 500), second = Buff(10, 501);
  Dispose({.addList = {&first}, .delList = {}, .updateList = {}});
  Step();
  Dispose({.addList = {&second}, .delList = {}, .updateList = {}});
  Step();
  ASSERT_EQ(Effects().GetBuffList().size(), 2u);
  // A copy of the list, so the shared object can still be checked after buff 9 has gone.
  const auto loop = Effects().GetBuffEffect(9)->lstLoop_Effect_obj;
  // Equal lists mean that both records refer to the same object and no second loop was made.
  EXPECT_EQ(Effects().GetBuffEffect(10)->lstLoop_Effect_obj, loop);
  Dispose({.addList = {}, .delList = {9}, .updateList = {}});
  Step();
  EXPECT_TRUE(Effects().FadingList().empty());  // the second keeps the effect on
  ASSERT_TRUE(loop.front().Get());
  Dispose({.addList = {}, .delList = {10}, .updateList = {}});
  Step();
  // Only now is the last buff that uses the loop gone, so the fade can begin.
  EXPECT_EQ(Effects().FadingList().size(), 1u);
}

TEST_F(BuffManagerQueueTest, AnInitialPacketKeepsListedBuffsAndDropsTheOthersAtOnce) {
  const KVNF::Buff a = Buff(9, 500);
  Dispose({.addList = {&a}, .delList = {}, .updateList = {}});
  Step();
  // The same id with a new time-out: 9 is already shown, so the packet turns it into an update,
  // and 8000 ms becomes 8.0 on the same record.
  KVNF::Buff refreshed = Buff(9, 500, 8000);
  refreshed.set_countbuffnum(3);
  Dispose({.addList = {&refreshed}, .delList = {}, .updateList = {}, .isInit = true});
  Step();
  ASSERT_TRUE(Effects().GetBuffEffect(9));
  EXPECT_FLOAT_EQ(Effects().GetBuffEffect(9)->time_out, 8.0f);
  EXPECT_EQ(Effects().GetBuffList().size(), 1u);
  // An initial packet without buffs means the actor has none left.
  Dispose({.addList = {}, .delList = {}, .updateList = {}, .isInit = true});
  // Checked without a Step in between, as this removal does not pass through the queue.
  EXPECT_FALSE(Effects().GetBuffEffect(9));  // at once, not at the due time
}

TEST_F(BuffManagerQueueTest, EveryPacketAsksTheHudToRefreshTheOpenBuffDetailWindow) {
  const KVNF::Buff a = Buff(9, 500);
  struct Case {
    const char* name;
    MirelBuffPacket packet;
  };
  // The packets hold pointers to the buff above, which therefore has to outlive the table.
  const std::vector<Case> cases = {
      {"add", {.addList = {&a}, .delList = {}, .updateList = {}}},
      {"update", {.addList = {}, .delList = {}, .updateList = {&a}}},
      {"delete", {.addList = {}, .delList = {9}, .updateList = {}}},
      {"empty initial", {.addList = {}, .delList = {}, .updateList = {}, .isInit = true}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so every packet has to bring its own call.
    hud.calls.clear();
    Dispose(c.packet);
    EXPECT_EQ(hud.Count("RefreshBuffDetailWindow"), 1) << c.name;
    // Runs the queued commands, so the next case starts with an empty queue.
    Step();
  }
}

TEST_F(BuffManagerQueueTest, DeletingAndAddingTheSameKeyInOnePacketMakesTheNewBuffSilent) {
  const KVNF::Buff old = Buff(9, 500);
  Dispose({.addList = {&old}, .delList = {}, .updateList = {}});
  Step();
  // A new id with the old key: the key alone decides that this is a replacement.
  const KVNF::Buff fresh = Buff(12, 500);
  // Drops the calls made when buff 9 started, which would otherwise be counted as the new buff's.
  presentation.calls.clear();
  Dispose({.addList = {&fresh}, .delList = {9}, .updateList = {}});
  Step();
  const GameActorBuffEffect::Buff shown = Effects().GetBuffEffect(12);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->IsSilenceBuff);
  EXPECT_FALSE(presentation.Count("PlayAsync(fxbuff_glow.template") > 0);
}

TEST_F(BuffManagerQueueTest, AKnockBackBeforeThePartsAreLoadedIsDroppedAndAFreezeWaits) {
  presentation.partsLoaded = false;
  // The knock-back has id 0 and is a one-shot, while the freeze has id 13 and lasts. Only
  // something lasting can wait for the parts.
  const KVNF::Buff knock = Buff(0, 502), freeze = Buff(13, 503);
  Dispose({.addList = {&knock, &freeze}, .delList = {}, .updateList = {}});
  Step();
  EXPECT_EQ(Effects().GetBuffList().size(), 1u);
  ASSERT_TRUE(Effects().GetBuffEffect(13));
  // The record is listed but not started while the parts are missing.
  EXPECT_FALSE(Effects().GetBuffEffect(13)->IsExcuted);
  presentation.partsLoaded = true;
  Step();
  EXPECT_TRUE(Effects().GetBuffEffect(13)->IsExcuted);
  // Either state passes, as the test asks only that the freeze takes hold and not which of the two
  // carries it.
  EXPECT_TRUE(monster->IsAbnormalEffect(MirelAbnormalEffectType::Rigid) ||
              monster->IsAbnormalEffect(MirelAbnormalEffectType::AnimationStop));
}

TEST_F(BuffManagerQueueTest, AnUpdateChangesTheTimeOutAndKeepsTheCount) {
  const KVNF::Buff glow = Buff(9, 500);
  Dispose({.addList = {&glow}, .delList = {}, .updateList = {}});
  Step();
  KVNF::Buff update = Buff(9, 500, 2000);
  // The 4 reaches the icon listeners only. The record keeps the count of 1 it was added with,
  // which the last check below confirms.
  update.set_countbuffnum(4);
  int updates = 0;
  auto onUpdate = std::make_shared<const MirelBuffManager::OnUpdateBuff>(
      [&](MirelActor&, float timeOut, std::int64_t, int count) {
        EXPECT_FLOAT_EQ(timeOut, 2.0f);
        EXPECT_EQ(count, 4);
        ++updates;
      });
  MirelBuffManager::Subscribe(nullptr, nullptr, onUpdate);
  Dispose({.addList = {}, .delList = {}, .updateList = {&update}});
  Step();
  EXPECT_EQ(updates, 1);
  EXPECT_FLOAT_EQ(Effects().GetBuffEffect(9)->time_out, 2.0f);
  EXPECT_EQ(Effects().GetBuffEffect(9)->buffCount, 1);
  MirelBuffManager::Unsubscribe(nullptr, nullptr, onUpdate);
}

TEST_F(BuffManagerQueueTest, ServerValuesOutOfRangeAreReadAsNone) {
  // The time-out falls back to 0 and the element to None, yet the buff itself is still added and
  // shown.
  KVNF::Buff odd = Buff(9, 500, -100);
  odd.set_opposition(42);
  Dispose({.addList = {&odd}, .delList = {}, .updateList = {}});
  Step();
  const GameActorBuffEffect::Buff shown = Effects().GetBuffEffect(9);
  ASSERT_TRUE(shown);
  EXPECT_FLOAT_EQ(shown->time_out, 0.0f);
  EXPECT_EQ(shown->opposition, MirelPlayerOpposition::None);
}

// A hit as the server sends it: a buff command on the struck actor whose
// effect names the damage, its value the amount and its target the actor
// that caused it.
std::shared_ptr<MirelActorEvent> HitCommand(int damageType, int optionType, std::int64_t value, std::int64_t by) {
  std::shared_ptr<MirelActorEvent> hit = MirelActorEvent::Pop();
  hit->actorEventType = MirelActorEventType::Buff;
  // Cut down to 32 bits, so a test must pass an amount that fits.
  hit->value = static_cast<std::int32_t>(value);
  // With no buff owner set, Add takes the cause of the hit from this field. The buff id is not set
  // either, so the hit shows no icon and is not kept.
  hit->targetInstanceId = by;
  auto effect = std::make_shared<KVNF::Effect>();
  effect->set_damage_type(damageType);
  effect->set_option_type(optionType);
  hit->effect = effect;
  return hit;
}

// The hit's texts go to the HUD over the struck actor as it starts: a
// number of the target side's kind for the player's hit on a monster, the
// receiving side's kind over the player, the option's word first.
TEST_F(BuffManagerQueueTest, AHitCommandShowsItsDamageTextOverTheStruckActor) {
  const std::int64_t me = MirelControlActor::ControlActorId();
  const std::int64_t wolf = monster->InstanceID();
  monster->ActorEventWork().AddActorEvent(HitCommand(3, 0, 50, me), true);
  Step();
  // The recorded call lists the struck actor, the cause, the amount, the delay and the kind. Type
  // 3 over a monster gives Damage_Target.
  EXPECT_TRUE(hud.Has(fmt::format("ShowDamageLong({},{},50,0,{})", wolf, me, ShowDamageType::Damage_Target)))
      << ::testing::PrintToString(hud.calls);
  EXPECT_TRUE(Effects().GetBuffList().empty());  // a one-shot: gone once shown

  hud.calls.clear();
  MirelActor* player = MirelActorManager::GetActor(me);
  ASSERT_NE(player, nullptr);
  // Type 4 is a critical hit and option 2 a block, so two texts are due, with the notice ahead of
  // the number.
  player->ActorEventWork().AddActorEvent(HitCommand(4, 2, 70, wolf), true);
  Step();
  // The exact count also rules out any other HUD call, and it guards the two indexed reads below.
  ASSERT_EQ(hud.calls.size(), 2u) << ::testing::PrintToString(hud.calls);
  EXPECT_EQ(hud.calls[0], fmt::format("ShowDamageStrKey({},{},textAct_block,0,{},)", me, wolf,
                                      ShowDamageType::Notice_Target));
  EXPECT_EQ(hud.calls[1], fmt::format("ShowDamageLong({},{},70,0,{})", me, wolf,
                                      ShowDamageType::Damage_Receive_Critical));
}

// With damage texts off in the settings the hit shows none; a buff without
// a damage effect never shows one.
TEST_F(BuffManagerQueueTest, NoDamageTextWithTheSettingOffOrWithoutADamage) {
  RecordingSettings settings;
  settings.isShowDamageText = false;
  {
    // The setting is replaced only inside this block. The plain buff further down is tested
    // without it, so the absence of a text there comes from the missing damage.
    ScopedFace<SettingsFace> settingsFace{&settings};
    // Type 1 with option 1 would otherwise show both a penetration notice and a number.
    monster->ActorEventWork().AddActorEvent(HitCommand(1, 1, 50, MirelControlActor::ControlActorId()), true);
    Step();
    EXPECT_EQ(hud.Count("ShowDamage"), 0);
  }
  const KVNF::Buff glow = Buff(9, 500);
  Dispose({.addList = {&glow}, .delList = {}, .updateList = {}});
  Step();
  ASSERT_TRUE(Effects().GetBuffEffect(9));
  EXPECT_EQ(hud.Count("ShowDamage"), 0);
}

// A newly added buff shows its abnormal text over the actor, once while a
// buff of its key shows; the initial buff list and silent buffs show none.
TEST_F(BuffManagerQueueTest, ANewBuffShowsItsAbnormalTextOncePerKey) {
  const std::int64_t me = MirelControlActor::ControlActorId();
  KVNF::Buff bleed = Buff(11, 504);
  bleed.set_owner_aid(me);
  Dispose({.addList = {&bleed}, .delList = {}, .updateList = {}});
  Step();
  const std::string text = fmt::format("ShowDamageStrKey({},{},buff_bleed_text,0,{},icon_bleed)", monster->InstanceID(),
                                       me, ShowDamageType::StateAbnormalDamage);
  EXPECT_TRUE(hud.Has(text)) << ::testing::PrintToString(hud.calls);
  KVNF::Buff again = Buff(12, 504);
  Dispose({.addList = {&again}, .delList = {}, .updateList = {}});
  Step();
  // Still one: buff 11 shows the same key, so buff 12 brings no second text.
  EXPECT_EQ(hud.Count("ShowDamageStrKey"), 1);

  hud.calls.clear();
  MirelActor* player = MirelActorManager::GetActor(me);
  ASSERT_NE(player, nullptr);
  // The player has no buff of key 504 yet, so it is the initial flag that holds the text back and
  // not the rule of one text per key.
  KVNF::Buff initial = Buff(13, 504);
  MirelBuffManager::DisposePacket(
      *player, {.actorId = me, .addList = {&initial}, .delList = {}, .updateList = {}, .isInit = true});
  KVNF::Buff silent = Buff(14, 504);
  MirelBuffManager::DisposePacket(
      *player, {.actorId = me, .addList = {&silent}, .delList = {}, .updateList = {}, .isSilence = true});
  Step();
  EXPECT_EQ(hud.Count("ShowDamageStrKey"), 0) << ::testing::PrintToString(hud.calls);
}

// The emotions the buffs ask of the actors, and the named clips of one
// model.
class BuffLooks : public MirelActor::StateCommands, public MirelActorModelState::AnimatedModel {
 public:
  // Most members only satisfy the two interfaces; what the tests read comes from the second
  // DoEmotion and from the SetAnimation that takes a clip name.
  bool DoJumpPortal(MirelActor&, engine::Ref<engine::Component>, const engine::Vector3&, OnCompleted) override {
    return false;
  }
  void DoJump(MirelActor&, engine::Ref<engine::Component>, const engine::Vector3&, OnCompleted) override {}
  void DoEmotion(MirelActor&, const KVNF::PCEmotion&) override {}
  void DoEmotion(MirelActor&, EmotionType type, bool toIdle, const std::string& anim, std::function<void()>,
                 float, int) override {
    // Other emotions, and custom ones that do not return to idle, go unrecorded, so an empty list
    // rules out only this kind.
    if (type == EmotionType::Custom_Animation && toIdle) emotions.push_back(anim);
  }
  bool AddJumpFinishEvent(MirelActor&, std::function<void()>) override { return false; }
  bool SkipJumpAfterAction(MirelActor&) override { return false; }

  void UpdateModel(float) override {}
  void UpdatePauseAttackAnim(float) override {}
  void PlayCurrentAnimation(float, float) override {}
  float GetAnimationLength(const std::string&, float) override { return 0.0f; }
  void ResetModel() override {}
  void SetAnimation(int, float, float, bool, bool) override {}
  void SetAnimation(const std::string& anim, int state, float, float, bool, bool, bool) override {
    // Clip and state are joined, as in "buff_frozen@" followed by the state's number, so one
    // comparison checks both.
    clips.push_back(anim + "@" + std::to_string(state));
  }
  void SetCurAnimationSpeed(float) override {}
  bool IsPauseAnim() const override { return false; }
  int GetCurAnimState() const override { return 0; }
  // Returns a reference, so the empty name has to be a member and not a temporary.
  const std::string& CurAnimName() const override { return clip_; }
  bool IsLoopAnimation(const std::string&) override { return false; }
  void ChangeAnimatorCtrl(const std::string&) override {}
  void LoadAnimationBlend(const std::string&) override {}
  void ClearBlendValue() override {}

  std::vector<std::string> emotions;
  std::vector<std::string> clips;
  std::string clip_;
};

class BuffLooksTest : public BuffManagerQueueTest {
 protected:
  void SetUp() override {
    BuffManagerQueueTest::SetUp();
    // Set after the base SetUp and undone in TearDown, because the state commands are shared by
    // all actors.
    MirelActor::SetStateCommands(&looks);
    monster->Model().SetLoadedBaseModel(true);
    monster->Model().SetAnimated(&looks);
    // Kept so that TearDown can put the row back after GiveMaterial has replaced it.
    row = monster->ActorData();
  }
  void TearDown() override {
    // The monster must let go of looks, and the states must be back, before the base TearDown
    // clears the buffs and the actors.
    monster->Model().SetAnimated(nullptr);
    monster->SetActorData(row);
    MirelActor::SetStateCommands(&states);
    BuffManagerQueueTest::TearDown();
  }
  // The monster's row with an effect material.
  void GiveMaterial(const char* key) {
    // Changes a copy, as the original row is shared and other holders would see the material as
    // well.
    auto withMaterial = std::make_shared<GameActorData>(*row);
    withMaterial->fxMaterialKey = key;
    monster->SetActorData(withMaterial);
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    for (const std::string& call : platform.calls) {
      // The rfind at position 0 tests for the prefix, which is 11 characters long. From
      // "Play3dShot(event:/buff/sting," the part between the bracket and the comma is kept:
      // "event:/buff/sting".
      if (call.rfind("Play3dShot(", 0) == 0) sounds.push_back(call.substr(11, call.find(',') - 11));
    }
    return sounds;
  }

  BuffLooks looks;
  std::shared_ptr<GameActorData> row;
};

struct StingCase {
  const char* material;
  std::vector<std::string> sounds;
};

class BuffStingTest : public BuffLooksTest, public ::testing::WithParamInterface<StingCase> {};

TEST_P(BuffStingTest, AOneShotBuffPlaysItsStartAnimationAndItsStartHitAndBodySoundsInOrder) {
  // The material must be on the actor before the buff starts, as the body sound is chosen from it.
  GiveMaterial(GetParam().material);
  // Id 0 makes the buff a one-shot.
  const KVNF::Buff sting = Buff(0, 505);
  Dispose({.addList = {&sting}, .delList = {}, .updateList = {}});
  Step();
  // Comparing whole lists checks the order and also that no further sound was played.
  EXPECT_EQ(Sounds(), GetParam().sounds);
  EXPECT_EQ(looks.emotions, std::vector<std::string>{"buff_stagger"});
  EXPECT_TRUE(Effects().GetBuffList().empty());
}

// Beyond the view distance (at most 10) a one-shot buff shows no hit
// effect and no start animation, but an actor that is drawn still sounds.
TEST_F(BuffLooksTest, AOneShotBuffFarFromThePlayerPlaysOnlyItsSounds) {
  // At x = 40 the actor stands well beyond the view distance of 10.
  MirelActor* far = SpawnOther(3, actortest::kMonsterKey, actortest::kUncullType, {40, 0, 1});
  ASSERT_NE(far, nullptr);
  Step();
  // Drops any effects asked for so far, so that only the sting's own could appear.
  presentation.effects.clear();
  const KVNF::Buff sting = Buff(0, 505);
  // Sent directly, because Dispose always aims at the monster near the player.
  MirelBuffManager::DisposePacket(*far, {.actorId = far->InstanceID(), .addList = {&sting}, .delList = {}, .updateList = {}});
  Step();
  EXPECT_TRUE(presentation.effects.empty()) << "no hit effect";
  EXPECT_TRUE(looks.emotions.empty()) << "no start animation";
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"event:/buff/sting_start", "event:/buff/sting"}));
}

// Only "flesh" has a row in GameFxMaterialData, so only it adds a third sound. The others still
// play the buff's own two.
INSTANTIATE_TEST_SUITE_P(
    Materials, BuffStingTest,
    ::testing::Values(StingCase{"flesh", {"event:/buff/sting_start", "event:/buff/sting", "event:/body/flesh"}},
                      // a material without a row, and none
                      StingCase{"stone", {"event:/buff/sting_start", "event:/buff/sting"}},
                      StingCase{"null", {"event:/buff/sting_start", "event:/buff/sting"}}));

TEST_F(BuffLooksTest, ALastingBuffLoopsItsAnimationAndPlaysItsEndAnimationWhenItEnds) {
  const KVNF::Buff frost = Buff(9, 506);
  Dispose({.addList = {&frost}, .delList = {}, .updateList = {}});
  Step();
  // The loop is set on the model as a clip in the ABNORMAL state, while start and end animations
  // go through DoEmotion. That is why the emotions stay empty until the buff ends.
  EXPECT_EQ(looks.clips, std::vector<std::string>{"buff_frozen@" + std::to_string(AnimationState::ABNORMAL)});
  EXPECT_TRUE(looks.emotions.empty());
  Dispose({.addList = {}, .delList = {9}, .updateList = {}});
  Step();
  EXPECT_EQ(looks.emotions, std::vector<std::string>{"buff_thaw"});
}

TEST_F(BuffManagerQueueTest, ABuffThatLocksEquipmentStartsTheCoolTimeOfItsItemSortAndType) {
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  // Buff 8 has no buff type and must cause no call. The 6 in the expected call is the server's
  // time-out of 6000 ms, and the 8 is the row's durationTime of 8000 ms.
  const KVNF::Buff glow = Buff(8, 500), lock = Buff(9, 507, 6000);
  Dispose({.addList = {&glow, &lock}, .delList = {}, .updateList = {}});
  Step();
  ASSERT_TRUE(Effects().GetBuffEffect(9));
  EXPECT_EQ(items.calls, std::vector<std::string>{"SetItemSortAndTypeCoolTime(equip,weapon,6,8)"});
}

TEST_F(BuffManagerTest, TheEffectPathCacheDropsTheOldestNameWhenFull) {
  // One name more than the cache holds, so at least one has to be dropped.
  for (std::size_t i = 0; i < GameActorBuffEffect::kPathCacheSize + 1; ++i) {
    GameActorBuffEffect::GetBuffEffectFileNamePath("cache_test_" + std::to_string(i));
  }
  EXPECT_LE(GameActorBuffEffect::PathCacheCount(), GameActorBuffEffect::kPathCacheSize);
  // The path must come out the same whether this name is still cached or has to be built again.
  EXPECT_EQ(GameActorBuffEffect::GetBuffEffectFileNamePath("cache_test_5"), "fxcache_test_5.template");
}

TEST_F(BuffManagerTest, EffectsOfAnActorThatHasGoneAreCleared) {
  const KVNF::Buff glow = Buff(9, 500);
  MirelBuffPacket packet;
  packet.addList = {&glow};
  // This fixture has no BuffCombat, and none is needed: handling the packet already creates the
  // actor's set of effects, so Find sees it before any frame has run.
  MirelBuffManager::DisposePacket(*monster, packet);
  ASSERT_TRUE(MirelActorBuffEffects::Find(2));
  MirelActorManager::RemoveActor(2, 0.0f, 0, 0);
  // The set is dropped in the frame after the actor has gone, not by RemoveActor itself.
  Step();
  EXPECT_FALSE(MirelActorBuffEffects::Find(2));
}

}  // namespace

namespace {

// The end of play drops every actor's buffs while the actors stay; a
// looping effect that finishes loading afterwards is destroyed, not
// handed to buffs that no longer exist.
TEST_F(BuffManagerQueueTest, ALoopingEffectLoadedAfterTheActorsBuffsWentIsDestroyed) {
  // A copy of the callback, so it can still be called after the buffs are gone.
  const auto loaded = HeldLoopLoad();
  ASSERT_TRUE(loaded);
  // Clears the effects while the monster stays, so the late load finds an actor but no buff to
  // belong to.
  MirelActorBuffEffects::Clear();
  engine::SceneObject* late = engine::SceneObject::Create("late_glow");
  loaded(late);
  EXPECT_TRUE(late->IsDestroying());
  EXPECT_EQ(presentation.Count("AddAttachedRealTimeParticle"), 0);
}

// A looping effect that arrives while the actor's parts model is being
// loaded again is destroyed, not attached to the model under rebuild.
TEST_F(BuffManagerQueueTest, ALoopingEffectLoadedWhileThePartsModelIsNotLoadedIsDestroyed) {
  const auto loaded = HeldLoopLoad();
  ASSERT_TRUE(loaded);
  // Switched off only after the buff has started and asked for its loop; with the parts missing
  // from the outset, it would have waited without asking.
  presentation.partsLoaded = false;
  engine::SceneObject* late = engine::SceneObject::Create("late_glow");
  loaded(late);
  EXPECT_TRUE(late->IsDestroying());
  // The buff itself stays in the list; it merely has no loop object.
  EXPECT_TRUE(Effects().GetBuffEffect(9)->lstLoop_Effect_obj.empty());
  EXPECT_EQ(presentation.Count("AddAttachedRealTimeParticle"), 0);
}

}  // namespace
