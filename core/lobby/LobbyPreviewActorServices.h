#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/create/CreateRecorder.h"

// What the lobby's preview actors need beyond spawning, showing and
// removing them (LobbyActorServices): the dye colours of the equipped
// items, given with the spawn, and the enchant glow
// (gamePlayerData.enchantLvObserver). The stand-in keeps both per actor.
class LobbyPreviewActorServices : public CreateRecorder {
 public:
  static LobbyPreviewActorServices& Get() { return SessionServiceSlot<LobbyPreviewActorServices>::Get(); }
  static void Install(LobbyPreviewActorServices* s) { SessionServiceSlot<LobbyPreviewActorServices>::Install(s); }

  // One list of packed 0xRRGGBBAA dye colours per equipped item, in item order.
  virtual void SetEquipColors(std::int64_t instanceId, const std::vector<std::vector<std::uint32_t>>& colors) {
    Note("SetEquipColors", instanceId, colors.size());
    equipColors[instanceId] = colors;
  }
  virtual void SetEnchantLevel(std::int64_t instanceId, int level) {
    Note("SetEnchantLevel", instanceId, level);
    enchantLevels[instanceId] = level;
  }

  std::map<std::int64_t, std::vector<std::vector<std::uint32_t>>> equipColors;
  std::map<std::int64_t, int> enchantLevels;
};
