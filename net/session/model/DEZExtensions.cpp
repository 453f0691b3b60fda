/*
 * Reads and converts protocol records: it copies coordinates out of positions, applies party
 * updates, turns server strings into display text and answers questions about items, login slots
 * and skills. The functions keep no state of their own; what a record lacks is fetched during the
 * call from ClientCoreFace, MirelPlayerState, GameItemData or the string tables. Both kinds of
 * composite string share one template path, which expands the arguments first and formats
 * afterwards. Pointers returned by the list searches refer to elements inside the caller's record,
 * so they last only while that record lives and its list is unchanged.
 */
#include "net/session/model/DEZExtensions.h"

#include <algorithm>
#include <cmath>

#include "data/strings/GameDataCache.h"
#include "data/strings/GameStringData.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelPlayerState.h"

namespace {

constexpr std::int32_t kEquipAble = 1;        // ItemDivision.EQUIP_ABLE
constexpr std::int32_t kBadgeLock = 2;        // Define.Inventory.ItemBadge.Lock
constexpr std::int32_t kBadgeQuestLock = 3;   // Define.Inventory.ItemBadge.Quest_Lock
// The start index of a dimension counts groups of this many slots, so it is multiplied by this
// before it is subtracted from a slot_index.
constexpr std::int32_t kMaxCharacterSlot = 3;  // MirelMainSceneContext.MAX_CHARACTER_SLOT
constexpr std::string_view kColorOpen = "<color=#d8722f>";
constexpr std::string_view kColorClose = "</color>";

// Writes each expansion back into the record before adding it to the result, so after the call the
// record holds display text instead of tags. A template because KVNF and KVNC records have the
// same accessors but unrelated types.
template <class Record>
std::vector<CompositeFormat::Arg> ExpandArguments(Record& org) {
  std::vector<CompositeFormat::Arg> args;
  args.reserve(static_cast<std::size_t>(org.arguments_size()));
  for (std::string& argument : *org.mutable_arguments()) {
    argument = GameStringData::ParseStringData(argument);
    args.emplace_back(argument);
  }
  return args;
}

// The key wins over the context whenever it is not empty. The arguments are expanded even when
// formatting then fails, so the record changes in that case too.
template <class Record>
std::string CompositeText(Record& org) {
  std::string result;
  if (org.stringkey().empty()) {
    result = GameStringData::ParseStringData(org.context());
  } else {
    GameDataCache::getDefault()->TryGetNickNameStr(org.stringkey(), result);
  }
  // Without arguments the formatter is skipped, so braces in such a text stay as they are: "{0}"
  // comes back as "{0}".
  if (org.arguments_size() == 0) return result;
  const std::vector<CompositeFormat::Arg> args = ExpandArguments(org);
  std::string formatted;
  if (!CompositeFormat::TryFormat(result, args, formatted)) return result;
  return formatted;
}

}  // namespace

engine::Vector3 DEZExtensions::toVector3(const KVNF::Position* position) {
  if (!position) return engine::Vector3::Zero();
  return engine::Vector3(position->x(), position->y(), position->z());
}

engine::Vector3 DEZExtensions::MapPositionToVector3(const KVNF::Client_MapData_Pos* position) {
  if (!position) return engine::Vector3::Zero();
  return engine::Vector3(position->x(), position->y(), position->z());
}

bool DEZExtensions::IsInvalidPosition(const KVNF::Position& position) {
  // isfinite is false for both infinities and for NaN, so one test per axis is enough.
  return !std::isfinite(position.x()) || !std::isfinite(position.y()) || !std::isfinite(position.z());
}

