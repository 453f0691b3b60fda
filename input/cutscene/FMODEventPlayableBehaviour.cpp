/*
 * Creates a 3D sound event at the main camera's position when the clip starts, sets its
 * parameters, and holds the handle until a stop, a restart or destruction releases it.
 */
#include "input/cutscene/FMODEventPlayableBehaviour.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/PlatformFace.h"

FMODEventPlayableBehaviour::~FMODEventPlayableBehaviour() { Release(); }

void FMODEventPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  // Lets go of a clip still held from an earlier start, before clip_ is overwritten.
  Release();
  PlatformFace* audio = PlatformFace::AudioManager();
  if (!audio || eventName.empty()) return;
  engine::Camera* main = engine::Camera::main();
  const engine::Vector3 at = main ? main->sceneObject()->transform()->position() : engine::Vector3();
  clip_ = audio->Create3dEvent(eventName, at);
  if (!clip_) return;
  for (const auto& [name, value] : parameters) audio->SetSoundClipParameter(clip_, name, value);
}

void FMODEventPlayableBehaviour::OnClipStop(const Frame& /*frame*/) { Release(); }

void FMODEventPlayableBehaviour::OnGraphStop() { Release(); }

void FMODEventPlayableBehaviour::Release() {
  if (!clip_) return;
  // The field is emptied before the service is called, so the several paths into Release hand one
  // clip back only once.
  std::shared_ptr<MirelSoundClip> clip = std::move(clip_);
  clip_ = nullptr;
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->ReleaseSoundClip(clip, true);
}
