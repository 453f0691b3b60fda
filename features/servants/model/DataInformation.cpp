/*
 * Fills one servant's record from server messages and completes it from the static tables. A
 * thumbnail brings the short state and the details message the rest; the latter runs a fixed chain
 * in which equipment feeds the skins, costs feed the enough flags and stat texts feed the sorted
 * stat lines. The getters for names, icons and keys look their rows up on first use and keep them.
 * Changes of level go through SetLevel, which also tells Main and renews the revival cost.
 */
#include "features/servants/model/DataInformation.h"

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameRarityData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "data/rows/GameSmQuestContents.h"
#include "data/rows/GameSmRankData.h"
#include "data/rows/GameSmReviveData.h"
#include "data/rows/GameSmStoneData.h"
#include "data/rows/GameStatGroupData.h"
#include "data/rows/GameStateViewData.h"
#include "features/servants/model/ServantMain.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

using Define::Inventory::kCharInven;

namespace Data::Servant {

namespace {

constexpr const char* kRuntimeLoad = "UI/Mirel2/RuntimeLoad/";

// Takes a pointer so that the getters below can pass null for a servant without an actor row and
// get an empty string.
std::string Text(const NullableString* field) { return field ? field->str() : std::string(); }

}  // namespace

DataInformation::DataInformation(std::int32_t actorKey) : ActorKey(actorKey) {
  const auto skins = Main::GetSkinsByActorKey(actorKey, true);
  // A provisional choice until details arrive and SetSkins finds what is worn. With no skins
  // listed CurrentSkin stays null, so readers have to check it.
  if (!skins.empty()) CurrentSkin = skins.front();
}

DataInformation& DataInformation::Set(const KVNF::ThumbnailMonster* thumbnail) {
  if (!thumbnail) return *this;
  // Rank has to be set before SetLevel, which looks up the revival cost by both. The level-up
  // event is raised inside that call, before the health, nickname, status and level cap below are
  // copied.
  Rank = thumbnail->rank();
  SetLevel(thumbnail->level());
  HealthPoint = thumbnail->hp();
  HealthPointMax = thumbnail->hp_max();
  // The size is tested first because the list may be empty, and reading entry 0 of an empty
  // repeated field is not allowed.
  IsEvolvable = thumbnail->enable_size() > 0 && thumbnail->enable(0) == 1;
  Nickname = thumbnail->nickname();
  Status = thumbnail->status();
  MaxLevelByRank = GameSmRankData::GetMaxLevelByRank(Rank);
  return *this;
}

DataInformation& DataInformation::Set(const KVNF::PreSummonedMonster& stone) {
  OwndSommonStone = stone.stone_amount();
  SummonableStoneAmount = stone.summonable_stone_amount();
  return *this;
}

DataInformation& DataInformation::SetLevel(std::int32_t level) {
  if (level != Level) {
    const std::int32_t before = Level;
    Level = level;
    // A servant merely seen for the first time has not levelled up.
    if (before > 0) Main::RaiseLevelUp(*this);
  }
  // Looked up even when the level is unchanged, because the rank may have changed just before.
  const auto [item, cost] = GameSmReviveData::GetItemAndValueByRankAndLevel(Rank, Level);
  ReviveNeedMana.Set(item, cost, false);
  return *this;
}

DataInformation& DataInformation::Set(const KVNF::MonsterInfo* details) {
  if (!details) return *this;
  // Comes first so that the steps below work with the new rank and level. Details without this
  // part leave the earlier thumbnail values in place.
  if (details->has_data()) Set(&details->data());
  CurrentExperience = details->exp();
  MaxExperience = details->max_exp();
  NeedOwnerLevel = details->needed_level();
  BattlePower = details->battle_power();
  SetEquippedItems(*details);
  SetSkins();
  SetRankUpCosts(*details);
  SoulStoneCount = details->stone_amount();
  SetEnoughFlags();
  SetStatTexts(*details);
  BuildStatLines();
  return *this;
}

void DataInformation::SetEquippedItems(const KVNF::MonsterInfo& details) {
  _equippedItemIds.clear();
  _equippedItemKeys.clear();
  _equippedItems.clear();
  for (const std::int64_t id : details.equipped_items()) {
    _equippedItemIds.push_back(id);
    const std::shared_ptr<KVNF::InvenItem> item = ItemsFace::Get().GetItem(kCharInven, id);
    // The id is kept although the item is not in the inventory, so the id list can be longer than
    // the keys and items. Keys and items match each other by index; ids do not match them.
    if (!item) continue;
    KVNFCopyClass::InvenItem copy;
    copy.CopyBySrc(*item);
    _equippedItems.push_back(std::move(copy));
    _equippedItemKeys.push_back(item->item().key());
  }
}

// Relies on SetEquippedItems having stored this message's ids. Every skin is first marked as not
// worn, then the one whose item id is among them is marked and becomes CurrentSkin. If none
// matches, the default skin takes its place; without a default one, CurrentSkin keeps its former
// value.
void DataInformation::SetSkins() {
  const auto skins = Main::GetSkinsByActorKey(ActorKey, true);
  bool matched = false;
  for (const auto& skin : skins) {
    skin->SetEquipped(false);
    skin->UpdateData();
    if (std::find(_equippedItemIds.begin(), _equippedItemIds.end(), skin->ItemId()) != _equippedItemIds.end()) {
      skin->SetEquipped(true);
      CurrentSkin = skin;
      matched = true;
    }
  }
  if (matched) return;
  for (const auto& skin : skins) {
    if (!skin->IsDefault()) continue;
    skin->SetEquipped(true);
    CurrentSkin = skin;
  }
}

void DataInformation::SetRankUpCosts(const KVNF::MonsterInfo& details) {
  for (const KVNF::ItemNeeded& need : details.needed_item_amount()) {
    ByItemClass(need.key(), NeedEvolutionMana, NeedEvolutionAttributeStone, NeedEvolutionSoulStone).Set(need, false);
    if (!IsAttributeStone(need.key())) continue;
    // Without an item row the former icon path stays.
    if (const auto row = GameItemData::Find(need.key())) AttributeStoneItemIconPath = row->icon.str() + ".png";
  }
  for (const KVNF::ItemNeeded& owned : details.owned_item_amount()) {
    // Mana and attribute stones read the player's current total; the soul
    // stones keep the server's count until read (all are linked).
    const bool total = owned.key() == kManaKey || IsAttributeStone(owned.key());
    ByItemClass(owned.key(), OwnedMana, OwnedAttributeStone, OwnedSoulStone)
        .Set(owned.key(), total ? ItemsFace::Get().GetHaveInvenItemTotalCount(owned.key()) : owned.value(), true);
  }
}

// Must follow SetRankUpCosts, whose owned and needed amounts it compares. An accepted quest with
// an evolution row replaces the server's costs for both flags: with 300 mana owned and 500 needed
// the flag is false, but a quest row asking 200 makes it true. The first accepted quest that has
// such a row decides.
void DataInformation::SetEnoughFlags() {
  IsEnoughEvolutionMana = OwnedMana.Value() >= NeedEvolutionMana.Value();
  IsEnoughEvolutionSoulStone = OwnedSoulStone.Value() >= NeedEvolutionSoulStone.Value();
  for (const std::string& quest : QuestsFace::Get().GetAcceptedQuestIds()) {
    const auto row = GameSmQuestContents::Find(NullableString(quest), NullableString("smstone_evolution"));
    if (!row) continue;
    IsEnoughEvolutionMana = OwnedMana.Value() >= row->Mana_Rankup_2;
    IsEnoughEvolutionSoulStone = OwnedSoulStone.Value() >= row->Stone_Rankup_2;
    return;
  }
}

void DataInformation::SetStatTexts(const KVNF::MonsterInfo& details) {
  // The old current texts are saved before being overwritten, so BeforeStatText shows the stats of
  // the previous details message. It is empty after the first one.
  _beforeStatText = _currentStatText;
  _currentStatText.clear();
  for (const KVNF::TextItem& text : details.before_stat()) _currentStatText.emplace_back().Set(text);
  _rankupStatText.clear();
  for (const KVNF::TextItem& text : details.after_stat()) _rankupStatText.emplace_back().Set(text);
}

// Builds one flat list of group headers and stat lines, ordered by a single number. With highest
// tab 2, highest group order 3 and highest view order 10, a group at tab 1, order 1 gets 10 * (1 +
// 1 * 2) = 30, tab 2 of the same order 40, and tab 1 of order 2 gets 50. A stat with view order 4
// in the first group gets 34 and so falls under its header.
void DataInformation::BuildStatLines() {
  std::int32_t tabs = 0;
  std::int32_t orders = 0;
  for (const auto& group : GameStatGroupData::Get()) {
    tabs = std::max(tabs, group->tabID);
    orders = std::max(orders, group->order);
  }
  const std::vector<GameStateViewData::Ptr> views = GameStateViewData::FindAll();
  std::int32_t viewOrders = 0;
  for (const auto& view : views) viewOrders = std::max(viewOrders, view->viewOrder);
  const auto groupOrder = [&](const GameStatGroupData& g) { return viewOrders * (g.tabID + g.order * tabs); };

  _detailStateAll.clear();
  // Each group gets its header, whether or not a stat of this servant belongs to it.
  for (const auto& group : GameStatGroupData::Get()) _detailStateAll.emplace_back().Set(*group).SetOrder(groupOrder(*group));
  for (const StatText& stat : _currentStatText) {
    const auto view = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v->key == stat.StringId(); });
    // A stat without a view row has no line to show.
    if (view == views.end()) continue;
    const auto group = std::find_if(GameStatGroupData::Get().begin(), GameStatGroupData::Get().end(),
                                    [&](const auto& g) { return g->groupID == (*view)->groupID; });
    // A stat whose group is unknown goes behind the last header: in the example above 10 * (2 * 4
    // + 1) = 90, while the highest header has 10 * (2 + 3 * 2) = 80.
    const std::int32_t order = group != GameStatGroupData::Get().end()
                                   ? (*view)->viewOrder + groupOrder(**group)
                                   : viewOrders * (tabs * (orders + 1) + 1);
    _detailStateAll.emplace_back().Set(**view).SetValue(stat.FloatValue()).SetOrder(order);
  }
  // Stable, because stats without a group share one order number and should stay in the sequence
  // the server sent.
  std::stable_sort(_detailStateAll.begin(), _detailStateAll.end(),
                   [](const DataStatView& a, const DataStatView& b) { return a.Order < b.Order; });
  _detailStateView.clear();
  for (const DataStatView& line : _detailStateAll) {
    if (line.IsGroup || line.IsViewSub()) _detailStateView.push_back(line);
  }
}

