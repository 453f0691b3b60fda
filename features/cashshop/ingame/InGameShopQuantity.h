#pragma once

#include <cstdint>

#include "ui/widgets/controls/NumberPadValue.h"

// The quantity a numpad of the in-game shop edits and the range the good
// allows: the range comes from the purchase limit, the server's state of
// the good and the owned currency; the quantity moves by the keys and
// always stays within 0 and kMax, so a quantity times a price never runs
// past what 64 bits hold. A quantity outside the range is kept (and shown
// refused), never corrected behind the player's back.
class InGameShopQuantity {
 public:
  static constexpr std::int64_t kMax = 100000000;

  // The count the owned currency pays for: owned / price, or the owned
  // count itself when the price is below 1.
  static std::int64_t Affordable(std::int64_t owned, std::int64_t price);
  // The range of a good: status 0 or 2 with a limit bounds by the
  // purchases left (2 without the currency), 0 without a limit by the
  // currency, 1 (locked) allows nothing; other cases keep the range.
  void SetRange(int status, int buyNum, int curBuyNum, std::int64_t affordable);

  void Digit(int digit) { pad_.Digit(digit); }
  void Add(std::int64_t amount) { pad_.Add(amount); }
  void Plus() { pad_.Plus(); }
  void Minus() { pad_.Minus(); }
  void Clear() { pad_.Clear(); }
  void Back() { pad_.Back(); }
  void Max() { pad_.Max(); }

  // Refused: the total is above the owned currency or the quantity above
  // the range's maximum.
  bool IsOver(std::int64_t owned, std::int64_t price) const;
  // The quantity can be bought: not refused and not 0.
  bool CanBuy(std::int64_t owned, std::int64_t price) const { return !IsOver(owned, price) && Value() != 0; }
  // quantity × price, held at the largest int64.
  static std::int64_t Total(std::int64_t quantity, std::int64_t price) { return NumberPadValue::Total(quantity, price); }

  std::int64_t Value() const { return pad_.Value(); }
  void SetValue(std::int64_t value) { pad_.SetValue(value); }
  std::int64_t MinQuantity() const { return pad_.MinValue(); }
  std::int64_t MaxQuantity() const { return pad_.MaxValue(); }

 private:
  // The keys stop at kMax only: a quantity above the range stays, refused.
  NumberPadValue pad_{0, 1, kMax, NumberPadValue::Rules{kMax, false, NumberPadValue::BelowMin::Zero}};
};
