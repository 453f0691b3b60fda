#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "util/Singleton.h"

struct PopupNoticeData;

class UIPopupNotice;

// Plays the due popup notices one after another in the start-up
// presentation (sequence 6, sub key 9): on the first play start after a
// login, and again when the popup-notice content opens. A notice is shown at
// most once until the notice data reloads.
class UIPopupNoticeManager : public Singleton<UIPopupNoticeManager> {
 public:
  static constexpr int kPopupNoticeContentsKey = 132;
  static constexpr float kGapSeconds = 0.1f;

  void Play();
  bool CheckPlayablePopupNotice() const;
  bool CheckPlayableFirstUpdateContents();
  bool IsPlaying() const { return _IsPlaying; }
  UIPopupNotice* Shown() const { return _PopupNotice.Get(); }

 protected:
  void Start() override;

 private:
  engine::Routine PlayNotices();
  static PopupNoticeData* FindNotice(std::int64_t id);
  static void MarkClosed(std::int64_t id);
  void Finish();
  bool HasContentRow() const;

  engine::Ref<UIPopupNotice> _PopupNotice;
  bool _IsPlaying = false;
  bool _IsOpenPopupNotice = false;
};
