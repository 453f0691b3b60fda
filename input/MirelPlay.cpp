#include "input/MirelPlay.h"

#include <vector>

#include "core/play/MirelPlayScene.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "input/MirelPlayCursor.h"
#include "input/MirelPlayInput.h"
#include "input/MirelTouchInput.h"
#include "input/PlayToucheControl.h"

namespace {

engine::Ref<MirelPlay>& Slot() {
  static engine::Ref<MirelPlay> instance;
  return instance;
}

// The hit pause of an attack, in milliseconds.
constexpr int kAttackPauseValueId = 102;

}  // namespace

MirelPlay* MirelPlay::Instance() {
  if (MirelPlay* held = Slot().Get()) return held;
  if (MirelPlay* found = engine::SceneManager::FindObjectOfType<MirelPlay>()) return Slot() = found, found;
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (!scene) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("MirelPlay", scene->transform());
  MirelPlay* play = object->AddComponent<MirelPlay>();
  Slot() = play;
  return play;
}

bool MirelPlay::IsInatance() { return Slot().Get() != nullptr; }

void MirelPlay::ClearVariables() {
  Slot() = nullptr;
  min_speed_ratio = 0.1f;
  runblend_start_speed_ratio = 0.3f;
  walkblend_start_anim_speed_ratio = 0.7f;
}

void MirelPlay::Init() {
  nextCapsuleHash = 0;
  attackPauseTime = static_cast<float>(GameSystemValueData::GetValueById(kAttackPauseValueId)) * 0.001f;
}

void MirelPlay::Awake() {
  Slot() = this;
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* camera = scene ? scene->MainCamera() : engine::SceneObject::Find("Main Camera");
  if (!camera) return;
  gameTouchInput = camera->GetComponent<MirelTouchInput>();
  gamePlayInput = camera->GetComponent<MirelPlayInput>();
  gamePlayCursor = camera->GetComponent<MirelPlayCursor>();
  playToucheControl = camera->GetComponent<Mirel::PlayToucheControl>();
  MirelTouchInput* input = gameTouchInput.Get();
  Mirel::PlayToucheControl* control = playToucheControl.Get();
  if (!input || !control) return;
  control->SetTouchInput(input);
  RestorePlayTouchHandler();
}

void MirelPlay::RestorePlayTouchHandler() {
  MirelTouchInput* input = gameTouchInput.Get();
  if (!input) return;
  engine::Ref<Mirel::PlayToucheControl> target = playToucheControl;
  input->onTouchedScreen = [target](std::vector<MirelTouch>& touches, bool bediterMode) {
    if (Mirel::PlayToucheControl* c = target.Get()) c->OnTouchedScreen(touches, bediterMode);
  };
}

void MirelPlay::OnDestroy() {
  if (Slot().Get() == this) Slot() = nullptr;
}
