#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

class UICharacterShowDamage;
class UICharacterShowPKMessage;

// The field share of the HUD's face: the floating-text layers of the play
// scene. The HUD's face implementation owns one and forwards these
// operations to it; making it registers the built-in templates of the
// layers and of the actors' top info plate.
class MirelHudField {
 public:
  MirelHudField();

  void UpdateShowDamage(engine::SceneObject& layer);
  void UpdateShowMessage(engine::SceneObject& layer);
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& color, const std::string& iconName);
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& color);
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath);

  // The play scene's layers, none without the scene or the layer.
  static UICharacterShowDamage* DamageLayer();
  static UICharacterShowPKMessage* PKMessageLayer();
};
