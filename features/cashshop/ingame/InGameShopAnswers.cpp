/*
 * Routes two kinds of field server answers to whoever asked for them. Start registers the object
 * with the message dispatch, and the destructor takes it off again. In between, each handler goes
 * by the context inside the message, not the dispatch's own context argument.
 */
#include "features/cashshop/ingame/InGameShopAnswers.h"

#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/UIThrobber.h"

InGameShopAnswers::~InGameShopAnswers() {
  if (started_) MirelNetwork::RemoveMethod(this);
}

const MirelNetworkMethodTable<InGameShopAnswers>& InGameShopAnswers::NetworkMethods() {
  static const MirelNetworkMethodTable<InGameShopAnswers> table = {
      MIREL_NETWORK_METHOD(InGameShopAnswers, On_sc_shop_check_item_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(InGameShopAnswers, On_sc_shop_purchase_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void InGameShopAnswers::Start() {
  // A repeated Start is ignored, so the handlers are assigned once per object.
  if (started_) return;
  started_ = true;
  MirelNetwork::AssignMethod(this);
}

void InGameShopAnswers::On_sc_shop_check_item_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                       const KVNF::sc_shop_check_item_list_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
  // On_sc_shop_purchase_res has no such line: the callback that InGameShopPurchase::Send registers
  // stops the indicator itself.
  UIThrobber::StopIndicator();
}

void InGameShopAnswers::On_sc_shop_purchase_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                const KVNF::sc_shop_purchase_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
}
