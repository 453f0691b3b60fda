#include "ui/hud/contents/MirelHudContents.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Manager.h"
#include "ui/hud/contents/MirelSaySomething.h"
#include "ui/hud/contents/UIContentsMenuPanel.h"

MirelHudContents::MirelHudContents()
    : _playScene(SceneLifecycle::Listen(
          LifecycleScene::Play, {.start = [this] { _saySomething = std::make_unique<MirelSaySomething>(); },
                                 .update =
                                     [this](float) {
                                       if (_saySomething) _saySomething->Update();
                                     },
                                 .end = [this] { _saySomething.reset(); }})) {
  RegisterTemplates();
}

MirelHudContents::~MirelHudContents() = default;

void MirelHudContents::RegisterTemplates() {
  engine::TemplateRegistry::Register(UIContentsMenuPanel::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIContentsMenuPanel::BuildTemplate(root);
                                     });
  Core::UI::Manager::Register<UIContentsMenuPanel>();
}
