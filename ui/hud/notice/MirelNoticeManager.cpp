/*
 * Builds notice records, hands them to the notice source and answers whether a key, a group or a
 * menu button is lit. Setters make records under string keys and send them through Push, or give a
 * server list straight to SourceNoticeInfo; either way the new data is set first and Update
 * follows. Queries look in the target tree, which may be absent and then counts as nothing lit.
 * The key builders near the end are shared by setters and queries, so changing a spelling on one
 * side alone would part them. Skill and dungeon buttons ask their custom notice sets instead.
 */
#include "ui/hud/notice/MirelNoticeManager.h"

#include <algorithm>
#include <array>

#include "data/rows/GameCollectionSortData.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/ConnectorFace.h"
#include "services/PlatformFace.h"
#include "ui/hud/menu/NoticeInfoCashShop.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/menu/SourceNoticeInfo.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/notice/MirelInDunNotice.h"
#include "ui/hud/notice/MirelSkillNotice.h"
#include "ui/hud/notice/PostBoxType.h"
#include "util/MirelUtil.h"

using Data::Notice::NoticeKeys;
using Data::Notice::SourceNoticeInfo;
using Data::Notice::TargetNoticeInfo;
using NoticeGroupType = Data::Notice::NoticeGroupType;
using NoticeKey = Data::Notice::NoticeKey;

namespace {

// The two columns are used apart: the group answers whether a button is lit, the key only names
// its notice. Row 5 has a key but no group, so the group checks report it unlit. Rows are found by
// position, so their order must follow the values of ContentsButtonType.
struct ButtonRow {
  NoticeGroupType group;
  NoticeKey key;
};

// The contents buttons by value (0 to 31).
constexpr std::array<ButtonRow, 32> kButtons{{
    {NoticeGroupType::Inventory, NoticeKey::inven_notice},
    {NoticeGroupType::Constellation, NoticeKey::char_constellation},
    {NoticeGroupType::Stamp, NoticeKey::char_stamp},
    {NoticeGroupType::Skill, NoticeKey::skill_notice},
    {NoticeGroupType::Quest, NoticeKey::quest_notice},
    {NoticeGroupType::None, NoticeKey::repeat_quest_notice},
    {NoticeGroupType::Mission, NoticeKey::mission_notice},
    {NoticeGroupType::Friend, NoticeKey::friend_recv},
    {NoticeGroupType::Making, NoticeKey::making_notice},
    {NoticeGroupType::Ranking, NoticeKey::ranking_notice},
    {NoticeGroupType::Post, NoticeKey::post_item},
    {NoticeGroupType::Guild, NoticeKey::guild_notice},
    {NoticeGroupType::Summon, NoticeKey::summon_notice},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::Indun, NoticeKey::indun_notice},
    {NoticeGroupType::None, NoticeKey::maze_notice},
    {NoticeGroupType::Housing, NoticeKey::housing_notice},
    {NoticeGroupType::PrivateStore, NoticeKey::private_store_notice},
    {NoticeGroupType::Pictorial, NoticeKey::collection_notice},
    {NoticeGroupType::None, NoticeKey::clt_notice},
    {NoticeGroupType::PvP, NoticeKey::pvp_notice},
    {NoticeGroupType::None, NoticeKey::exchange_notice},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::CashShop, NoticeKey::cashshop_notice},
    {NoticeGroupType::WorldMap, NoticeKey::ttower_notice},
    {NoticeGroupType::Event, NoticeKey::event_notice},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::None, NoticeKey::empty},
    {NoticeGroupType::SeasonPass, NoticeKey::seasonpass_notice},
}};

// The group of each notice kind's exact name, by value (1 to 29; the
// others have none).
constexpr std::array<NoticeGroupType, 30> kKindGroups{
    NoticeGroupType::None,          NoticeGroupType::Post,     NoticeGroupType::Friend,
    NoticeGroupType::Constellation, NoticeGroupType::Stamp,    NoticeGroupType::WorldMap,
    NoticeGroupType::Mission,       NoticeGroupType::Pictorial, NoticeGroupType::Indun,
    NoticeGroupType::None,          NoticeGroupType::None,     NoticeGroupType::Quest,
    NoticeGroupType::None,          NoticeGroupType::Skill,    NoticeGroupType::Skill,
    NoticeGroupType::None,          NoticeGroupType::Guild,    NoticeGroupType::Guild,
    NoticeGroupType::Guild,         NoticeGroupType::Chatting, NoticeGroupType::None,
    NoticeGroupType::None,          NoticeGroupType::Summon,   NoticeGroupType::None,
    NoticeGroupType::None,          NoticeGroupType::SeasonPass, NoticeGroupType::Exchange,
    NoticeGroupType::Inventory,     NoticeGroupType::Inventory, NoticeGroupType::Inventory,
};

