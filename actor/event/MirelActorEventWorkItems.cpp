// The item change messages of MirelActorEventWork: what the player sees
// when items change hands (texts, toasts, chat lines, notices, the
// top-grade flag).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/event/MirelActorItemMessage.h"
#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemDropActData.h"
#include "services/ActorPresentationFace.h"
#include "services/CashShopFace.h"
#include "services/ClientCoreFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"

namespace {

using Message = std::shared_ptr<MirelActorItemMessage>;

// Used for the item name when no drop act row gives a colour.
constexpr const char* kDefaultTextColor = "ffffff";

// Compares whole strings with case, so a reason must be spelled exactly as it arrives.
bool Is(const std::string& reason, std::initializer_list<const char*> reasons) {
  return std::any_of(reasons.begin(), reasons.end(), [&reason](const char* r) { return reason == r; });
}

// The drop act row of a gained item: by its key, else by its row's sort
// and item type with the gained item's own tier and rarity name.
std::shared_ptr<GameItemDropActData> DropActOf(const GameItemData* row, const ItemChangeStruct& entry,
                                               const std::string& rarityName) {
  // An item without a row gets no drop act at all, even if one exists under its key.
  if (!row) return nullptr;
  if (std::shared_ptr<GameItemDropActData> byKey = GameItemDropActData::FindByItemKey(entry.key)) return byKey;
  return GameItemDropActData::FindByUniqueKey(row->sort, row->itemtype, entry.tier, NullableString(rarityName));
}

// A row whose stringIdx is "sword_01" is named by the text "sword_01_name".
std::string ItemName(const GameItemData& row) { return StringsFace::Text(row.stringIdx.str() + "_name"); }

// The item of `entry` flies from the actor `fromId` to `receiver`, the
// message coming with it.
void PlayDrop(MirelActor& receiver, std::int64_t fromId, const ItemChangeStruct& entry,
              std::shared_ptr<const GameItemData> row, const std::string& rarityName, Message message,
              std::shared_ptr<const GameItemDropActData> dropAct, bool useDropActData,
              std::function<void()> callback, bool useDisappear = false) {
  MirelActor::DropItemEffect drop;
  // The actor the item comes from. The receiver is not a field: it is the actor on which
  // PlayDropItemEffect is called.
  drop.target_id = fromId;
  // Set only by SendExceptItemMessage; every other caller leaves the default.
  drop.useDisappear = useDisappear;
  drop.itemData = std::move(row);
  drop.itemTeir = entry.tier;
  drop.itemRarity = rarityName;
  drop.getItemMessage = std::move(message);
  drop.dropActData = std::move(dropAct);
  // True on the steal paths only; gathered, dropped and excepted items pass false.
  drop.useDropActData = useDropActData;
  drop.callback = std::move(callback);
  receiver.PlayDropItemEffect(std::move(drop));
}

// A message that only names the item (no line of its own).
Message SilentMessage(const ItemChangeStruct& entry) {
  // _msg and the count stay at their defaults; the message is there so that the effect knows which
  // item and tier it carries.
  auto m = std::make_shared<MirelActorItemMessage>();
  m->_itemKey = entry.key;
  m->_tier = entry.tier;
  return m;
}

// The floating PK line over the actor as a stolen item arrives.
std::function<void()> PKMessageOnArrival(std::int64_t actorId, std::int64_t count, int type, std::string icon) {
  // Everything is captured by value, so the callback needs neither the event nor the actor to
  // exist when the item arrives. The count is narrowed to int for the HUD.
  return [actorId, count, type, icon = std::move(icon)] {
    HudFace::Get().ShowPKMessage(actorId, static_cast<int>(count), type, icon);
  };
}

// The line type for the actor that took the item.
constexpr int kPKKill = 0;
// The line type for the actor that lost it.
constexpr int kPKDied = 1;

// The localised short name of a dimension; empty without its row.
std::string DimensionAbbreviation(int dimension) {
  // A missing key gives an empty string rather than a failure, so the steal texts are still
  // formatted, with that part blank.
  const std::optional<std::string> key = MirelHelper::DimensionAbbreviationKey(dimension);
  return key ? StringsFace::Text(*key) : std::string();
}

}  // namespace

// Returns a reference into the shared table, so callers can keep it without a copy.
const std::string& MirelActorEventWork::RarityName(int rarity) {
  // Any rarity out of range, negative ones too, falls back to entry 0. The sign is tested before
  // the cast, since -1 as size_t would be a huge index.
  return rarity >= 0 && rarity < static_cast<int>(_itemRaritys.size()) ? _itemRaritys[static_cast<std::size_t>(rarity)]
                                                                       : _itemRaritys[0];
}

