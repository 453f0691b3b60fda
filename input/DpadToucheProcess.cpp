/*
 * Claims a touch that begins on the visible move pad, feeds it to the pad, and ends the drag
 * itself when the touch is broken off.
 */
#include "input/DpadToucheProcess.h"

#include "input/MirelPlay.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "ui/framework/UIManager.h"

namespace Mirel {

bool DpadToucheProcess::IsCanStart(PlayToucheControl&, const MirelTouch& touche) {
  engine::Canvas* hud = UIManager::_HUDCanvas.Get();
  if (!hud || !hud->enabled() || MirelPlay::bPCHotkeyMode) return false;
  UITouchDPad* pad = TouchDpadUI();
  // Only a touch's first phase can start the process, so a finger sliding onto the pad later does
  // not take it over.
  if (!pad || touche.isUITouched || touche.phase != engine::TouchPhase::Began) return false;
  return pad->CheckTouchArea(touche.position);
}

void DpadToucheProcess::OnTouche(const MirelTouch& touche) {
  UITouchDPad* pad = TouchDpadUI();
  if (pad && MirelTouchDpadControl::getDefault()->IsCanDpad()) pad->TouchControl(touche);
}

void DpadToucheProcess::OnToucheEnd(const MirelTouch&, bool isSuccess) {
  // A successful end has reached the pad through OnTouche already.
  if (isSuccess) return;
  MirelTouchDpadControl::getDefault()->UIDpad().EndDrag(MirelTouch{});
}

}  // namespace Mirel