// A value outside the table, such as -1 or 32, gives null, which the two converters turn into None
// and empty.
const ButtonRow* Button(ContentsButtonType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < static_cast<int>(kButtons.size()) ? &kButtons[static_cast<std::size_t>(value)] : nullptr;
}

std::string Name(NoticeKey key) { return std::string(NoticeKeys::Name(key)); }

// Can be null, so callers test it unless a record has already been found through it.
TargetNoticeInfo* Tree() { return Data::Notice::Main::NoticeInfo(); }

}  // namespace

// ---- subscription ----

engine::EventToken MirelNoticeManager::SubscribeNoticeInfo(UpdateEvent updateEvent, bool isNotifyImmediate) {
  return TargetNoticeInfo::Subscribe(
      [updateEvent = std::move(updateEvent)](TargetNoticeInfo& tree) {
        // An empty callback may be subscribed; it is then skipped at each update.
        if (updateEvent) updateEvent(&tree);
      },
      isNotifyImmediate);
}

void MirelNoticeManager::UnsubscribeNoticeInfo(engine::EventToken token) { TargetNoticeInfo::Unsubscribe(token); }

// ---- pushing ----

void MirelNoticeManager::Push(std::shared_ptr<NoticeInfo> record, NoticeGroupType group) {
  // Null is accepted here because GetCreateNoticeInfo returns null for an empty key, which lets
  // callers push its result without a test.
  if (!record || record->Key.empty()) return;
  SourceNoticeInfo::Get().Set(std::move(record), group).Update();
}

void MirelNoticeManager::Push(const std::vector<std::shared_ptr<NoticeInfo>>& records, NoticeGroupType group) {
  std::vector<std::shared_ptr<NoticeInfo>> keyed;
  // Unusable records are left out one by one, so a single bad key doesn't stop the rest of the
  // batch.
  for (const auto& record : records)
    if (record && !record->Key.empty()) keyed.push_back(record);
  // With nothing left there is no Update either. Otherwise the whole batch costs one Update, which
  // is why callers collect records first.
  if (keyed.empty()) return;
  SourceNoticeInfo::Get().Set(&keyed, group).Update();
}

// ---- one notice ----

std::shared_ptr<Data::Notice::NoticeInfo> MirelNoticeManager::GetCreateNoticeInfo(
    const std::string& key, std::int64_t value, const std::vector<int>* detailInfoList, std::int64_t lastTime,
    NoticeGroupType groupType) {
  if (key.empty()) return nullptr;
  std::optional<std::vector<int>> details;
  // A null list leaves the details unset, while an empty list is kept as a list with no entries.
  if (detailInfoList) details = *detailInfoList;
  // A time of 0 stands for now, so a record made here can't carry 0 as its time; code that needs 0
  // builds the NoticeInfo directly, as the pictorial skill does.
  return std::make_shared<NoticeInfo>(groupType, key, value, details, std::nullopt,
                                      lastTime == 0 ? GetUtcNowTimeStamp() : lastTime);
}

void MirelNoticeManager::SetNoticeWithGroup(NoticeGroupType groupType, const std::string& key, std::int64_t value,
                                            const std::vector<int>* detailInfoList, std::int64_t lastTime) {
  // The group goes both into the record and to Push. An empty key yields a null record, and Push
  // drops it.
  Push(GetCreateNoticeInfo(key, value, detailInfoList, lastTime, groupType), groupType);
}

void MirelNoticeManager::SetNoticeInfoStateWithGroup(NoticeGroupType groupType, const std::string& key, bool value,
                                                     const std::vector<int>* detailInfoList, std::int64_t lastTime) {
  SetNoticeWithGroup(groupType, key, value ? 1 : 0, detailInfoList, lastTime);
}

