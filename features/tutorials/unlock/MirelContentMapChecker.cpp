/*
 * Keeps the list of locked content keys, answers whether a content is open and presents what
 * opens. ChangeLockedContentsList replaces the list and UpdateUnlcokedContentsList edits it entry
 * by entry; both notify the lasting listeners of what they applied and finish with the one-time
 * callbacks. An opened key is presented as its row's conOpenActType says: queued as an event,
 * parked until ShowContentsUIOpenEvent asks for it, or shown as a common display.
 */
#include "features/tutorials/unlock/MirelContentMapChecker.h"

#include <algorithm>
#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameQuestData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/Log.h"
#include "features/tutorials/unlock/ContentsTypeName.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/hud/menu/ContentsButtonType.h"
#include "util/CompositeFormat.h"

namespace {

// The condition type is appended to form the text key: "tower" gives "comn_contentsOpen_tower".
constexpr const char* kConditionKeyPrefix = "comn_contentsOpen_";
constexpr int kContentsPictorial = 61;
constexpr int kContentsGuardian = 66;
constexpr int kContentsAlertTutorial = 132;
constexpr int kCommonDisplayLayerBase = 5001;

bool Contains(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

std::string Text(std::string_view key) { return StringsFace::Get().Find2(key); }

}  // namespace

// ------------------------------------------------------------- queries

bool MirelContentMapChecker::IsLocked(int key) const {
  // While no list has been set, every key counts as locked; an empty list locks nothing.
  return !locked_contentsKey_list || Contains(*locked_contentsKey_list, key);
}

bool MirelContentMapChecker::HasLockContent(const GameContentsMapData* content_data) const {
  return content_data && IsLocked(content_data->key);
}

// A content is open only when neither its own row nor a row from the level query is locked. If its
// own key is free but the query also returns a locked key, it is still closed.
bool MirelContentMapChecker::IsOpenContents(const GameContentsMapData* contentData) const {
  if (!contentData) return false;
  GameContentsMapData::List stages;
  stages.reserve(10);
  GameContentsMapData::FindContentMapLessEqLv(contentData->contentsType, contentData->contentsLv, stages);
  // The row itself counts even when the level query finds nothing.
  if (IsLocked(contentData->key)) return false;
  return std::none_of(stages.begin(), stages.end(),
                      [this](const GameContentsMapData::Ptr& row) { return row && IsLocked(row->key); });
}

// A type without a row counts as open, the opposite of the null row above, which counts as closed.
bool MirelContentMapChecker::IsOpenContents(int contentsType) const {
  const std::shared_ptr<GameContentsMapData> row = FindFirstContentsMapData(contentsType);
  return !row || IsOpenContents(row.get());
}

bool MirelContentMapChecker::IsOpenContents(const std::string& contents_type) const {
  const std::shared_ptr<GameContentsMapData> row = FindFirstContentMapDataByContentType(contents_type);
  return !row || IsOpenContents(row.get());
}

bool MirelContentMapChecker::HasUIOpenEvent(const GameContentsMapData* contentsData) const {
  return contentsData && Contains(uiOpenEvent_contentsKey_list, contentsData->key);
}

// Rows are searched by type text, so the number is turned into its name first: 72 becomes "store".
std::shared_ptr<GameContentsMapData> MirelContentMapChecker::FindFirstContentsMapData(int contentsType) {
  const std::optional<std::string_view> name = ContentsTypeName::Of(contentsType);
  if (!name) return nullptr;
  return GameContentsMapData::FindFirstLevel(NullableString(*name));
}

// Leads from a row of a type to that type's first-level row. A type text that is "None" or not in
// the name table gives null.
std::shared_ptr<GameContentsMapData> MirelContentMapChecker::FindFirstContentsMapDataByKey(int contentMapKey) {
  const std::shared_ptr<GameContentsMapData> row = GameContentsMapData::FindContentMapByKey(contentMapKey);
  if (!row) return nullptr;
  const std::optional<int> type = ContentsTypeName::Parse(row->contentsType.str());
  if (!type || *type == ContentsTypeName::None) return nullptr;
  return GameContentsMapData::FindFirstLevel(row->contentsType);
}

std::shared_ptr<GameContentsMapData> MirelContentMapChecker::FindFirstContentMapDataByOpenContentName(
    const std::string& name) {
  if (name.empty()) return nullptr;
  return GameContentsMapData::FindContentOpenName(NullableString(name));
}

std::shared_ptr<GameContentsMapData> MirelContentMapChecker::FindFirstContentMapDataByContentType(
    const std::string& content_type) {
  if (content_type.empty()) return nullptr;
  return GameContentsMapData::FindFirstLevel(NullableString(content_type));
}

int MirelContentMapChecker::GetContentsType(int contentsButtonType) {
  switch (static_cast<ContentsButtonType>(contentsButtonType)) {
    case ContentsButtonType::QuestFulfill:
      return 120;  // quest_repeat
    case ContentsButtonType::DailyQuest:
      return 121;  // mission
    case ContentsButtonType::CashShop:
      return 72;  // store
    case ContentsButtonType::Event:
      return 124;  // web_event
    case ContentsButtonType::ShopSeasonPass:
      return 136;  // battle_pass
    default:
      // Buttons without a content type of their own end here with 0.
      return ContentsTypeName::None;
  }
}

// ----------------------------------------------- opening-condition texts

std::string MirelContentMapChecker::GetOpeningConditionString(const std::string& conditionType, int conditionValue01_i,
                                                              const std::string& conditionValue01_s,
                                                              int conditionValue02_i,
                                                              const std::string& conditionValue02_s,
                                                              int conditionItem, int conditionItemNum) const {
  // The branches below supply the arguments for this text, and their order has to match its
  // placeholders.
  const std::string format = Text(kConditionKeyPrefix + conditionType);
  std::vector<CompositeFormat::Arg> args;
  if (conditionType == "tower") {
    args = {Text(GameWorldmapInfoData::GetTowerName(conditionValue01_i).str()), conditionValue02_i};
  } else if (conditionType == "quest") {
    // The quest's title comes through the quest text formatter.
    const GameQuestData::Ptr quest = GameQuestData::Find(NullableString(conditionValue01_s));
    // An unknown quest gives an empty text instead of one with gaps; an unknown item below does
    // the same.
    if (!quest) return std::string();
    const std::string title =
        QuestsFace::Get().GetFormattedQuestParameters(conditionValue01_s, Text(quest->quest_title.str()));
    args = {Text(conditionValue02_s), conditionValue02_i, title};
  } else if (conditionType == "level" || conditionType == "level_housing") {
    args = {conditionValue01_i};
  } else if (conditionType == "item") {
    const std::shared_ptr<const GameItemData> item = GameItemData::Find(conditionItem);
    if (!item) return std::string();
    args = {item->GetItemName(), conditionItemNum};
  } else {
    // A type without arguments returns its text as it stands, without passing through the
    // formatter.
    return format;
  }
  return CompositeFormat::Format(format, args);
}

std::string MirelContentMapChecker::GetOpeningConditionString(const GameContentsMapData* contentsData) const {
  if (!contentsData) return "contentsData is NULL";
  return GetOpeningConditionString(contentsData->conditionType.str(), contentsData->conditionValue01_i,
                                   contentsData->conditionValue01_s.str(), contentsData->conditionValue02_i,
                                   contentsData->conditionValue02_s.str());
}

std::string MirelContentMapChecker::GetOpeningConditionStringOfType(int contentsType) const {
  return GetOpeningConditionString(FindFirstContentsMapData(contentsType).get());
}

void MirelContentMapChecker::ShowOpeningCondition(int contentsType) const {
  HudFace::Get().OpenTopMessage(GetOpeningConditionStringOfType(contentsType), kConditionMessageSeconds,
                                kConditionMessageLayer);
}

// ------------------------------------------------- what the server changes

void MirelContentMapChecker::ChangeLockedContentsList(const std::vector<int>& newList) {
  // The first list has nothing to compare with and an empty new list is not announced, so neither
  // shows messages. Otherwise keys that dropped out are announced: from 1, 2, 3 to 2, messages go
  // out for 1 and 3.
  if (!newList.empty() && locked_contentsKey_list) {
    const std::vector<int> old = *locked_contentsKey_list;
    for (int key : old) {
      // Runs before the new list is stored, so a lock query made during the message still sees the
      // old state.
      if (!Contains(newList, key)) ShowContentsOpenMessage(key);
    }
  }
  locked_contentsKey_list = newList;
  // Raised after the list is stored, so a listener that asks IsOpenContents gets the new state.
  RaiseConditionChanged();
  if (GameContentsMapData::Keys) {
    const std::vector<std::int32_t> keys = *GameContentsMapData::Keys;
    for (std::int32_t key : keys) {
      // Refreshes every key that is not locked, not just the newly opened ones, and without
      // effects.
      if (!Contains(*locked_contentsKey_list, key)) UpdateContents(key, false);
    }
  }
  OnChangeContentsEventOnce();
}

// An entry frees one key and may lock another in its place. With 5 and 9 locked, an entry that
// unlocks 5 and locks 6 leaves 9 and 6.
void MirelContentMapChecker::UpdateUnlcokedContentsList(
    const std::vector<KVNF::PCControlUnlockedContents>& locked_contents) {
  bool applied = false;
  for (const KVNF::PCControlUnlockedContents& entry : locked_contents) {
    const int unlocked = entry.unlocked_contents_key();
    // An entry whose key isn't locked is skipped whole, so a repeated entry presents nothing twice
    // and adds no lock.
    if (!locked_contentsKey_list || !Contains(*locked_contentsKey_list, unlocked)) continue;
    std::vector<int>& locked = *locked_contentsKey_list;
    // The erase relies on the check above: without a match it would be given the end iterator,
    // which is undefined.
    locked.erase(std::find(locked.begin(), locked.end(), unlocked));
    // Zero means that no other key takes the place of the freed one.
    if (entry.locked_contents_key() != 0) locked.push_back(entry.locked_contents_key());
    UpdateContents(unlocked, true);
    ShowContentsOpenMessage(unlocked);
    applied = true;
  }
  // Listeners are told once for the batch, after the last entry, so they don't see a half-applied
  // list.
  if (applied) {
    RaiseConditionChanged();
    // Tested against the finished list, so it runs after any applied batch while this content is
    // open, not only when the batch opened it.
    if (IsOpenContents(kContentsPictorial)) PlatformFace::Get().WriteDefaultManualKey(kPictorialManualKey);
  }
  // Runs even when nothing was applied, so one-time callbacks don't wait for a batch that changes
  // something.
  OnChangeContentsEventOnce();
}

void MirelContentMapChecker::Clear() {
  // A list that was set stays set but empty, so nothing is locked afterwards. One that was never
  // set stays unset, and everything still counts as locked. Listeners are kept.
  if (locked_contentsKey_list) locked_contentsKey_list->clear();
  uiOpenEvent_contentsKey_list.clear();
}

// --------------------------------------------------------- presentations

void MirelContentMapChecker::ShowContentsOpenMessage(int contentsKey) {
  const std::shared_ptr<GameContentsMapData> row = GameContentsMapData::FindContentMapByKey(contentsKey);
  if (!row) return;
  const std::string& type = row->conOpenActType.str();
  if (type == "instantly") {
    QueueContentOpen(*row, false);
  } else if (type == "UI") {
    // Nothing is shown yet; the key waits here, where HasUIOpenEvent finds it.
    uiOpenEvent_contentsKey_list.push_back(contentsKey);
  } else if (type == "viewType") {
    ShowViewType(*row);
  }
}

void MirelContentMapChecker::ShowViewType(const GameContentsMapData& row) const {
  auto display = std::make_shared<KVNF::CommonDisplay>();
  display->set_button_type(1);
  // Spreads the displays over layers by key: 1003 gives 3 + 5001 = 5004. Non-negative keys land
  // between 5001 and 6000.
  display->set_layer(row.key % 1000 + kCommonDisplayLayerBase);
  display->set_view_type(row.conOpenActTypeValue01);
  display->mutable_text()->set_context(Text(row.conOpenActTypeStr01.str()));
  display->set_hide_duration(row.conOpenActTypeValue02);
  WidgetsFace::Get().ShowCommonDisplay({display});
}

void MirelContentMapChecker::QueueContentOpen(const GameContentsMapData& row, bool removeUIOpenEvent) {
  // Key and name are copied because the callback captures them by value and so doesn't depend on
  // the row still existing.
  const int key = row.key;
  const std::string openName = row.contentsOpenName.str();
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_CONTENTS_OPEN, key, static_cast<float>(kContentOpenShowSeconds),
      [this, key, openName, removeUIOpenEvent](EventSquanceParam) {
        // A parked key is dropped when this callback runs, not when the event is queued, so
        // HasUIOpenEvent stays true until then.
        if (removeUIOpenEvent) {
          auto& list = uiOpenEvent_contentsKey_list;
          // Removes all entries of the key, as it may have been parked more than once.
          list.erase(std::remove(list.begin(), list.end(), key), list.end());
        }
        if (contentOpenPlay_) {
          contentOpenPlay_(openName);
        } else {
          engine::Log::Warning("ContentMap", "no content-open directing for {}", openName);
        }
      },
      nullptr, 0.0f);
}

