#pragma once

// The short-cut buttons an item tooltip may offer, a bit set (1 is no
// flag): to the exchange, the collection, the pictorial book and the
// enchanting screen.
struct FLAG_USE_BUTTON_TYPE {
  static constexpr unsigned NONE = 0;
  static constexpr unsigned EXCHANGE = 2;
  static constexpr unsigned COLLECTION = 4;
  static constexpr unsigned PICTORIAL = 8;
  static constexpr unsigned ENCHANT = 16;
  static constexpr unsigned ALL = 30;
};
