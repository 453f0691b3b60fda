#include "services/NullExchange.h"

ExchangeFace& ExchangeFace::Null() {
  static NullExchange instance;
  return instance;
}

void NullExchange::OpenExchangePanel(int /*tabIndex*/) { absent_.Note(); }

void NullExchange::OpenPrivateShop() { absent_.Note(); }
