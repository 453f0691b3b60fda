/*
 * Answers which variable values the sample world holds for the buffs a client asks about.
 */
#include "tools/devfield/DevFieldBuffInfo.h"

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"

namespace devfield {

void DevFieldBuffInfo::Register(DevFieldRegistry& registry) {
  registry.Add("cs_variable_buff_info_list_req", OnVariableInfoList);
}

void DevFieldBuffInfo::OnVariableInfoList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_variable_buff_info_list_req>();
  KVNF::sc_variable_buff_info_list_res res;
  res.set_context(req.context());
  res.set_owner_aid(req.owner_aid());
  // Refused before the world's record is read; the answer still carries the context and owner.
  if (req.owner_aid() == 0 || req.buff_key_list_size() == 0) {
    res.set_result(kNoOwner);
    call.Answer(res);
    return;
  }
  // Filled apart from the answer, because it holds all the world's buffs and not just those asked
  // for.
  KVNF::sc_variable_buff_info_list_res world;
  call.Fill(world);
  res.set_result(0);
  for (const int key : req.buff_key_list()) {
    for (const KVNF::Client_Buff_Info_Variable& known : world.variable_info()) {
      if (known.buff_key() != key) continue;
      *res.add_variable_info() = known;
      // The first entry of a key wins, so each requested key adds at most one.
      break;
    }
  }
  call.Answer(res);
}

}  // namespace devfield