void MirelNoticeManager::SetNotice(const std::string& key, bool value, const std::vector<int>* detailInfoList,
                                   std::int64_t lastTime) {
  // The group comes from the key's own name, so a key that isn't a known notice kind is sent with
  // group None. Callers with a built key use the variant that takes the group.
  SetNoticeInfoStateWithGroup(ConvertNoticeKeyToNoticeGroupType(key), key, value, detailInfoList, lastTime);
}

void MirelNoticeManager::SetNotice(std::shared_ptr<NoticeInfo> noticeInfo) {
  if (noticeInfo) Push(noticeInfo, noticeInfo->GroupType);
}

std::shared_ptr<Data::Notice::NoticeInfo> MirelNoticeManager::TowerRecord(int ttowerKey, int floor, int rewardStatus) {
  // The reward status is stored unchanged as the value, so any status above 0 reads as lit in
  // GetNoticeState.
  return std::make_shared<NoticeInfo>(NoticeGroupType::WorldMap, GetWorldMapNoticeKey(ttowerKey, floor), rewardStatus,
                                      std::nullopt, std::nullopt, GetUtcNowTimeStamp());
}

void MirelNoticeManager::SetNotice(int ttowerKey, const KVNF::TTowerInfo& source) {
  // The push itself names no group; WorldMap travels inside the record.
  Push(TowerRecord(ttowerKey, source.floor(), source.reward_status()), NoticeGroupType::None);
}

// ---- many notices ----

void MirelNoticeManager::SetMultiNotice(const std::vector<std::shared_ptr<NoticeInfo>>& source) {
  Push(source, NoticeGroupType::None);
}

void MirelNoticeManager::SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value) {
  std::vector<std::shared_ptr<NoticeInfo>> records;
  // Each key finds its own group, so one call may mix kinds. Empty keys become null records that
  // Push filters out.
  for (const std::string& key : keys)
    records.push_back(GetCreateNoticeInfo(key, value, nullptr, 0, ConvertNoticeKeyToNoticeGroupType(key)));
  if (!records.empty()) Push(records, NoticeGroupType::None);
}

// Serves both floor message types, since it needs only floor() and reward_status() from them. Null
// pointers are skipped, and a list without usable floors ends in Push without an update.
template <class Floors>
void MirelNoticeManager::SetTowerFloors(int ttowerKey, const Floors& source) {
  std::vector<std::shared_ptr<NoticeInfo>> records;
  for (const auto* floor : source)
    if (floor) records.push_back(TowerRecord(ttowerKey, floor->floor(), floor->reward_status()));
  Push(records, NoticeGroupType::None);
}

void MirelNoticeManager::SetMultiNotice(int ttowerKey, const std::vector<const KVNF::TTowerInfo_UnitBase*>& source) {
  SetTowerFloors(ttowerKey, source);
}

void MirelNoticeManager::SetMultiNotice(int ttowerKey,
                                        const std::vector<const KVNF::TTowerInfo_UnitRewardStatus*>& source) {
  SetTowerFloors(ttowerKey, source);
}

void MirelNoticeManager::SetMultiNotice(const LoginNoticeList* source) {
  // Called before the null test because it makes its own. The skill times are thus in place before
  // Update runs, and code that reacts to the update by asking MirelSkillNotice finds the new ones.
  SetServerNotice(source);
  if (!source) return;
  SourceNoticeInfo& notices = SourceNoticeInfo::Get();
  notices.Set(source, Tree(), [](const std::string& key) { return ConvertNoticeKeyToNoticeGroupType(key); });
  notices.Update();
}

void MirelNoticeManager::SetServerNotice(const LoginNoticeList* source) {
  if (!source) return;
  for (const auto& entry : *source) {
    // Only the kind written to the out parameter matters here, so the returned group is ignored.
    // An unknown name leaves the kind empty and the entry is passed over.
    NoticeKey kind = NoticeKey::empty;
    ConvertNoticeKeyToNoticeGroupType(entry.name(), kind);
    if (kind != NoticeKey::skill_notice_new && kind != NoticeKey::skill_notice_levelup) continue;
    // The value of these two kinds carries the skill key.
    GetCustum<MirelSkillNotice>()->SetServerTime(kind, entry.last_time(), entry.value());
  }
}

