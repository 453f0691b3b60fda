/*
 * Keeps recorded panels stacked by their place in fixed name lists. RefreshRelativeSibling looks
 * up a type's group and index, records the object, sorts the group's records and writes the result
 * back as sibling indices. The records live in one static map by group, emptied on an engine
 * reset, while the order lists stay unchanged. GetSiblingInfo is the shared lookup, so refreshing
 * and removing agree on the group of a type.
 */
#include "ui/framework/UIRelativeSibling.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Engine.h"

namespace {

using Data = UIRelativeSibling::RelativeSiblingData;
using Group = UIRelativeSibling::SiblingType;

const std::vector<std::string_view>& HudOrder() {
  static const std::vector<std::string_view> order = {"UIChattingPortraitPanel"};
  return order;
}

const std::vector<std::string_view>& CasinoHudOrder() {
  static const std::vector<std::string_view> order = {"UIRouletteHUD"};
  return order;
}

// Empty, and reached only through OrderList, so no lookup yields the CashShop group.
const std::vector<std::string_view>& CashShopOrder() {
  static const std::vector<std::string_view> order;
  return order;
}

// The position in this list is the sort order, and a higher one gets a later sibling place.
// UIInventoryPanel is 14 and UIContentsTopbar 78, so the bar comes after the inventory. Inserting
// a name moves the numbers of those behind it. Names must match the full type name exactly.
const std::vector<std::string_view>& ContentOrder() {
  static const std::vector<std::string_view> order = {
      "UINPCGameDialog", "UIScenarioGameDialog", "UINPCInteractionMenu", "UINickNameClickPopup",
      "UIActorStatusInfoPopup", "UIChangeChannelPrivateShop", "UIChangeChannelDimension", "UIInGameShopPanel",
      "UISkillSettingPanel", "UISummonStoneNpcPanel", "UIQuestInfoPanel", "UIMissionPanel", "UIQuestBoardPanel",
      "UITowerInfoPanel", "UIInventoryPanel", "UI.PrivateLand.UIPrivateLandSkinManagement",
      "UIAutoDisassemblePopup", "UIItemExcludeFilterPopup", "UISelectUseItemPanel", "UIInstantMazeResult",
      "UIInstantMazePanel", "UIInstantMazeInfo", "UICashShopPanel", "UIPostBoxPanel", "UIMakingPanel",
      "UIMakingCraftPanel", "UIRankingPanel", "UIOrdealRankingRewardPanel", "UIPictorialBookPanel",
      "UICollectionPanel", "UICollectionContentsList", "UICollectionStatFilterPopup", "UIExchangePanel",
      "UIMonsterTooltipPanel", "UIGameOptionSettingPanel", "UI.PrivateLand.UIPrivateLandInformation",
      "UIGuildManagementPanel", "UIGuildRecommendListSubPanel", "UIGuildInfoDetailSubPanel",
      "UIGuildMemberInfoListSubPanel", "UIGuildBuffInfoSubPanel", "UIGuildSettingPopup", "UIGuildMessagePopup",
      "UIWorldmapPanel", "UINPCInteractionSimple", "UIWorldMapInfoPopup", "UIActorInfoPopup", "UIFriendListPanel",
      "UIFindUserPopup", "UIConstellationPanel", "UIStampPanel", "UIItemDetailTooltipInvenPanel",
      "UICollectionTitleMessage", "UIEnchantSystemPanel", "UIWorldmapIconDetailHeadInfo", "UITowerClearPanel",
      "UICommonSelectRewardPanel", "UIBoxOpenPanel", "UIBossClearTimeRecordPanel", "UIItemStoragePanel",
      "UIInstantDungeon", "UIDungeonStoryPopup", "UIInstantDungeonRewardInfoPopup", "UIPvPPanel", "UIWaypoint",
      "UIPrivateShop", "UIPrivateShopCashItemPopup", "UIPartyNumberPad", "UIBossReadyCutScene", "UIDebugString",
      "UIResetContentsPopup", "UIPartyCreatePopup", "UIPartyBoard", "UIPartyQuickJoinParty",
      "UIPartyInvitationPanel", "UIDyeingPanel", "UIDyeingSelectPartsPanel", "UIActorModelViewPanel",
      "UIContentsTopbar", "UIFriendSimplelInfoPopup", "UIEnchantResultPanel", "UIPrivateShopNumpad",
      "UI.Exchange.UIExchangeNumpad", "UIInGameShopNumpad", "UIPvPInfoPopup", "UIPvPRankingPopup",
      "UIRankingDimensionDetail", "UIColorPickWindow"};
  return order;
}

struct UIRelativeSiblingState {
  std::map<Group, std::vector<Data>> records;
};

UIRelativeSiblingState& uiRelativeSiblingState() {
  static UIRelativeSiblingState s;
  static const int reset = engine::Engine::AddResetHandler([] { s.records.clear(); });
  (void)reset;
  return s;
}

// The index of the first exact match, or -1.
int IndexIn(const std::vector<std::string_view>& list, std::string_view type) {
  auto it = std::find(list.begin(), list.end(), type);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Both outputs are set on every path, so callers may pass uninitialised variables. The search
// order would matter only for a name held by two lists; at present there is none.
void UIRelativeSibling::GetSiblingInfo(std::string_view type, SiblingType& siblingType, int& siblingOrder) {
  const std::array<std::pair<Group, const std::vector<std::string_view>*>, 3> search = {
      {{Group::HUD, &HudOrder()}, {Group::Contents, &ContentOrder()}, {Group::CasinoHUD, &CasinoHudOrder()}}};
  for (const auto& [group, list] : search) {
    const int index = IndexIn(*list, type);
    if (index >= 0) {
      siblingType = group;
      siblingOrder = index;
      return;
    }
  }
  siblingType = Group::None;
  siblingOrder = -1;
}

void UIRelativeSibling::RefreshRelativeSibling(std::string_view type, engine::SceneObject* uiObject) {
  SiblingType group;
  int order;
  GetSiblingInfo(type, group, order);
  // Types outside the lists are neither recorded nor moved.
  if (group == Group::None) return;
  std::vector<Data>& list = uiRelativeSiblingState().records[group];
  // A panel destroyed without being forgotten would still take a place and
  // push the live panels after it one slot too far; such records go here.
  std::erase_if(list, [](const Data& d) { return !d.hasObject; });
  // Panels are told apart by object, not by type: two instances of one type get two records, and a
  // repeated call for the same object adds none. A null object adds nothing but still restacks the
  // group.
  const bool known = std::any_of(list.begin(), list.end(), [&](const Data& d) { return d.hasObject == uiObject; });
  if (!known && uiObject) list.push_back(Data{group, order, engine::Ref<engine::SceneObject>(uiObject)});
  // Instances of one type have equal sort orders; the stable sort keeps them in the order they
  // were recorded, the newer one later.
  std::stable_sort(list.begin(), list.end(), &CompareByRelativeSiblingSortOrder);
  // Places are filled from 0 upwards, so with one shared parent a move does not disturb those
  // already set. If the top bar (78) sits at 0 and the inventory (14) is then recorded, the
  // inventory takes 0, the bar 1, and unrecorded siblings follow.
  int position = 0;
  for (const Data& d : list) {
    if (engine::SceneObject* obj = d.hasObject) {
      if (obj->transform()->GetSiblingIndex() != position) obj->transform()->SetSiblingIndex(position);
    }
    ++position;
  }
}

// The type only selects the group, so it must lead to the group the panel was recorded in; the
// record itself is matched by object. An unknown type or object changes nothing.
void UIRelativeSibling::RemoveRelativeSiblingIndex(std::string_view type, engine::SceneObject* uiObject) {
  SiblingType group;
  int order;
  GetSiblingInfo(type, group, order);
  auto it = uiRelativeSiblingState().records.find(group);
  if (it == uiRelativeSiblingState().records.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&](const Data& d) { return d.hasObject.Get() == uiObject; });
  if (found != list.end()) list.erase(found);
}

void UIRelativeSibling::Clear() {
  // Empties the lists but keeps the map entries, so references returned by Records stay valid.
  for (auto& [group, list] : uiRelativeSiblingState().records) list.clear();
}

bool UIRelativeSibling::CompareByRelativeSiblingSortOrder(const RelativeSiblingData& a, const RelativeSiblingData& b) {
  return a.sortOrder < b.sortOrder;
}

const std::vector<UIRelativeSibling::RelativeSiblingData>& UIRelativeSibling::Records(SiblingType group) {
  // Creates an empty entry for a group not seen before. The reference is to the live list, so
  // later refreshes and removals show through it.
  return uiRelativeSiblingState().records[group];
}

const std::vector<std::string_view>& UIRelativeSibling::OrderList(SiblingType group) {
  switch (group) {
    case Group::HUD: return HudOrder();
    case Group::CasinoHUD: return CasinoHudOrder();
    case Group::Contents: return ContentOrder();
    case Group::CashShop: return CashShopOrder();
    case Group::None: break;
  }
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string_view> none;
  return none;
}
