/*
 * Builds exchange search answers in memory for tests: one function fills a single result record,
 * and the other wraps a list of them in a reply to a given request.
 */
#include "features/exchange/exchange/testing/ExchangeRecords.h"

KVNF::InvenItemExchangeQueryResult ExchangeRecords::Result(std::int64_t index, int key, std::int64_t price, int rarity,
                                                           int elv) {
  KVNF::InvenItemExchangeQueryResult r;
  r.set_index(index);
  r.set_item_key(key);
  r.set_min_price(price);
  r.set_total_count(1);
  r.set_rarity(rarity);
  r.set_elv(elv);
  return r;
}

KVNF::sc_exchange_item_list_res ExchangeRecords::AnswerTo(
    const KVNF::cs_exchange_item_list_req& req, const std::vector<KVNF::InvenItemExchangeQueryResult>& results) {
  KVNF::sc_exchange_item_list_res res;
  // These four fields repeat the request's own values, tying the answer to the search it was built
  // for.
  res.set_context(req.context());
  res.set_step(req.step());
  res.set_item_key(req.item_key());
  res.set_start_idx(req.start_idx());
  for (const auto& r : results) *res.add_result() = r;
  return res;
}
