#include "core/MainSceneServices.h"

namespace {
MainSceneServices* installed = nullptr;
}

MainSceneServices& MainSceneServices::Get() {
  static MainSceneServices standIn;
  return installed ? *installed : standIn;
}

void MainSceneServices::Install(MainSceneServices* services) { installed = services; }