// Queues the first parked row of the type and stops, so a call starts one presentation at most and
// the other rows stay parked.
void MirelContentMapChecker::ShowContentsUIOpenEvent(const std::string& contentsType) {
  GameContentsMapData::List rows;
  GameContentsMapData::FindByContentsType(NullableString(contentsType), rows);
  for (const GameContentsMapData::Ptr& row : rows) {
    if (!row || !Contains(uiOpenEvent_contentsKey_list, row->key)) continue;
    QueueContentOpen(*row, true);
    return;
  }
}

void MirelContentMapChecker::UpdateContents(int unlockedKey, bool isEffect) const {
  CombatFace& combat = CombatFace::Get();
  // Keys 20 to 23 share the skill slot check. It needs a controlled actor for the level and a
  // skill HUD, and is skipped when either is absent.
  if (unlockedKey >= 20 && unlockedKey <= 23) {
    const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
    if (level && combat.HasSkillHud()) combat.SkillSlotOpenCheck(*level, isEffect);
  } else if (unlockedKey == kContentsGuardian) {
    // Passes true whatever isEffect says, so this check also runs that way for a full list.
    if (combat.HasSkillHud()) combat.SummonCommandContentsOpenCheck(true);
  } else if (unlockedKey == kContentsAlertTutorial) {
    // Needs isEffect, so it happens for a single unlock and not for the refresh after a full list.
    if (isEffect && !MirelHelper::isPlayFromLoginScene) PlatformFace::Get().PlayPopupNotices();
  }
}

