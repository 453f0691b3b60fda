#pragma once

// Shared set-up of the party column's tests: the selected-target test bed
// (a field with its actors on the manual clock), the column opened through
// the view manager, and recording doubles of the faces it calls.
// Header-only.

#include <cstdint>
#include <string>

#include "net/connector/records/party.pb.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"

namespace party_test {

class PartyListTestBed : public field_test::FieldHudTestBed {
 protected:
  void SetUp() override {
    FieldHudTestBed::SetUp();
    strings.texts = {{"party_invite_waiting", "Waiting {0}"}, {"party_navi_tower", "Tower {0}F"},
                     {"party_navi_field", "Field {0}F"},      {"stage_a_name", "Old Mine"},
                     {"party_board_config_26", "Searching"},  {"party_alert_exit", "Leave"}};
    list = UIPartyMemberListPanel::OpenAndGet();
    ASSERT_NE(list, nullptr);
    Frame();
  }

  static KVNF::PartyMember Member(std::int64_t id, const std::string& name, int level = 10) {
    KVNF::PartyMember m;
    m.set_id(id);
    m.set_name(name);
    m.set_guid("guid" + std::to_string(id));
    m.set_level(level);
    m.set_hp(50);
    m.set_hp_max(100);
    return m;
  }
  static KVNF::PartyInvited Invited(std::int64_t id, const std::string& name, int timeoutMs = 10000) {
    KVNF::PartyInvited i;
    i.set_id(id);
    i.set_name(name);
    i.set_level(7);
    i.set_timeout(timeoutMs);
    return i;
  }
  // A monster of the player's own, as a summon.
  MirelActor* Summon(std::int64_t id) {
    MirelActor* actor = SpawnOther(id, target_test::kMonsterKey, target_test::kMonsterType, 60, 120, "Golem");
    actor->SetOwner_instanceId(self->InstanceID());
    return actor;
  }
  UIPartyMemberListItem* At(std::size_t i) const { return list->_uiviewPartyMemberItems[i].Get(); }

  UIPartyMemberListPanel* list = nullptr;
};

}  // namespace party_test