// The result is the flag given to SetNotice. An overflow move still makes that call, but with
// false.
bool MirelActorEventWork::IsReasonToNotify(const std::string& itemChangeReason) {
  return itemChangeReason != "overflowitem_move";
}

// The reasons whose messages are not shown on the spot: SendUpdateItemMessage gathers them and
// hands them over together through PushDelayedItemMessage.
bool MirelActorEventWork::IsDelayedItemMesage(const std::string& reason) {
  return Is(reason, {"dropbox", "disassemble_destroy", "production_create", "dungeon_reward", "cashshop_summon_reward",
                     "cashshop_reward_bag", "cashshop_cosmetic_reward"});
}

// Treats the value as an item key. Zero means no item and an unknown key has no row; both give
// false.
bool MirelActorEventWork::IsSeparated(int reason_value1) {
  if (reason_value1 == 0) return false;
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(reason_value1);
  return row && row->itemtype.str() == "summonrandom";
}

// Builds one message per entry in three steps: merge with an earlier one, write the text if it
// concerns the local player, then let the reason decide whether it is shown, flown in, collected
// or kept silent. good is only ever raised here, never cleared, so the caller's earlier value
// survives.
void MirelActorEventWork::SendUpdateItemMessage(const MirelActorEvent& e, bool& good) {
  if (e.item_update_list.empty()) return;
  const std::int64_t me = ClientCoreFace::Get().PlayerInstanceId();
  const bool mine = actor && actor->InstanceID() == me;
  const std::string& reason = e.item_change_reason;
  // Messages that have to wait until the whole list is read, either to be merged or to be delayed
  // as a group.
  std::vector<Message> collected;
  for (const ItemChangeStruct& entry : e.item_update_list) {
    auto m = std::make_shared<MirelActorItemMessage>();
    m->_itemKey = entry.key;
    m->_itemCount = entry.count;
    m->_tier = entry.tier;
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.key);
    // Merging is for events of message type 1 and stackable items. Gains of 3 and then 5 of one
    // key become a single message of 8, placed where the later one stands. An item with stackMax 1
    // keeps a message for each entry.
    if (!collected.empty() && e.item_msg_type == 1 && row && row->stackMax != 1) {
      auto same = std::find_if(collected.begin(), collected.end(),
                               [&entry](const Message& c) { return c->_itemKey == entry.key; });
      if (same != collected.end()) {
        m->_itemCount = (*same)->_itemCount + entry.count;
        // Erased only after its count is read, as erasing invalidates the iterator.
        collected.erase(same);
      }
    }
    const std::string& rarityName = RarityName(entry.rarity);
    const std::shared_ptr<GameItemDropActData> dropAct = DropActOf(row.get(), entry, rarityName);
    const std::string color = dropAct ? dropAct->dropTextColor.str() : std::string(kDefaultTextColor);
    // The local player is the target of a death drop, so the entry tells of a loss. It gets the
    // "lost" texts and is the only case that asks for a chat line.
    const bool lostOnDeath = reason == "death_drop" && e.targetInstanceId == me;
    m->_isShowChatMsg = lostOnDeath;
    std::string name;
    // Changes of other actors get no text and raise no notice. Without a row there is no name to
    // show, so the text stays empty as well.
    if (row && (mine || lostOnDeath)) {
      name = ItemName(*row);
      ItemsFace& items = ItemsFace::Get();
      if (items.HasItemQueryManager()) {
        // The first sort that fits wins; items that are neither weapon, armour nor accessory raise
        // no notice.
        const char* notice = row->IsWeaponSort()      ? "inventory_weapon"
                             : row->IsArmorSort()     ? "inventory_armor"
                             : row->IsAccessorySort() ? "inventory_accessory"
                                                      : nullptr;
        if (notice) HudFace::Get().SetNotice(notice, IsReasonToNotify(reason));
      }
      const bool sell = reason == "privatestore_sell";
      const std::string sold = name + " " + StringsFace::Text("privateStore_ui_37");
      // The count is the merged one: two single gains of a stackable item arrive here as 2 and
      // take a later branch. Within the branch a loss is tested before a sale.
      if (m->_itemCount == 1) {
        m->_msg = lostOnDeath ? CompositeFormat::Format(StringsFace::Text("UI_Roguelike_lost"), {name})
                  : sell      ? sold
                              : CompositeFormat::Format(StringsFace::Text("common_get_result2"), {color, name});
      } else if (m->_itemCount == 0) {
        // A count of zero has its own text, which names the item without a number.
        m->_msg = CompositeFormat::Format(StringsFace::Text("common_get_result_over"), {name});
      } else if (lostOnDeath) {
        m->_msg = CompositeFormat::Format(StringsFace::Text("UI_Roguelike_lost_count"), {name, m->_itemCount});
      } else if (sell) {
        // The sale text has no place for a count, so 1 and 20 sold read the same.
        m->_msg = sold;
      } else if (dropAct && dropAct->dropTextType == 4) {
        // Text type 4 shows colour, name and count.
        m->_msg = CompositeFormat::Format(StringsFace::Text("common_get_result"), {color, name, m->_itemCount});
      } else if (dropAct && dropAct->dropTextType == 3) {
        // Text type 3 shows name and count but takes no colour.
        m->_msg = CompositeFormat::Format(StringsFace::Text("dropT_comn_money"), {name, m->_itemCount});
      } else {
        // For the remaining text types, or with no drop act row, the count is left out: a gain of
        // 5 reads like a gain of 1.
        m->_msg = CompositeFormat::Format(StringsFace::Text("common_get_result2"), {color, name});
      }
      // Only a drop act row with text type 0 turns the toast off; an item without such a row keeps
      // it.
      m->_isShowToastMsg = !(dropAct && dropAct->dropTextType == 0);
      // Tier 3 and above counts as good. The tier is the entry's own, not the row's.
      if (entry.tier > 2) good = true;
    }
    // From here the first matching branch decides, so the order matters. The empty branches are
    // deliberate in effect: their reasons end with the message built but never shown.
    if (reason == "gather") {
      PlayDrop(*actor, e.targetInstanceId, entry, row, rarityName, m, dropAct, false, nullptr);
    } else if (Is(reason, {"give_back", "privatestore_regist", "privatestore_regist_fee", "privatestore_buy"})) {
    } else if (reason == "privatestore_sell") {
      // The sale is the one private store reason that shows its line; the others in the branch
      // above stay silent.
      m->Show();
    } else if (e.item_drop && row) {
      // Reached only when no reason above has matched, so the drop flag does not override
      // gathering or the store. The message travels with the flying item instead of being shown
      // here.
      PlayDrop(*actor, e.targetInstanceId, entry, row, rarityName, m, dropAct, false, nullptr);
    } else if (Is(reason, {"move_inventory", "move_by_equip", "overflowitem_move", "item_enchant_sussession",
                           "dungeon_reward", "dungeon_challenge_reward", "instance_dungeon"})) {
    } else if (reason == "death_drop_steal") {
      // If the victim is no longer known, nothing is shown for this entry, as both the text and
      // the starting point of the flight need it.
      MirelActor* victim = MirelActorManager::GetActor(e.targetInstanceId);
      if (victim && row) {
        // Replaces the text built above. Name and count form one argument, such as "Potion 3",
        // followed by the victim's dimension and nickname.
        m->_msg = CompositeFormat::Format(StringsFace::Text("dropT_comn_steal_w"),
                                          {name + " " + std::to_string(m->_itemCount),
                                           DimensionAbbreviation(victim->PlayerData().Dimension()),
                                           victim->PlayerData().nickName});
        // The item flies from the victim to this actor, and the kill line appears over this actor
        // once it arrives.
        PlayDrop(*actor, victim->InstanceID(), entry, row, rarityName, m, dropAct, true,
                 PKMessageOnArrival(actor->InstanceID(), m->_itemCount, kPKKill, row->icon.str()));
      }
    } else if (IsDelayedItemMesage(reason) || e.item_msg_type == 1) {
      // m is moved away, so nothing after this in the loop may use it.
      collected.push_back(std::move(m));
    } else if (Is(reason, {"quest_move", "guardian_skin_immediately_use"})) {
    } else {
      // A reason not named in any branch is shown at once, so a new reason is visible unless it is
      // added above.
      m->Show();
    }
  }
  if (collected.empty()) return;
  if (IsDelayedItemMesage(reason)) {
    // The messages are copied into a vector of the base type, because vectors of different pointer
    // types do not convert into each other.
    MirelHelper::PushDelayedItemMessage(std::vector<std::shared_ptr<MirelGetItemMessage>>(collected.begin(), collected.end()));
  } else {
    // Message type 1 waits for the end of the loop, so that the merged counts are complete.
    for (const Message& m : collected) m->Show();
  }
}

