/*
 * Builds the bed on which the invitation window is tested: item tables, the player's own actor,
 * the window, and helpers that spawn other players and compose friend list replies. A test fills a
 * reply with AddSlot, hands it to the window through Answer, and reads the resulting cells with
 * NameOf.
 */
#include "features/party/ui/testing/PartyInvitationPanelTest.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyInvitationItem.h"
#include "net/connector/records/shared_content.pb.h"

namespace {

constexpr int kInvitationSword = 7001;

}  // namespace

// party is bound to what party_ owns, so party_ has to stay declared before it in the class.
PartyInvitationPanelTest::PartyInvitationPanelTest()
    : party_(std::make_unique<MirelPartyManager>()), party(*party_) {}

// Defined here because the header only forward-declares MirelPartyManager, and unique_ptr needs
// the full type to delete it.
PartyInvitationPanelTest::~PartyInvitationPanelTest() = default;

void PartyInvitationPanelTest::AddTables(tablebuilder::FixtureTables& t) {
  // The item key has to match kInvitationSword, which Player puts on armed actors.
  t.Add("GameItemData", R"([{"Key": 7001, "stringIdx": "item_sword", "equipItemType": 14}])")
      .Add("GameSkillWeaponType", R"([{"index": 3, "klass": "humanM", "itemType": "sword", "iconRes": "null"}])");
}

void PartyInvitationPanelTest::SetUp() {
  ActorTest::SetUp();
  self = SpawnSelf();
  self->PlayerData().SetDimension(1);
  MirelPlayer::instanceId = self->InstanceID();
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyInvitationPanel");
  UIPartyInvitationPanel::BuildTemplate(*object);
  panel = object->GetComponent<UIPartyInvitationPanel>();
  panel->Show();
}

void PartyInvitationPanelTest::TearDown() {
  // The window goes while the actors and the bed it was built on still stand.
  if (panel) engine::Object::DestroyImmediate(panel->sceneObject());
  ActorTest::TearDown();
}

MirelActor* PartyInvitationPanelTest::Player(std::int64_t id, const std::string& guid, const std::string& name,
                                             int level, int dimension, bool armed) {
  MirelActor* actor = SpawnOther(id, actortest::kPlayerKey, actortest::kPlayerType);
  actor->SetGuid(guid);
  actor->PlayerData().nickName = name;
  actor->PlayerData().SetLevel(level);
  actor->PlayerData().SetDimension(dimension);
  // Ten times the actor's id gives each armed actor an item id of its own.
  if (armed) actor->PlayerData().PlayerEquipItem().Updatetem(id * 10, kInvitationSword, nullptr);
  return actor;
}

void PartyInvitationPanelTest::AddSlot(KVNF::sc_friend_list_res& reply, const std::string& guid,
                                       const std::string& name, int online, int partyCount) {
  KVNF::LoginPCSlot* slot = reply.add_result();
  slot->set_guid(guid);
  slot->mutable_create_data()->set_pc_name(name);
  slot->mutable_extra()->set_online_status(online);
  slot->mutable_extra()->set_party_member_count(partyCount);
}

void PartyInvitationPanelTest::Answer(const KVNF::sc_friend_list_res& reply) {
  // The callback is there only once the window has asked for the list, so a missing request fails
  // here instead of calling an empty function.
  ASSERT_TRUE(chat.capsuleAnswer);
  chat.capsuleAnswer(reply);
}

std::string PartyInvitationPanelTest::NameOf(int index) {
  UIPartyInvitationItem* cell = panel->Cell(index);
  return cell ? cell->nickname : "(no cell)";
}