std::string DataInformation::ViewName() { return Nickname.empty() ? OriginName() : Nickname; }

const std::string& DataInformation::OriginName() {
  // An empty result is stored too, so a servant without a row is not looked up again on each call.
  if (!_originName) {
    const GameActorData* row = ActorData();
    _originName = row ? StringsFace::Text(row->NameKey()) : std::string();
  }
  return *_originName;
}

const GameActorData* DataInformation::ActorData() {
  // The flag, not the pointer, tells that the lookup was done, so a missing row is searched for
  // only once. The returned pointer belongs to _actorData and must not outlive this object.
  if (!_actorLooked) {
    _actorData = GameActorData::Find(ActorKey);
    _actorLooked = true;
  }
  return _actorData.get();
}

ServantRecord DataInformation::ToRecord(const std::shared_ptr<DataInformation>& servant) {
  if (!servant) return {};
  return {servant, servant->ActorKey, servant->Rank, servant->Level};
}

std::string DataInformation::Attribute() { return Text(ActorData() ? &ActorData()->Attribute : nullptr); }
std::string DataInformation::Ethnic() { return Text(ActorData() ? &ActorData()->ethnic : nullptr); }
std::string DataInformation::Rarity() { return Text(ActorData() ? &ActorData()->rarity : nullptr); }
std::string DataInformation::Class() { return Text(ActorData() ? &ActorData()->klass : nullptr); }
std::string DataInformation::SupportType() { return Text(ActorData() ? &ActorData()->monsterRole : nullptr); }
std::string DataInformation::DistanceType() { return Text(ActorData() ? &ActorData()->monsterDistance : nullptr); }
std::int32_t DataInformation::Grade() { return ActorData() ? ActorData()->grade : 0; }

