#include <gtest/gtest.h>

#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/RescueBtnType.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "core/MirelClock.h"
#include "data/rows/GameNpcType.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingQuests.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"
#include "util/MirelTimerEvent.h"
#include "world/capsule/CapsuleEnums.h"

namespace headinfo_test {
namespace {

class MirelActorHeadInfoGaugesTest : public HeadInfoTestBed {
 protected:
  void SetUp() override {
    HeadInfoTestBed::SetUp();
    core.realtime = MirelClock::RealtimeSinceStartup();  // one client clock for timers and plates
  }

  // Null while the plate has no gauge; asking does not create one, so the tests can check for its
  // absence.
  UIActorHeadGauge* GaugeOf(MirelActorHeadInfo& plate) { return plate.HeadInfoAsset().HeadGauge().Get().Get(); }
  UIActorHeadGroggy* GroggyOf(MirelActorHeadInfo& plate) { return plate.HeadInfoAsset().HeadGroggy().Get().Get(); }

  // Moves the client clock on and runs the timers.
  void Tick(double seconds) {
    core.realtime += static_cast<float>(seconds);
    // Both clocks move before the timers run, so an update and the plate's own time reading agree
    // on the same moment.
    MirelClock::SetRealtimeSinceStartup(core.realtime);
    MirelTimerEvent::Update();
  }

  MirelActor* Monster(std::int64_t id, const engine::Vector3& at = {0.0f, 0.0f, 4.0f}) {
    MirelActor* monster = SpawnOther(id, actortest::kMonsterKey, actortest::kMonsterType, at);
    // Without this flag the plate ignores HP and cast calls altogether.
    monster->NpcType()->hpGaugeOn = true;
    return monster;
  }
};

TEST_F(MirelActorHeadInfoGaugesTest, AFullHealthActorGetsItsGaugeWithTheFirstDamageAndKeepsIt) {
  SpawnSelf();
  MirelActorHeadInfo* plate = PlateOf(*Monster(10));
  // Full health as the first value is remembered but draws nothing.
  plate->SetEnergy(100, 100);
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGauge().IsValidation());
  plate->SetEnergy(60, 100);
  ASSERT_TRUE(GaugeOf(*plate));
  EXPECT_FLOAT_EQ(GaugeOf(*plate)->EnergyGaugeValue(), 0.6f);
  EXPECT_FLOAT_EQ(plate->EnergyGaugeFraction(), 0.6f);
  // Unlike the first time, a bar is already up, so it is filled to 1 and stays.
  plate->SetEnergy(100, 100);
  ASSERT_TRUE(GaugeOf(*plate));
  EXPECT_FLOAT_EQ(GaugeOf(*plate)->EnergyGaugeValue(), 1.0f);
  // 1 / 10000 is 0.0001, below the 0.001 limit, so the bar is given back.
  plate->SetEnergy(1, 10000);  // a sliver counts as none
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGauge().IsValidation());
  plate->SetEnergy(5, 0);  // no maximum: empty
  EXPECT_FLOAT_EQ(plate->EnergyGaugeFraction(), 0.0f);
}

TEST_F(MirelActorHeadInfoGaugesTest, ASummonsHpFollowsItsDataOnlyForItsOwnerAndTheOwnersParty) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = SpawnOther(12, actortest::kPlayerKey, actortest::kPlayerType, {0.0f, 0.0f, 6.0f});
  // The last argument is the owner: one summon belongs to the local player, the next one to
  // another player.
  MirelActor* mine = SpawnOther(13, actortest::kStoneKey, actortest::kStoneType, {0.0f, 0.0f, 4.0f}, self->InstanceID());
  MirelActor* theirs = SpawnOther(14, actortest::kStoneKey, actortest::kStoneType, {1.0f, 0.0f, 4.0f}, other->InstanceID());
  mine->NpcType()->hpGaugeOn = true;
  MirelActorHeadInfo* minePlate = PlateOf(*mine);
  MirelActorHeadInfo* theirPlate = PlateOf(*theirs);
  // Writes a whole record to the summon's data. The owner id is written again with it, since
  // ownership decides whether the HP is followed.
  auto hurt = [](MirelActor& summon, std::int64_t hp) {
    KVNF::PC pc = Record(summon.InstanceID(), actortest::kStoneKey, actortest::kStoneType);
    pc.set_owner_id(summon.Owner_instanceId());
    pc.set_hp(hp);
    pc.set_hp_max(100);
    summon.PlayerData().SetPlayerData(pc);
  };
  hurt(*mine, 50);
  minePlate->FollowPlayerData();
  EXPECT_FLOAT_EQ(minePlate->EnergyGaugeFraction(), 0.5f);  // the owner's own, also outside a party
  // Another player's summon: its bar, shown once, goes with the next update.
  theirPlate->SetEnergy(40, 100);
  // SetEnergy called directly does not look at the owner, as a summon's type is not the player
  // type. That is how the bar gets up here at all.
  theirPlate->SetEnergy(30, 100);
  ASSERT_TRUE(theirPlate->IsShowEnergy());
  hurt(*theirs, 30);
  theirPlate->FollowPlayerData();
  EXPECT_FALSE(theirPlate->IsShowEnergy());
  // Once the owner joins the party the same values show again.
  parties.hasPartyManager = true;
  parties.partyMembers.insert(other->InstanceID());
  // The pair is still 30 of 100. SetEnergy skips unchanged values, so the bar returns only because
  // hiding it made the plate forget them.
  theirPlate->FollowPlayerData();
  EXPECT_FLOAT_EQ(theirPlate->EnergyGaugeFraction(), 0.3f);
}

