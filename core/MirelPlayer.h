#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MoneyType.h"
#include "core/TowerDeathShadowInfo.h"
#include "engine/core/Event.h"
#include "net/session/model/DataObserverT.h"

namespace KVNF {
class User;
class Skill;
class TTower_DeathShadowInfo;
}  // namespace KVNF

// One equipped potion slot as the HUD shows it.
struct EquippedPotionItemData {
  std::int64_t ID = 0;
  int Key = 0;
  int CurrentAmount = 0;
  int TotalAmount = 0;
  int Slot = 0;
};

// A dungeon's play time limit as received.
struct DungeonTimeLimitData {
  int floor = 0;
  float dungeonTimeLimitRealtimeStamp = 0.0f;
  std::int64_t dungeonTimeLimitRemainTime = 0;  // milliseconds
};

// The signed-in player's state that the controlled actor does not hold:
// identity, chat keys, currencies with their observers, common items,
// skills, friends, dungeon time limits and tower death shadows. Static;
// main thread only.
class MirelPlayer {
 public:
  using Observer = DataObserver<std::int64_t>;

  static inline std::int64_t instanceId = -1;
  static inline std::int64_t characterNumber = 0;
  static inline std::string country;
  static inline std::string accountName;
  static inline std::int64_t worldChatServerKey = -1;
  static inline std::int64_t guildChatServerKey = -1;
  static inline std::int64_t dimensionServerKey = -1;
  static inline bool tryChangeWorldChatServerKey = false;
  static inline int floor = 0;
  static inline std::int64_t gold = 0;
  static inline std::int64_t QuestMedal = 0;
  static inline int MaxQuestMedal = 0;
  static inline std::int64_t moveItem = 0;
  static inline std::int64_t instant_dungeon_ticket = 0;
  static inline std::int64_t ConstellationResetDrug = 0;
  static inline std::int64_t guardStampPiece = 0;
  static inline std::int64_t fertileStampPiece = 0;
  static inline std::int64_t battleStampPiece = 0;
  static inline std::int64_t constellationCoin = 0;
  static inline std::int64_t GameMachineCoin = 0;
  static inline std::int64_t _freeCountDiemsion = 0;
  static inline std::int64_t _freeCountWorld = 0;
  static inline std::map<int, std::int64_t> dicHaveCommonItem;
  static inline std::map<int, std::shared_ptr<const KVNF::Skill>> haveSkillDataDic;
  static inline std::map<std::string, std::int64_t> dicNoticePrevTime;
  static inline std::map<int, DungeonTimeLimitData> dicDungeonTimeLimitData;
  static inline std::vector<TowerDeathShadowInfo> lstDeathShadowInfo;
  static inline std::vector<std::string> haveFriendList;
  static inline int currentFloor = 1;
  static inline int currentTowerKey = 1;

  static inline Observer GoldObserver;
  static inline Observer CashObserver;
  static inline Observer TowerStoneObserver;
  static inline DataObserver<int> EnergyObserver;
  static inline Observer EnergyUpdatedTime;
  static inline Observer StoneMagic;
  static inline Observer QuestMedalObserver;
  static inline Observer MoveItemObserver;
  static inline Observer ConstellationCoinObserver;
  static inline Observer GameMachineCoinObserver;
  static inline Observer SkillResetItemObserver;
  static inline DataObserver<EquippedPotionItemData> EquippedPotionItemObserver;
  static inline DataObserver<EquippedPotionItemData> EquippedMonsterPotionItemObserver;

  // Identity from the login's user record; none changes nothing.
  static void SetData(const KVNF::User* userInfo);
  // Resets the per-character state for a new login or character: every
  // field and observer that belongs to the character goes back together.
  static void ClearVariables();

  static void SetGold(std::int64_t value);
  static void SetQuestMedal(std::int64_t value);
  static void SetMoveItem(std::int64_t value);
  static void SetConstellationCoin(std::int64_t value);
  static void SetGameMachineCoin(std::int64_t value);
  static void SetCach(std::int64_t value);
  static void SetTowerStone(std::int64_t value);
  static void SetStoneMagic(std::int64_t value);
  static void SetSkillResetItem(std::int64_t value);
  // -1 for a type it does not keep.
  static std::int64_t GetMoney(MoneyType type);

  static void UpdateHaveCommonItems(int key, std::int64_t cnt);
  // The same in a pass over many records, the skill reset item's key
  // (SkillResetItemKey) asked once for the whole pass.
  static void UpdateHaveCommonItems(int key, std::int64_t cnt, int skillResetItemKey);
  static std::int64_t GetHaveCommonItem(int item_key);
  static std::int64_t GetHaveCommonItem(MoneyType type) { return GetHaveCommonItem(static_cast<int>(type)); }
  static void ClearCommonItems() { dicHaveCommonItem.clear(); }
  static std::vector<int> GetHaveCommonItemKeys();

  static Observer& GetObserverItem(int item_key);
  static void SetObserverItemCount(int item_key, std::int64_t count);
  static engine::EventToken SubscribeItem(int item_key, std::function<void(const std::int64_t&)> listener);
  static void UnsubscribeItem(int item_key, engine::EventToken token);
  static bool HasObserverItem(int item_key) { return _observerItem.count(item_key) != 0; }

  static int SkillResetItemKey();

  // The action menu's refresh when a friend is added (set by the HUD).
  static inline std::function<void()> OnFriendAdded;
  static void AddHaveFriend(const std::string& guid);
  static void RemoveHaveFriend(const std::string& guid);
  static void ClearHaveFriend() { haveFriendList.clear(); }
  static bool IsFriend(const std::string& guid);

  static void SetDungeonPlayRemainTime(int floor, std::int64_t remainTime);
  static float GetDungeonPlayRemainTime();

  static void SetTowerDeathShadowInfo(const std::vector<const KVNF::TTower_DeathShadowInfo*>& lstSrc);

  // Everything back to the start-up values (tests).
  static void ResetForTests();

 private:
  static inline int _skillResetItemKey = -1;
  static inline std::map<int, std::unique_ptr<Observer>> _observerItem;
};
