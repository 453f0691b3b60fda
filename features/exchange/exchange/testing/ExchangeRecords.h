#pragma once

#include <cstdint>
#include <vector>

#include "net/connector/records/housing_exchange.pb.h"

// The search records the exchange's tests answer with.
class ExchangeRecords {
 public:
  // One result at depth 1 or 2: an item (and variant) with its cheapest
  // price and one listing.
  static KVNF::InvenItemExchangeQueryResult Result(std::int64_t index, int key, std::int64_t price, int rarity = 0,
                                                   int elv = 0);
  // The server's answer to a search request with these results.
  static KVNF::sc_exchange_item_list_res AnswerTo(const KVNF::cs_exchange_item_list_req& req,
                                                  const std::vector<KVNF::InvenItemExchangeQueryResult>& results);
};
