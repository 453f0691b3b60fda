/*
 * Maps the server's numeric answers and product kinds to what the player is shown, using fixed
 * lists without any state.
 */
#include "features/cashshop/model/CashShopResultCode.h"

#include <array>

std::string CashShopResultCode::MessageKey(int result) {
  // The position is the contract: result 1 reads the first entry and result 14 the last. A new key
  // goes at the end, and the array size has to grow with it.
  static constexpr std::array<const char*, 14> kKeys = {
      "cash_ui_badShopType",   "cash_ui_lackOfMoney",      "cash_ui_badUID",       "cash_ui_inventoryFull",
      "cash_ui_accountLimit",  "cash_ui_charLimit",        "cash_ui_notAvaliableTime", "cash_ui_badReqeust",
      "cash_ui_systemError",   "cash_ui_alreadyUse",       "cash_ui_notBought",    "cash_ui_refreshReq",
      "systemMsg_already_daily_reward", "systemMsg_condition_level"};
  // Keeps 0, negative and larger results, such as 15 and 16, from indexing outside the array.
  if (result < 1 || result > static_cast<int>(kKeys.size())) return {};
  return kKeys[static_cast<std::size_t>(result - 1)];
}

bool CashShopResultCode::CheckShowDirectionType(int type) {
  // NORMAL, MONTLY_PAY, DAILY_FREE, the two premium season passes, AD_FREE_COMMON.
  return type == 1 || type == 4 || type == 7 || type == 9 || type == 10 || type == 14;
}

bool CashShopResultCode::CheckShowSummonDirectionType(int type) {
  // DRAW and AD_FREE_DRAW.
  return type == 2 || type == 15;
}
