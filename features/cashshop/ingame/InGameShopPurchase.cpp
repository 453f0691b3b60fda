/*
 * Sends a purchase and tells the player its result. Send registers the caller's callback first and
 * puts the id it gets into the request, so that the answer, which carries the same context, finds
 * its way back. Callers then pass the answer's result to ShowResult.
 */
#include "features/cashshop/ingame/InGameShopPurchase.h"

#include <utility>

#include "data/rows/GameShopItemData.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr float kIndicatorSeconds = 30.0f;
}  // namespace

std::string InGameShopPurchase::ShopKey(const GameShopItemData& row) {
  // A shopType of "potion" on tab 2 gives "potion_2".
  return row.shopType.str() + "_" + std::to_string(row.tab);
}

void InGameShopPurchase::Send(std::int64_t targetAid, const GameShopItemData& row, std::int64_t count,
                              Answer onAnswer) {
  KVNF::cs_shop_purchase_req req;
  req.set_shoptype(kShopType);
  req.set_itemkey(row.uid);
  req.set_shopkey(ShopKey(row));
  req.set_target_aid(targetAid);
  req.set_count(count);
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_shop_purchase_res>(
      [onAnswer = std::move(onAnswer)](const KVNF::sc_shop_purchase_res& res) {
        UIThrobber::StopIndicator();
        if (onAnswer) onAnswer(res);
      },
      0));
  // Started before the request leaves, so the stop in the callback above always follows this
  // start.
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

bool InGameShopPurchase::ShowResult(int result) {
  if (result == 0) {
    EngineEventExtensions::Play(UISoundType::Coin);
    return true;
  }
  // These two refusals have texts of their own; other nonzero results show their code.
  if (result == kNoMoney || result == kExceed) {
    HudFace::Get().OpenTopMessageByKey(result == kNoMoney ? "comn_FailMsg_gold" : "shop_buy_fail_exceed");
    return false;
  }
  HudFace::Get().OpenTopMessage(FailureText(result), kMessageSeconds, kMessageLayer);
  return false;
}

std::string InGameShopPurchase::FailureText(int result) {
  if (result == kNoMoney) return StringsFace::Text("comn_FailMsg_gold");
  if (result == kExceed) return StringsFace::Text("shop_buy_fail_exceed");
  // The base is taken off to keep the number short: 0x70005 shows as code 5.
  return CompositeFormat::Format("FAILED PURCHASE (code : {0})", {result - kResultBase});
}
