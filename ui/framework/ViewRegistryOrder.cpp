/*
 * Holds a fixed list of view class names and turns a class name into its position in that list.
 * ClassNames hands out the list by reference, and IndexOf searches that same list from the front,
 * so a class's rank is simply where its literal stands. Nothing is registered or sorted here;
 * callers get the list or a number and do the ordering themselves. Inserting, moving or removing
 * an entry shifts the rank of the entries behind it.
 */
#include "ui/framework/ViewRegistryOrder.h"

#include <algorithm>

namespace Core::UI {

// The list is built on the first call and shared by later ones, and C++ makes that first
// initialisation thread-safe. The entries are string_views over string literals, which live as
// long as the program, so neither the views nor the returned reference can dangle. An entry made
// from a temporary std::string would break that.
const std::vector<std::string_view>& ViewRegistryOrder::ClassNames() {
  // Every view class of the client, in the order the registry lists them.
  static const std::vector<std::string_view> names = {
      "UIActionMenuPanel", "UIScenarioSimpleDialog", "UIAllianceBattleAlram", "UIAllianceBattlePanel",
      "UIHUDAllianceBattleWorldmap", "UIChattingHUDPanel", "UIChattingPanel", "UIEmoticonPanel",
      "UICollectionRegistPopup", "UIItemDetailTwinTooltip", "UIItemDropInfomationPanel",
      "UIItemSingleTooltip", "UICommonRewardDirection", "UICommonRewardPanel", "UICostumeRewardPanel",
      "UIEventWebview", "UIFastEquipPopup", "UIQuickCheatPopup", "UIQuickMessagePopup", "UISummonRewardPanel",
      "UIThrobber", "UICreatorSupportPanel", "UIDirectingCostumePackageOpen", "UIDirectingPackageOpen",
      "UIDirectingSummonPackageOpen", "UIFusionCostumeResultPanel", "UIFusionPanel", "UIAllianceBattleHUD",
      "UIAllianceBattleResult", "UIIntegratedAlarmPanel", "UIHUDQuestSettle", "UIAssembleOrdealTowerAlram",
      "UIBossChallengeHUD", "UICharacterInfoHUDPanel", "UIContentsMenuPanel", "UIExpSystemHUDPanel",
      "UIHUDLayoutGroup", "UISkillDPad", "UISkillHUDPanel", "UIWaveTitleHUD", "UIBuffDetailTab",
      "UIBuffDetailWnd", "UIClickViewBuffIconToolTip", "UIMinimapNpcTarget", "UIInstantDungeonFailPopup",
      "UIInstantDungeonResultPanel", "UIInstantMazeRankingRewardPopup", "UIInstantMazeSeasonResultPopup",
      "UIMultipleEnchantProcessPopup", "UIMakingConditionsPopup", "UIMessageQuestProgress",
      "UIPartyMatchingPanel", "UIPartyQuickMenu", "UIPrivateLandEditingStart", "CashItemDailyFreePopup",
      "CashItemPackagePopup", "UICashItemAdFreePopup", "UICashItemWarningPopup", "UICashShopItemDetailPopup",
      "UICashShopPurchasePopup", "UICashShopSeasonPassPanel", "UIDailyFreeRewardInfoPopup",
      "UIMonthlyRewardInfoPopup", "UISeasonPassLevelPurchasePopup", "UISeasonPassMissionPopup",
      "UISeasonPassPurchasePopup", "UIQuestDialogMessage", "UIQuestDialogPopup", "UIQuestRewardPanel",
      "UISimpleQuestRewardPanel", "UIRankingOrdealRewardPopup", "UIServantFilter",
      "UIInGameShopExchangePopup", "UIPopupNotice", "UIUPGPanel", "UIWebview", "UIDescriptionBubble",
      "UIHighlight", "UIPopupRankUpEffect", "UIServantManagementPanel", "UILimitedPackage",
      "UIPrivateLandObjectFilter", "UIPrivateLandSkinManagement", "UIPrivateLandDefault",
      "UIPrivateLandGameMachineIngameOwner", "UIPrivateLandEditing", "UIPhotoShare",
      "UIOfflineRewardInformation", "UIOfflineRewardInformationList", "UILevelUpControlActor",
      "UILevelUpPictorial", "UILevelUpPrivateLand", "UILevelUpServant", "UILevelUpStamp", "UILevelUpStat",
      "UIItemTootipSubServant", "UIHPLowEffect", "UIBossAppearTimeMessage", "UIMessageAllianceWarInfomation",
      "UIMessageBottom", "UIMessageFloorInformation", "UIMessageItem", "UIMessageLeft", "UIMessageNotice",
      "UIMessageProgress", "UIMessageQuestTitle", "UIMessageTop", "UIMessageTopSub", "UIMessageTowerOfOrdeal",
      "UIMessageTowerOfTrialInformation", "UISpeechBubble", "UIWealthInfoHUD", "UIWealthInfoPopup",
      "UIHudSettingAuto", "UIHudSettingPk", "UIHUDQuestAndParty", "UIHUDPrivateLandGatherObjectList",
      "UIHudPhotoShoot", "UIHudPhotoShootSettingFilter", "UIHUDGuideWebViewQuest", "UIHUDMenu",
      "UIHUDQuickMenu", "UIHUDInstantMazeBattleStart", "UIHUDPvP", "UIHUDPvPCharacterInformation",
      "UIHUDPvPMatch", "UIHUDPvPResult", "UIHUDPvPStart", "UIHUDInstantMaze", "UIHUDCharacterInformation",
      "UIExchangeFilterMainPopup", "UIExchangeFilterSubStatPopup", "UIExchangePurchasePopup",
      "UIExchangeTooltip", "UIChangeDark", "UIContentOpen", "UIBattlePowerPopup", "UITopBar", "UIStatDetails",
      "UIViewAttachTemplate", "UIViewCalculators", "UIViewItemIcon", "UIViewItemSwitch",
      "UIViewMachineSetting", "UIViewOwnedExpendables", "UIViewPictorialCostume", "UIViewPictorialItem",
      "UIViewPictorialPrivateLandObject", "UIViewPowerUpGuide", "UIViewPrivateLandHelped",
      "UIViewPrivateLandNeighbor", "UIViewPvpRewardInformation", "UIViewRankup", "UIViewPictorialServant",
      "UIViewSlider", "UIViewText", "UIViewTextField", "UIViewToggle", "UIPopupButton", "UIPopupWindow",
      "UIAssetBundleDownloadPopup",
  };
  return names;
}

// Compares whole names by content and case, so an entry must be spelled exactly as callers pass
// it. "UIActionMenuPanel" gives 0, "UIScenarioSimpleDialog" gives 1, and an empty or unlisted name
// gives -1. As a plain sort key -1 would come before 0, so a caller that wants unlisted classes
// last has to handle it separately.
int ViewRegistryOrder::IndexOf(std::string_view className) {
  const auto& names = ClassNames();
  auto it = std::find(names.begin(), names.end(), className);
  // The end test has to come first: without it a miss would return the list's size, which looks
  // like a real place just past the last entry. The distance between iterators is a wider signed
  // type, hence the cast to int.
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace Core::UI
