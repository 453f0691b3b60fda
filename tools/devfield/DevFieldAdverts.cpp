/*
 * Answers the advert information request with the scenario's body, over which the request's key
 * and a success result are written.
 */
#include "tools/devfield/DevFieldAdverts.h"

#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"

namespace devfield {

void DevFieldAdverts::Register(DevFieldRegistry& registry) { registry.Add("cs_ad_info_req", OnInfo); }

void DevFieldAdverts::OnInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ad_info_req>();
  KVNF::sc_ad_info_res res;
  call.Fill(res);
  res.set_key(req.key());
  res.set_result(0);
  call.Answer(res);
}

}  // namespace devfield
