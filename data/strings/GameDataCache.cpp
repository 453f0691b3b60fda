/*
 * Answers repeated lookups of actor rows, nicknames and controller paths from four maps. Each
 * lookup empties its own map when that is full, then searches it, and on a miss computes the value
 * and stores it. The size check comes before the search, so at the cap even a cached key is
 * computed anew. Failed lookups are not stored and are tried again next time.
 */
#include "data/strings/GameDataCache.h"

#include "data/store/LegacyStringHash.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"
#include "services/SkillRowsFace.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kGameDataCacheTag = "GameDataCache";

// The member is read by name as a double and then cut to the 32-bit key used by the maps.
std::int32_t KeyOf(const RowBase& row) {
  double key = 0;
  row.TryGetMemberNumber("key", key);
  return static_cast<std::int32_t>(key);
}

// Gives "wolf" for "Chr/Mon/wolf"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Formats through the shared buffer of MirelUtil but returns a copy, so later use of the buffer
// does not alter the result.
std::string Format(const char* format, std::initializer_list<CompositeFormat::Arg> args) {
  std::string& sb = MirelUtil::_SB();
  sb = CompositeFormat::Format(format, args);
  return sb;
}

}  // namespace

// On success the caller shares the cached row itself, not a copy. On failure data is null,
// whatever it held before.
bool GameDataCache::TryGetActorData(std::int32_t key, std::shared_ptr<GameActorData>& data) {
  data.reset();
  if (_actorDatas.size() >= MAX_ACTOR_DATA_COUNT) _actorDatas.clear();
  if (const auto it = _actorDatas.find(key); it != _actorDatas.end()) {
    data = it->second;
    return true;
  }
  std::shared_ptr<GameActorData> row = GameActorData::Find(key);
  if (!row) return false;
  _actorDatas.emplace(key, row);
  data = std::move(row);
  return true;
}

bool GameDataCache::TryGetNickNameStr(const NullableString& stringKey, std::string& nickNameStr) {
  if (_nickNames.size() >= MAX_NICKNAME_COUNT) _nickNames.clear();
  const std::int32_t hash = LegacyStringHash::Get(stringKey.str());
  if (const auto it = _nickNames.find(hash); it != _nickNames.end()) {
    nickNameStr = it->second;
    return true;
  }
  nickNameStr = GameStringData::Find2(stringKey, LanguageType::MAX);
  // The miss marker is stored like a real text, so a missing key is not looked up again until the
  // map is emptied.
  _nickNames.emplace(hash, nickNameStr);
  return true;
}

bool GameDataCache::TryGetMonsterAnimationCtrl(const RowBase* actorData, std::string& controllerPath) {
  if (_monsterAnimationCtrls.size() >= MAX_MONSTER_ANIM_CTRL_COUNT) _monsterAnimationCtrls.clear();
  controllerPath.clear();
  if (!actorData) return false;
  const std::int32_t key = KeyOf(*actorData);
  if (const auto it = _monsterAnimationCtrls.find(key); it != _monsterAnimationCtrls.end()) {
    controllerPath = it->second;
    return true;
  }
  const std::string model = SkillRowsFace::Get().GetModel(*actorData);
  // A row without a model fails silently; the warning below is kept for a path that has no folder.
  if (model.empty()) return false;
  const std::size_t slash = model.rfind('/');
  if (slash == std::string::npos) {
    // A model outside any folder names no controller set.
    engine::Log::Warning(kGameDataCacheTag, "model path without a folder: {}", model);
    return false;
  }
  // "Chr/Mon/wolf/wolf_body" is cut to "Chr/Mon/wolf", whose last part gives
  // "AnimCtrl_wolf_Blend.controller".
  controllerPath = Format("AnimCtrl_{0}_Blend.controller", {LastPart(model.substr(0, slash))});
  _monsterAnimationCtrls.emplace(key, controllerPath);
  return true;
}

bool GameDataCache::TryGetAnimationCtrl(const CachedActor* actor, const NullableString& itemType,
                                        NullableString& controllerPath, std::string& blendControllerPath) {
  if (_animationCtrls.size() >= MAX_ANIM_CTRL_COUNT) _animationCtrls.clear();
  controllerPath = std::string();
  blendControllerPath.clear();
  const auto row = actor ? actor->GameActorRow() : nullptr;
  if (!row) return false;
  // The sum is done unsigned because it may exceed 32 bits: unsigned arithmetic wraps, while
  // signed overflow would be undefined.
  const std::uint32_t mixed = static_cast<std::uint32_t>(KeyOf(*row)) +
                              31u * static_cast<std::uint32_t>(LegacyStringHash::Get(itemType.str()));
  const auto key = static_cast<std::int32_t>(mixed);
  if (const auto it = _animationCtrls.find(key); it != _animationCtrls.end()) {
    controllerPath = it->second.controllerPath;
    blendControllerPath = it->second.blendControllerPath;
    return true;
  }
  const std::string model = SkillRowsFace::Get().GetModel(*row);
  const std::size_t slash = model.rfind('/');
  if (slash == std::string::npos) {
    engine::Log::Warning(kGameDataCacheTag, "model path without a folder: {}", model);
    return false;
  }
  const std::string folder = model.substr(0, slash);
  const bool pcModel = actor->NpcTypeIsLoadModelPC();
  std::string name = LastPart(folder);
  // Player models and shadows are named after their class in lower case; other actors keep the
  // name of the model's folder.
  if (pcModel || actor->NpcTypeGroup() == TYPE_GROUP_SHADOW) {
    std::string klass;
    row->TryGetMemberText("klass", klass);
    name = StringHelpers::Lower(klass);
  }
  AnimationCtrlStr paths;
  // For other actors, shadows included, controllerPath stays null although the lookup succeeds.
  if (pcModel) {
    // With folder "Chr/Pc/pc01", class "Warrior" and item type "sword" this gives
    // "Chr/Pc/pc01/AnimCtrl_warrior_sword.overrideController"; an empty item type drops the last
    // underscore and word.
    paths.controllerPath = itemType.IsNullOrEmpty()
                               ? Format("{0}/AnimCtrl_{1}.overrideController", {folder, name})
                               : Format("{0}/AnimCtrl_{1}_{2}.overrideController", {folder, name, itemType.str()});
  }
  paths.blendControllerPath = itemType.IsNullOrEmpty()
                                  ? Format("AnimCtrl_{0}_Blend.controller", {name})
                                  : Format("AnimCtrl_{0}_{1}_Blend.controller", {name, itemType.str()});
  // The outputs are copied before paths is moved into the map.
  controllerPath = paths.controllerPath;
  blendControllerPath = paths.blendControllerPath;
  _animationCtrls.emplace(key, std::move(paths));
  return true;
}

// Callers that still hold an actor row keep it alive; the cache just drops its own reference.
void GameDataCache::Clear() {
  _actorDatas.clear();
  _animationCtrls.clear();
  _monsterAnimationCtrls.clear();
  _nickNames.clear();
}
