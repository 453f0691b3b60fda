/*
 * Holds the signed-in player's values in static storage and passes changes on through observers.
 * Some currencies live in both a plain field and an observer, which their setter writes together;
 * others live only in the observer, and the stamp pieces only in fields. Item observers are made
 * on demand, seeded from ItemsFace, then fed by SetObserverItemCount until their last listener
 * leaves. ClearVariables resets the state between characters, while common items and friends have
 * clear calls of their own.
 */
#include "core/MirelPlayer.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"
#include "util/MirelPlayerState.h"
#include "data/rows/GameSystemValueData.h"

void MirelPlayer::SetData(const KVNF::User* userInfo) {
  if (!userInfo) return;
  instanceId = userInfo->id();
  country = userInfo->culture_country();
  // MirelPlayerState holds a second copy of the id, so both places that change instanceId here
  // pass it on.
  MirelPlayerState::SetInstanceId(instanceId);
}

// Everything that belongs to one character is reset, not only the identity
// and the currencies: the next login may be another character, and until its
// channel enter and inventory refill them, a kept floor, tower key, ticket,
// fast-move or machine-coin count, free chat count, skill list, dungeon time
// or death shadow would show the last character's values on the new one's
// screens.
void MirelPlayer::ClearVariables() {
  instanceId = -1;
  MirelPlayerState::SetInstanceId(instanceId);
  characterNumber = 0;
  country.clear();
  accountName.clear();
  worldChatServerKey = guildChatServerKey = dimensionServerKey = -1;
  tryChangeWorldChatServerKey = false;
  floor = 0;
  gold = QuestMedal = 0;
  MaxQuestMedal = 0;
  moveItem = instant_dungeon_ticket = ConstellationResetDrug = 0;
  guardStampPiece = fertileStampPiece = battleStampPiece = 0;
  constellationCoin = GameMachineCoin = 0;
  // The two coin observers stay: replacing them would restart their token
  // numbering, and a holder detaching an old token would then remove a new
  // listener. Their values go back to 0 with the counts above.
  ConstellationCoinObserver.SetValue(0);
  GameMachineCoinObserver.SetValue(0);
  _freeCountDiemsion = _freeCountWorld = 0;
  haveSkillDataDic.clear();
  dicDungeonTimeLimitData.clear();
  lstDeathShadowInfo.clear();
  // Floor and tower key start at 1, not 0, matching their initial values in the class.
  currentFloor = currentTowerKey = 1;
  // New observers drop the listeners of the previous character with the
  // old ones.
  GoldObserver = Observer{};
  CashObserver = Observer{};
  EnergyObserver = DataObserver<int>{};
  TowerStoneObserver = Observer{};
  EnergyUpdatedTime = Observer{};
  StoneMagic = Observer{};
  QuestMedalObserver = Observer{};
  MoveItemObserver = Observer{};
  SkillResetItemObserver = Observer{};
  EquippedPotionItemObserver = DataObserver<EquippedPotionItemData>{};
  EquippedMonsterPotionItemObserver = DataObserver<EquippedPotionItemData>{};
  // Destroys the per-item observers with their listeners, so a reference from GetObserverItem must
  // not be kept across this call. The next request for an item seeds a new observer from the
  // inventory.
  _observerItem.clear();
}

void MirelPlayer::SetGold(std::int64_t value) {
  // The field is written first, so whatever the observer's SetValue runs already reads the new
  // amount from gold. The other paired setters keep the same order.
  gold = value;
  GoldObserver.SetValue(value);
}
void MirelPlayer::SetQuestMedal(std::int64_t value) {
  QuestMedal = value;
  QuestMedalObserver.SetValue(value);
}
void MirelPlayer::SetMoveItem(std::int64_t value) {
  moveItem = value;
  MoveItemObserver.SetValue(value);
}
void MirelPlayer::SetConstellationCoin(std::int64_t value) {
  constellationCoin = value;
  ConstellationCoinObserver.SetValue(value);
}
void MirelPlayer::SetGameMachineCoin(std::int64_t value) {
  GameMachineCoin = value;
  GameMachineCoinObserver.SetValue(value);
}
void MirelPlayer::SetCach(std::int64_t value) { CashObserver.SetValue(value); }
void MirelPlayer::SetTowerStone(std::int64_t value) { TowerStoneObserver.SetValue(value); }
void MirelPlayer::SetStoneMagic(std::int64_t value) { StoneMagic.SetValue(value); }
void MirelPlayer::SetSkillResetItem(std::int64_t value) { SkillResetItemObserver.SetValue(value); }

