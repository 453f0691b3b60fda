#include "features/dungeons/MirelDungeons.h"

MirelDungeons::MirelDungeons() {
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { instant_.Init(); }});
}
