#pragma once

// The three depths of the exchange search: the exchange items, the
// variants of one item, the single listings of one variant.
enum class ExchangeDepth : int {
  None = 0,
  Depth1 = 1,
  Depth2 = 2,
  Depth3 = 3,
  Max = 4,
};