// Reads the observer where a currency has one, because cash, tower stones and StoneMagic have no
// plain field. Writing gold or QuestMedal directly, without the setter, would therefore not show
// here.
std::int64_t MirelPlayer::GetMoney(MoneyType type) {
  switch (type) {
    case MoneyType::Cash: return CashObserver.Value();
    case MoneyType::Gold: return GoldObserver.Value();
    case MoneyType::StoneMagic: return StoneMagic.Value();
    case MoneyType::QuestMedal: return QuestMedalObserver.Value();
    case MoneyType::TowerStone: return TowerStoneObserver.Value();
    case MoneyType::GuardStampPiece: return guardStampPiece;
    case MoneyType::FertileStampPiece: return fertileStampPiece;
    case MoneyType::BattleStampPiece: return battleStampPiece;
    default: return -1;
  }
}

void MirelPlayer::UpdateHaveCommonItems(int key, std::int64_t cnt) {
  UpdateHaveCommonItems(key, cnt, SkillResetItemKey());
}

// A count of 0 removes the entry instead of storing it, so GetHaveCommonItemKeys does not list
// items used up through this call. For example, key 5 with count 3 and then 0 leaves no entry, and
// GetHaveCommonItem(5) returns 0.
void MirelPlayer::UpdateHaveCommonItems(int key, std::int64_t cnt, int skillResetItemKey) {
  auto it = dicHaveCommonItem.find(key);
  if (it != dicHaveCommonItem.end()) {
    if (cnt == 0) dicHaveCommonItem.erase(it);
    else it->second = cnt;
  } else if (cnt != 0) {
    dicHaveCommonItem.emplace(key, cnt);
  }
  // Runs for a zero count too, so the observer drops to 0 when the last such item is gone.
  if (key == skillResetItemKey) SetSkillResetItem(cnt);
}

std::int64_t MirelPlayer::GetHaveCommonItem(int item_key) {
  auto it = dicHaveCommonItem.find(item_key);
  return it == dicHaveCommonItem.end() ? 0 : it->second;
}

std::vector<int> MirelPlayer::GetHaveCommonItemKeys() {
  std::vector<int> keys;
  for (const auto& [key, count] : dicHaveCommonItem) keys.push_back(key);
  return keys;
}

int MirelPlayer::SkillResetItemKey() {
  // Cached once the table gives a key of 1 or more; a lower result is looked up again on the next
  // call.
  if (_skillResetItemKey < 1) _skillResetItemKey = GameSystemValueData::GetValueById(17);
  return _skillResetItemKey;
}

// The reference holds until UnsubscribeItem removes the last listener or ClearVariables empties
// the map.
MirelPlayer::Observer& MirelPlayer::GetObserverItem(int item_key) {
  auto it = _observerItem.find(item_key);
  if (it != _observerItem.end()) return *it->second;
  auto observer = std::make_unique<Observer>();
  // Seeded before it is handed out, so a first subscriber starts from the current inventory total
  // and not from a default.
  observer->SetValue(ItemsFace::Get().GetHaveInvenItemTotalCount(item_key));
  return *_observerItem.emplace(item_key, std::move(observer)).first->second;
}

void MirelPlayer::SetObserverItemCount(int item_key, std::int64_t count) {
  auto it = _observerItem.find(item_key);
  // An item without an observer is skipped; its count is read from ItemsFace if someone asks for
  // it later.
  if (it != _observerItem.end()) it->second->SetValue(count);
}

engine::EventToken MirelPlayer::SubscribeItem(int item_key, std::function<void(const std::int64_t&)> listener) {
  return GetObserverItem(item_key).Attach(std::move(listener));
}

void MirelPlayer::UnsubscribeItem(int item_key, engine::EventToken token) {
  Observer& observer = GetObserverItem(item_key);
  observer.Detach(token);
  // Dropping the observer with its last listener keeps the map to watched items. The local
  // reference is dead after the erase, so nothing may use it below this line.
  if (!observer.IsExistEvent()) _observerItem.erase(item_key);
}

