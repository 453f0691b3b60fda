#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class GameEmotionData;
class NPCSceneData;
class UINPCInteractionEmoticon;

// What an NPC scene row asks of the speakers on stage: body animations or
// an emoticon bubble (one bubble at a time, pooled) for the player and up
// to three NPCs, and the socket effects that go with them. Looping body
// emotions play on until the dialog ends. Actors are named by instance id.
// Main thread only.
class MirelDialogEmotion {
 public:
  static constexpr int kEmotionCustomAnimation = 11;
  static constexpr float kEffectSeconds = 5.0f;

  MirelDialogEmotion();
  ~MirelDialogEmotion();

  void AttacheEmotion(const NPCSceneData* sceneData);
  void PlayEmotion(int actorKey, const std::shared_ptr<GameEmotionData>& pcEmotionInfo);
  void PlayEmotion(std::optional<std::int64_t> actor, const std::shared_ptr<GameEmotionData>& pcEmotionInfo);
  void PlayEffect(int actorKey, const std::string& socketName, const std::string& effRes);
  void PlayEffect(std::optional<std::int64_t> actor, const std::string& socketName, const std::string& effRes);
  // A copy of the emotion row (none for id 0 or a missing row).
  static std::shared_ptr<GameEmotionData> GetEmotionInfo(int emotionID);
  void ResetEmoticon();
  void Clear();

  UINPCInteractionEmoticon* Pop();
  void Push(UINPCInteractionEmoticon* emoticon);

  // The first field actor whose actor row has the key.
  static std::optional<std::int64_t> GetActorByKey(int actorKey);

  engine::Ref<UINPCInteractionEmoticon> uiEmotionPC;
  engine::Ref<UINPCInteractionEmoticon> uiEmotionNPC;
  const std::vector<std::int64_t>& LoopEmotionActors() const { return _loopEmotionActor; }

 private:
  void ReturnBubble(engine::Ref<UINPCInteractionEmoticon>& slot);

  std::vector<std::int64_t> _loopEmotionActor;
  std::vector<engine::Ref<UINPCInteractionEmoticon>> emotionPool;
  bool _poolMade = false;
};
