#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "data/rows/GameItemData.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace KVNF {
class Client_MapData_Pos;
class CompositeString;
class InvenItem;
class Item;
class LoginPCSlot;
class LoginPCSlotInfo;
class PartyCommand;
class PartyMember;
class PartyMemberUpdate;
class Position;
class Skill;
class TextItem;
class sc_login_delete_pc_res;
}  // namespace KVNF

namespace KVNC {
class CompositeString;
}  // namespace KVNC

namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass

// Small operations on protocol records: positions, party member updates and
// commands, item text items, server text, item flags and badges, and login
// character slots. Main thread only.
class DEZExtensions {
 public:
  using TextItems = google::protobuf::RepeatedPtrField<KVNF::TextItem>;

  // ---- Positions (taken unchanged; an absent position is zero) ----
  static engine::Vector3 toVector3(const KVNF::Position* position);
  static engine::Vector3 toVector3(const KVNF::Position& position) { return toVector3(&position); }
  static engine::Vector3 MapPositionToVector3(const KVNF::Client_MapData_Pos* position);
  static engine::Vector3 MapPositionToVector3(const KVNF::Client_MapData_Pos& position) {
    return MapPositionToVector3(&position);
  }
  // True when x, y or z is infinite or not a number.
  static bool IsInvalidPosition(const KVNF::Position& position);

  // ---- Party ----
  // Applies the update to the member with the same id; another id changes
  // nothing. The member's position becomes a copy of the update's (absent
  // when the update has none); summons and guild_id are not applied.
  static void Update(KVNF::PartyMember& member, const KVNF::PartyMemberUpdate& memberUpdate);
  // Prepares a party command for sending: the command id (the numeric value
  // of a MirelPartyManager.PartyCommandType), the local player's actor id
  // and character id text as the owner.
  template <class E>
    requires std::is_enum_v<E>
  static KVNF::PartyCommand& Initialize(KVNF::PartyCommand& command, E commandType) {
    return Initialize(command, static_cast<std::int64_t>(commandType));
  }
  static KVNF::PartyCommand& Initialize(KVNF::PartyCommand& command, std::int64_t command_id);

  // ---- Text items (the property entries of an inventory item) ----
  // For each id type in order, the text items of that id in list order; an
  // id type given twice gives its items twice. Empty for an absent list.
  static std::vector<const KVNF::TextItem*> FindAll(const TextItems* textItems, const std::vector<std::int32_t>& idType);
  // The first text item of that id; null when none or the list is absent.
  static const KVNF::TextItem* Find(const TextItems* textItems, std::int32_t idType);
  // The distinct string ids in order of first appearance.
  static std::vector<std::int32_t> GetDistinctStringId(const TextItems* textitems);

  // ---- Server text ----
  // The display text of a composite string: the localised text of its
  // stringKey, or its context with string tags expanded when it has no key,
  // formatted with its arguments. Each argument of the record is replaced,
  // in place, by its tag expansion. A text that cannot be formatted with the
  // arguments is returned unformatted.
  static std::string toString(KVNF::CompositeString& org);
  static std::string toString(KVNC::CompositeString& org);
  // The records' contexts (never their keys) joined by the separator; one
  // with arguments is formatted and wrapped in "<color=#d8722f>" ...
  // "</color>". A record whose text cannot be formatted ends the text before
  // it (nothing of it is added).
  static std::string toString(google::protobuf::RepeatedPtrField<KVNF::CompositeString>& stringList,
                              std::string_view Separator);

  // ---- Items ----
  // The static row of the item's key; null for an absent item or a key without row.
  static std::shared_ptr<const GameItemData> GetItemData(const KVNF::Item* item);
  // The item's enable list holds the Define.Inventory.ItemEnable flag.
  template <class E>
    requires std::is_enum_v<E>
  static bool IsEnable(const KVNF::InvenItem& invenItem, E enable) {
    return IsEnable(invenItem, static_cast<std::int32_t>(enable));
  }
  static bool IsEnable(const KVNF::InvenItem& invenItem, std::int32_t enable);
  // The item's icon_badge list holds the Define.Inventory.ItemBadge value.
  template <class E>
    requires std::is_enum_v<E>
  static bool IsBadge(const KVNF::InvenItem& invenItem, E badge) {
    return IsBadge(invenItem, static_cast<std::int32_t>(badge));
  }
  static bool IsBadge(const KVNF::InvenItem& invenItem, std::int32_t badge);
  // 1 when locked by the player (badge Lock 2), else 2 when locked by a
  // quest (Quest_Lock 3), else 0.
  static int GetLockState(const KVNF::InvenItem& invenitem);
  // A weapon, armour or accessory; false for an absent item or one without row.
  static bool IsEquipMent(const KVNFCopyClass::InvenItem* item);
  // The row's itemDivision has the EQUIP_ABLE bit.
  static bool IsEquipMent(const GameItemData& itemData);
  // The item's row is of a housing type; false without a row.
  static bool IsHousingItem(const KVNF::InvenItem& invenItem);

  // ---- Login slots and skills ----
  // One entry per equipped item key of the slot data, in order, in both
  // lists: the key, and a colour value holding the dye colours of the first
  // equipped item info of that key (empty without colours). Color is the
  // client item model's MirelItemColor (or anything with ColorList()).
  template <class SlotData, class Color>
    requires requires(Color c, std::uint32_t v) { c.ColorList().push_back(v); }
  static void GetItemAndColorList(const SlotData& loginSlotData, std::vector<std::int32_t>& targetItems,
                                  std::vector<Color>& lstEquipColor) {
    targetItems = {};
    lstEquipColor = {};
    for (const std::int32_t key : loginSlotData.equipped_item()) {
      targetItems.push_back(key);
      Color color{};
      for (const auto& info : loginSlotData.equipped_item_info()) {
        if (info.key() != key) continue;
        for (const std::uint32_t packed : info.color()) color.ColorList().push_back(packed);
        break;
      }
      lstEquipColor.push_back(std::move(color));
    }
  }
  // The slots of the selected dimension, in list order; none for an absent
  // info. A slot without creation data belongs to no dimension.
  static std::optional<std::vector<const KVNF::LoginPCSlot*>> GetCurDimensionSlots(
      const KVNF::LoginPCSlotInfo* login_slots);
  // slot_index - startSlotIndex x 3 of the selected dimension; -1 for an absent record.
  static std::int32_t RelativeSlotIndex(const KVNF::LoginPCSlot* loginPCSlot);
  static std::int32_t RelativeSlotIndex(const KVNF::sc_login_delete_pc_res* res);
  // Same key and level, and consolidations of equal count with equal levels
  // position by position (keys not compared). False for an absent srcSkill.
  static bool SkillEquals(const KVNF::Skill* srcSkill, const KVNF::Skill& descSkill);
};
