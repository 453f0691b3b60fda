/*
 * Notes the name of each load, synchronous or not, in one list and counts unloads, handing back an
 * empty instance.
 */
#include "core/testing/RecordingSceneBackend.h"

RecordingSceneBackend::RecordingSceneBackend() = default;
RecordingSceneBackend::~RecordingSceneBackend() = default;

SceneInstance RecordingSceneBackend::LoadScene(std::string_view name) {
  loads.emplace_back(name);
  return {};
}

// The callback is dropped, so an asynchronous load stays pending for the whole test.
void RecordingSceneBackend::LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)>) {
  loads.emplace_back(name);
}

void RecordingSceneBackend::UnloadScene(SceneInstance) { ++unloads; }