void MirelNoticeManager::SetMultiNoticePictorial(const NoticeList* source) {
  // A null or empty list is still handed on here, unlike in the cash-shop, post and stamp setters,
  // which return early. The callback builds each key from category, index and sub-index.
  SourceNoticeInfo::Get()
      .SetPictorial(source, [](const KVNF::Notice& n) { return GetPictorialNoticeKey(n.category(), n.index(), n.sub_index()); })
      .Update();
}

void MirelNoticeManager::SetMultiNoticeCollection(const NoticeList* source) {
  // The sort names come from the game's own table, not from the server list, and go along with it
  // so that keys can be built per sort. Null rows are skipped.
  std::vector<std::string> sorts;
  for (const auto& row : GameCollectionSortData::GetCache())
    if (row) sorts.push_back(row->sort.str());
  SourceNoticeInfo::Get().SetCollection(source, sorts, &GetCollectionNoticeKey).Update();
}

void MirelNoticeManager::SetMultiNoticeCashShop(const NoticeList* source) {
  // An empty answer changes nothing and triggers no update, so the pages already held stay as they
  // are.
  if (!source || source->empty()) return;
  SourceNoticeInfo::Get().SetCashShop(source, &GetCashShopNoticeKey).Update();
}

void MirelNoticeManager::SetMultiPostNoticeState(const NoticeList* source) {
  if (!source || source->empty()) return;
  std::vector<std::shared_ptr<NoticeInfo>> records;
  // Any value above 0 is flattened to 1: an entry with value 5 is stored as 1, one with value 0 as
  // unlit.
  for (const auto& entry : *source)
    records.push_back(GetCreateNoticeInfo(GetPostBoxNoticeKey(entry.index()), entry.value() > 0 ? 1 : 0, nullptr, 0,
                                          NoticeGroupType::Post));
  Push(records, NoticeGroupType::Post);
}

void MirelNoticeManager::SetMultiStamptNoticeState(const NoticeList* source) {
  if (!source || source->empty()) return;
  std::vector<std::shared_ptr<NoticeInfo>> records;
  // A stamp entry is lit by its index, unlike the post box (its value is not read).
  for (const auto& entry : *source)
    records.push_back(GetCreateNoticeInfo(GetStampNoticeKey(entry.index()), entry.index() > 0 ? 1 : 0, nullptr, 0,
                                          NoticeGroupType::StampTab));
  Push(records, NoticeGroupType::StampTab);
}

void MirelNoticeManager::SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& source) {
  constexpr int kCompletable = 3;
  // One completable quest is enough to light the tab. An empty list, or one of null pointers,
  // gives false, and the tab is then pushed with value 0 rather than left alone.
  const bool lit = std::any_of(source.begin(), source.end(),
                               [](const KVNF::Quest* quest) { return quest && quest->status() == kCompletable; });
  SetNoticeInfoStateWithGroup(NoticeGroupType::Mission, GetMissionNoticeKey(questTab), lit);
}

void MirelNoticeManager::SetQuestTabNoticeState(const std::string& questTab, bool isNewNotice) {
  // These are the four tabs GetQuestTabState reads back; any other name is ignored.
  if (questTab != "main" && questTab != "sub" && questTab != "board" && questTab != "repeat") return;
  SetNoticeInfoStateWithGroup(NoticeGroupType::Quest, GetQuestNoticeKey(questTab), isNewNotice);
}

void MirelNoticeManager::SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabArray,
                                                     const std::vector<bool>& isNewNoticeArray) {
  // The arrays are paired by position, so unequal lengths reject the whole call instead of
  // updating some of the tabs.
  if (questTabArray.empty() || questTabArray.size() != isNewNoticeArray.size()) return;
  std::vector<std::shared_ptr<NoticeInfo>> records;
  // Tabs main and sub with flags true and false give quest_main with 1 and quest_sub with 0, sent
  // in one push.
  for (std::size_t i = 0; i < questTabArray.size(); ++i)
    records.push_back(GetCreateNoticeInfo(GetQuestNoticeKey(questTabArray[i]), isNewNoticeArray[i] ? 1 : 0, nullptr,
                                          0, NoticeGroupType::Quest));
  Push(records, NoticeGroupType::Quest);
}