std::string DataInformation::Portrait() { return ActorData() ? ActorData()->portraitIcon.str() + ".png" : ""; }

// A class or an item without an icon name has no icon path (never the
// folder itself).
std::string DataInformation::WeaponTypeIcon() {
  const std::string name = GameSkillWeaponType::GetIconResName(NullableString(Class()));
  return name.empty() ? std::string() : std::string(kRuntimeLoad) + name + ".png";
}

std::int32_t DataInformation::RarityIndex() {
  return ActorData() ? GameRarityData::ToNumber(ActorData()->rarity) : 0;
}

std::string DataInformation::RarityIcon() {
  // The index counts from 0 and the file names from 1 with two digits: index 3 gives "04". A
  // servant without a row has index 0 and so shows the "01" icon.
  return CompositeFormat::Format("UI/Mirel/Common/qb_2022_common_decompose_grade_{0:d2}.png", {RarityIndex() + 1});
}

const std::vector<std::int32_t>& DataInformation::SkillKeys() {
  if (_skillKeys.empty()) {
    if (const GameActorData* row = ActorData()) {
      // The position in the list is the equip slot less one. The list has five entries once
      // filled, and stays empty for a servant without an actor row.
      _skillKeys = {row->skillEquipSlot1, row->skillEquipSlot2, row->skillEquipSlot3, row->skillEquipSlot4,
                    row->skillEquipSlot5};
    }
  }
  return _skillKeys;
}

