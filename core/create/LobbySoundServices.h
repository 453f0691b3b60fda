#pragma once

#include <string>

#include "core/create/CreateRecorder.h"

// The audio manager's one-shot sounds (MirelAudioManager): `PlaySound` plays
// an event when the audio manager exists. The stand-in records the events.
class LobbySoundServices : public CreateRecorder {
 public:
  static LobbySoundServices& Get() { return SessionServiceSlot<LobbySoundServices>::Get(); }
  static void Install(LobbySoundServices* s) { SessionServiceSlot<LobbySoundServices>::Install(s); }

  virtual bool HasAudioManager() { return hasAudioManager; }
  virtual void PlaySound(const std::string& eventName) { Note("PlaySound", eventName); }

  bool hasAudioManager = true;
};
