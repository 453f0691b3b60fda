#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/create/CreateRecorder.h"

// What the lobby uses of the audio manager (MirelAudioManager): events
// played on a sound layer, a layer stopped, and named parameters of a
// layer. Calls do nothing while there is no audio manager. The stand-in
// records the calls and keeps what plays on each layer and the parameters.
class LobbyAudioServices : public CreateRecorder {
 public:
  static LobbyAudioServices& Get() { return SessionServiceSlot<LobbyAudioServices>::Get(); }
  static void Install(LobbyAudioServices* s) { SessionServiceSlot<LobbyAudioServices>::Install(s); }

  // The sound layers: main background music and main sound effects.
  enum Layer : int { MainBGM = 0, MainSE = 1, CutScene = 2 };

  virtual bool HasAudioManager() { return hasAudioManager; }
  virtual void Play(int layer, const std::string& eventPath) {
    Note("Play", layer, eventPath);
    playing[layer] = eventPath;
  }
  virtual void Stop(int layer) {
    Note("Stop", layer);
    playing.erase(layer);
  }
  virtual void SetParameter(int layer, const std::string& name, float value) {
    Note("SetParameter", layer, name, value);
    parameters[{layer, name}] = value;
  }

  bool hasAudioManager = true;
  std::map<int, std::string> playing;
  std::map<std::pair<int, std::string>, float> parameters;
};
