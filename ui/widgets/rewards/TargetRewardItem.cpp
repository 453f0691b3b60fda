/*
 * Copies pushed source data into the record that readers use, with UpdateReason telling which kind
 * of push came last. The kind also decides which fields are overwritten; the others keep their
 * values from earlier pushes.
 */
#include "ui/widgets/rewards/TargetRewardItem.h"

namespace Data::RewardItem {

void TargetRewardItem::OnUpdate(SourceRewardItem& source) {
  UpdateReason = source.UpdateDataType;
  UseTouchEvent = source.UseTouchEvent;
  if (UpdateReason == UpdateType::RewardItemData) {
    RewardItemList = source.RewardItemList;
    HighestRarity = source.HighestRarity;
    ContentsState = source.ContentsState;
  } else if (UpdateReason == UpdateType::RewardFxPathData) {
    SetFXPath(source.FxPath, source.Fx2Path, false);
    // Items, rarity and jackpot from an earlier push stay as they are.
    return;
  } else {
    SetFXPath(source.FxPath, source.Fx2Path, source.UseDefaultFx);
    RewardItemList = source.RewardItemList;
    HighestRarity = source.HighestRarity;
  }
  JackpotValue = source.JackpotValue;
  JackpotRewardItemList = source.JackpotRewardItemList;
}

void TargetRewardItem::OnUpdate(SourceRewardExchangeItem& source) {
  UpdateReason = UpdateType::RewardExchangeItemData;
  ExchangeItemInfo = source.ExchangeItemInfo;
}

void TargetRewardItem::SetFXPath(const std::string& fxPath, const std::string& fxPath2, bool useDefaultFx) {
  std::string first = fxPath;
  if (first.empty() && useDefaultFx) first = kDefaultPackageOpenFx;
  FxPath = CheckVaildPath(first);
  Fx2Path = CheckVaildPath(fxPath2);
}

std::string TargetRewardItem::CheckVaildPath(const std::string& path) {
  // An empty path stays empty instead of turning into a bare ".template"; "FX/a" becomes
  // "FX/a.template".
  if (path.empty() || path.find(".template") != std::string::npos) return path;
  return path + ".template";
}

void TargetRewardItem::Clear() {
  UseTouchEvent = false;
  FxPath.clear();
  Fx2Path.clear();
  RewardItemList.clear();
  // Back to no value, which differs from a pushed but empty map.
  ExchangeItemInfo.reset();
  HighestRarity = 0;
}

}  // namespace Data::RewardItem