// A deletion is told to the player only when the item was stolen; for other reasons it can do no
// more than raise good.
void MirelActorEventWork::SendDeleteItemMessage(const MirelActorEvent& e, bool& good) {
  for (const ItemChangeStruct& entry : e.item_delete_list) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.key);
    // Stands before the reason test, so any deleted item above tier 2 raises the flag. Here the
    // row's tier counts, not the entry's.
    if (row && row->tier > 2) good = true;
    if (e.item_change_reason != "death_drop_steal" || !row) continue;
    MirelActor* thief = MirelActorManager::GetActor(e.targetInstanceId);
    // Without the thief there is no name for the text and no actor to fly to; the other entries
    // are still tried.
    if (!thief) continue;
    const std::shared_ptr<GameItemDropActData> dropAct = DropActOf(row.get(), entry, RarityName(entry.rarity));
    auto m = std::make_shared<MirelActorItemMessage>();
    m->_itemKey = entry.key;
    m->_itemCount = entry.count;
    m->_tier = entry.tier;
    // The loser's side of the steal text in SendUpdateItemMessage: this one names the thief.
    m->_msg = CompositeFormat::Format(StringsFace::Text("dropT_comn_steal_l"),
                                      {ItemName(*row) + " " + std::to_string(entry.count),
                                       DimensionAbbreviation(thief->PlayerData().Dimension()),
                                       thief->PlayerData().nickName});
    m->_isShowToastMsg = !(dropAct && dropAct->dropTextType == 0);
    // The item flies to the thief, yet the arrival line stays over the actor that lost it, which
    // is why the two ids differ.
    PlayDrop(*thief, actor->InstanceID(), entry, row, RarityName(entry.rarity), m, dropAct, true,
             PKMessageOnArrival(actor->InstanceID(), entry.count, kPKDied, row->icon.str()));
  }
}