void MirelPlayer::AddHaveFriend(const std::string& guid) {
  if (!IsFriend(guid)) haveFriendList.push_back(guid);
  // Runs even when the guid was already listed and nothing was added.
  if (OnFriendAdded) OnFriendAdded();
}

void MirelPlayer::RemoveHaveFriend(const std::string& guid) {
  auto it = std::find(haveFriendList.begin(), haveFriendList.end(), guid);
  if (it != haveFriendList.end()) haveFriendList.erase(it);
}

bool MirelPlayer::IsFriend(const std::string& guid) {
  return std::find(haveFriendList.begin(), haveFriendList.end(), guid) != haveFriendList.end();
}

// Stores the remaining time with the clock reading at arrival, so GetDungeonPlayRemainTime can
// count down without further updates. A second call for the same floor overwrites both and
// restarts the countdown from the new value.
void MirelPlayer::SetDungeonPlayRemainTime(int floorKey, std::int64_t remainTime) {
  DungeonTimeLimitData& data = dicDungeonTimeLimitData[floorKey];
  data.floor = floorKey;
  data.dungeonTimeLimitRealtimeStamp = MirelClock::RealtimeSinceStartup();
  data.dungeonTimeLimitRemainTime = remainTime;
}

float MirelPlayer::GetDungeonPlayRemainTime() {
  auto it = dicDungeonTimeLimitData.find(currentFloor);
  if (it == dicDungeonTimeLimitData.end() || it->second.dungeonTimeLimitRemainTime <= 0) return 0.0f;
  const DungeonTimeLimitData& data = it->second;
  // Remaining seconds are the received time minus the time since the stamp. With a stamp of 100,
  // 90500 ms received and the clock at 130, this gives 100 - 130 + 90 = 60; the integer division
  // drops the half second.
  const float remain = data.dungeonTimeLimitRealtimeStamp - MirelClock::RealtimeSinceStartup() +
                       static_cast<float>(data.dungeonTimeLimitRemainTime / 1000);
  // Past the limit the difference turns negative, and callers get 0 instead.
  return std::max(0.0f, remain);
}

// Makes the held list match the received one by samsaraidx, updating entries in place. Holding 1,
// 2, 3 and receiving 3, 4 removes 1 and 2, refreshes 3 and appends 4. An empty list removes
// everything, and null entries are ignored.
void MirelPlayer::SetTowerDeathShadowInfo(const std::vector<const KVNF::TTower_DeathShadowInfo*>& lstSrc) {
  const auto listed = [&](int idx) {
    return std::any_of(lstSrc.begin(), lstSrc.end(), [idx](const auto* s) { return s && s->samsaraidx() == idx; });
  };
  // Walks backwards because an erase shifts only the later elements, which have been checked
  // already.
  for (std::size_t i = lstDeathShadowInfo.size(); i-- > 0;) {
    if (!listed(lstDeathShadowInfo[i].samsaraidx)) lstDeathShadowInfo.erase(lstDeathShadowInfo.begin() + i);
  }
  for (const KVNF::TTower_DeathShadowInfo* src : lstSrc) {
    if (!src) continue;
    auto it = std::find_if(lstDeathShadowInfo.begin(), lstDeathShadowInfo.end(),
                           [src](const TowerDeathShadowInfo& info) { return info.samsaraidx == src->samsaraidx(); });
    // The insert may reallocate the vector, so the iterator is taken from its result. A repeated
    // index in the input finds this entry and overwrites it.
    if (it == lstDeathShadowInfo.end()) it = lstDeathShadowInfo.insert(lstDeathShadowInfo.end(), TowerDeathShadowInfo{});
    it->SetData(*src);
  }
}

void MirelPlayer::ResetForTests() {
  // ClearVariables leaves the coin observers' listeners, common items, notice times, friends and
  // the cached item key in place, so they are reset separately below.
  ClearVariables();
  ConstellationCoinObserver = Observer{};
  GameMachineCoinObserver = Observer{};
  dicHaveCommonItem.clear();
  dicNoticePrevTime.clear();
  haveFriendList.clear();
  OnFriendAdded = nullptr;
  _skillResetItemKey = -1;
}