std::int32_t DataInformation::SoulStoneItemKey() {
  if (!_soulStoneItemKey) {
    const auto row = GameSmStoneData::FindByActorKey(ActorKey);
    // A missing stone row is remembered as key 0, which is then the key ItemData searches with.
    _soulStoneItemKey = row ? row->stonePieceKey : 0;
  }
  return *_soulStoneItemKey;
}

const GameItemData* DataInformation::ItemData() {
  // The inventory's items share the item table's rows; retried while none is found.
  if (!_itemData) _itemData = GameItemData::Find(SoulStoneItemKey());
  return _itemData.get();
}

// None for a stone row without a type icon ("null" or empty).
std::string DataInformation::SoulStoneIcon() {
  const GameItemData* row = ItemData();
  const std::string name = row ? row->itemTypeIcon.str() : std::string();
  return name.empty() || name == "null" ? "" : std::string(kRuntimeLoad) + name + ".png";
}

// MaxLevelByRank 0 sets no level condition; with a cap of 40, level 39 fails and 40 passes. Before
// the first details the rank-up stats are empty, so IsMaxRank is true and this returns false. Mana
// is not tested here: IsEnoughEvolutionMana answers that separately, and the quest costs used for
// the flags do not count here either.
bool DataInformation::IsCanRankUp() const {
  return OwnedSoulStone.Value() >= NeedEvolutionSoulStone.Value() &&
         OwnedAttributeStone.Value() >= NeedEvolutionAttributeStone.Value() &&
         (MaxLevelByRank == 0 || Level >= MaxLevelByRank) && !IsMaxRank();
}

}  // namespace Data::Servant