TEST_F(MirelActorHeadInfoGaugesTest, AnotherPlayersHpShowsOnlyWhileInTheParty) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = SpawnOther(11, actortest::kPlayerKey, actortest::kPlayerType, {0.0f, 0.0f, 4.0f});
  other->NpcType()->hpGaugeOn = true;
  MirelActorHeadInfo* selfPlate = PlateOf(*self);
  MirelActorHeadInfo* otherPlate = PlateOf(*other);
  // The local player's own plate needs no party; the other player's is refused until the id joins
  // below.
  selfPlate->SetEnergy(50, 100);
  otherPlate->SetEnergy(50, 100);
  EXPECT_TRUE(GaugeOf(*selfPlate));
  // The refused 50 of 100 created no piece.
  EXPECT_FALSE(GaugeOf(*otherPlate));
  parties.hasPartyManager = true;
  parties.partyMembers.insert(11);
  otherPlate->SetEnergy(40, 100);
  EXPECT_TRUE(GaugeOf(*otherPlate));
  // The type's flag is checked first, so turning it off hides the bar even for a party member.
  other->NpcType()->hpGaugeOn = false;
  EXPECT_FALSE(otherPlate->IsShowEnergy());
}

TEST_F(MirelActorHeadInfoGaugesTest, TheCastBarFillsWithItsTimerAndTheCancelAndShieldBarsTakeTheirFractions) {
  SpawnSelf();
  MirelActor* monster = Monster(12);
  monster->NpcType()->castingHPGaugeOn = true;
  MirelActorHeadInfo* plate = PlateOf(*monster);
  plate->PlaySkillCast(1.0f, 4.0f);  // 1 s left of 4
  // Runs the timers without moving the clock, which gives the starting value: 3 s done of 4 is
  // 0.75.
  Tick(0.0);
  ASSERT_TRUE(GaugeOf(*plate));
  EXPECT_NEAR(GaugeOf(*plate)->CastGaugeValue(), 0.75f, 1e-3f);
  // Half a second more makes 3.5 / 4 = 0.875.
  Tick(0.5);
  EXPECT_NEAR(GaugeOf(*plate)->CastGaugeValue(), 0.875f, 1e-3f);
  plate->HideCastingUI();
  EXPECT_EQ(GaugeOf(*plate)->CastGaugeValue(), -1.0f);
  // Had the timer kept running, this tick would have overwritten the -1.
  Tick(0.5);
  EXPECT_EQ(GaugeOf(*plate)->CastGaugeValue(), -1.0f) << "the timer stopped";
  plate->ShowSkillCancelHPSlider(300, 1000, 2.0f, 5.0f);
  // 300 of 1000 HP; the two times do not enter into the fraction.
  EXPECT_NEAR(plate->SkillCancelSliderValue(), 0.3f, 1e-5f);
  EXPECT_EQ(plate->SkillCancelCurHP(), 300);
  EXPECT_EQ(plate->SkillCancelMaxHP(), 1000);
  EXPECT_FLOAT_EQ(plate->SkillCancelMaxRemainTime(), 5.0f);
  plate->HideSkillCancelHPSlider();
  EXPECT_EQ(plate->SkillCancelSliderValue(), -1.0f);
  EXPECT_EQ(plate->SkillCancelCurHP(), -1);
  plate->ShowShieldSlider(1.0f, 4.0f);
  // 1 of 4 s, taken as current over total.
  EXPECT_FLOAT_EQ(plate->ShieldSliderValue(), 0.25f);
  plate->StopShieldSlider();
  EXPECT_EQ(plate->ShieldSliderValue(), -1.0f);
}