void DEZExtensions::Update(KVNF::PartyMember& member, const KVNF::PartyMemberUpdate& memberUpdate) {
  if (member.id() != memberUpdate.id()) return;
  // Each field is overwritten without a presence check, so one the update left unset arrives as
  // its default value and replaces the member's old one.
  member.set_stagetype(memberUpdate.stagetype());
  member.set_stagekey(memberUpdate.stagekey());
  member.set_cuid(memberUpdate.cuid());
  member.set_level(memberUpdate.level());
  member.set_opposition(memberUpdate.opposition());
  member.set_follow_target_id(memberUpdate.follow_target_id());
  member.set_online_status(memberUpdate.online_status());
  member.set_weapon_item_key(memberUpdate.weapon_item_key());
  member.set_index(memberUpdate.index());
  if (memberUpdate.has_pos()) {
    *member.mutable_pos() = memberUpdate.pos();
  } else {
    // Without this the member would keep the position of an earlier update.
    member.clear_pos();
  }
}

// Sets the id and the owner only; other fields of the command stay as the caller left them. The
// same reference is returned so that calls can be chained.
KVNF::PartyCommand& DEZExtensions::Initialize(KVNF::PartyCommand& command, std::int64_t command_id) {
  command.set_id(command_id);
  command.set_owner_aid(MirelPlayerState::instanceId());
  command.set_owner_name(ClientCoreFace::Get().characterIdText());
  return command;
}

std::vector<const KVNF::TextItem*> DEZExtensions::FindAll(const TextItems* textItems,
                                                         const std::vector<std::int32_t>& idType) {
  std::vector<const KVNF::TextItem*> found;
  if (!textItems) return found;
  // The asked ids form the outer loop, so the result is grouped by them: ids 10, 11 over items 10,
  // 11, 10 give the items at positions 0, 2, 1.
  for (const std::int32_t id : idType) {
    for (const KVNF::TextItem& item : *textItems) {
      if (item.id() == id) found.push_back(&item);
    }
  }
  return found;
}

const KVNF::TextItem* DEZExtensions::Find(const TextItems* textItems, std::int32_t idType) {
  if (!textItems) return nullptr;
  for (const KVNF::TextItem& item : *textItems) {
    if (item.id() == idType) return &item;
  }
  return nullptr;
}

std::vector<std::int32_t> DEZExtensions::GetDistinctStringId(const TextItems* textitems) {
  std::vector<std::int32_t> ids;
  if (!textitems) return ids;
  for (const KVNF::TextItem& item : *textitems) {
    // The search through the ids found so far keeps first-appearance order, which a sort would
    // lose: 4, 4, 2, 4 gives 4, 2. It is linear, so the cost grows with the items times the
    // distinct ids.
    if (std::find(ids.begin(), ids.end(), item.string_id()) == ids.end()) ids.push_back(item.string_id());
  }
  return ids;
}

std::string DEZExtensions::toString(KVNF::CompositeString& org) { return CompositeText(org); }

std::string DEZExtensions::toString(KVNC::CompositeString& org) { return CompositeText(org); }

std::string DEZExtensions::toString(google::protobuf::RepeatedPtrField<KVNF::CompositeString>& stringList,
                                    std::string_view Separator) {
  std::string text;
  for (int i = 0; i < stringList.size(); ++i) {
    KVNF::CompositeString& record = *stringList.Mutable(i);
    const std::vector<CompositeFormat::Arg> args = ExpandArguments(record);
    // Each entry is built apart and added only when whole: an entry whose
    // format fails ends the list without leaving its separator or an
    // unclosed colour tag behind, which would break the text's markup.
    std::string entry;
    if (i > 0) entry.append(Separator);
    const std::string context = GameStringData::ParseStringData(record.context());
    // Only an entry with arguments goes through the formatter and gets the colour; a plain one is
    // added as parsed, braces included.
    if (!args.empty()) {
      std::string formatted;
      if (!CompositeFormat::TryFormat(context, args, formatted)) break;
      entry.append(kColorOpen).append(formatted).append(kColorClose);
    } else {
      entry.append(context);
    }
    text.append(entry);
  }
  return text;
}

