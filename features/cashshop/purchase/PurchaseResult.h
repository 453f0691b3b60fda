#pragma once

#include <string>

// A store purchase's outcome as the store side reports it: the product's
// catalogue id, a text for logs and, on failure, the store's reason name
// ("Unknown" for failures found by the purchase service itself); an empty
// reason is a paid purchase, which the server has still to grant.
struct PurchaseResult {
  std::string ProductId;
  std::string Message;
  std::string Reason;
  bool IsSuccess() const { return Reason.empty(); }
};
