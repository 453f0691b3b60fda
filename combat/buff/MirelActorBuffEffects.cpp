#include "combat/buff/MirelActorBuffEffects.h"

#include "actor/MirelActorManager.h"
#include "engine/core/Engine.h"

std::map<std::int64_t, std::unique_ptr<GameActorBuffEffect>>& MirelActorBuffEffects::Effects() {
  static std::map<std::int64_t, std::unique_ptr<GameActorBuffEffect>> effects;
  static const int reset = engine::Engine::AddResetHandler([] { effects.clear(); });
  (void)reset;
  return effects;
}

GameActorBuffEffect& MirelActorBuffEffects::Of(std::int64_t actorId) {
  std::unique_ptr<GameActorBuffEffect>& slot = Effects()[actorId];
  if (!slot) slot = std::make_unique<GameActorBuffEffect>(actorId);
  return *slot;
}

GameActorBuffEffect* MirelActorBuffEffects::Find(std::int64_t actorId) {
  const auto it = Effects().find(actorId);
  return it == Effects().end() ? nullptr : it->second.get();
}

void MirelActorBuffEffects::Update(float deltaTime) {
  auto& effects = Effects();
  for (auto it = effects.begin(); it != effects.end();) {
    if (!MirelActorManager::GetActor(it->first)) {
      it = effects.erase(it);
      continue;
    }
    it->second->Update(deltaTime);
    ++it;
  }
}

void MirelActorBuffEffects::Clear() { Effects().clear(); }

std::size_t MirelActorBuffEffects::Count() { return Effects().size(); }