void MirelNoticeManager::RemoveNoticeInfoByGroupType(NoticeGroupType groupType, bool forceUpdate) {
  Data::Notice::Main::RemoveNoticeByGroupType(groupType, forceUpdate);
}

// ---- cash-shop pages ----

void MirelNoticeManager::SetNoticeCashShopPageByUIDs(int page, const std::vector<int>* addUIDList,
                                                     const std::vector<int>* removeUIDList) {
  // Null and empty lists mean the same, and a call with neither additions nor removals ends before
  // a record is made or pushed.
  const bool noAdd = !addUIDList || addUIDList->empty();
  const bool noRemove = !removeUIDList || removeUIDList->empty();
  if (noAdd && noRemove) return;
  Data::Notice::NoticeInfoCashShop* stored = nullptr;
  std::shared_ptr<NoticeInfo> record;
  if (GetNoticeInfoCashShop(page, stored)) {
    // The lookup gives only a raw pointer, while Push needs shared ownership, so the record is
    // fetched again from the dictionary. Having found it proves that the tree exists. The stored
    // record itself is then edited below, not a copy.
    record = Tree()->TotalNoticeInfoDic[GetCashShopNoticeKey(page)];
  } else {
    // A page not held yet gets a new record, even when the call only removes. It has to be made as
    // NoticeInfoCashShop, the type the page lookup asks for, with its page, group and time filled
    // in by hand.
    auto made = std::make_shared<Data::Notice::NoticeInfoCashShop>(GetCashShopNoticeKey(page));
    made->Page = page;
    made->GroupType = NoticeGroupType::CashShop;
    made->LastTime = GetUtcNowTimeStamp();
    record = made;
  }
  // Additions come before removals, so for a UID in both lists the removal has the last word.
  if (!noAdd) record->AddRangeDetailInfo(*addUIDList);
  if (!noRemove) record->RemoveRangeDetailInfo(*removeUIDList);
  Push(record, NoticeGroupType::CashShop);
}

void MirelNoticeManager::SetNoticeCashShopByUID(bool value, int page, const std::vector<int>& uids) {
  if (value) {
    // The flag decides which list the UIDs go into: true adds them to the page, false removes
    // them.
    SetNoticeCashShopPageByUIDs(page, &uids, nullptr);
  } else {
    SetNoticeCashShopPageByUIDs(page, nullptr, &uids);
  }
}

bool MirelNoticeManager::GetNoticeInfoCashShop(int page, Data::Notice::NoticeInfoCashShop*& noticeInfo) {
  // The out pointer is written on each call and is null when the page isn't found, so it agrees
  // with the returned bool.
  noticeInfo = GetNoticeInfo<Data::Notice::NoticeInfoCashShop>(GetCashShopNoticeKey(page));
  return noticeInfo != nullptr;
}

bool MirelNoticeManager::GetNoticeStateByCashShopUID(int page, int UID) {
  Data::Notice::NoticeInfoCashShop* record = nullptr;
  // The lookup must stay on the left: when it fails, record is null and the right side is not
  // reached.
  return GetNoticeInfoCashShop(page, record) && record->ContainsDetailInfoList(UID);
}

bool MirelNoticeManager::GetNoticeStateByCashShopPage(const std::vector<int>& pages) {
  for (int page : pages) {
    Data::Notice::NoticeInfoCashShop* record = nullptr;
    // Only a value of exactly 1 counts, whereas GetNoticeState accepts anything above 0. The first
    // lit page ends the search, and an empty list gives false.
    if (GetNoticeInfoCashShop(page, record) && record->Value == 1) return true;
  }
  return false;
}

// ---- queries ----

Data::Notice::NoticeInfo* MirelNoticeManager::GetNoticeInfo(const std::string& key) {
  TargetNoticeInfo* tree = Tree();
  // An absent tree looks the same as an unknown key, which spares the value, time and state
  // queries a test of their own.
  return tree ? tree->GetNoticeInfo(key) : nullptr;
}

bool MirelNoticeManager::GetNoticeState(const std::string& key) { return GetNoticeValue(key) > 0; }

