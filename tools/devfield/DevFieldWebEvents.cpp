/*
 * Answers the web event list from the scenario and completes each event on the way out. Links that
 * start with "/" get the world's web base in front, and times left at 0 are set around the
 * present. The scenario itself is not changed, so those times move with each request.
 */
#include "tools/devfield/DevFieldWebEvents.h"

#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

void DevFieldWebEvents::Register(DevFieldRegistry& registry) {
  registry.Add("cs_web_event_info_req", OnWebEventInfo);
}

void DevFieldWebEvents::OnWebEventInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_web_event_info_req>();
  KVNF::sc_web_event_info_res res;
  call.Fill(res);
  // Set after Fill, so the request's context stands whatever the scenario's body holds.
  res.set_context(req.context());
  // Event times are in seconds, the clock in milliseconds.
  const std::int64_t now = DevFieldWorld::NowMs() / 1000;
  const std::string& base = call.World().WebBase();
  for (KVNF::Client_WebEvent& event : *res.mutable_eventlist()) {
    if (event.web_link().starts_with("/")) event.set_web_link(base + event.web_link());
    if (event.start_unix_time() == 0) event.set_start_unix_time(now - 3600);
    if (event.end_unix_time() == 0) event.set_end_unix_time(now + 7 * 24 * 3600);
  }
  call.Answer(res);
}

}  // namespace devfield