// Shows nothing itself; it only raises good for a known item whose own tier is above 2.
void MirelActorEventWork::SendDisassembleItemMessage(const MirelActorEvent& e, bool& good) {
  for (const ItemChangeStruct& entry : e.item_disassemble_list) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.key);
    if (row && entry.tier > 2) good = true;
  }
}

void MirelActorEventWork::SendExceptItemMessage(const MirelActorEvent& e) {
  for (const ItemChangeStruct& entry : e.item_except_list) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.key);
    const std::string& rarityName = RarityName(entry.rarity);
    // The item flies in with a message that has no text, and the last argument asks for
    // useDisappear.
    PlayDrop(*actor, e.targetInstanceId, entry, row, rarityName, SilentMessage(entry),
             DropActOf(row.get(), entry, rarityName), false, nullptr, true);
  }
}

// Plays a steal between two actors without any text. With isUpdate this actor gains from the
// other; without it this actor loses to the other.
void MirelActorEventWork::SendOtherItemChangeMessage(const MirelActorEvent& e, bool isUpdate) {
  if (e.item_change_reason != "death_drop_steal") return;
  MirelActor* other = MirelActorManager::GetActor(e.targetInstanceId);
  if (!other) return;
  // The same flag picks the list and, below, both ends of the flight; they have to agree or the
  // item would fly the wrong way.
  for (const ItemChangeStruct& entry : isUpdate ? e.item_update_list : e.item_delete_list) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.key);
    if (!row) continue;
    const std::string& rarityName = RarityName(entry.rarity);
    const std::shared_ptr<GameItemDropActData> dropAct = DropActOf(row.get(), entry, rarityName);
    MirelActor& receiver = isUpdate ? *actor : *other;
    const std::int64_t from = isUpdate ? other->InstanceID() : actor->InstanceID();
    // No callback is passed, so no PK line appears on arrival.
    PlayDrop(receiver, from, entry, row, rarityName, SilentMessage(entry), dropAct, true, nullptr);
  }
}

