/*
 * Asks the server for the offline-reward levels and spreads its answer. Send stores the caller's
 * callback in the live object before the request leaves. The answer handler refills the guardian
 * list, hands the guardians and the level table to their sources, runs one update pass over both
 * and answers the waiting callback last, once the pass is done.
 */
#include "features/tutorials/offline/ReturnOfflineRewardInformation.h"

#include <utility>
#include <vector>

#include "features/tutorials/offline/SourceOfflineRewardInformation.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/model/DataObserver.h"
#include "services/ServantsFace.h"

namespace Network::OfflineReward {

bool ReturnOfflineRewardInformation::Send(std::int32_t level, std::function<void()> on_receive) {
  if (!MirelNetwork::Current()) return false;
  KVNF::cs_offline_reward_list_req req;
  req.set_level(level);
  // With no live object the request still goes out, but on_receive is not stored and so does not
  // run.
  if (ReturnOfflineRewardInformation* current = Get()) current->onReceive_.Wait(std::move(on_receive));
  Network::detail::SendRequest(AGENTTYPE::FIELD, req);
  return true;
}

const MirelNetworkMethodTable<ReturnOfflineRewardInformation>& ReturnOfflineRewardInformation::NetworkMethods() {
  static const MirelNetworkMethodTable<ReturnOfflineRewardInformation> table = {
      MIREL_NETWORK_METHOD(ReturnOfflineRewardInformation, On_sc_offline_reward_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ReturnOfflineRewardInformation::On_sc_offline_reward_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                               const KVNF::sc_offline_reward_list_res& receive_message) {
  Network::detail::CloseProgressOnAnswer();
  // Add appends, so without this the guardians of earlier answers would stay in the list.
  guardians_.Clear();
  for (const KVNF::MonsterInfo& info : receive_message.monsterinfos()) *guardians_.Add() = info.data();
  // Both sources in one pass: each target updates once.
  std::vector<Core::DataObserver::ISource*> sources;
  // A null return leaves the servant source out of the pass; the level source joins it regardless.
  if (Core::DataObserver::ISource* owned = ServantsFace::Get().SetServantOwned(guardians_)) sources.push_back(owned);
  sources.push_back(&Data::OfflineReward::SourceOfflineRewardInformation::Get().Set(&receive_message));
  Core::DataObserver::DataObserver::UpdateSources(sources);
  onReceive_.Answer();
}

}  // namespace Network::OfflineReward
