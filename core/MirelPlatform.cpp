/*
 * Keeps one borrowed platform pointer, so an installed object must outlive its use, and
 * Install(nullptr) brings back the fallback.
 */
#include "core/MirelPlatform.h"

#include "engine/core/Engine.h"

namespace {
MirelPlatform* installed = nullptr;
}

void MirelPlatform::Quit() {
  ++quitCount_;
  engine::Engine::RequestQuit();
}

MirelPlatform& MirelPlatform::Get() {
  static MirelPlatform fallback;
  return installed ? *installed : fallback;
}

void MirelPlatform::Install(MirelPlatform* platform) { installed = platform; }
