/*
 * Answers lookups about servants. Live records come from the information target, while skins,
 * experience steps and skill descriptions come from static tables and are cached on first use. The
 * caches stay as built until ClearCaches empties them, so replaced table data shows up only after
 * that call. Cached skins are shared objects, so a mark such as IsEquipped is seen through later
 * lookups as well. Level-up callbacks are also kept here, each under a handle.
 */
#include "features/servants/model/ServantMain.h"

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "data/rows/GameSmRankData.h"
#include "data/rows/GameSmStoneSkinData.h"
#include "data/rows/GamelvUpNeedExpPocketMonData.h"
#include "engine/core/Guard.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkillMain.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/TargetInformation.h"

namespace Data::Servant {

bool Main::CheckResultServant(std::int32_t result) { return ServantResultCheck::Check(result); }

TargetInformation* Main::Information() { return TargetInformation::Get(); }

// Without a target the list is empty, which SendServantList takes as nothing known yet.
std::vector<std::shared_ptr<DataInformation>> Main::Informations() {
  TargetInformation* target = Information();
  return target ? target->Informatons() : std::vector<std::shared_ptr<DataInformation>>{};
}

std::shared_ptr<DataInformation> Main::SelectServant() {
  TargetInformation* target = Information();
  return target ? target->SelectServant : nullptr;
}

std::int32_t Main::MaxRank() { return GameSmRankData::MaxRank(); }

// Empty means not built yet, so a table without rows is read again on each call. Skipped null rows
// leave no gap: later entries move down one index.
const std::vector<std::int32_t>& Main::NeedExperienceByLevel() {
  if (_needExperienceByLevel.empty()) {
    for (const auto& row : GamelvUpNeedExpPocketMonData::FindAll()) {
      if (row) _needExperienceByLevel.push_back(row->needExp);
    }
  }
  return _needExperienceByLevel;
}

// The first call builds the lists of all actors in one pass over the table. Two rows for actor 7
// give its default skin, then both rows in table order.
Main::SkinList& Main::CachedSkins(std::int32_t actorKey) {
  if (!_skinsBuilt) {
    _skinsBuilt = true;
    for (const auto& row : GameSmStoneSkinData::FindAll()) {
      if (!row) continue;
      SkinList& list = _skinsByActorKey[row->key];
      if (list.empty()) list.push_back(std::make_shared<DataSkin>(row->key));
      list.push_back(std::make_shared<DataSkin>(*row));
    }
  }
  SkinList& list = _skinsByActorKey[actorKey];
  // An actor without skin rows still gets its default skin, so the returned list is never empty.
  if (list.empty()) list.push_back(std::make_shared<DataSkin>(actorKey));
  return list;
}

Main::SkinList Main::GetSkinsByActorKey(std::int32_t actorKey, bool includeDefault) {
  // The cached list keeps its default skin first; a list without it is a
  // copy, so that the skins' order stays the same for every caller.
  const SkinList& cached = CachedSkins(actorKey);
  if (includeDefault) return cached;
  SkinList list;
  for (const auto& skin : cached) {
    if (!skin->IsDefault()) list.push_back(skin);
  }
  return list;
}

Main::SkinList Main::GetPictorialSkinsByActorKey(std::int32_t actorKey, bool includeDefault) {
  SkinList list;
  for (const auto& skin : CachedSkins(actorKey)) {
    if (skin->IsPictorialSkin && (includeDefault || !skin->IsDefault())) list.push_back(skin);
  }
  // The cached default passes the loop only if it is pictorial itself; otherwise a new one goes to
  // the end. With 8801 pictorial and 8802 not, actor 7 gives 8801, then 7. That added default is
  // not the cached object, so it does not share its marks.
  const bool hasDefault = std::any_of(list.begin(), list.end(), [](const auto& skin) { return skin->IsDefault(); });
  if (includeDefault && !hasDefault) list.push_back(std::make_shared<DataSkin>(actorKey));
  return list;
}

// The default skin is searched too; null means that no skin in the list is marked as equipped.
std::shared_ptr<DataSkin> Main::GetEquippedSkin(std::int32_t actorKey) {
  for (const auto& skin : GetSkinsByActorKey(actorKey, true)) {
    if (skin->IsEquipped) return skin;
  }
  return nullptr;
}

std::string Main::GetEthnicKey(const std::string& ethnicCode) {
  static const std::map<std::string, std::string, std::less<>> kKeys{
      {"1", "ethnic_devil"}, {"2", "ethnic_elf"},     {"3", "ethnic_human"},
      {"4", "ethnic_spirits"}, {"5", "ethnic_plant"}, {"6", "ethnic_animal"}};
  const auto it = kKeys.find(ethnicCode);
  return it == kKeys.end() ? std::string() : it->second;
}

// The reference points into the map and stays valid while other actors are added, but not past
// ClearCaches. An actor without a row gets an empty list, which is cached as well.
const std::vector<std::shared_ptr<const Skill::DataSkillBasic>>& Main::GetSkillsByActorKey(std::int32_t actorKey) {
  auto found = _skillsByActorKey.find(actorKey);
  if (found != _skillsByActorKey.end()) return found->second;
  auto& list = _skillsByActorKey[actorKey];
  if (const auto row = GameActorData::Find(actorKey)) {
    for (const std::int32_t key : {row->skillEquipSlot1, row->skillEquipSlot2, row->skillEquipSlot3,
                                   row->skillEquipSlot4, row->skillEquipSlot5}) {
      // Empty slots are kept, so an actor with a row has five entries. The sort below reads
      // through each pointer, so GetSkillBasic has to return an object for key 0 too.
      list.push_back(Skill::DataSkillMain::GetSkillBasic(key));
    }
  }
  // Stable, so skills of equal sort order stay in slot order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
  return list;
}

// Handles start at 1, which leaves 0 to tell the caller that an empty callback was not stored.
int Main::SubscribeOnLevelUp(LevelUpCallback callback) {
  if (!callback) return 0;
  const int handle = _nextLevelUpHandle++;
  _onLevelUp.emplace(handle, std::move(callback));
  return handle;
}

void Main::UnsubscribeOnLevelUp(int handle) { _onLevelUp.erase(handle); }

void Main::RaiseLevelUp(DataInformation& information) {
  // A copy: a callback may unsubscribe.
  const auto callbacks = _onLevelUp;
  // A callback unsubscribed by an earlier one in this round still runs, because the copy holds it.
  for (const auto& [handle, callback] : callbacks) {
    engine::Guard::Run("servant level-up", nullptr, [&] { callback(information); });
  }
}

void Main::ClearCaches() {
  _needExperienceByLevel.clear();
  _skinsByActorKey.clear();
  _skinsBuilt = false;
  _skillsByActorKey.clear();
  // The skill lists hold descriptions obtained from DataSkillMain, so both are cleared together.
  Skill::DataSkillMain::Clear();
}

}  // namespace Data::Servant
