#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// The ranking-system list: the request opens the busy indicator and its
// answer closes it. Every answer, whoever asked for it, leaves its list here
// in the server's order; the ranking manager reads it for its lookups by
// content type and grade, and keeps its own sorted copy.
class ReturnRankInformation
    : public BaseProtocol<KVNF::sc_ranking_system_list_res, KVNF::cs_ranking_system_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
  // The answer of Send(on_receive): the received record, or none when the
  // list was known and nothing was asked.
  using KnownOrReceived = std::function<void(const KVNF::sc_ranking_system_list_res*)>;

  using BaseProtocol::Send;
  // A known list answers at once without a record and nothing is sent
  // (false); otherwise the server is asked and its answer comes to
  // `on_receive` (true).
  static bool Send(KnownOrReceived on_receive) {
    if (Exists()) {
      if (on_receive) on_receive(nullptr);
      return false;
    }
    const KVNF::cs_ranking_system_list_req req;
    Callback callback;
    if (on_receive) {
      callback = [on_receive = std::move(on_receive)](const KVNF::sc_ranking_system_list_res& res) { on_receive(&res); };
    }
    BaseProtocol::Send(&req, std::move(callback));
    return true;
  }

  // The last list the server sent; none before the first answer.
  static const std::optional<std::vector<KVNF::RankingSystemInfo>>& List() { return _list; }
  static void SetList(std::vector<KVNF::RankingSystemInfo> list) { _list = std::move(list); }
  static bool Exists() { return _list && !_list->empty(); }

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_ranking_system_list_res& res) override {
    _list.emplace(res.list().begin(), res.list().end());
  }

 private:
  static inline std::optional<std::vector<KVNF::RankingSystemInfo>> _list;
};

}  // namespace Network::Rank
