/*
 * Keeps a non-owning pointer to the installed settings; while it is null, Get returns a
 * function-local default.
 */
#include "core/MirelRenderSettings.h"

namespace {
MirelRenderSettings* installed = nullptr;
}

MirelRenderSettings& MirelRenderSettings::Get() {
  static MirelRenderSettings standIn;
  return installed ? *installed : standIn;
}

void MirelRenderSettings::Install(MirelRenderSettings* settings) { installed = settings; }