// The selected-target panel showing the actor follows its cancel and
// shield bars; the panel of another actor hears nothing.
TEST_F(MirelActorHeadInfoGaugesTest, TheSelectedTargetPanelFollowsTheCancelAndShieldBars) {
  SpawnSelf();
  MirelActor* monster = Monster(12);
  monster->NpcType()->castingHPGaugeOn = true;
  MirelActorHeadInfo* plate = PlateOf(*monster);
  // The panel shows actor 99 while the bars belong to 12, so the first call must not reach it.
  fieldHud.selectActorInfoActorId = 99;
  plate->ShowShieldSlider(1.0f, 4.0f);
  EXPECT_FALSE(fieldHud.Has("ShowSelectActorShieldGauge(0.25)"));
  fieldHud.selectActorInfoActorId = 12;
  plate->ShowSkillCancelHPSlider(300, 1000, 2.0f, 5.0f);
  // The arguments are current HP, maximum, fraction, time run (5 - 2 = 3) and full time.
  EXPECT_TRUE(fieldHud.Has("ShowSelectActorSkillCancelGauge(300,1000,0.3,3,5)"));
  plate->HideSkillCancelHPSlider();
  EXPECT_TRUE(fieldHud.Has("HideSelectActorSkillCancelGauge()"));
  plate->ShowShieldSlider(1.0f, 4.0f);
  EXPECT_TRUE(fieldHud.Has("ShowSelectActorShieldGauge(0.25)"));
  plate->StopShieldSlider();
  EXPECT_TRUE(fieldHud.Has("HideSelectActorShieldGauge()"));
  fieldHud.selectActorInfoActorId = -1;
}

TEST_F(MirelActorHeadInfoGaugesTest, WithoutAGaugePieceTheReadValuesAreMinusOne) {
  SpawnSelf();
  MirelActorHeadInfo* plate = PlateOf(*Monster(13));
  // Reading must not create the piece; the last check in this test would catch it if it did.
  EXPECT_EQ(plate->SkillCancelSliderValue(), -1.0f);
  EXPECT_EQ(plate->SkillCancelRemainTime(), -1.0f);
  EXPECT_EQ(plate->ShieldSliderValue(), -1.0f);
  plate->ShowSkillCancelHPSlider(1, 2, 1.0f, 1.0f);  // the type shows no cancel bar
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGauge().IsValidation());
}

// Adds the rescue time and the local player, without whom SetGroggy stores the time but sets no
// target.
class MirelActorHeadInfoGroggyTest : public MirelActorHeadInfoGaugesTest {
 protected:
  void SetUp() override {
    MirelActorHeadInfoGaugesTest::SetUp();
    rows.values[84] = 30000;  // the full rescue time: 30 s
    self = SpawnSelf();
  }

  // Spawns another player and gives it an alliance group; 0 serves the tests where the group plays
  // no part.
  MirelActor* Player(std::int64_t id, std::int64_t alliance) {
    MirelActor* player = SpawnOther(id, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 4.0f});
    KVNF::PC pc = Record(id, actortest::kPlayerKey, actortest::kPlayerType);
    pc.set_alliance_group_id(alliance);
    player->PlayerData().SetPlayerData(pc);
    return player;
  }

  RecordingContentRows rows;
  // Declared after rows because it holds its address; members are destroyed in reverse, so the
  // face goes first.
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  MirelControlActor* self = nullptr;
};

