#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace KVNF {
class sc_management_item_change_res;
}

namespace engine {
class Behaviour;
class RecyclingListItem;
}
class UIInvenItem;
class UIMultipleEnchantProcessPopup;

// The multi-level run: from the selection's lowest next level up to the
// target, each step pays that level's gold and materials out of the
// planned totals, asks the server to enchant every attached item at that
// level (one request, at most one outstanding), waits up to ten seconds
// for the answer and records each item's outcome; it ends when every item
// reached the target, the planned amounts do not cover the next step, the
// player stops, no item is left below the target or the server fails. The
// close button is shown at every end. The run lives on the main scene's
// routine host, so a popup hidden under another view does not cut it
// short; it stops when the popup goes.
class UIMultipleEnchantProcessPopupControl {
 public:
  static constexpr float kReplyTimeout = 10.0f;

  void Initialize(UIMultipleEnchantProcessPopup& popup);
  void StartEnchantProcess();
  void OnStop();
  void OnClickSkipBtn();
  void OnClickCloseBtn();
  // False when nothing could be sent.
  bool SendReqMultiEnchant(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items, int level);
  void OnResponseItemChange(const KVNF::sc_management_item_change_res& res);
  void RefreshItems();
  // A grid cell drawn: the attached item at `index` with the effect of its
  // state in the run (and the failure sound).
  void OnUpdateEnchantItem(int index, engine::RecyclingListItem* cell);
  void RefreshCurrency();
  // The remaining list's cell of the totals' entry `index`: its item, what
  // is left of it and whether that covers the current level; a touch opens
  // its tooltip.
  void OnUpdateCurrencyInvenItem(int index, UIInvenItem* cell);
  void OnClickCurrencyInvenItem(UIInvenItem* cell, int index, bool value);
  void ShowNeedItemToolTip(std::shared_ptr<KVNFCopyClass::InvenItem> item, UIInvenItem* cell);
  void SetLevelItemUI(int level);
  static std::vector<int> GenerateLevelRange(int startLV, int endLV, int maxCount);
  void Dispose();
  bool IsValid() const { return !_isDestroyed && _uiProcessPopup; }
  bool IsRunning() const { return running_; }

 private:
  engine::Routine Run();
  // The run's end: the texts, the stop control hidden, the close shown.
  void End(bool isSuccess);
  void ShowEnd();
  void StopRun();

  UIMultipleEnchantProcessPopup* _uiProcessPopup = nullptr;
  int _startLV = 1;
  int _endLV = 1;
  std::int64_t _reqContext = -1;
  bool _isClickStopBtn = false;
  bool _replyFailed = false;
  bool running_ = false;
  // Where the run's routine lives (the main scene, else the popup).
  engine::Ref<engine::Behaviour> _runHost;
  engine::RoutineHandle _runRoutine;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _curEnchantLvItems;
  bool _isDestroyed = false;
};
