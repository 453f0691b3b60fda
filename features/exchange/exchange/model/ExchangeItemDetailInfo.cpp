/*
 * Fills a listing from another one or from a server result; a null source resets every field, so
 * nothing of the previous listing stays behind.
 */
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"

#include "net/connector/records/housing_exchange.pb.h"

void ExchangeItemDetailInfo::Copy(const ExchangeItemDetailInfo* other) {
  *this = other ? *other : ExchangeItemDetailInfo();
}

void ExchangeItemDetailInfo::Copy(const KVNF::InvenItemExchangeQueryDetailResult* result) {
  if (!result) {
    *this = ExchangeItemDetailInfo();
    return;
  }
  _orderID = result->order_id();
  _ownerAid = result->onwer_aid();
  _remainTime = result->duration();
  _price = result->price();
  _count = result->count();
}
