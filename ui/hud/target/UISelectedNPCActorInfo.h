/*
 * Extends the selected-target panel with one mark image. Loading the mark is split in two:
 * LoadNpcIcon takes a sprite path and OnLoadFinishNpcIcon takes the resulting sprite, while the
 * path asked for can be read through RequestedIconPath without waiting for a picture.
 */
#pragma once

#include <string>

#include "ui/hud/target/UISelectedActorInfo.h"

namespace engine {
class Sprite;
}

// The NPC panel: the selected target's parts and the NPC's mark from its
// action-menu row.
class UISelectedNPCActorInfo : public UISelectedActorInfo {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISelectedNPCActorInfo.template";
  static constexpr const char* kIconFolder = "UI/Mirel/Npc_Icon/";

  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _npcMarkImg;

  void SetNpcIcon(MirelActor& actor);
  void LoadNpcIcon(const std::string& spritePath);
  void OnLoadFinishNpcIcon(engine::Sprite* result);

  bool IsMarkShown() const;
  const std::string& RequestedIconPath() const { return _requestedIconPath; }

 protected:
  void OnDestroy() override;

 private:
  std::string _actorDataType;
  std::string _actorDataKlass;
  std::string _requestedIconPath;
};
