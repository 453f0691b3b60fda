#pragma once

#include <cstdint>
#include <string>

#include "core/play/PlayServiceRecorder.h"

// What the play scene starts, ticks and clears of the subsystems around it
// that have no face yet: static data and assets and the data observer
// layer. Each group is marked with the subsystem
// it belongs to. (The features' own start, update and clean-up follow the
// play scene through SceneLifecycle; their queries and commands are their
// faces.)
//
// The base is the stand-in: answers "nothing there" (or its fields), and
// records each call in `calls`.
class PlayFeatureServices : public PlayServiceRecorder {
 public:
  static PlayFeatureServices& Get() { return SessionServiceSlot<PlayFeatureServices>::Get(); }
  static void Install(PlayFeatureServices* s) { SessionServiceSlot<PlayFeatureServices>::Install(s); }

  // ---- static data and strings ----
  virtual int SystemValue(const std::string& key) {
    (void)key;
    return systemValue;
  }
  virtual void ClearCommonStrings() { Note("ClearCommonStrings"); }
  virtual void ClearGameDataCache() { Note("ClearGameDataCache"); }

  // ---- assets and downloads ----
  virtual void InitInventorySpriteCache() { Note("InitInventorySpriteCache"); }
  virtual void UnloadUnusedAssets() { Note("UnloadUnusedAssets"); }
  // Releases the debug marker of an actor through the asset subsystem.
  virtual void ReleaseGhostDebug(std::int64_t id) { Note("ReleaseGhostDebug", id); }
  // The prologue portal's server value in split-download mode; the
  // download state is All_Completed.
  virtual void SetProloguePortalServerValue(bool notClosed) { Note("SetProloguePortalServerValue", notClosed); }
  virtual bool IsDownloadAllCompleted() { return downloadAllCompleted; }

  // ---- data observer layer ----
  virtual void ResetDataObserver() { Note("ResetDataObserver"); }

  // ---- the stand-in's state ----
  int systemValue = 0;
  bool downloadAllCompleted = false;
};
