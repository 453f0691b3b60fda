/*
 * Keeps the enabled listeners in one shared list and takes the first live one as active, so
 * disabling it hands the role to the next.
 */
#include "engine/core/AudioListener.h"

#include <vector>

#include "engine/core/EnabledList.h"

namespace engine {
namespace {

EnabledList<AudioListener>& Enabled() {
  static EnabledList<AudioListener> listeners;
  return listeners;
}

}  // namespace

AudioListener* AudioListener::active() {
  const std::vector<AudioListener*> listeners = Enabled().Live();
  return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() { Enabled().Add(this); }

void AudioListener::OnDisable() { Enabled().Remove(this); }

}  // namespace engine