// -------------------------------------------------------------- listeners

int MirelContentMapChecker::AddConditionListener(std::function<void()> listener) {
  // Handles count up and aren't given out again on removal, so an old handle doesn't remove a
  // newer listener.
  const int handle = ++nextListener_;
  _onChangeContentsMapCondition.emplace(handle, std::move(listener));
  return handle;
}

void MirelContentMapChecker::RemoveConditionListener(int handle) { _onChangeContentsMapCondition.erase(handle); }

void MirelContentMapChecker::RaiseConditionChanged() {
  // A snapshot: listeners may come and go while it is raised.
  std::vector<int> handles;
  // Only the handles are collected, and the listeners are looked up again one by one. One added
  // during the raise isn't among them and waits for the next.
  for (const auto& [handle, listener] : _onChangeContentsMapCondition) handles.push_back(handle);
  for (int handle : handles) {
    auto it = _onChangeContentsMapCondition.find(handle);
    // An earlier listener may have removed this one, which is then not called.
    if (it == _onChangeContentsMapCondition.end()) continue;
    // The copy keeps the function alive while it runs, even if it removes its own entry.
    std::function<void()> listener = it->second;
    listener();
  }
}

void MirelContentMapChecker::AddChangeOnce(std::function<void()> callback) {
  // Empty callbacks are left out here because the later run calls them unchecked, and calling an
  // empty std::function throws.
  if (callback) _onChangeContentsMapConditionOnce.push_back(std::move(callback));
}

