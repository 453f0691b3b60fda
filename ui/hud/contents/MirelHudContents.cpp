/*
 * Ties the help requests to the play scene: the constructor subscribes callbacks that hold this
 * object, then registers the contents menu panel's template and view.
 */
#include "ui/hud/contents/MirelHudContents.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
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

// Defined here, where MirelSaySomething is a complete type, because the unique_ptr has to delete
// it.
MirelHudContents::~MirelHudContents() = default;

void MirelHudContents::RegisterTemplates() {
  Core::UI::ViewTemplates::Register<UIContentsMenuPanel>();
  Core::UI::Manager::Register<UIContentsMenuPanel>();
}
