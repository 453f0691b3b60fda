/*
 * Keeps two resend queues, one of purchase reports and one of finished transaction ids. The Add
 * methods fill a queue and start its timer, Tick sends the oldest entry whenever the timer runs
 * out, and the server's answer is what takes an entry out. Sending therefore leaves the queues
 * unchanged, and answers are matched by order id. Init must have run for answers to arrive.
 */
#include "features/cashshop/purchase/ReturnMarketAction.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkBaseProtocol.h"

namespace {
constexpr const char* kReturnMarketActionTag = "IAP";
}  // namespace

ReturnMarketAction::ReturnMarketAction(std::function<bool()> loggedIn) : loggedIn_(std::move(loggedIn)) {}

ReturnMarketAction::~ReturnMarketAction() { Shutdown(); }

const MirelNetworkMethodTable<ReturnMarketAction>& ReturnMarketAction::NetworkMethods() {
  static const MirelNetworkMethodTable<ReturnMarketAction> table = {
      MIREL_NETWORK_METHOD(ReturnMarketAction, On_sc_market_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ReturnMarketAction::Init() {
  if (init_) return;
  MirelNetwork::AssignMethod(this);
  init_ = true;
}

void ReturnMarketAction::Shutdown() {
  if (!init_) return;
  init_ = false;
  MirelNetwork::RemoveMethod(this);
}

void ReturnMarketAction::AddSendPurchaseProcess(const KVNF::cs_market_action_req& req) {
  // Duplicates are told by purchase token here, while answers are matched by order id.
  const bool queued = std::any_of(_purchaseActions.begin(), _purchaseActions.end(), [&](const auto& r) {
    return r.purchasetoken() == req.purchasetoken();
  });
  if (!queued) _purchaseActions.push_back(req);
  // A running timer is left alone, so a new entry never shifts the send already being timed.
  if (_isPurchaseProcessing) return;
  _isPurchaseProcessing = true;
  purchaseWait_ = -1;
}

void ReturnMarketAction::AddSendConfirmProcess(const std::string& transactionId) {
  if (std::find(_transactionProduct.begin(), _transactionProduct.end(), transactionId) != _transactionProduct.end()) {
    return;
  }
  _transactionProduct.push_back(transactionId);
  if (_isConfirmProcessing) return;
  _isConfirmProcessing = true;
  // The first confirmation goes out a full interval after queueing, and unlike purchases it does
  // not wait for the login.
  confirmWait_ = kConfirmInterval;
}

void ReturnMarketAction::Tick(float deltaTime) {
  TickPurchase(deltaTime);
  TickConfirm(deltaTime);
}

void ReturnMarketAction::TickPurchase(float deltaTime) {
  if (!_isPurchaseProcessing) return;
  // A negative wait means the login is still to be checked, once before each send. The tick that
  // finds it only starts the countdown: with ticks of 0.2 s the wait then goes 0.3, 0.1, -0.1 and
  // the third tick sends.
  if (purchaseWait_ < 0) {
    if (!loggedIn_ || !loggedIn_()) return;
    purchaseWait_ = kPurchaseInterval;
    return;
  }
  purchaseWait_ -= deltaTime;
  if (purchaseWait_ > 0) return;
  // Emptiness is noticed only when the wait runs out, so a report added before that joins the
  // running cycle.
  if (_purchaseActions.empty()) {
    _isPurchaseProcessing = false;
    return;
  }
  const KVNF::cs_market_action_req& req = _purchaseActions.front();
  engine::Log::Info(kReturnMarketActionTag, "[IAP] Sending purchase request - market_login_type : {}, orderid: {}, remaining queue size: {}",
                    req.market_login_type(), req.orderid(), _purchaseActions.size());
  Network::detail::SendRequest(AGENTTYPE::FIELD, req);
  purchaseWait_ = -1;
}

void ReturnMarketAction::TickConfirm(float deltaTime) {
  if (!_isConfirmProcessing) return;
  confirmWait_ -= deltaTime;
  if (confirmWait_ > 0) return;
  if (_transactionProduct.empty()) {
    _isConfirmProcessing = false;
    return;
  }
  KVNF::cs_market_action_req req;
  // The transaction id travels as the order id, which is what the answer is matched on.
  req.set_orderid(_transactionProduct.front());
  req.set_market_login_type(1);
  req.set_action(kActionConfirm);
  Network::detail::SendRequest(AGENTTYPE::FIELD, req);
  confirmWait_ = kConfirmInterval;
}

int ReturnMarketAction::IndexOfOrder(const std::vector<KVNF::cs_market_action_req>& list, const std::string& orderid) {
  // The oldest first: it is the one in flight.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].orderid() == orderid) return static_cast<int>(i);
  }
  return -1;
}

void ReturnMarketAction::On_sc_market_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                 const KVNF::sc_market_action_res& msg) {
  // Done before any filtering, so answers ignored below close the indicator as well.
  Network::detail::CloseProgressOnAnswer();
  if (msg.action() == kActionConfirm) {
    // A failed confirmation stays queued and is sent again after the next interval.
    if (msg.result() != 0) return;
    for (auto it = _transactionProduct.rbegin(); it != _transactionProduct.rend(); ++it) {
      if (*it == msg.orderid()) {
        // The base of a reverse iterator lies one past its element, so the step forward is needed:
        // for index 1, base gives 2 and next(it).base() gives 1.
        _transactionProduct.erase(std::next(it).base());
        return;
      }
    }
    return;
  }
  if (msg.action() != kActionPurchase) return;
  const int index = IndexOfOrder(_purchaseActions, msg.orderid());
  // An order that has already left the queue, as when a resend is answered twice, ends here.
  if (index < 0) return;
  // Copied because the erase destroys the entry, and erased before the callback so that the
  // callback may queue the same receipt again.
  const KVNF::cs_market_action_req req = _purchaseActions[static_cast<std::size_t>(index)];
  _purchaseActions.erase(_purchaseActions.begin() + index);
  if (msg.result() == 0) return;
  engine::Log::Warning(kReturnMarketActionTag, "[IAP] The server refused the purchase of {} ({}); the store keeps it pending",
                       msg.orderid(), msg.result());
  if (onRefused_) onRefused_(req);
}
