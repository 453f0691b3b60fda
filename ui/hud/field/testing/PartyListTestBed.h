#pragma once

// Shared set-up of the party column's tests: the selected-target test bed
// (a field with its actors on the manual clock), the column opened through
// the view manager, and recording doubles of the faces it calls.
// Bodies in PartyListTestBed.cpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/connector/records/party.pb.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"

class MirelActor;
class UIPartyMemberListItem;
class UIPartyMemberListPanel;

namespace party_test {

class PartyListTestBed : public field_test::FieldHudTestBed {
 protected:
  PartyListTestBed();
  ~PartyListTestBed() override;

  void SetUp() override;

  static KVNF::PartyMember Member(std::int64_t id, const std::string& name, int level = 10);
  static KVNF::PartyInvited Invited(std::int64_t id, const std::string& name, int timeoutMs = 10000);
  // A monster of the player's own, as a summon.
  MirelActor* Summon(std::int64_t id);
  UIPartyMemberListItem* At(std::size_t i) const;

  UIPartyMemberListPanel* list = nullptr;
};

}  // namespace party_test
