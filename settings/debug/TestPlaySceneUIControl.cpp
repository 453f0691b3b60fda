/*
 * Finds the play scene once in Start and has each step show only the parts in its mask; without a
 * scene or presentation, a step does nothing.
 */
#include "settings/debug/TestPlaySceneUIControl.h"

#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "core/playfx/UIOnOffType.h"

void TestPlaySceneUIControl::Start() { _playScene = MirelPlayScene::Current(); }

void TestPlaySceneUIControl::ShowOnly(int mask) {
  MirelPlayScene* scene = _playScene.Get();
  PlayScenePresentation* presentation = scene ? scene->Presentation() : nullptr;
  if (!presentation) return;
  presentation->UIOnOff(UIOnOffType::All, false);
  presentation->UIOnOff(static_cast<UIOnOffType>(mask), true);
}