std::int64_t MirelNoticeManager::GetNoticeValue(const std::string& key) {
  const NoticeInfo* record = GetNoticeInfo(key);
  // An unknown key gives 0, the same as a stored unlit record; use GetNoticeInfo to tell them
  // apart.
  return record ? record->Value : 0;
}

std::int64_t MirelNoticeManager::GetNoticeLastTime(const std::string& key) {
  const NoticeInfo* record = GetNoticeInfo(key);
  return record ? record->LastTime : 0;
}

bool MirelNoticeManager::GetNoticeStateByGroup(NoticeGroupType groupType) {
  return Data::Notice::Main::GetNoticeStateByGroup(groupType);
}

bool MirelNoticeManager::GetNoticeStateByGroup(NoticeGroupType groupType, std::int64_t& timeStamp) {
  return Data::Notice::Main::GetNoticeStateByGroup(groupType, timeStamp);
}

// Lets a local rule light a notice the server left unlit. A positive value wins at once, and a
// time below 1 rules the notice out before the local rule is asked. With value 0 and time 500,
// localCheckMethod(500) decides; an empty function gives false.
bool MirelNoticeManager::GetNoticeMultiCheck(const std::string& key,
                                             const std::function<bool(std::int64_t)>& localCheckMethod) {
  const NoticeInfo* record = GetNoticeInfo(key);
  if (!record) return false;
  if (record->Value > 0) return true;
  if (record->LastTime < 1) return false;
  return localCheckMethod && localCheckMethod(record->LastTime);
}

bool MirelNoticeManager::CompareToNewNoticeInfo(const NoticeInfo& newNoticeInfo) {
  const NoticeInfo* stored = GetNoticeInfo(newNoticeInfo.Key);
  // Equal times count as new, so a record made at the same timestamp as the stored one still
  // passes. An unknown key is new as well.
  return !stored || newNoticeInfo.LastTime >= stored->LastTime;
}

std::vector<bool> MirelNoticeManager::GetQuestTabState() {
  std::vector<bool> states;
  // Callers get the states by position, in the order main, sub, board, repeat.
  for (const char* tab : {"main", "sub", "board", "repeat"}) states.push_back(GetNoticeState(GetQuestNoticeKey(tab)));
  return states;
}

std::shared_ptr<Data::Notice::NoticeInfo> MirelNoticeManager::GetRecordPictorialSkillSelectedKeyInfo() {
  if (TargetNoticeInfo* tree = Tree()) {
    // Uses find, since indexing the dictionary would insert an empty entry for a missing key.
    const auto it = tree->TotalNoticeInfoDic.find(kPictorialSkillSelectedKey);
    if (it != tree->TotalNoticeInfoDic.end() && it->second) return it->second;
  }
  // The fallback is unlit, has time 0 and isn't put into the tree, so changes to it stay with the
  // caller until it is pushed.
  return std::make_shared<NoticeInfo>(NoticeGroupType::PictorialSkill, kPictorialSkillSelectedKey, 0, std::nullopt,
                                      std::nullopt, 0);
}

bool MirelNoticeManager::IsContentsMenuNew(const std::vector<ContentsButtonType>& contentsArray) {
  // Stops at the first lit button; an empty list gives false.
  for (ContentsButtonType type : contentsArray)
    if (IsMenuButtonLit(ConvertToNoticeGroupType(type))) return true;
  return false;
}

// Three groups don't follow the plain group state: dungeons and skills ask their custom notice
// sets, and quests ask the tree for the quest_notice key alone. A new group with its own rule
// needs a case here, or it falls to the group state.
bool MirelNoticeManager::IsMenuButtonLit(NoticeGroupType group) {
  switch (group) {
    case NoticeGroupType::None:
      return false;
    case NoticeGroupType::Indun:
      return GetCustum<MirelInDunNotice>()->IsMenuNotice();
    case NoticeGroupType::Quest: {
      const TargetNoticeInfo* tree = Tree();
      return tree && tree->IsEnable(Name(NoticeKey::quest_notice));
    }
    case NoticeGroupType::Skill:
      return GetCustum<MirelSkillNotice>()->IsNotice();
    default:
      return Data::Notice::Main::GetNoticeStateByGroup(group);
  }
}

