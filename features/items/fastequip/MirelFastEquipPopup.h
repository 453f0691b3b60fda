#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameSkillData.h"
#include "engine/core/Event.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

class MirelItemChangeControl;
class MirelItemCoolTimeManager;
class MirelItemQueryManager;
class UIFastEquipPopup;

// One-touch equip offers during play: every newly gained equipment item
// whose item level figure (`fp`) beats what it would displace (the worn
// item in its place, a queued offer for the same place, the offer on
// screen) is queued, and every newly learned skill of the current weapon
// (its slot assignment); the queue is looked at every 0.5 s and its front shown
// in the fast-equip popup while nothing else claims the screen. A forced
// offer shows one item at once without a countdown. Main thread only.
class MirelFastEquipPopup {
 public:
  enum class EquipType : int { EQUIP_ITEM = 0, EQUIP_SKILL = 1 };
  // One offer, an item or a skill; the all-empty offer stands for none.
  struct EquipItemData {
    EquipType _type = EquipType::EQUIP_ITEM;
    double _equipedAbillityValue = 0.0;
    std::shared_ptr<KVNFCopyClass::InvenItem> _equipItem;
    std::shared_ptr<const GameSkillData> _skillData;
    int weaponItemType = 0;
    bool operator==(const EquipItemData&) const = default;
    bool IsEmpty() const { return *this == EquipItemData{}; }
    // The first skill slot 1 to 4 without an active skill of the offer's
    // weapon type; -1 when all four hold one.
    int SkillSlotIndex() const;
    bool IsCanEquipSkill() const { return SkillSlotIndex() > 0; }
  };

  static constexpr float kUpdateDelayTime = 0.5f;
  static constexpr int kTutorialKeyId = 281;
  static constexpr int kDefaultTutorialKey = 100;
  static constexpr const char* kPrologueRewardKey = "prologue_itemreward";
  static constexpr int kItemLevelProperty = 18;
  static constexpr int kNeverOfferedSkill = 1015;
  static constexpr int kSkillSlotCount = 4;

  MirelFastEquipPopup(const MirelItemQueryManager& items, const MirelItemCoolTimeManager& coolTimes,
                      MirelItemChangeControl& changeControl);
  // An open popup forgets the model.
  ~MirelFastEquipPopup();
  MirelFastEquipPopup(const MirelFastEquipPopup&) = delete;
  MirelFastEquipPopup& operator=(const MirelFastEquipPopup&) = delete;

  // Hides the popup, stops following the item events and empties the queue
  // (the play scene ends).
  void Clear();
  // Follows the item events again (the next play scene starts); a new model
  // follows them from the start.
  void Listen() { listening_ = true; }
  bool IsListening() const { return listening_; }
  void OnAddedItemEvent(int invenType, const KVNF::InvenItem& invenItem);
  void OnUpdatedItemEvent(int invenType, const KVNF::InvenItem& invenItem);
  void OnRemoveItemEvent(std::int64_t itemId) {
    if (listening_) RemoveEquipedItem(itemId);
  }
  void RemoveEquipedItem(std::int64_t id);
  void DoCheckItem(const std::shared_ptr<KVNFCopyClass::InvenItem>& gainItem);
  // A newly learned skill the current weapon can use goes to the front of
  // the queue, unless it is queued already.
  void DoCheckSkill(int newSkillKey);
  void ForceShowItem(std::int64_t itemId);
  void ManualUpdate(float deltaTime);
  bool IsPossibleShow() const;
  // The popup that is open, or opened now.
  UIFastEquipPopup* GetUIFastEquipPopup();
  void HideUIEvent() { _updateDelayTick = 0.4f; }
  int GetFastEquipTutorialKey();
  bool IsContainProllogueGainItems(int key);

  bool IsEnable = false;
  const std::vector<EquipItemData>& Queue() const { return _lstEquipItemData; }
  // The item level (property 18) of an item; 0 without one.
  static double ItemLevel(const KVNFCopyClass::InvenItem& item);

 private:
  enum class Versus { Go, Reject, Replace };
  Versus AgainstShown(const KVNFCopyClass::InvenItem& gain) const;
  bool AgainstQueue(const KVNFCopyClass::InvenItem& gain);
  static bool SamePlace(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b);
  void Show(const EquipItemData& offer, bool withCountdown);

  const MirelItemQueryManager& items_;
  const MirelItemCoolTimeManager& coolTimes_;
  MirelItemChangeControl& changeControl_;
  std::vector<EquipItemData> _lstEquipItemData;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstEquippedItem;
  float _updateDelayTick = 0.0f;
  bool listening_ = true;
  int _fastEquipTytorialKey = -1;
  std::vector<int> _prollogueGainItems;
  // The queue observes the popup's hiding for as long as it lives.
  engine::EventToken hiddenToken_;
};
