/*
 * Delays a one-shot sound through a MirelTimerEvent keyed by one hash per object, so PlaySound and
 * Stop act on the same pending timer, while music commands go straight to the services.
 */
#include "features/quests/dialog/MirelDialogSound.h"

#include "services/ClientCoreFace.h"
#include "services/PlatformFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

MirelDialogSound::MirelDialogSound() : _soundHash(MirelUtil::GetGuidHashString()) {}

void MirelDialogSound::PlaySound(int delay, const std::string& strPath) {
  MirelTimerEvent::Stop(_soundHash, false);
  // The path is captured by value because the caller's string may be gone when the timer ends.
  MirelTimerEvent::Play(_soundHash, 0.0f, static_cast<float>(delay), nullptr,
                        MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function(
                            [strPath] { PlatformFace::Get().Play2dShot(strPath); })));
}

void MirelDialogSound::PlayNPCSceneBGM(const std::string& command) {
  if (command == "restore") {
    ClientCoreFace::Get().PlayCapsuleBGM();
  } else if (command != "continue" && command.find("event:/") != std::string::npos) {
    PlatformFace::Get().PlayBGMLayer(PlatformFace::MainBGM, command);
  }
}

void MirelDialogSound::Stop() { MirelTimerEvent::Stop(_soundHash, false); }
