/*
 * Shares out each frame's touches among a fixed list of processes that hold at most one finger
 * each. The touches are stored in _controlData first, and the passes over the list read them from
 * there: release and claim, handle, then free the fingers that ended. IsCanTouch stands apart from
 * this flow and asks the game's current state on every call.
 */
#include "input/PlayToucheControl.h"

#include "core/MirelHelper.h"
#include "core/UILoadingScreen.h"
#include "input/DpadToucheProcess.h"
#include "input/MirelGameBlock.h"
#include "input/MirelTouchInput.h"
#include "input/Pick3DToucheProcess.h"
#include "input/UIToucheProcess.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"

namespace Mirel {

// The order is the claim priority: a finger goes to the first free process that accepts it and is
// then hidden from those after it. Moving an entry changes who wins a contested touch.
PlayToucheControl::PlayToucheControl() {
  _lstToucheProcess.push_back(std::make_unique<SkillDpadToucheProcess>());
  _lstToucheProcess.push_back(std::make_unique<DpadToucheProcess>());
  _lstToucheProcess.push_back(std::make_unique<UIToucheProcess>());
  _lstToucheProcess.push_back(std::make_unique<Pick3DToucheProcess>());
  _lstToucheProcess.push_back(std::make_unique<Pick3DTwoToucheProcess>());
}

PlayToucheControl::~PlayToucheControl() = default;

void PlayToucheControl::OnTouchedScreen(std::vector<MirelTouch>& touches, bool) {
  if (touches.empty()) return;
  MirelTouchInput* input = touchInput_;
  // With no input set, no beginning touch is marked as over the UI. Three or more touches leave
  // the stored frame empty, so the next loop force-ends every held finger.
  _controlData.SetTouches(touches, [input](const engine::Vector3& p) { return input && input->IsOverGuiComponent(p); });
  for (auto& process : _lstToucheProcess) {
    // Releasing before claiming lets a process swap a lost finger for a new one in the same frame.
    process->OnCheckForceEndTouche(*this);
    process->OnCheckCanTouche(*this);
  }
  MirelTouch touche;
  for (auto& process : _lstToucheProcess) {
    if (process->IsActive() && _controlData.FindByFingerId(process->FingerID(), touche)) process->OnTouche(touche);
  }
  // A separate pass keeps an ended finger owned until all processes have handled their touches, so
  // what IsContainActive answers during handling does not hang on list order.
  for (auto& process : _lstToucheProcess) {
    if (process->IsActive() && _controlData.FindByFingerId(process->FingerID(), touche)) process->OnPostTouche(touche);
  }
}

bool PlayToucheControl::IsContainActive(PlayToucheType toucheType) const {
  const PlayToucheProcess* process = Process(toucheType);
  return process && process->IsActive();
}

bool PlayToucheControl::IsNotUseFingerID(int fingerId) const {
  for (const auto& process : _lstToucheProcess) {
    if (process->FingerID() == fingerId) return false;
  }
  return true;
}

PlayToucheProcess* PlayToucheControl::Process(PlayToucheType type) const {
  for (const auto& process : _lstToucheProcess) {
    if (process->ToucheType() == type) return process.get();
  }
  return nullptr;
}

bool PlayToucheControl::IsCanTouch() {
  if (UILoadingScreen::IsEnabled()) return false;
  if (MirelEnterPacketContext::getDefault()->IsRequesting()) return false;
  if (InputCameraFace::Get().IsPlaying()) return false;
  if (DungeonsFace::Get().IsBossReadyCutScenePlayed()) return false;
  if (MirelGameBlock::getDefault()->BlockImage()) return false;
  return !MirelHelper::IsPickingBlocked;
}

}  // namespace Mirel