TEST_F(MirelActorHeadInfoGroggyTest, TheCountdownShowsAtTheNextRefreshWithTheTimePassedWhileWaiting) {
  MirelActorHeadInfo* plate = PlateOf(*Player(20, 0));
  plate->SetGroggy(20000, 99, true);
  // Only the target has changed so far; applying it is left to the refresh.
  EXPECT_FALSE(plate->GroggyActiveStatus().IsApply());
  // The rescue is open at once, since this needs only time left and a button type other than
  // NO_RESCUE.
  EXPECT_TRUE(plate->IsPossibleRescue());
  Tick(5.0);
  Refresh(*plate);
  ASSERT_TRUE(plate->IsShow());
  EXPECT_TRUE(plate->GroggyActiveStatus().IsApply());
  UIActorHeadGroggy* groggy = GroggyOf(*plate);
  ASSERT_TRUE(groggy);
  // The killer id 99 is not the local player, so the rescue button is offered.
  EXPECT_EQ(groggy->BtnType(), RescueBtnType::RESCUE);
  // 20 s less the 5 s that passed before the refresh.
  EXPECT_NEAR(plate->RemainGroggyTime(), 15.0f, 1e-3f);
  EXPECT_FLOAT_EQ(plate->DeathRescueMaxTime(), 30.0f);
  Tick(0.0);
  Tick(1.0);  // the ring runs from 15 of 30 s on
  engine::MaterialPropertyBlock block;
  groggy->DeathGauge()->GetPropertyBlock(block);
  // The gauge started at 30 - 15 = 15 s run, and one more second makes 16 of 30.
  EXPECT_NEAR(block.GetFloat(UIActorHeadGroggy::kFracProperty), 16.0f / 30.0f, 1e-3f);
  // No time left turns the target to DeActive, and the refresh then gives the piece back.
  plate->SetGroggy(0, 0, false);
  Refresh(*plate);
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGroggy().IsValidation());
  EXPECT_FALSE(plate->IsPossibleRescue());
}

// A player lying groggy in another capsule shows nothing here, and its
// groggy state counts as applied so the refresh does not try again.
TEST_F(MirelActorHeadInfoGroggyTest, AGroggyPlayerInAnotherCapsuleShowsNothing) {
  KVNF::PC pc = Record(22, actortest::kPlayerKey, actortest::kPlayerType);
  // Spawned directly, because the capsule \"cap2\" has to differ from the local player's.
  MirelActor* far = MirelActorSpawnManager::SpawnActor(pc, {1.0f, 0.0f, 4.0f}, engine::Vector3(), 0.0f, 0.0f, "cap2", "",
                                                        0, -1, 0);
  ASSERT_NE(far, nullptr);
  MirelActorHeadInfo* plate = PlateOf(*far);
  plate->SetGroggy(20000, 99, true);
  Refresh(*plate);
  EXPECT_TRUE(plate->GroggyActiveStatus().IsApply());
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGroggy().IsValidation());
}

TEST_F(MirelActorHeadInfoGroggyTest, TheOneWhoKnockedAPlayerOutMayNotRescueIt) {
  MirelActorHeadInfo* plate = PlateOf(*Player(21, 0));
  // The local player's id as the killer is what turns the button into NO_RESCUE, although time is
  // left.
  plate->SetGroggy(20000, self->InstanceID(), true);
  Refresh(*plate);
  ASSERT_TRUE(GroggyOf(*plate));
  EXPECT_EQ(GroggyOf(*plate)->BtnType(), RescueBtnType::NO_RESCUE);
  EXPECT_FALSE(plate->IsPossibleRescue());
  MirelActorHeadInfo* selfPlate = PlateOf(*self);
  selfPlate->SetGroggy(20000, 5, true);
  Refresh(*selfPlate);
  ASSERT_TRUE(GroggyOf(*selfPlate));
  // For the local player's own plate the type is ME, whoever the killer was.
  EXPECT_EQ(GroggyOf(*selfPlate)->BtnType(), RescueBtnType::ME);
  EXPECT_TRUE(selfPlate->IsControlActorGroggy());
}

TEST_F(MirelActorHeadInfoGroggyTest, InAnAlliancePkAreaOnlyTheSameGroupGetsTheCountdown) {
  KVNF::PC mine = Record(self->InstanceID(), actortest::kPlayerKey, actortest::kPlayerType);
  // The local player is in group 1; the two players below are in groups 1 and 2.
  mine.set_alliance_group_id(1);
  self->PlayerData().SetPlayerData(mine);
  // The groups are compared only in an alliance PK area, so the area has to be set before
  // SetGroggy.
  self->SetCapsulePKType(MirelControlActor::PKType::AllianceFreePK);
  MirelActorHeadInfo* friendPlate = PlateOf(*Player(22, 1));
  MirelActorHeadInfo* foePlate = PlateOf(*Player(23, 2));
  friendPlate->SetGroggy(20000, 0, true);
  foePlate->SetGroggy(20000, 0, true);
  EXPECT_GT(friendPlate->RemainGroggyTime(), 0.0f);
  // The foe's time is already cleared by SetGroggy, before any refresh.
  EXPECT_EQ(foePlate->RemainGroggyTime(), 0.0f);
  Refresh(*friendPlate);
  Refresh(*foePlate);
  EXPECT_TRUE(GroggyOf(*friendPlate));
  EXPECT_FALSE(GroggyOf(*foePlate));
}

