/*
 * Finds the audio sources below its object once, in Awake, and then plays, stops, mutes or queries
 * them by walking that list. Entries whose source is gone are skipped.
 */
#include "features/minigames/skimlet/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "util/SingleInstance.h"

SoundManager* SoundManager::Instance() { return SingleInstance<SoundManager>::Get(); }

void SoundManager::Awake() {
  // A second instance destroys its own object and returns before it collects sources, so the first
  // stays in charge.
  if (SingleInstance<SoundManager>::Has() && SingleInstance<SoundManager>::Get() != this) {
    engine::Object::Destroy(sceneObject());
    return;
  }
  SingleInstance<SoundManager>::Set(this);
  // Under a parent, as SkimletTemplate builds it, the object shares that parent's lifetime and is
  // not marked.
  if (!transform()->parent()) engine::Object::DontDestroyOnLoad(sceneObject());
  for (auto* s : sceneObject()->GetComponentsInChildren<engine::AudioSource>(true)) sources.emplace_back(s);
}

void SoundManager::PlaySound(std::string_view name) {
  for (auto& s : sources)
    if (s && s->sceneObject()->name() == name) s->Play();
}

void SoundManager::StopSound(std::string_view name) {
  for (auto& s : sources)
    if (s && s->sceneObject()->name() == name) s->Stop();
}

void SoundManager::StopAllSound() {
  for (auto& s : sources)
    if (s) s->Stop();
}

void SoundManager::SoundAllMute() {
  for (auto& s : sources)
    if (s) s->mute = true;
}

void SoundManager::SoundAllOn() {
  for (auto& s : sources)
    if (s) s->mute = false;
}

// Changes only the first source in the list, to 1.1 times normal pitch; BGSoundSpeedOff restores
// 1.0.
void SoundManager::BGSoundSpeedOn() {
  if (!sources.empty() && sources.front()) sources.front()->pitch = 1.1f;
}

void SoundManager::BGSoundSpeedOff() {
  if (!sources.empty() && sources.front()) sources.front()->pitch = 1.0f;
}

bool SoundManager::IsPlaying(std::string_view name) const {
  for (const auto& s : sources)
    if (s && s->sceneObject()->name() == name && s->isPlaying()) return true;
  return false;
}
