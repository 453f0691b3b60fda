#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The preview actors of the lobby and of creation (MirelActorSpawnManager,
// MirelActorManager, the actor's equipment and model): spawning a dummy
// actor, removing it, equipping items, reloading parts, colours and
// visibility. The stand-in records every call and keeps each actor's state;
// `FinishLoading` completes a pending spawn as the actor loader would.
class LobbyActorServices : public CreateRecorder {
 public:
  static LobbyActorServices& Get() { return SessionServiceSlot<LobbyActorServices>::Get(); }
  static void Install(LobbyActorServices* s) { SessionServiceSlot<LobbyActorServices>::Install(s); }

  static constexpr int DUMMY_LOBBY = 23;

  struct DummyActor {
    std::vector<int> itemKeys;
    int actorDataKey = 0;
    std::string modelPath;
    int actorType = DUMMY_LOBBY;
    engine::Vector3 position;
    engine::Color skin{1, 1, 1, 1}, hair{1, 1, 1, 1}, eye{1, 1, 1, 1};
    bool visible = true;
    bool baseModelLoaded = false;
    int partLoads = 0;
    float centreSocketHeight = 0.0f;
    std::vector<std::vector<std::uint32_t>> equipColors;
    int enchantLevel = 0;
    // The model's loaded animator (none until it has loaded).
    engine::Ref<engine::Transform> animator;
    std::function<void(std::int64_t)> onLoaded;
  };

  // Spawns a dummy actor; the answer is its instance id (0 for none).
  virtual std::int64_t SpawnDummyActor(const DummyActor& preview) {
    const std::int64_t id = ++lastId;
    Note("SpawnDummyActor", id, preview.actorDataKey, preview.itemKeys.size());
    actors[id] = preview;
    return id;
  }
  virtual void RemoveDummyActor(std::int64_t id) {
    Note("RemoveDummyActor", id);
    actors.erase(id);
  }
  virtual bool Exists(std::int64_t id) { return actors.count(id) > 0; }
  virtual void SetVisible(std::int64_t id, bool visible) {
    if (DummyActor* a = Find(id)) a->visible = visible;
  }
  virtual bool IsBaseModelLoaded(std::int64_t id) {
    DummyActor* a = Find(id);
    return a && a->baseModelLoaded;
  }
  // Takes off all equipment and puts on every item key.
  virtual void ReEquip(std::int64_t id, const std::vector<int>& itemKeys) {
    Note("ReEquip", id, itemKeys.size());
    if (DummyActor* a = Find(id)) a->itemKeys = itemKeys;
  }
  virtual void LoadModelParts(std::int64_t id) {
    Note("LoadModelParts", id);
    if (DummyActor* a = Find(id)) ++a->partLoads;
  }
  // The dye colours of the equipped items (one list of packed 0xRRGGBBAA
  // colours per item, in item order) and the enchant glow
  // (gamePlayerData.enchantLvObserver) of a lobby preview.
  virtual void SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) {
    Note("SetEquipColors", id, colors.size());
    if (DummyActor* a = Find(id)) a->equipColors = colors;
  }
  virtual void SetEnchantLevel(std::int64_t id, int level) {
    Note("SetEnchantLevel", id, level);
    if (DummyActor* a = Find(id)) a->enchantLevel = level;
  }
  virtual void SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair, const engine::Color& eye) {
    if (DummyActor* a = Find(id)) {
      a->skin = skin;
      a->hair = hair;
      a->eye = eye;
    }
  }
  // MirelModel.ApplySkinColor / ApplyHairColor / ApplyEyeColor: the colour
  // is stored on the model and applied to its loaded parts at once.
  virtual void ApplySkinColor(std::int64_t id, const engine::Color& c) {
    Note("ApplySkinColor", id);
    if (DummyActor* a = Find(id)) a->skin = c;
  }
  virtual void ApplyHairColor(std::int64_t id, const engine::Color& c) {
    Note("ApplyHairColor", id);
    if (DummyActor* a = Find(id)) a->hair = c;
  }
  virtual void ApplyEyeColor(std::int64_t id, const engine::Color& c) {
    Note("ApplyEyeColor", id);
    if (DummyActor* a = Find(id)) a->eye = c;
  }
  // The transform of the model's animator once it has loaded, else none.
  virtual engine::Transform* AnimatorTransform(std::int64_t id) {
    DummyActor* a = Find(id);
    return a ? a->animator.Get() : nullptr;
  }
  // The model's centre socket to a world height, keeping x and z.
  virtual void SetCentreSocketHeight(std::int64_t id, float height) {
    if (DummyActor* a = Find(id)) a->centreSocketHeight = height;
  }

  // Test side: the actor's base model and parts have loaded.
  void FinishLoading(std::int64_t id) {
    DummyActor* a = Find(id);
    if (!a) return;
    a->baseModelLoaded = true;
    if (auto cb = a->onLoaded) cb(id);
  }
  DummyActor* Find(std::int64_t id) {
    auto it = actors.find(id);
    return it == actors.end() ? nullptr : &it->second;
  }

  std::map<std::int64_t, DummyActor> actors;
  std::int64_t lastId = 0;
};
