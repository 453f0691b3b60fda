#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "engine/core/Ref.h"

class QuestManager;

#include "engine/assets/Sprite.h"

// What happens when the player's character reaches an NPC the player
// tapped: whether the NPC can be talked to at all, then an instant-dungeon
// entrance or the NPC dialog with its menu. Also an NPC's random free-talk
// line and the cached portrait sprites. Actors are named by instance id.
// The single instance is the one made last. Main thread only.
class NPCInteractionManager {
 public:
  explicit NPCInteractionManager(QuestManager& manager);
  ~NPCInteractionManager();
  NPCInteractionManager(const NPCInteractionManager&) = delete;
  NPCInteractionManager& operator=(const NPCInteractionManager&) = delete;

  static NPCInteractionManager* GetDefault();

  bool CheckNPCNotiCondition(std::int64_t actor) const;
  void ShowNPCActionMenu(std::int64_t actor);
  void SetQuestInfo(std::int64_t actor, const std::string& questId);
  std::string GetNPCTalk(int actorKey);
  // The portrait of an actor key, loaded once (also when it failed) and
  // kept for the life of the manager; none without the actor row.
  static engine::Sprite* GetPortraitIconByActorKey(int actorKey);

 private:
  QuestManager& manager_;
  std::mt19937 random_{std::random_device{}()};
  std::map<int, engine::Ref<engine::Sprite>> _portraitIcons;
};
