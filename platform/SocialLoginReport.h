#pragma once

#include "services/ISocialService.h"

// How a sign-in service ends an attempt: the stored callback is forgotten
// first, then handed the one result (when one was stored), so that a
// callback that starts the next attempt finds the service free.
class SocialLoginReport {
 public:
  static void Hand(ISocialService::LoginCallback& stored, const SocialLoginResult& result) {
    ISocialService::LoginCallback callback = std::move(stored);
    stored = nullptr;
    if (callback) callback(result);
  }
};
