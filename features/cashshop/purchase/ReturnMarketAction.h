#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

// The two queues between the store and the game server. The purchase queue
// carries each paid store purchase to the server as a market action (its
// store, the product's store id and the store's receipt) and sends the
// oldest again every 500 ms while the game login holds, until the server
// acknowledges it; the confirmation queue tells the server which store
// transactions were finished, the oldest again every second until
// acknowledged. A purchase report the server refuses leaves the queue (the
// store keeps the transaction pending, and reports it again on the next
// start), so one refusal never blocks the reports behind it. Each send
// opens the busy indicator and each answer closes it. Main thread only; the
// frame's time drives the sends.
class ReturnMarketAction : public MirelNetworkLifetime {
 public:
  static constexpr float kPurchaseInterval = 0.5f;
  static constexpr float kConfirmInterval = 1.0f;
  static constexpr int kActionPurchase = 0;
  static constexpr int kActionConfirm = 2;

  // Whether the game login holds (reports wait for it).
  explicit ReturnMarketAction(std::function<bool()> loggedIn);
  ~ReturnMarketAction();
  ReturnMarketAction(const ReturnMarketAction&) = delete;
  ReturnMarketAction& operator=(const ReturnMarketAction&) = delete;

  static const MirelNetworkMethodTable<ReturnMarketAction>& NetworkMethods();
  void Init();
  void Shutdown();

  // Queues a purchase report; one whose receipt is queued already is not
  // queued twice.
  void AddSendPurchaseProcess(const KVNF::cs_market_action_req& req);
  // Queues the confirmation of a finished transaction, once.
  void AddSendConfirmProcess(const std::string& transactionId);
  void Tick(float deltaTime);
  // Hears each purchase report the server refused, as it leaves the queue.
  void SetOnRefused(std::function<void(const KVNF::cs_market_action_req&)> onRefused) {
    onRefused_ = std::move(onRefused);
  }

  void On_sc_market_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_market_action_res& msg);

  const std::vector<KVNF::cs_market_action_req>& PurchaseActions() const { return _purchaseActions; }
  const std::vector<std::string>& TransactionProducts() const { return _transactionProduct; }
  bool IsPurchaseProcessing() const { return _isPurchaseProcessing; }
  bool IsConfirmProcessing() const { return _isConfirmProcessing; }

 private:
  void TickPurchase(float deltaTime);
  void TickConfirm(float deltaTime);
  static int IndexOfOrder(const std::vector<KVNF::cs_market_action_req>& list, const std::string& orderid);

  std::function<bool()> loggedIn_;
  std::function<void(const KVNF::cs_market_action_req&)> onRefused_;
  bool init_ = false;
  std::vector<KVNF::cs_market_action_req> _purchaseActions;
  bool _isPurchaseProcessing = false;
  float purchaseWait_ = -1;  // below 0 while the login is awaited
  std::vector<std::string> _transactionProduct;
  bool _isConfirmProcessing = false;
  float confirmWait_ = 0;
};
