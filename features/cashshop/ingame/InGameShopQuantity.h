#pragma once

#include <cstdint>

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

  void Digit(int digit);
  void Add(std::int64_t amount);
  void Plus() { Add(1); }
  void Minus();
  void Clear() { value_ = 0; }
  void Back() { value_ /= 10; }
  void Max();

  // Refused: the total is above the owned currency or the quantity above
  // the range's maximum.
  bool IsOver(std::int64_t owned, std::int64_t price) const;
  // The quantity can be bought: not refused and not 0.
  bool CanBuy(std::int64_t owned, std::int64_t price) const { return !IsOver(owned, price) && value_ != 0; }
  // quantity × price, held at the largest int64.
  static std::int64_t Total(std::int64_t quantity, std::int64_t price);

  std::int64_t Value() const { return value_; }
  void SetValue(std::int64_t value);
  std::int64_t MinQuantity() const { return min_; }
  std::int64_t MaxQuantity() const { return max_; }

 private:
  std::int64_t value_ = 0;
  std::int64_t min_ = 1;
  std::int64_t max_ = kMax;
};
