/*
 * Checks what actors show by running them against recording services. A test spawns its actors,
 * calls a method on one and then searches the recorders for calls logged as text, with the
 * arguments inside the parentheses. Fields on the recorders decide what the code gets back, such
 * as whether a view opens, and some keep a callback that the test runs by hand to play the part of
 * the queue or of a closing view. Timed work moves on only as the test advances frames. Where a
 * test has several steps, it clears the recorded calls so that a check cannot be met by an earlier
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelGetItemMessage.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameItemDropActData.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;

// A line that counts how often it shows.
class CountingMessage final : public MirelGetItemMessage {
 public:
  void Show() override { ++shown; }
  int shown = 0;
};

class ActorShowsTest : public ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Skill 300 lists emitter rows 7 and 8, and only row 7 names a socket that the tests register.
    // Skill 301 has a casting time of 0 and points to 300, which serves the origin case.
    t.Add("GameSkillData", R"([{"key": 300, "skilEmitterKeyArray": [7, 8], "skillCastingTime": 1500},
                                {"key": 301, "originSkill": 300, "skillCastingTime": 0}])")
        .Add("GameSkillEmitterActData", R"([
          {"key": 7, "emitterStartNode": "R_Hand", "emitterCreateEffect": "/skill/flash"},
          {"key": 8, "emitterStartNode": "NoSuchSocket", "emitterCreateEffect": "/skill/other"}])");
  }

  // Leaves dropActData and callback unset, so the drop takes the flying path unless the test adds
  // a row of its own.
  static MirelActor::DropItemEffect Drop(std::int64_t from, std::shared_ptr<CountingMessage> message) {
    MirelActor::DropItemEffect drop;
    drop.target_id = from;
    drop.getItemMessage = std::move(message);
    return drop;
  }

  // Each recorder stands before the ScopedFace that points to it. Members are destroyed in reverse
  // order, so a face goes away before its recorder; swapping a pair would leave the face pointing
  // at a destroyed object.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

TEST_F(ActorShowsTest, TheStatRecordSetsThePowerValuesAndTheMagicLinesKeepWhatIsMissing) {
  MirelControlActor* self = SpawnSelf();
  KVNF::PCStatInfo stat;
  stat.set_ap(120);
  stat.set_dp(80);
  stat.set_fp(4500);
  // Magic attack and defence have no fields of their own here: they travel as detail lines, found
  // by string id, 46 for Map and 47 for Mdp.
  KVNF::TextItem* magicAttack = stat.add_detail_stat();
  magicAttack->set_string_id(46);
  magicAttack->set_fvalue(33.9);
  KVNF::TextItem* magicDefence = stat.add_detail_stat();
  magicDefence->set_string_id(47);
  magicDefence->set_fvalue(21.2);
  ActorsFace::Get().SetPCStat(stat);
  // A reference, so the checks after the second record read the updated values without fetching
  // the data again.
  const MirelPlayerData& data = self->PlayerData();
  EXPECT_EQ(data.Ap(), 120);
  EXPECT_EQ(data.Dp(), 80);
  EXPECT_EQ(data.Fp(), 4500);
  EXPECT_EQ(data.Map(), 33);  // truncated
  EXPECT_EQ(data.Mdp(), 21);

  // A record without line 47 leaves the magic defence as it was.
  KVNF::PCStatInfo partial;
  partial.set_ap(1);
  KVNF::TextItem* onlyAttack = partial.add_detail_stat();
  onlyAttack->set_string_id(46);
  onlyAttack->set_fvalue(50.0);
  // Given to the actor directly, while the first record went through ActorsFace; both ways end in
  // the same player data.
  self->SetPCStat(partial);
  EXPECT_EQ(data.Ap(), 1);
  EXPECT_EQ(data.Map(), 50);
  EXPECT_EQ(data.Mdp(), 21);
}

TEST_F(ActorShowsTest, AJumpsCameraTakesTheCapsulesPresetOnlyAboveZero) {
  MirelControlActor* self = SpawnSelf();
  struct Case {
    std::optional<int> preset;
    bool switches;
  };
  // A preset of 7 switches the camera, while a preset of 0 and a capsule with no entry both leave
  // it alone.
  for (const Case& c : {Case{7, true}, Case{0, false}, Case{std::nullopt, false}}) {
    // Without clearing, the switch recorded for preset 7 would still be counted in the two cases
    // that expect none.
    camera.calls.clear();
    world.capsuleCameraPreset.clear();
    if (c.preset) world.capsuleCameraPreset[kCapsule] = *c.preset;
    self->DoJumpCamera(engine::Vector3(1, 0, 1), 2.0f);
    EXPECT_EQ(camera.Has("SetContentSet(7,true)"), c.switches) << c.preset.value_or(-1);
    EXPECT_EQ(camera.Count("SetContentSet"), c.switches ? 1 : 0);
  }
}

TEST_F(ActorShowsTest, TheLocalPlayersLevelUpWaitsForItsTurnThenOpensTheViewsAndPlaysTheSound) {
  // The start position is chosen to be recognizable: 2, 0, 3 comes back in the sound's arguments,
  // ahead of the distances 1 and 20.
  MirelControlActor* self = SpawnSelf({2, 0, 3});
  // Both panels are shown, so the level-up also has to refresh the status popup and ask for the
  // skill list.
  hud.statusInfoPopupShown = true;
  combat.skillSettingPanelShown = true;
  self->OnCharacterLevelUp(12, 11, 300);
  EXPECT_TRUE(hud.Has("RefreshQuestAndPartyQuest()"));
  EXPECT_TRUE(collections.Has("SendSkillListReq(1,false)"));
  EXPECT_TRUE(hud.Has("UpdateActorStatusInfoStatData()"));
  EXPECT_TRUE(hud.Has("CloseControlActorLevelUps()"));
  EXPECT_TRUE(framework.Has("PlayGameEnterEvent(5,0)"));
  EXPECT_FALSE(hud.Has("OpenControlActorLevelUp(12)"));  // not its turn yet
  EXPECT_FALSE(presentation.Has("PlayEffectAtCenter"));

  ASSERT_TRUE(framework.gameEnterStart);
  // Running the stored callback plays the queue reaching this entry. Until then only the closing
  // of older views and the queue request are recorded.
  framework.gameEnterStart();
  EXPECT_TRUE(hud.Has("OpenControlActorLevelUp(12)"));
  EXPECT_TRUE(platform.Has("Play3dShot(event:/se3d/player/_common/pc_levelup,2,0,3,1,20)"));
  EXPECT_TRUE(hud.Has("OpenLevelUpStat(10001,12,11)"));
  // The view opened, so it now holds the stop callback and the entry must stay open until the view
  // closes.
  EXPECT_FALSE(framework.Has("StopGameEnterEvent(5)"));
  // Closing the view ends its turn.
  ASSERT_TRUE(hud.levelUpViewClose);
  hud.levelUpViewClose();
  EXPECT_TRUE(framework.Has("StopGameEnterEvent(5)"));
}

TEST_F(ActorShowsTest, ALevelUpWhoseViewCannotOpenEndsItsTurnAtOnce) {
  MirelControlActor* self = SpawnSelf();
  // Makes OpenControlActorLevelUp return false, so the entry has to call stop itself.
  hud.levelUpViewOpens = false;
  self->OnCharacterLevelUp(3, 2, 0);
  ASSERT_TRUE(framework.gameEnterStart);
  framework.gameEnterStart();
  EXPECT_TRUE(framework.Has("StopGameEnterEvent(5)"));
  // A view that fails to open does not cancel the rest: the stat view is still asked for.
  EXPECT_TRUE(hud.Has("OpenLevelUpStat(10001,3,2)"));
}

TEST_F(ActorShowsTest, ALevelUpDuringARewardWindowWaitsForTheRewardToFinish) {
  MirelControlActor* self = SpawnSelf();
  widgets.playingRewardWnd = true;
  // While a popup shows, the level-up is only stored as the reward's finished event, and nothing
  // enters the queue yet.
  widgets.rewardPopupShown = true;
  self->OnCharacterLevelUp(5, 4, 0);
  EXPECT_TRUE(widgets.Has("SetRewardFinishedEvent()"));
  EXPECT_FALSE(framework.Has("PlayGameEnterEvent"));
  EXPECT_TRUE(widgets.playingRewardWnd);
  // Plays the reward finishing. The stored event finds the actor again and goes through
  // PlayLevelupEffectExternal into the queue.
  widgets.ExcuteRewardFinishedEvent();
  EXPECT_TRUE(framework.Has("PlayGameEnterEvent(5,0)"));

  // No reward popup left: the mode ends and the show runs at once.
  framework.calls.clear();
  widgets.rewardPopupShown = false;
  self->OnCharacterLevelUp(6, 5, 0);
  EXPECT_FALSE(widgets.playingRewardWnd);
  EXPECT_TRUE(framework.Has("PlayGameEnterEvent(5,0)"));
}

TEST_F(ActorShowsTest, AnotherActorsLevelUpOnlyPlaysTheEffect) {
  SpawnSelf();
  MirelActor* other = SpawnOther(5, kPlayerKey, kPlayerType, {4, 0, 0});
  ASSERT_NE(other, nullptr);
  other->OnCharacterLevelUp(9, 8, 0);
  // The first 5 is the actor's instance id, the last one the effect's length in seconds.
  EXPECT_TRUE(presentation.Has("PlayEffectAtCenter(5,FX/common00_mirel/eff_levelup.template,5)"));
  EXPECT_FALSE(framework.Has("PlayGameEnterEvent"));
  EXPECT_FALSE(hud.Has("CloseControlActorLevelUps()"));
}

TEST_F(ActorShowsTest, DropsFromOneActorTakeDelayIndicesInTurnsOfEight) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* monster = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  ASSERT_NE(monster, nullptr);
  // Each routine runs up to its wait inside the call, which is why DropCount is already 9 before a
  // single frame has passed.
  for (int i = 0; i < 9; ++i) self->PlayDropItemEffect(Drop(5, std::make_shared<CountingMessage>()));
  EXPECT_EQ(monster->DropCount, 9);
  EXPECT_TRUE(items.dropItems.empty());  // they leave 0.4 s later
  // Thirteen frames are enough to pass the 0.4 s wait of all nine routines, which run side by
  // side.
  Frame(13);
  ASSERT_EQ(items.dropItems.size(), 9u);
  std::vector<int> indices;
  for (const MirelDropItemRequest& r : items.dropItems) indices.push_back(r.delayIndex);
  // The first eight drops take 0 to 7; the ninth sees a DropCount of 8, and 8 % 8 starts the turn
  // over at 0.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(items.dropItems.front().dropActorId, 5);
  // The flight starts at the monster that dropped the item, not at the player who receives it.
  EXPECT_EQ(items.dropItems.front().startPos, engine::Vector3(3, 0, 0));
}

TEST_F(ActorShowsTest, WithoutAFlyingItemTheLineStillShowsAndAGoneDropperShowsNothing) {
  MirelControlActor* self = SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  // Makes CreateDropItem return false, so the message and the callback have to come from
  // ShowArrived.
  items.dropItemsFly = false;
  auto message = std::make_shared<CountingMessage>();
  int called = 0;
  MirelActor::DropItemEffect drop = Drop(5, message);
  drop.callback = [&called] { ++called; };
  self->PlayDropItemEffect(std::move(drop));
  Frame(13);
  EXPECT_EQ(message->shown, 1);
  EXPECT_EQ(called, 1);

  auto lost = std::make_shared<CountingMessage>();
  self->PlayDropItemEffect(Drop(77, lost));  // no such actor
  // The frames still run so that a message arriving after the usual wait would be caught as well.
  Frame(13);
  EXPECT_EQ(lost->shown, 0);
}

TEST_F(ActorShowsTest, ADropActRowWithoutATemplateOnlyShowsTheLine) {
  MirelControlActor* self = SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType);
  // The capitals matter: NULL is recognized only because the name is lowercased before it is
  // compared with null.
  for (const char* name : {"NULL", ""}) {
    auto row = std::make_shared<GameItemDropActData>();
    row->dropTemplate = NullableString(std::string(name));
    auto message = std::make_shared<CountingMessage>();
    MirelActor::DropItemEffect drop = Drop(5, message);
    drop.dropActData = row;
    self->PlayDropItemEffect(std::move(drop));
    // Checked before any frame runs, because this path shows the message within the call.
    EXPECT_EQ(message->shown, 1) << name;
  }
  // Runs past the drop wait to prove that no routine was left behind that would still create an
  // item.
  Frame(13);
  EXPECT_TRUE(items.dropItems.empty());
}

TEST_F(ActorShowsTest, ASkillWithoutClipsFiresItsEmittersFromTheirSockets) {
  MirelControlActor* self = SpawnSelf();
  engine::SceneObject* hand = engine::SceneObject::Create("R_Hand");
  // Only R_Hand is registered, so the lookup for row 8, which names NoSuchSocket, finds nothing.
  presentation.namedSockets["R_Hand"] = hand->transform();
  MirelActorEvent skillEvent;
  skillEvent.value = 300;

  // A laser: each row with a socket launches; the row without one is skipped.
  self->DoSkillWithoutAnimation(skillEvent, 300, 0, true);
  // Two emitter rows but one launch, since the row without a socket drops out.
  EXPECT_EQ(combat.Count("LaunchWithoutAnimation(true,true)"), 1);
  EXPECT_FALSE(presentation.Has("PlayAsync"));

  // Any other skill plays the create effect on the socket for its casting time.
  combat.calls.clear();
  self->DoSkillWithoutAnimation(skillEvent, 300, 0, false);
  EXPECT_FALSE(combat.Has("LaunchWithoutAnimation"));
  ASSERT_EQ(presentation.effects.size(), 1u);
  const ActorPresentationFace::EffectRequest& effect = presentation.effects.front();
  // The table holds /skill/flash; the FX prefix and the .template ending are added on the way to
  // the request.
  EXPECT_EQ(effect.effectPath, "FX/skill/flash.template");
  EXPECT_EQ(effect.parent, hand->transform());
  EXPECT_TRUE(effect.isLocalPos);
  // The table gives the casting time in milliseconds, so 1500 becomes 1.5 seconds.
  EXPECT_FLOAT_EQ(effect.destroyTime, 1.5f);
  EXPECT_TRUE(effect.isCheckIgnoreMaxCnt);  // the local player's

  // A skill without emitter rows fires nothing.
  presentation.effects.clear();
  self->DoSkillWithoutAnimation(skillEvent, 999, 0, false);
  EXPECT_TRUE(presentation.effects.empty());
}

TEST_F(ActorShowsTest, AMultiCastFiresTheCastSkillsEffectsWithoutAStateChange) {
  MirelControlActor* self = SpawnSelf();
  engine::SceneObject* hand = engine::SceneObject::Create("R_Hand");
  presentation.namedSockets["R_Hand"] = hand->transform();
  auto cast = std::make_shared<KVNF::PCSKillMultiCasting>();
  // Skill 300 is named only in the cast record, while the event's own value is 1; the flash effect
  // at the end therefore proves that the record's key was used.
  cast->set_skill_key(300);
  auto e = std::make_shared<MirelActorEvent>();
  e->value = 1;
  e->multiSkillCasting = cast;
  // Remembered before the cast so that the comparison after it shows the state machine did not
  // move.
  const int before = self->ActorStateMachine().CurrentKey();
  self->DoSkillCast(e);
  EXPECT_EQ(self->ActorStateMachine().CurrentKey(), before);
  ASSERT_EQ(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects.front().effectPath, "FX/skill/flash.template");
}

TEST_F(ActorShowsTest, TheServerStateShowsTheShopBoardAndTheCraftingMarkOnThePlate) {
  // The lines become the record's display info. Expected entries are whole calls with their
  // arguments, while absent entries are bare names that must not occur with any arguments.
  struct Case {
    const char* name;
    int state;
    std::vector<std::string> lines;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
  };
  const std::string craft = "FX/abnormal00/ab_crafting_smith_s.template";
  const Case cases[] = {
      {"one shop line has no break", ServerActorState::PrivateShop, {"Cheap swords"},
       {"ShowPrivateShop(9,Cheap swords)", "SetNickName(9)"}, {"RemoveQuestIconByIconName"}},
      {"each of two lines ends in a break", ServerActorState::PrivateShop, {"A", "B"},
       {"ShowPrivateShop(9,A\nB\n)"}, {}},
      {"a shop closed resets the board", ServerActorState::Idle, {"A"},
       {"HidePrivateShop(9)", "SetNickName(9)"}, {"ShowPrivateShop"}},
      {"no lines leave the board alone", ServerActorState::Idle, {}, {}, {"HidePrivateShop", "ShowPrivateShop"}},
      {"producing shows the crafting mark", ServerActorState::InProduction, {}, {"SetQuestIcon(9," + craft + ",0)"},
       {"RemoveQuestIconByIconName"}},
  };
  SpawnSelf();
  for (const Case& c : cases) {
    KVNF::PC pc = Record(9, kPlayerKey, kPlayerType);
    pc.set_state(c.state);
    for (const std::string& line : c.lines) pc.add_display_info()->set_context(line);
    MirelActor* other = MirelActorSpawnManager::SpawnActor(pc, {}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
    ASSERT_NE(other, nullptr) << c.name;
    // Spawning may record calls of its own; clearing here leaves only those of
    // OnSetServerActorState.
    presentation.calls.clear();
    other->OnSetServerActorState(false);
    for (const std::string& call : c.expected) EXPECT_TRUE(presentation.Has(call)) << c.name << ": " << call;
    for (const std::string& call : c.absent) EXPECT_EQ(presentation.Count(call), 0) << c.name << ": " << call;
    // Every case uses id 9. Spawn reuses an actor that already has the id, so without this removal
    // a case would run on the actor of the case before it.
    MirelActorManager::RemoveActor(9, 0.0f, 0, 0);
    Frame();
  }
  // Leaving production takes the crafting mark away.
  KVNF::PC pc = Record(9, kPlayerKey, kPlayerType);
  pc.set_state(ServerActorState::InProduction);
  MirelActor* crafter = MirelActorSpawnManager::SpawnActor(pc, {}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(crafter, nullptr);
  // The actor is spawned in production and only then set to Idle, so the call below sees a state
  // that has just left production.
  crafter->PlayerData().SetServerActorState(ServerActorState::Idle);
  presentation.calls.clear();
  crafter->OnSetServerActorState(false);
  EXPECT_TRUE(presentation.Has("RemoveQuestIconByIconName(9," + craft + ")"));
}

TEST_F(ActorShowsTest, ACastShowsItsBarAndTheCancelSliderOnThePlate) {
  MirelControlActor* self = SpawnSelf();
  auto cast = std::make_shared<KVNF::PCSKillCasting>();
  cast->set_max_cancel_hp(500);
  cast->set_cancel_hp(200);
  cast->set_cancel_duration(1500);
  cast->set_max_cancel_duration(3000);
  auto e = std::make_shared<MirelActorEvent>();
  e->value = 300;
  // The event's subId is in thousandths: 500 arrives as 0.5 in PlaySkillCast, next to the 1.5
  // seconds from the 1500 of skill 300.
  e->subId = 500;
  e->skillCasting = cast;
  self->DoSkillCast(e);
  // The hit points pass through unchanged, 200 of 500, while the durations turn from 1500 and 3000
  // milliseconds into 1.5 and 3 seconds.
  EXPECT_TRUE(presentation.Has("ShowSkillCancelHPSlider(1,200,500,1.5,3)"));
  EXPECT_TRUE(presentation.Has("PlaySkillCast(1,0.5,1.5)"));
  // A skill standing in for an origin skill casts for the origin's time.
  presentation.calls.clear();
  auto origin = std::make_shared<MirelActorEvent>();
  origin->value = 301;
  origin->subId = 250;
  self->DoSkillCast(origin);
  // Skill 301 has a casting time of 0 itself, so the 1.5 can only come from its origin skill 300;
  // the subId of 250 becomes 0.25.
  EXPECT_TRUE(presentation.Has("PlaySkillCast(1,0.25,1.5)"));
}

}  // namespace
