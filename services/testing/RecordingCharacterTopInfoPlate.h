#pragma once

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "services/CharacterTopInfoPlate.h"

// A screen plate for tests: keeps what is set on it, shows by activating
// its object and hides by deactivating it (as the HUD's plate does), and
// counts its placements. RegisterTemplate makes the plate template the
// top-info manager builds from carry one.
class RecordingCharacterTopInfoPlate final : public engine::Behaviour, public CharacterTopInfoPlate {
 public:
  static void RegisterTemplate(const char* name) {
    engine::TemplateRegistry::Register(name, [](engine::SceneObject& root, const engine::TemplateParams&) {
      root.AddComponent<RecordingCharacterTopInfoPlate>();
    });
  }

  void Reset() override {
    ++resets;
    defaultShowType = 0;
    npcMarkIcon.clear();
  }
  void Show() override {
    sceneObject()->SetActive(true);
    enable = true;
  }
  void Hide() override {
    enable = false;
    sceneObject()->SetActive(false);
  }
  bool Enable() const override { return enable; }
  MirelActor* OwnerActor() const override { return owner; }
  void SetOwnerActor(MirelActor* actor) override { owner = actor; }
  bool IsExternalShowControl() const override { return external; }
  void SetIsExternalShowControl(bool value) override { external = value; }
  void SetDefaultShowType(int type) override { defaultShowType = type; }
  void SetNpcMarkIcon(const std::string& iconName) override { npcMarkIcon = iconName; }
  void UpdateCharacterTopInfo() override { ++placements; }

  MirelActor* owner = nullptr;
  bool enable = true;
  bool external = false;
  int defaultShowType = 0;
  std::string npcMarkIcon;
  int resets = 0;
  int placements = 0;
};