std::shared_ptr<const GameItemData> DEZExtensions::GetItemData(const KVNF::Item* item) {
  if (!item) return nullptr;
  return GameItemData::Find(item->key());
}

bool DEZExtensions::IsEnable(const KVNF::InvenItem& invenItem, std::int32_t enable) {
  return std::find(invenItem.enable().begin(), invenItem.enable().end(), enable) != invenItem.enable().end();
}

bool DEZExtensions::IsBadge(const KVNF::InvenItem& invenItem, std::int32_t badge) {
  return std::find(invenItem.icon_badge().begin(), invenItem.icon_badge().end(), badge) !=
         invenItem.icon_badge().end();
}

int DEZExtensions::GetLockState(const KVNF::InvenItem& invenitem) {
  // Tested first, so an item with both badges reports 1 whatever their order in the list.
  if (IsBadge(invenitem, kBadgeLock)) return 1;
  if (IsBadge(invenitem, kBadgeQuestLock)) return 2;
  return 0;
}

// Decides by the row's sort, while the GameItemData overload looks at a bit of itemDivision, so
// the two are separate criteria and not interchangeable.
bool DEZExtensions::IsEquipMent(const KVNFCopyClass::InvenItem* item) {
  if (!item) return false;
  const std::shared_ptr<const GameItemData> row = item->itemData();
  if (!row) return false;
  return row->IsWeaponSort() || row->IsArmorSort() || row->IsAccessorySort();
}

// A bit test, not a comparison: itemDivision 3 passes, 2 does not.
bool DEZExtensions::IsEquipMent(const GameItemData& itemData) { return (itemData.itemDivision & kEquipAble) != 0; }

bool DEZExtensions::IsHousingItem(const KVNF::InvenItem& invenItem) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(invenItem.item().key());
  return row && row->IsHousingSort();
}

std::optional<std::vector<const KVNF::LoginPCSlot*>> DEZExtensions::GetCurDimensionSlots(
    const KVNF::LoginPCSlotInfo* login_slots) {
  // An absent info gives nullopt, whereas an info with no matching slot gives an empty vector.
  if (!login_slots) return std::nullopt;
  const std::int32_t dimension = ClientCoreFace::Get().GetSelectedDimensionKey();
  std::vector<const KVNF::LoginPCSlot*> slots;
  for (const KVNF::LoginPCSlot& slot : login_slots->slot()) {
    // Reading create_data() when it is unset yields a default record, whose dimension could equal
    // the selected one, so presence is checked first.
    if (slot.has_create_data() && slot.create_data().dimension() == dimension) slots.push_back(&slot);
  }
  return slots;
}

std::int32_t DEZExtensions::RelativeSlotIndex(const KVNF::LoginPCSlot* loginPCSlot) {
  if (!loginPCSlot) return -1;
  // With start index 2, slot 7 becomes 7 - 2 x 3 = 1. The result is not limited to the range 0 to
  // 2.
  return loginPCSlot->slot_index() - ClientCoreFace::Get().GetSelectedDimensionStartSlotIndex() * kMaxCharacterSlot;
}

std::int32_t DEZExtensions::RelativeSlotIndex(const KVNF::sc_login_delete_pc_res* res) {
  if (!res) return -1;
  return res->slot_index() - ClientCoreFace::Get().GetSelectedDimensionStartSlotIndex() * kMaxCharacterSlot;
}

bool DEZExtensions::SkillEquals(const KVNF::Skill* srcSkill, const KVNF::Skill& descSkill) {
  if (!srcSkill) return false;
  if (srcSkill->key() != descSkill.key() || srcSkill->level() != descSkill.level()) return false;
  // Equal counts must be settled before the loop, which indexes both lists with the same i.
  if (srcSkill->consolidation_size() != descSkill.consolidation_size()) return false;
  for (int i = 0; i < srcSkill->consolidation_size(); ++i) {
    if (srcSkill->consolidation(i).level() != descSkill.consolidation(i).level()) return false;
  }
  return true;
}
