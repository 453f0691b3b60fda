/*
 * Stores what is set on a plate in public fields and ties its shown state to the scene object's
 * active state, so tests can read both. Nothing is drawn: an update request only raises
 * `placements`.
 */
#include "services/testing/RecordingCharacterTopInfoPlate.h"

void RecordingCharacterTopInfoPlate::RegisterTemplate(const char* name) {
  engine::TemplateRegistry::Register(name, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.AddComponent<RecordingCharacterTopInfoPlate>();
  });
}

void RecordingCharacterTopInfoPlate::Reset() {
  // Only the show type and the mark icon go back to their defaults; the owner, `enable`,
  // `external` and `placements` survive, so a reused plate keeps its owner until SetOwnerActor
  // changes it.
  ++resets;
  defaultShowType = 0;
  npcMarkIcon.clear();
}

void RecordingCharacterTopInfoPlate::Show() {
  sceneObject()->SetActive(true);
  enable = true;
}

void RecordingCharacterTopInfoPlate::Hide() {
  enable = false;
  sceneObject()->SetActive(false);
}

bool RecordingCharacterTopInfoPlate::Enable() const { return enable; }

MirelActor* RecordingCharacterTopInfoPlate::OwnerActor() const { return owner; }

void RecordingCharacterTopInfoPlate::SetOwnerActor(MirelActor* actor) { owner = actor; }

bool RecordingCharacterTopInfoPlate::IsExternalShowControl() const { return external; }

void RecordingCharacterTopInfoPlate::SetIsExternalShowControl(bool value) { external = value; }

void RecordingCharacterTopInfoPlate::SetDefaultShowType(int type) { defaultShowType = type; }

void RecordingCharacterTopInfoPlate::SetNpcMarkIcon(const std::string& iconName) { npcMarkIcon = iconName; }

void RecordingCharacterTopInfoPlate::UpdateCharacterTopInfo() { ++placements; }
