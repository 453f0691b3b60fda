/*
 * Prepares animation clips and skill rows for actor state tests, and makes the events that drive
 * those states. The rows go in through AddTables while the base SetUp runs, and the clip data
 * follows once that is done. Clips and events are tied by name: an event carries an act key, the
 * act's row names its clips, and the clip data gives their length and end. Tests then step frames
 * until a state is reached and look up what was sent to the connector double.
 */
#include "actor/testing/ActorStatesTestBed.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorAnimatorData.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/core/SceneObject.h"

const std::vector<ActorStatesTest::Clip> ActorStatesTest::kClips = {
    {"idle01", 2.0f, true},        {"idleact01", 1.0f, false},    {"run", 1.0f, true},
    {"walk", 1.0f, true},          {"attack01", 1.0f, false},     {"attack01_end", 0.5f, false},
    {"dead", 1.5f, false},         {"groggy_start", 0.6f, false}, {"groggy_loop", 1.0f, true},
    {"groggy_dead", 1.0f, false},  {"groggy_revive", 0.9f, false}, {"emotion_smile", 1.2f, false},
    {"teleportself_end", 0.5f, false}, {"emotion_custom", 3.0f, false}, {"skill01", 0.8f, false},
    {"cast_ready", 0.4f, false},   {"cast_loop", 1.0f, true},     {"cast_end", 0.3f, false},
    {"encounter", 0.8f, false},    {"searching", 1.1f, false},    {"returnend", 0.7f, false},
    {"rush_start", 0.2f, false},   {"rush_loop", 0.5f, true},     {"rush_end", 0.3f, false},
};

// Builds one animator row, keyed by the hash of the controller path, with its clips keyed by the
// hash of their names. Looping clips get an end event as well, at their full length: "run" ends at
// 1.0 and loops. Adding the same controller again replaces its whole row, including hit events
// added before.
void ActorStatesTest::AddClipData(const std::string& controller, const std::vector<Clip>& clips) {
  auto data = std::make_shared<GameAnimatorData>();
  data->key = LegacyStringHash::Get(controller);
  // The clip map is optional and starts out unset, so it has to be created before the loop writes
  // into it.
  data->clipDatas.emplace();
  for (const Clip& c : clips) {
    auto clip = std::make_shared<GameAnimatorClipData>();
    clip->clipNameHash = LegacyStringHash::Get(c.name);
    clip->length = c.length;
    clip->isLooping = c.loop;
    auto end = std::make_shared<GameAnimatorClipEventData>();
    end->eventType = MirelAnimationEventType::END;
    end->eventName = std::string("OnEndAnim");
    end->time = c.length;
    clip->clipEventDatas.emplace();
    clip->clipEventDatas->push_back(end);
    (*data->clipDatas)[clip->clipNameHash] = clip;
  }
  GameAnimatorData::Caches[data->key] = data;
  MirelActorAnimatorData::Clear();  // the models read the new row, as after a table load
}

// Needs AddClipData to have run for this controller and clip, because both lookups are
// dereferenced unchecked. The row is changed in place, so the hit applies to each model that reads
// this controller's data.
void ActorStatesTest::AddHitEvent(const std::string& controller, const std::string& clip, float time) {
  const std::shared_ptr<GameAnimatorClipData>& data =
      (*GameAnimatorData::Caches[LegacyStringHash::Get(controller)]->clipDatas)[LegacyStringHash::Get(clip)];
  auto hit = std::make_shared<GameAnimatorClipEventData>();
  hit->eventType = MirelAnimationEventType::HIT;
  hit->eventName = std::string("OnHit");
  hit->time = time;
  // Appended behind the end event, so the list is not sorted by time: a hit at 0.4 in "attack01"
  // comes after the end at 1.0.
  data->clipEventDatas->push_back(hit);
}