bool MirelNoticeManager::GetNoticeGroupStateByContentsButtonType(ContentsButtonType contentType) {
  // The sub menu button is ruled out before the table is read. The others use the plain group
  // state, without the special cases of IsMenuButtonLit, so the two methods can differ for quests,
  // skills and dungeons.
  if (contentType == ContentsButtonType::SubMenuBtn) return false;
  const NoticeGroupType group = ConvertToNoticeGroupType(contentType);
  return group != NoticeGroupType::None && GetNoticeStateByGroup(group);
}

// ---- conversions and keys ----

Data::Notice::NoticeGroupType MirelNoticeManager::ConvertToNoticeGroupType(ContentsButtonType type) {
  const ButtonRow* row = Button(type);
  return row ? row->group : NoticeGroupType::None;
}

Data::Notice::NoticeKey MirelNoticeManager::ConvertToNoticeKeyType(ContentsButtonType type) {
  const ButtonRow* row = Button(type);
  return row ? row->key : NoticeKey::empty;
}

// Three tabs have a notice key of their own; the others give empty.
Data::Notice::NoticeKey MirelNoticeManager::ConvertInventoryTabNameToNoticeKey(InventorySubTabType subTab) {
  switch (subTab) {
    case InventorySubTabType::WEAPON:
      return NoticeKey::inventory_weapon;
    case InventorySubTabType::ARMOR:
      return NoticeKey::inventory_armor;
    case InventorySubTabType::ACCESSORY:
      return NoticeKey::inventory_accessory;
    default:
      return NoticeKey::empty;
  }
}

Data::Notice::NoticeGroupType MirelNoticeManager::ConvertNoticeKeyToNoticeGroupType(const std::string& key) {
  NoticeKey ignored = NoticeKey::empty;
  return ConvertNoticeKeyToNoticeGroupType(key, ignored);
}

Data::Notice::NoticeGroupType MirelNoticeManager::ConvertNoticeKeyToNoticeGroupType(const std::string& key,
                                                                                    NoticeKey& notiKey) {
  const std::optional<NoticeKey> parsed = NoticeKeys::Parse(key);
  // The out parameter is written on each call, so a caller never sees the value it passed in. It
  // keeps the parsed kind even when the group returned below is None.
  notiKey = parsed.value_or(NoticeKey::empty);
  const int value = static_cast<int>(notiKey);
  // The table covers 1 to 29: kind 11 gives Quest, while 0 and anything from 30 on give None
  // without touching the table.
  if (value < 1 || value >= static_cast<int>(kKindGroups.size())) return NoticeGroupType::None;
  return kKindGroups[static_cast<std::size_t>(value)];
}

std::string MirelNoticeManager::GetWorldMapNoticeKey(int ttowerKey, int floor) {
  // Tower key 2 and floor 15 give worldmap_2_15. The separator keeps it distinct from key 21 and
  // floor 5.
  return "worldmap_" + std::to_string(ttowerKey) + "_" + std::to_string(floor);
}

std::string MirelNoticeManager::GetCashShopNoticeKey(int page) { return "CashShop_" + std::to_string(page); }

std::string MirelNoticeManager::GetPictorialNoticeKey(int category, int index, int sub_index) {
  return "Pictorial_" + std::to_string(category) + "_" + std::to_string(index) + "_" + std::to_string(sub_index);
}

// The prefix differs from the quest one: tab main gives mission_notice_main here and quest_main
// there.
std::string MirelNoticeManager::GetMissionNoticeKey(const std::string& tabType) { return "mission_notice_" + tabType; }

std::string MirelNoticeManager::GetQuestNoticeKey(const std::string& tabType) { return "quest_" + tabType; }

std::string MirelNoticeManager::GetPostBoxNoticeKey(int postIndex) {
  // The switch has no default, so an index without a case drops to the line after it and gets its
  // plain number in the key.
  switch (static_cast<PostBoxType>(postIndex)) {
    case PostBoxType::None:
      return "postBox_None";
    case PostBoxType::AccountPost:
      return "postBox_AccountPost";
    case PostBoxType::CharacterPost:
      return "postBox_CharacterPost";
    case PostBoxType::NoticePost:
      return "postBox_NoticePost";
  }
  return "postBox_" + std::to_string(postIndex);
}

