/*
 * Answers the request to delete a debuff passive skill and changes no state itself: a removal gets
 * kResultNothingToRemove with the debuff reported as not active, another action gets a filled
 * answer with result 0, and both echo the requested action.
 */
#include "tools/devfield/DevFieldDeathPenalty.h"

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"

namespace devfield {

void DevFieldDeathPenalty::Register(DevFieldRegistry& registry) {
  registry.Add("cs_delete_debuff_passiveskill_by_npc_req", OnDeleteDebuff);
}

void DevFieldDeathPenalty::OnDeleteDebuff(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_delete_debuff_passiveskill_by_npc_req>();
  KVNF::sc_delete_debuff_passiveskill_by_npc_res res;
  if (req.action() == kActionRemove) {
    res.set_result(kResultNothingToRemove);
    res.set_debuff_activated(false);
  } else {
    call.Fill(res);
    res.set_result(0);
  }
  res.set_action(req.action());
  call.Answer(res);
}

}  // namespace devfield
