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
  static void RegisterTemplate(const char* name);

  void Reset() override;
  void Show() override;
  void Hide() override;
  bool Enable() const override;
  MirelActor* OwnerActor() const override;
  void SetOwnerActor(MirelActor* actor) override;
  bool IsExternalShowControl() const override;
  void SetIsExternalShowControl(bool value) override;
  void SetDefaultShowType(int type) override;
  void SetNpcMarkIcon(const std::string& iconName) override;
  void UpdateCharacterTopInfo() override;

  MirelActor* owner = nullptr;
  bool enable = true;
  bool external = false;
  int defaultShowType = 0;
  std::string npcMarkIcon;
  int resets = 0;
  int placements = 0;
};