TEST_F(MirelActorHeadInfoGroggyTest, TheGroggyDisplayClosesTheShopSignButKeepsTheShopFlag) {
  MirelActor* seller = Player(24, 0);
  MirelActorHeadInfo* plate = PlateOf(*seller);
  plate->ShowPrivateShop("<b>Cheap</b>");
  UIActorHeadPrivateShop* sign = plate->HeadInfoAsset().HeadPrivateShop().Get().Get();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->HasActor(), seller);
  // The markup in the description is not kept in the sign's text.
  EXPECT_EQ(sign->DescritionText().find("<b>"), std::string::npos);
  EXPECT_TRUE(seller->PlayerData().IsOpenedPrivateShop);
  plate->SetGroggy(20000, 0, true);
  Refresh(*plate);
  EXPECT_FALSE(plate->HeadInfoAsset().HeadPrivateShop().IsValidation());
  // The groggy display hides the sign without a reset, so the shop still counts as open. Only the
  // explicit reset below closes it.
  EXPECT_TRUE(seller->PlayerData().IsOpenedPrivateShop);
  plate->HidePrivateShop(true);
  EXPECT_FALSE(seller->PlayerData().IsOpenedPrivateShop);
}

// The groggy display reaches the HUD and the quest rows: the local player's
// give-up button and quest lock, another player's rescue mark on the open
// compass; the local player's shop sign hides the compass's channel button.
TEST_F(MirelActorHeadInfoGroggyTest, TheGroggyDisplayShowsTheGiveUpButtonTheRescueMarkAndTheQuestLock) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace(&hud);
  // The plate asks for these HUD parts before calling them, so without both flags nothing would be
  // recorded.
  hud.hasCharacterInfoHud = true;
  hud.hasMinimapNavigation = true;
  MirelActorHeadInfo* selfPlate = PlateOf(*self);
  selfPlate->SetGroggy(20000, 5, true);
  Refresh(*selfPlate);
  EXPECT_TRUE(hud.Has("ShowGiveUpButton(true)"));
  EXPECT_TRUE(quests.Has("SetActorGroggyState(true)"));
  EXPECT_EQ(hud.Count("AddSOSItem"), 0) << "no rescue mark for oneself";
  selfPlate->SetGroggy(0, 0, false);
  Refresh(*selfPlate);
  EXPECT_TRUE(hud.Has("ShowGiveUpButton(false)"));
  EXPECT_TRUE(quests.Has("SetActorGroggyState(false)"));

  // Starts from empty recordings, so that the negative checks below see only what the other
  // player's plate causes.
  quests.calls.clear();
  hud.calls.clear();
  MirelActor* other = Player(25, 0);
  MirelActorHeadInfo* plate = PlateOf(*other);
  plate->SetGroggy(20000, 99, true);
  Refresh(*plate);
  EXPECT_TRUE(hud.Has("AddSOSItem(" + std::to_string(other->InstanceID()) + ")"));
  EXPECT_FALSE(hud.Has("ShowGiveUpButton(true)"));
  EXPECT_FALSE(quests.Has("SetActorGroggyState(true)")) << "another player's fall locks no quest row";
  plate->SetGroggy(0, 0, false);
  Refresh(*plate);
  EXPECT_TRUE(hud.Has("RemoveSOSItem(" + std::to_string(other->InstanceID()) + ")"));

  plate->ShowPrivateShop("shop");
  // The channel button belongs to the local player's own shop, which the next call opens.
  EXPECT_FALSE(hud.Has("ShowChangeChannelBtn(false)")) << "another player's shop leaves the button";
  selfPlate->ShowPrivateShop("mine");
  EXPECT_TRUE(hud.Has("ShowChangeChannelBtn(false)"));
}

}  // namespace
}  // namespace headinfo_test
