#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorCodes.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace KVNF {
class PC;
}

class MirelActor;

// One spawn: a server actor record or a panel's request to show a
// character, travelling with the actor through its model loads. Copies are
// independent.
struct MirelActorSpawn {
  std::string assignedName;
  std::string displayName;
  std::string cuid;
  std::string ciid;
  std::string modelPath;
  std::string npcTypeStringKey;
  float degree = 0.0f;
  float moveSpeed = 0.0f;
  float startupTime = 0.0f;
  bool is_show_actor = false;
  bool isForceLoadModel = false;
  bool is_useGlobalLight = false;
  bool _isAsyncLoad = false;
  std::int64_t id = 0;
  std::int64_t timeStamp = 0;
  int key = 0;
  int moveType = -1;
  int actorType = ActorType::NONE;
  std::vector<int> itemKeys;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  engine::Vector3 rotation;
  MirelActor* actor = nullptr;
  int serverEnterMoveType = ServerEnterMoveType::None;
  int spawnType = ActorSpawnType::NONE;
  std::shared_ptr<const KVNF::PC> pc;
  std::vector<std::function<void(const MirelActorSpawn&)>> onFinishBaseModelLoad;
  std::function<void(const MirelActorSpawn&)> onFinishPartsModelLoad;
  std::vector<std::vector<std::uint32_t>> lstItemColor;
  engine::Color skinColor{0, 0, 0, 0};
  engine::Color hairColor{0, 0, 0, 0};
  engine::Color eyeColor{0, 0, 0, 0};

  // Asynchronous unless synchronous loading is being forced behind the
  // loading screen.
  bool isAsyncLoad() const;
  // Spawns it: the actor, or none.
  MirelActor* Spawn();
  // Chooses the model of a server actor.
  void SetLoadModelTemplate();
};
