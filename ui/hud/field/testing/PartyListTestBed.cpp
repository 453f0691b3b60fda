/*
 * Opens the party member column before each test and supplies party members, invitations and
 * summoned actors to fill it with. SetUp runs the field set-up, sets the texts, opens the view and
 * then runs a frame. Summon and At rely on self and list, so they can be used only after that.
 */
#include "ui/hud/field/testing/PartyListTestBed.h"

#include <cstdint>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"

namespace party_test {

PartyListTestBed::PartyListTestBed() = default;

PartyListTestBed::~PartyListTestBed() = default;

void PartyListTestBed::SetUp() {
  FieldHudTestBed::SetUp();
  // Set before the view opens, so that texts it looks up while opening are found.
  strings.texts = {{"party_invite_waiting", "Waiting {0}"}, {"party_navi_tower", "Tower {0}F"},
                   {"party_navi_field", "Field {0}F"},      {"stage_a_name", "Old Mine"},
                   {"party_board_config_26", "Searching"},  {"party_alert_exit", "Leave"}};
  list = UIPartyMemberListPanel::OpenAndGet();
  // A failed assertion leaves SetUp here, and the test body is then not run with a null list.
  ASSERT_NE(list, nullptr);
  Frame();
}

KVNF::PartyMember PartyListTestBed::Member(std::int64_t id, const std::string& name, int level) {
  KVNF::PartyMember m;
  m.set_id(id);
  m.set_name(name);
  // Derived from the id, so different members get different guids: id 7 gives "guid7".
  m.set_guid("guid" + std::to_string(id));
  m.set_level(level);
  m.set_hp(50);
  m.set_hp_max(100);
  return m;
}

KVNF::PartyInvited PartyListTestBed::Invited(std::int64_t id, const std::string& name, int timeoutMs) {
  KVNF::PartyInvited i;
  i.set_id(id);
  i.set_name(name);
  i.set_level(7);
  i.set_timeout(timeoutMs);
  return i;
}

MirelActor* PartyListTestBed::Summon(std::int64_t id) {
  MirelActor* actor = SpawnOther(id, target_test::kMonsterKey, target_test::kMonsterType, 60, 120, "Golem");
  // The owner id is what ties this otherwise ordinary monster to the player.
  actor->SetOwner_instanceId(self->InstanceID());
  return actor;
}

// The index must lie within the list's item array.
UIPartyMemberListItem* PartyListTestBed::At(std::size_t i) const {
  return list->_uiviewPartyMemberItems[i].Get();
}

}  // namespace party_test
