/*
 * Drives PrepareChannelEnter with hand-built login results and checks what reaches the player data
 * and the recording services. The fixture supplies a character with its own guild and a lobby, and
 * the tests add slots or a control record to that base. Several tests call the method again on the
 * same scene, because what a second enter keeps, replaces or clears is part of the behaviour under
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "core/testing/TestLobbyMain.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingConnector.h"

namespace {

// The base result has user info and a character but neither slots nor a control record, so a test
// that adds nothing exercises the fallbacks.
class ChannelEnterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The helper and player state is static, so it is reset here as well as in TearDown to keep
    // tests from seeing one another's data.
    MirelHelper::ResetForTests();
    MirelPlayer::ResetForTests();
    lobby_ = engine::SceneObject::Create("Lobby")->AddComponent<TestLobbyMain>();
    MirelHelper::lobbyMain = lobby_;
    scene_ = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
    // The user id (77) and the character id (1001) differ on purpose: the first becomes the
    // instance id, the second the control actor id, and a mix-up would show.
    result_.mutable_userinfo()->set_id(77);
    auto* pc = result_.mutable_pcinfo();
    pc->set_id(1001);
    pc->set_name("Hero");
    pc->set_groggy_time(5);
    auto* guild = pc->add_guild_info();
    // Guild 9 belongs to the character itself; the slot test uses 55, so the id tells which path
    // was taken.
    guild->set_guild_id(9);
    guild->set_guild_name("Own");
    guild->set_guild_level(3);
  }
  void TearDown() override {
    MirelPlayer::ResetForTests();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
  TestLobbyMain* lobby_ = nullptr;
  // Each recorder is declared before the ScopedFace that holds its address. Members are destroyed
  // in reverse order, so the address stays valid for the whole life of the ScopedFace.
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingCashShop shop_;
  ScopedFace<CashShopFace> shopFace_{&shop_};
  RecordingActors actors_;
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  RecordingWorld world_;
  ScopedFace<WorldFace> worldFace_{&world_};
  MirelMainScene* scene_ = nullptr;
  KVNF::LoginResult result_;
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
  RecordingActorPresentation presentationDouble_;
  ScopedFace<ActorPresentationFace> presentationDoubleFace{&presentationDouble_};
  RecordingQuests questsDouble_;
  ScopedFace<QuestsFace> questsDoubleFace{&questsDouble_};
};

TEST_F(ChannelEnterTest, WithoutControlEverythingOptionalIsEmpty) {
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(MirelPlayer::instanceId, 77);
  EXPECT_EQ(actors_.controlActorInstanceId, 77);
  EXPECT_EQ(platform_.attributionParameters["ta_account_id"], "1001");
  EXPECT_EQ(actors_.guildId, 9);  // no slots: the character's own guild
  EXPECT_EQ(actors_.guildLevel, 3);
  EXPECT_TRUE(MirelPlayer::lstDeathShadowInfo.empty());
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 1);
  // The second enter finds the control actor already there, so the creation count has to stay at
  // 1.
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(actors_.Count("CreateControlActor"), 1);  // reused the second time
  EXPECT_EQ(actors_.ControlActorId(), 1001);
}

// Three skill records with keys 10, 10 and 20 must leave two dictionary entries. The store record
// is present but its uuid is empty, so the id set beforehand has to survive.
TEST_F(ChannelEnterTest, SkillsFriendsAndStore) {
  auto* control = result_.mutable_control();
  control->mutable_skills()->add_active()->set_key(10);
  control->mutable_skills()->add_active()->set_key(10);  // sent twice: kept once
  control->mutable_skills()->add_passive()->set_key(20);
  control->mutable_friends()->add_friend_guid("f1");
  control->mutable_store()->set_uuid("");
  shop_.userUuid = "kept";
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(MirelPlayer::haveSkillDataDic.size(), 2u);
  EXPECT_TRUE(MirelPlayer::IsFriend("f1"));
  EXPECT_EQ(shop_.userUuid, "kept");
}

TEST_F(ChannelEnterTest, SlotPathTakesTheLobbySlotsGuild) {
  auto* slot = result_.mutable_login_slots()->add_slot();
  // Slot index 2 matches the lobby's last slot 2 only when the dimension start is 0, because the
  // comparison uses the relative index.
  slot->set_slot_index(2);
  slot->mutable_data()->set_guild_id(55);
  slot->mutable_data()->set_guild_name("Slot");
  lobby_->lastSlot = 2;
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(actors_.guildId, 55);
  // The slot path copies only guild id and name, so the level is 0 even though the character's own
  // guild has level 3.
  EXPECT_EQ(actors_.guildLevel, 0);
  // The slots are still in the result, so this proves that an unchosen slot gives no guild instead
  // of falling back to guild 9.
  lobby_->lastSlot = 0;
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(actors_.guildId, 0);  // no slot chosen: no guild
  // With the lobby gone the slots can't be resolved, and the character's own record is used
  // although login_slots is still set.
  MirelHelper::lobbyMain = nullptr;
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(actors_.guildId, 9);  // no lobby: the character's own guild
}

// The login result's quests, notices, tower death shadows and store id go to
// their owners; the groggy state reaches the head-info plate; the channel
// chat link is opened and the entry capsule starts the channel enter last.
TEST_F(ChannelEnterTest, TheControlRecordReachesItsOwnersAndTheChannelLinkOpens) {
  result_.mutable_pcinfo()->set_killer_aid(42);
  auto* control = result_.mutable_control();
  // Calling the mutable accessor is enough to make has_quests() true; the quest record itself
  // stays empty.
  control->mutable_quests();
  control->add_notice();
  control->add_notice();
  control->mutable_souls()->add_ttowerdeathshadowinfos()->set_floor(3);
  control->mutable_store()->set_uuid("store-7");
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(questsDouble_.Count("SetData"), 1);
  EXPECT_EQ(hud_.Count("SetMultiNotice"), 1);
  ASSERT_EQ(MirelPlayer::lstDeathShadowInfo.size(), 1u);
  EXPECT_EQ(shop_.userUuid, "store-7");
  EXPECT_TRUE(presentationDouble_.Has("SetGroggy(1001,5,42,false)")) << presentationDouble_.calls.size();
  // Compares only the start of the recorded call, so the remaining arguments of the tunnel are
  // left open.
  EXPECT_EQ(std::count_if(connectorDouble_.calls.begin(), connectorDouble_.calls.end(),
                          [](const std::string& c) { return c.starts_with("OpenTunnel(C_CHANNEL"); }),
            1);
  EXPECT_EQ(world_.Count("OnPrepareChannelEnter"), 1);

  // Without notices or a store id the managers keep what they had.
  control->clear_notice();
  // The store record stays present with an empty uuid, so it is the check for emptiness that
  // protects the earlier id.
  control->mutable_store()->clear_uuid();
  // Unlike notices and store id, missing shadows are passed on as an empty list, and the earlier
  // shadow disappears.
  control->clear_souls();
  scene_->PrepareChannelEnter(result_);
  EXPECT_EQ(hud_.Count("SetMultiNotice"), 1);
  EXPECT_EQ(shop_.userUuid, "store-7");
  EXPECT_TRUE(MirelPlayer::lstDeathShadowInfo.empty());
}

}  // namespace