// The reward panels and holders that take a reward's item changes, by
// the change's reason.
void MirelActorEventWork::SendUpdateItemChange(const MirelActorEvent& e) {
  // At most one holder takes the change; a reason not listed here passes without effect.
  const std::string& reason = e.item_change_reason;
  if (reason == "cashshop_summon_reward") {
    ServantsFace::Get().SetCashShopSummonRewardExchangeData(e.item_update_list);
  } else if (reason == "cashshop_cosmetic_reward") {
    WidgetsFace::Get().SetCashShopCostumeRewardExchangeData(e.item_update_list);
  } else if (reason == "fusion_make") {
    WidgetsFace::Get().SetRewardExchangeItems(e.item_update_list);
  } else if (reason == "cashshop_reward_monthly_repeat") {
    // This holder gets the whole event, where the others get the item list.
    CashShopFace::Get().SetCashShopItemRewardByActorEvent(e);
  } else if (reason == "quest_finish_reward") {
    // Unlike the other branches, an empty list is not passed on.
    if (!e.item_update_list.empty()) QuestsFace::Get().SetQuestCompletedRewardItems(e.item_update_list);
  } else if (reason == "shop") {
    ItemsFace::Get().SetIngameShopItemRewardByActorEvent(e.item_change_reason_strvalue1, e.item_update_list);
  }
}

// Sorts a change by reason first and then by whose it is. The tower gauge reward and the two
// reasons after it return early, so they never produce item messages.
void MirelActorEventWork::ExecuteChangeItem(MirelActorEvent& e) {
  const std::string& reason = e.item_change_reason;
  const std::int64_t me = ClientCoreFace::Get().PlayerInstanceId();
  const bool mine = actor->InstanceID() == me;
  if (reason == "ttower_gauge_reward") {
    PlayTowerGaugeReward(e, mine);
    return;
  }
  if (reason == "fusion_make" || reason == "quest_finish_reward") {
    // The reward goes to its panel alone; for another actor the event is ignored.
    if (mine) SendUpdateItemChange(e);
    return;
  }
  if (mine) {
    SendUpdateItemChange(e);
    // bGoodItem goes by reference through this call and the next, so either a gain or a deletion
    // can raise it.
    SendUpdateItemMessage(e, bGoodItem);
    SendDeleteItemMessage(e, bGoodItem);
    SendExceptItemMessage(e);
  } else if (reason == "death_drop_steal" && e.targetInstanceId != me) {
    // A steal in which the local player is neither side. With false the delete list is used, so
    // the item flies from this actor to the target.
    SendOtherItemChangeMessage(e, false);
  }
}

void MirelActorEventWork::PlayTowerGaugeReward(const MirelActorEvent& e, bool mine) {
  DungeonsFace& dungeons = DungeonsFace::Get();
  // The local player gets the reward box step; another actor gets only a trail from the event's
  // position.
  if (mine) {
    dungeons.ChangeStoryBossStep(DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX, e.targetLocation.clientCoord);
    return;
  }
  // A player the boss clear cut scene shows gets the reward in the cut scene.
  if (InputCameraFace::Get().IsBossClearActor(actor->InstanceID())) return;
  constexpr int kCenterSocket = 1;  // BodySocketType CENTER
  const engine::Transform* centre = ActorPresentationFace::Get().GetSocketTransform(*actor, kCenterSocket, false);
  // Without a centre socket the trail ends at the actor's own position.
  const engine::Vector3 dest = centre ? centre->position() : actor->Position();
  dungeons.CreateBossClearTrail(e.targetLocation.clientCoord, dest, 0.0f, 0.0f);
}

void MirelActorEventWork::ExecuteDisassembleGet(MirelActorEvent& e) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(e.subId);
  // Only the local player sees this line, and an unknown item has no name to put in it.
  if (!row || actor->InstanceID() != ClientCoreFace::Get().PlayerInstanceId()) return;
  // Guards the index into RankString below: 0 to 8 are accepted, anything else ends without a
  // message.
  if (e.value < 0 || e.value > 8) return;
  const std::string wrapped = CompositeFormat::Format(MirelActorEvent::RankString[e.value], {ItemName(*row)});
  // Formatted in two steps: the name is first wrapped in its rank's text, then that result and
  // value2 fill the message.
  const std::string message =
      CompositeFormat::Format(StringsFace::Text("tempInven_autoDisassemble_get"), {wrapped, e.value2});
  // Taken out as a plain number, so the delayed callback does not have to hold the row.
  const int itemKey = row->Key;
  // Shown on the timers' next tick, each event its own message.
  MirelTimerEvent::PlayOneShot(0.0f, std::max(e.duration, 0.0f), MirelTimerEvent::UpdateEvent(),
                               MirelTimerEvent::FinishEvent(std::function<void()>([message, itemKey] {
                                 HudFace::Get().ShowLeftMessage(message, itemKey, 0);
                               })));
}
