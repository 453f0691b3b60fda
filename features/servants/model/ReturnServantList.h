#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The servant book list reply: fills the list, book, owned and soul-stone sources and pushes them together.
class ReturnServantList : public BaseProtocol<KVNF::sc_get_monster_book_list_res, KVNF::cs_get_monster_book_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_get_monster_book_list_res& packet) override;
};

}  // namespace Network::Servant
