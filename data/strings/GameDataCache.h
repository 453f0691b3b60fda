#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/store/NullableString.h"
#include "data/rows/GameActorData.h"
#include "data/store/RowBase.h"
#include "data/strings/CachedActor.h"
#include "util/Default.h"

// Per-play caches of actor rows (the store's GameActorData rows: actors of
// one key share the row), localised nicknames and animation controller
// paths. Each map is
// emptied whole when it reaches its cap; the play scene's destroy step
// clears them all.
class GameDataCache : public Default<GameDataCache> {
 public:
  static constexpr std::size_t MAX_ACTOR_DATA_COUNT = 50;
  static constexpr std::size_t MAX_ANIM_CTRL_COUNT = 50;
  static constexpr std::size_t MAX_MONSTER_ANIM_CTRL_COUNT = 50;
  static constexpr std::size_t MAX_NICKNAME_COUNT = 100;
  // GameNpcType.TYPE_GROUP_SHADOW: shadow actors load their class's
  // controllers like player characters, without the override controller.
  static constexpr std::int32_t TYPE_GROUP_SHADOW = 18;

  struct AnimationCtrlStr {
    NullableString controllerPath;  // none for actors without an override controller
    std::string blendControllerPath;
  };

  bool TryGetActorData(std::int32_t key, std::shared_ptr<GameActorData>& data);
  // Always true: the current-language text of the key (a miss caches the miss marker).
  bool TryGetNickNameStr(const NullableString& stringKey, std::string& nickNameStr);
  bool TryGetMonsterAnimationCtrl(const RowBase* actorData, std::string& controllerPath);
  bool TryGetAnimationCtrl(const CachedActor* actor, const NullableString& itemType, NullableString& controllerPath,
                           std::string& blendControllerPath);
  void Clear();

  std::size_t ActorDataCount() const { return _actorDatas.size(); }
  std::size_t NickNameCount() const { return _nickNames.size(); }

 private:
  std::unordered_map<std::int32_t, std::shared_ptr<GameActorData>> _actorDatas;
  std::unordered_map<std::int32_t, AnimationCtrlStr> _animationCtrls;
  std::unordered_map<std::int32_t, std::string> _monsterAnimationCtrls;
  std::unordered_map<std::int32_t, std::string> _nickNames;
};
