#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/hud/notice/IIntegratedAlarmControl.h"
#include "ui/hud/notice/MirelIntegratedAlarmData.h"

// One action-center entry: its state and the control of its kind (none
// for a kind without one: such an entry never shows).
class MirelIntegratedAlarmItem {
 public:
  void Init(Data::Notice::NoticeKey notiKey, const GameActionCenterData& actionCenterData);
  void SetData(std::int64_t occurTime, const std::string* paramValueStr) { Data.SetData(occurTime, paramValueStr); }
  bool IsActive() const { return Data.ActiveStatus() == 1; }
  bool IsCanReOpen() const { return Data.ActiveStatus() == 2; }
  void SetReOpen() { Data.SetReOpen(); }
  int ActiveStatus() const { return Data.ActiveStatus(); }
  bool Close(std::int64_t curServerLastTime, bool isTemporaryClose) {
    return Data.SetClose(curServerLastTime, isTemporaryClose);
  }
  // The row's tap: the control opens its screen, then the entry closes for good.
  void OnClickBtnEvent();
  // The close button: the entry closes for a while.
  void OnCloseBtnEvent();

  MirelIntegratedAlarmData Data;
  std::unique_ptr<IIntegratedAlarmControl> AlarmControl;
};