void MirelContentMapChecker::OnChangeContentsEventOnce() {
  std::vector<std::function<void()>> once;
  // The list is emptied before the calls, so a callback can add itself again without disturbing
  // the loop. It then waits for the next change.
  once.swap(_onChangeContentsMapConditionOnce);
  for (std::function<void()>& callback : once) callback();
}

void MirelContentMapChecker::RequestContentMapCheck(int type, OnResponseContentsMapCheck onResponseContentsMapCheck) {
  KVNF::cs_contentsmap_check_req req;
  req.set_context(0);
  req.set_contents_type(type);
  // There is room for one handler, so a new request replaces that of an earlier one. It is stored
  // before the send, so it is in place whenever the reply arrives.
  _onResponseContentsMapCheck = std::move(onResponseContentsMapCheck);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

const MirelNetworkMethodTable<MirelContentMapChecker>& MirelContentMapChecker::NetworkMethods() {
  // Built on the first call and shared by later ones; it ties the reply to its handler for the
  // FIELD agent.
  static const MirelNetworkMethodTable<MirelContentMapChecker> table = {
      MIREL_NETWORK_METHOD(MirelContentMapChecker, On_sc_contentsmap_check_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelContentMapChecker::On_sc_contentsmap_check_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                         const KVNF::sc_contentsmap_check_res& msg) {
  // The handler stays stored after the call, so a further reply reaches it too until another
  // request replaces it.
  if (_onResponseContentsMapCheck) _onResponseContentsMapCheck(msg);
}
