#include "features/collections/MirelCollections.h"

MirelCollections::MirelCollections() {
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { collections_.Clear(); }});
}
