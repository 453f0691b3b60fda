/*
 * Mirrors the sound program's channels onto audio sources, one source per channel at the same
 * index. Follow compares each channel with what it saw last time, so it has to be called
 * repeatedly for sounds to start and stop.
 */
#include "features/minigames/cabinet/GamePackSpeakers.h"

#include "engine/core/SceneObject.h"
#include "features/minigames/arcade/CSOUND.h"

void GamePackSpeakers::Follow(const CSOUND& sound, engine::SceneObject* at, const std::string& packId) {
  if (!at) return;
  const std::vector<ArcadeAudioChannel>& channels = sound.audios();
  const double now = sound.Now();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const ArcadeAudioChannel& channel = channels[i];
    // Sources are added on first need, and the distance settings are copied only then.
    if (i >= sources_.size()) {
      engine::AudioSource* source = at->AddComponent<engine::AudioSource>();
      source->spatialBlend = channel.spatialBlend;
      source->rolloffMode =
          channel.linearRolloff ? engine::AudioSource::RolloffMode::Linear : engine::AudioSource::RolloffMode::Logarithmic;
      source->minDistance = channel.minDistance;
      source->maxDistance = channel.maxDistance;
      sources_.emplace_back(source);
      playCounts_.push_back(0);
    }
    engine::AudioSource* source = sources_[i].Get();
    if (!source) continue;
    const bool playing = channel.IsPlaying(now);
    // A changed count means a new play, even when the channel never fell silent; an equal one
    // leaves the running sound alone.
    if (playing && channel.playCount != playCounts_[i]) {
      source->clip = packId + "/sounds/" + std::to_string(channel.clip);
      source->loop = channel.loop;
      source->Play();
    } else if (!playing && source->isPlaying()) {
      source->Stop();
    }
    // Noted even when silent, so a play that ended between two calls is not started late.
    playCounts_[i] = channel.playCount;
  }
}

// Both lists are emptied together because they share indices.
void GamePackSpeakers::Clear() {
  for (const engine::Ref<engine::AudioSource>& source : sources_) {
    if (source) engine::Object::Destroy(source.Get());
  }
  sources_.clear();
  playCounts_.clear();
}
