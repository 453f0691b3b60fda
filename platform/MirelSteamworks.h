#pragma once

#include <functional>
#include <string>

// The desktop store's client library as this build has it: nothing binds
// it, so it is never initialised and holds no ticket or id; a Steam
// sign-in therefore always fails.
class MirelSteamworks {
 public:
  bool IsInitialized() const { return isInitialize; }
  const std::string& AuthTicket() const { return authTicket_; }
  const std::string& SteamID() const { return steamId_; }
  bool IsValidAuthTicket() const { return !authTicket_.empty(); }
  // Hands the current ticket on at once.
  void GetAuthTicketAsync(const std::function<void(const std::string&)>& onResult) const {
    if (onResult) onResult(authTicket_);
  }

  bool isInitialize = false;
  std::string errorMsg;

 private:
  std::string authTicket_;
  std::string steamId_;
};