void ActorStatesTest::AddTables(tablebuilder::FixtureTables& t) {
  t.Add("GameEmotionData", R"([{"key": 3, "animationName": "emotion_custom", "aniLoop": 0}])");
  // Acts point to their skill by skillKey, and some skills point back by skillActKey or
  // originSkill. Skill 81 has no act of its own but names 88 as its origin, which lists act 902,
  // the one with cast clips and jump heights. Act 907 has the same cast clips without the heights,
  // and 908 has "null" for its cast end. Act 903 names "attack02", which is not among kClips. Act
  // 905 leads to death physics row 7, where equal minimum and maximum leave no spread in the
  // value.
  t.Add("GameSkillActData", R"([{"key": 900, "skillKey": 90, "skillFireRes": "attack01"},
                                {"key": 905, "skillKey": 95, "deathPhysicsNatk": 7},
                                {"key": 903, "skillKey": 93, "skillFireRes": "attack02"},
                                {"key": 901, "skillKey": 91, "skillFireRes": "skill01"},
                                {"key": 904, "skillKey": 94, "skillFireRes": "skill01",
                                 "skillRushStartRes": "rush_start", "skillRushRes": "rush_loop",
                                 "skillRushEndRes": "rush_end"},
                                {"key": 902, "skillKey": 92, "skillFireRes": "skill01", "skillReadyRes": "cast_ready",
                                 "skillCastRes": "cast_loop", "skillCastEndRes": "cast_end",
                                 "jumpHeightMin": 200, "jumpHeightMax": 400},
                                {"key": 907, "skillKey": 97, "skillFireRes": "skill01", "skillReadyRes": "cast_ready",
                                 "skillCastRes": "cast_loop", "skillCastEndRes": "cast_end"},
                                {"key": 908, "skillKey": 98, "skillFireRes": "skill01", "skillReadyRes": "cast_ready",
                                 "skillCastRes": "cast_loop", "skillCastEndRes": "null"},
                                {"key": 909, "skillKey": 99, "skillFireRes": "skill01"},
                                {"key": 910, "skillKey": 96, "skillFireRes": "skill01"}])")
      .Add("GameSkillData", R"([{"key": 91, "skillSectionKey": 4, "characterRotate": "targetDirection"},
                                {"key": 92, "skillSectionKey": 1, "characterRotate": "positionDirection"},
                                {"key": 94, "skillSectionKey": 1, "characterRotate": "positionDirection"},
                                {"key": 95, "skillSectionKey": 1, "skillActKey": "905, 906"},
                                {"key": 97, "skillSectionKey": 1, "skillCastType": "none", "skillCastingTime": 0},
                                {"key": 98, "skillSectionKey": 1, "skillCastType": "normal", "skillCastingTime": 0},
                                {"key": 99, "skillSectionKey": 1, "skilEmitterKeyArray": [7, 8]},
                                {"key": 96, "skillSectionKey": 1, "skillLineKeyArray": [3]},
                                {"key": 88, "skillSectionKey": 1, "skillActKey": "902",
                                 "characterRotate": "positionDirection"},
                                {"key": 81, "skillSectionKey": 4, "originSkill": 88},
                                {"key": 89, "skillSectionKey": 1, "skilEmitterKeyArray": [7, 8], "Attribute": "fire"},
                                {"key": 82, "skillSectionKey": 1, "originSkill": 89}])")
      .Add("GameDeathPhysicsData", R"([{"key": 7, "PhysicsValue_Min": 10, "PhysicsValue_Max": 10,
                                      "PhsicsValue_angle": 30}])");
}

void ActorStatesTest::SetUp() {
  // The base goes first: it resets the engine and opens the tables. Its teardown clears the
  // animator cache, so the clips are added anew for each test.
  ActorTest::SetUp();
  // The controller paths must match the models of the actor rows. The player's row has
  // "pc_{0}_0000", which becomes "pc_humanM_0000" with its klass filled in.
  AddClipData("Monster/wolf", kClips);
  AddClipData("Characters/Players00/pc_humanM_0000/body", kClips);
}

MirelModel* ActorStatesTest::ModelOf(MirelActor* actor) { return actor->sceneObject()->GetComponent<MirelModel>(); }

// Uses skill 90 with act 900, whose fire clip is "attack01". Skill 90 has an act row here but no
// GameSkillData row.
std::shared_ptr<MirelActorEvent> ActorStatesTest::AttackEvent(std::int64_t target) {
  auto event = std::make_shared<MirelActorEvent>();
  event->actorEventType = MirelActorEventType::Attack;
  event->value = 90;
  event->value2 = 900;
  event->targetInstanceId = target;
  return event;
}

// Leaves actorEventType at its default, unlike AttackEvent, so a test that depends on the type
// must set it.
std::shared_ptr<MirelActorEvent> ActorStatesTest::SkillEvent(int skill, int act, std::int64_t target, float delayMs) {
  auto event = std::make_shared<MirelActorEvent>();
  event->value = skill;
  event->value2 = act;
  event->targetInstanceId = target;
  event->skill_duration = delayMs;
  // The wait counts from this stamp, which is on the clock that Frame keeps in step with engine
  // time.
  event->created_time = MirelClock::RealtimeSinceStartup();
  return event;
}

// The limit is 30 frames per second asked for, plus one: 0.5 seconds gives 15 + 1 = 16 frames. The
// state is checked before each frame, so an actor already in it steps none. Running out of frames
// is not reported, so the caller has to check the state afterwards.
void ActorStatesTest::StepUntilState(MirelActor* actor, int key, float seconds) {
  const int frames = static_cast<int>(seconds * 30.0f) + 1;
  for (int i = 0; i < frames && !actor->ActorStateMachine().IsState(key); ++i) Frame();
}

const KVNF::Command* ActorStatesTest::LastSentCommand(int id) const {
  const KVNF::Command* last = nullptr;
  for (const KVNF::Command* command : connectorDouble_.SentCommands()) {
    // Keeps going after a match, so the latest command with this id wins.
    if (command->id() == id) last = command;
  }
  return last;
}