std::string MirelNoticeManager::GetStampNoticeKey(int stampType) { return "Stamp_" + std::to_string(stampType); }

std::string MirelNoticeManager::GetCollectionNoticeKey(const std::string& sort) { return "Collection_" + sort; }

std::string MirelNoticeManager::GetWebEventNoticeKey(const std::string& eventType) { return "WebEvent_" + eventType; }

std::int64_t MirelNoticeManager::GetUtcNowTimeStamp() { return MirelUtil::UnixTimeNow(); }

// ---- the pictorial skill ----

void MirelNoticeManager::SetRecordPictorialSkillSelectedKey(int skill_key) {
  auto record = std::make_shared<NoticeInfo>(NoticeGroupType::PictorialSkill, kPictorialSkillSelectedKey, 0,
                                             std::nullopt, std::nullopt, 0);
  // The stored list is the record of what was already chosen: a skill found in it ends the call
  // with no push and no message to the server. Otherwise a fresh record takes over the stored
  // contents before the new skill is added, so earlier choices are kept.
  if (const NoticeInfo* stored = GetNoticeInfo(kPictorialSkillSelectedKey)) {
    if (stored->ContainsDetailInfoList(skill_key)) return;
    record->Copy(*stored);
  }
  record->AddDetailInfo(skill_key);
  Push(record, record->GroupType);
  // The name is looked up on first use and held for later calls.
  if (_pictorialSkillNoticeKey.empty()) _pictorialSkillNoticeKey = Name(NoticeKey::collection_notice);
  SendNoticeCompletePush(_pictorialSkillNoticeKey, 3, skill_key);
}

void MirelNoticeManager::SendNoticeCompletePush(const std::string& noticeKey, int category, int skillKey) {
  KVNF::cs_notice_complete_push push;
  push.set_notice_name(noticeKey);
  push.set_category(category);
  // The message field is a list, though one skill key is sent per push.
  push.add_arr_value(static_cast<std::int64_t>(skillKey));
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, push);
}

// ---- web events ----

void MirelNoticeManager::UpdateWebEvent(int check_any) {
  PlatformFace::Get().UpdateWebEventInformation(
      check_any, [](int checkAny, const std::optional<std::vector<std::string>>& resultEvents) {
        // The answer goes to the default manager and the lambda captures nothing, so it doesn't
        // depend on the object that asked. check_any comes back with the answer and picks the
        // handling in SetWebEventNotice.
        getDefault()->SetWebEventNotice(checkAny, resultEvents);
      });
}

void MirelNoticeManager::SetWebEventNotice(int check_any, const std::optional<std::vector<std::string>>& resultEvents) {
  // The old event records go first, so events absent from the new answer don't linger.
  RemoveNoticeInfoByGroupType(NoticeGroupType::Event, false);
  // No answer and an empty answer are treated alike: the overall event notice is pushed unlit.
  if (!resultEvents || resultEvents->empty()) {
    SetNotice(Name(NoticeKey::event_notice), false);
    return;
  }
  std::vector<std::shared_ptr<NoticeInfo>> records;
  // Only a check_any of 0 adds a record per event; any other value lights just the overall notice.
  // With 0 and events A and B, the batch holds WebEvent_A, WebEvent_B and event_notice, provided
  // neither event has a newer stored record.
  if (check_any == 0) {
    for (const std::string& type : *resultEvents) {
      auto record = GetCreateNoticeInfo(GetWebEventNoticeKey(type), 1, nullptr, 0, NoticeGroupType::Event);
      if (record && CompareToNewNoticeInfo(*record)) records.push_back(record);
    }
  }
  // Added last and outside the test, so the overall notice is lit even when the time check drops
  // the single events.
  records.push_back(GetCreateNoticeInfo(Name(NoticeKey::event_notice), 1, nullptr, 0, NoticeGroupType::None));
  SetMultiNotice(records);
}

// ---- custom notice sets ----

void MirelNoticeManager::InitCustumNotice() {
  // The results are dropped; the calls are made only for their effect on the custom notice sets.
  GetCustum<MirelSkillNotice>();
  GetCustum<MirelInDunNotice>();
}

void MirelNoticeManager::ClearCustumNotice() { _dicCustumNotice.clear(); }
