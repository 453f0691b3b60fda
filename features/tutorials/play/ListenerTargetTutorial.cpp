/*
 * Turns a catalogue update into a server start of its front group, which Play() may refuse; an
 * empty catalogue starts nothing.
 */
#include "features/tutorials/play/ListenerTargetTutorial.h"

#include "features/tutorials/play/MirelTutorialManager.h"

namespace Data::Tutorial {

void ListenerTargetTutorial::OnUpdate(TargetTutorial& target) {
  if (target.ActionGroups().empty()) return;
  MirelTutorialManager::getDefault()->Play(target.ActionGroups().front()->Key, -1, false, true);
}

}  // namespace Data::Tutorial
