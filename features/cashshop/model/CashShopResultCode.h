#pragma once

#include <string>

// The cash shop's answer codes of a purchase or a reward collection, with
// the string key of the message shown for each, and the product kinds whose
// purchase ends in a reward presentation.
class CashShopResultCode {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kInventoryFull = 4;
  // Granted, but the bag was full: the goods went to the post box.
  static constexpr int kSuccessToPostBox = 15;
  // The server still waits for the external store's payment.
  static constexpr int kStoreProcessing = 16;

  // The goods were granted (0 or 15).
  static bool IsGranted(int result) { return result == kSuccess || result == kSuccessToPostBox; }
  // The message key of results 1 to 14; empty for any other.
  static std::string MessageKey(int result);
  // The product kinds shown in the common reward panel after a purchase.
  static bool CheckShowDirectionType(int type);
  // The product kinds shown in the summon reward panel after a purchase.
  static bool CheckShowSummonDirectionType(int type);
};
