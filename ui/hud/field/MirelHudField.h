#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

class UIChangeChannelDimensionAnswer;
class UICharacterShowDamage;
class UICharacterShowPKMessage;

// The field share of the HUD's face: the floating-text layers of the play
// scene, the character HUD panel, the experience strip and the wave title.
// The HUD's face implementation owns one and forwards these operations to
// it; making it registers the built-in templates of the layers and of the
// actors' top info plate, the builders and view classes of the field HUD's
// views, and the handler of the dimension change answer.
class MirelHudField {
 public:
  MirelHudField();
  ~MirelHudField();

  void UpdateShowDamage(engine::SceneObject& layer);
  void UpdateShowMessage(engine::SceneObject& layer);
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& color, const std::string& iconName);
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& color);
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath);

  bool HasCharacterInfoHud();
  void InitCharacterInfoHud();
  void ShowGiveUpButton(bool value);
  bool HasExpSystemHud();
  void ShowExpSystemHud(bool show);
  void PlayWaveTitle(const std::string& text, float seconds);

  // The play scene's layers, none without the scene or the layer.
  static UICharacterShowDamage* DamageLayer();
  static UICharacterShowPKMessage* PKMessageLayer();

 private:
  std::unique_ptr<UIChangeChannelDimensionAnswer> dimensionAnswer_;
};
