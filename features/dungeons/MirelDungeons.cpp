#include "features/dungeons/MirelDungeons.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/instant/UIInstantDungeon.h"

MirelDungeons::MirelDungeons() {
  engine::TemplateRegistry::Register(UIInstantDungeon::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIInstantDungeon::BuildTemplate(root);
                                     });
  UIInstantDungeon::Register();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { instant_.Init(); }});
}
