#pragma once

#include <cstdint>

#include "ui/framework/NumberPadValue.h"

// The in-game shop's rules for the quantity its numpad edits: the range a
// good allows comes from the purchase limit, the server's state of the good
// and the owned currency; the keys keep the quantity within 0 and kMax, so
// a quantity times a price never runs past what 64 bits hold. A quantity
// outside the range is kept (and shown refused), never corrected behind the
// player's back.
class InGameShopQuantity {
 public:
  static constexpr std::int64_t kMax = 100000000;

  // The numpad's field: the keys stop at kMax only (a quantity above the
  // range stays, refused), minus below the minimum empties it.
  static NumberPadValue Field();
  // The count the owned currency pays for: owned / price, or the owned
  // count itself when the price is below 1.
  static std::int64_t Affordable(std::int64_t owned, std::int64_t price);
  // The range of a good: status 0 or 2 with a limit bounds by the
  // purchases left (2 without the currency), 0 without a limit by the
  // currency, 1 (locked) allows nothing; other cases keep the range.
  static void SetRange(NumberPadValue& quantity, int status, int buyNum, int curBuyNum, std::int64_t affordable);

  // Refused: the total is above the owned currency or the quantity above
  // the range's maximum.
  static bool IsOver(const NumberPadValue& quantity, std::int64_t owned, std::int64_t price);
  // The quantity can be bought: not refused and not 0.
  static bool CanBuy(const NumberPadValue& quantity, std::int64_t owned, std::int64_t price) {
    return !IsOver(quantity, owned, price) && quantity.Value() != 0;
  }
  // quantity × price, held at the largest int64.
  static std::int64_t Total(std::int64_t quantity, std::int64_t price) { return NumberPadValue::Total(quantity, price); }
};
