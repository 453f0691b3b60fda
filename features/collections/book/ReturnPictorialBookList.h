#pragma once

#include <cstdint>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Pictorial {

// The book's list reply after the manager's handler: a successful reply with
// entries puts its notices into the notice tree as book-tab notices and its
// category points into the book, as one update.
class ReturnPictorialBookList
    : public BaseProtocol<KVNF::sc_collection_book_list_res, KVNF::cs_collection_book_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_collection_book_list_res& packet) override;
};

}  // namespace Network::Pictorial
