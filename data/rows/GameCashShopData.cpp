/*
 * Reads cash shop products from the store and answers small questions about them. The lookups
 * differ in who owns the row: the caller, nobody else, or the shared SingleData. The static
 * questions take a uid and read the product again on each call, while the two const getters work
 * on a row already in hand.
 */
#include "data/rows/GameCashShopData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

std::shared_ptr<GameCashShopData> GameCashShopData::SingleData = std::make_shared<GameCashShopData>();

bool GameCashShopData::Find(std::int32_t uid, std::shared_ptr<GameCashShopData>& Out) {
  return RowLookup::Into(Out, [&](auto& r) { return GameDB::Find(uid, r); });
}

std::shared_ptr<GameCashShopData> GameCashShopData::Find(std::int32_t uid) {
  return RowLookup::NewRow<GameCashShopData>([&](auto& r) { return GameDB::Find(uid, r); });
}

std::shared_ptr<GameCashShopData> GameCashShopData::FindSingle(std::int32_t uid) {
  // A pointer kept from an earlier call shows the newer product after the next hit, so copy what
  // must last.
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(uid, r); });
}

std::vector<std::shared_ptr<GameCashShopData>> GameCashShopData::FindAll(std::int32_t dailyFree_Group1,
                                                                         std::int32_t dailyFree_Group2) {
  std::vector<std::shared_ptr<GameCashShopData>> rows;
  GameDB::FindAll(dailyFree_Group1, dailyFree_Group2, rows);
  return rows;
}

std::int32_t GameCashShopData::GetRewardBagStatus(std::int32_t uid) {
  // Uses a row of its own, so a row that a caller got from FindSingle stays as it was.
  const auto row = Find(uid);
  if (!row) return 0;
  if (row->giveType01 == "cashshop_reward_bag" || row->giveType01 == "cashshop_reward_monthly_direct") return 1;
  if (row->giveType01 == "cashshop_summon_reward") return 2;
  return 0;
}

bool GameCashShopData::IsInAppPurchaseCashItem(std::int32_t uid) {
  const auto row = Find(uid);
  return row && row->InAppPurchase == 1;
}

std::string GameCashShopData::GetCashItemIconConvertToIconTemplatePath() const {
  // The null test comes first, so str() is only reached with a text present.
  if (icon.IsNullOrEmpty() || StringHelpers::Lower(icon.str()) == "null") return {};
  const std::string& text = icon.str();
  if (text.find(".template") == std::string::npos) return text;
  // "ui/bag.template" becomes "ui/bag_icon.template"; the cut is at the first dot, so
  // "a.b.template" becomes "a_icon.template".
  return text.substr(0, text.find('.')) + "_icon.template";
}

std::int32_t GameCashShopData::GetTypeForPurchasePopup() const {
  return type_purchase_popup != 0 ? type_purchase_popup : type;
}
