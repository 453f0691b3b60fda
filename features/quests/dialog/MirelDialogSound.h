#pragma once

#include <string>

// A dialog page's sound: the scene sound, played a few seconds after the
// page appears (the next page's sound or Stop drops a pending one), and the
// page's music command. Main thread only.
class MirelDialogSound {
 public:
  MirelDialogSound();

  // Plays `strPath` as a 2D one-shot after `delay` whole seconds.
  void PlaySound(int delay, const std::string& strPath);
  // "restore": the capsule's music again; "continue" or no event: nothing;
  // any text naming an "event:/" plays on the main music layer.
  void PlayNPCSceneBGM(const std::string& command);
  void Stop();

 private:
  std::string _soundHash;
};
