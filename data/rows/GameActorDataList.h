/*
 * Bundles optional lists of shared actor-related rows, so that an absent list stays distinct from
 * a present but empty one.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

// Forward declarations are enough because the lists hold shared pointers, not the rows themselves.
class GameActorData;
class GameStateViewData;
class GameNpcType;
class GameFaceType;
class GameActorGroupID;
class GameHitActTypeData;

// A plain holder of actor-related row lists; every list starts absent.
class GameActorDataList {
 public:
  std::optional<std::vector<std::shared_ptr<GameActorData>>> actor;
  std::optional<std::vector<std::shared_ptr<GameStateViewData>>> stateView;
  std::optional<std::vector<std::shared_ptr<GameNpcType>>> npcType;
  std::optional<std::vector<std::shared_ptr<GameFaceType>>> faceType;
  std::optional<std::vector<std::shared_ptr<GameActorGroupID>>> actorGroupID;
  std::optional<std::vector<std::shared_ptr<GameHitActTypeData>>> hitActType;
};
