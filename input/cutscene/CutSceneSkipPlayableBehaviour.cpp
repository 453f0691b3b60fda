/*
 * Switches the current skip UI off when a HIDE clip starts and on again when it stops; with
 * another mode or no current UI, nothing happens.
 */
#include "input/cutscene/CutSceneSkipPlayableBehaviour.h"

#include "input/cutscene/UICutSceneSkip.h"

void CutSceneSkipPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (_showControl != ShowControl::HIDE) return;
  if (UICutSceneSkip* ui = UICutSceneSkip::Current()) ui->SetActive(false);
}

void CutSceneSkipPlayableBehaviour::OnClipStop(const Frame& /*frame*/) {
  if (_showControl != ShowControl::HIDE) return;
  if (UICutSceneSkip* ui = UICutSceneSkip::Current()) ui->SetActive(true);
}
