#pragma once

#include <set>

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the progression aids: the
// content map checker.
class PlayTutorialServices : public PlayFxService {
 public:
  static PlayTutorialServices& Get() { return PlayFxServiceSlot<PlayTutorialServices>::Get(); }
  static void Install(PlayTutorialServices* s) { PlayFxServiceSlot<PlayTutorialServices>::Install(s); }

  static constexpr int kContentsWebEvent = 124;  // ContentsType.web_event

  // MirelContentMapChecker.Instance.IsOpenContents.
  virtual bool IsOpenContents(int contentsType) { return openContents.count(contentsType) > 0; }

  std::set<int> openContents;
};
