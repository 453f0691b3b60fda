#pragma once

#include <array>
#include <string>

#include "launcher/PatchFiles.h"

// Copies the sound banks out of the sound-bank bundles of the install folder
// ("auralsound*.{p}.assets", text assets
// "assets/bundles/mainresources/auralsound/{bank}.bytes") to "{bank}.bank".
// A bank no bundle holds is logged and left; only a failed write (a full
// disk) is an error.
class SoundBankCopier {
 public:
  // MirelAudioManager.banks, in order.
  static const std::array<const char*, 17>& Banks();
  // Whether a bank file is missing from the folder.
  static bool AnyBankMissing(const PatchFiles& files);
  // False (and `error`) when a bank could not be written.
  static bool Copy(const PatchFiles& files, std::string* error);
};
