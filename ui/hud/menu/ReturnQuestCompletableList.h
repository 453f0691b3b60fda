#pragma once

#include "net/connector/records/quest.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Field {

// The completable quests of a tab, asked for by the alert tutorial list; the
// answer only runs the request's callback.
class ReturnQuestCompletableList
    : public BaseProtocol<KVNF::sc_quest_completable_list_res, KVNF::cs_quest_completable_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_quest_completable_list_res&) override {}
};

}  // namespace Network::Field
