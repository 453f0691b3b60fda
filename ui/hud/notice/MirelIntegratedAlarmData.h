#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/hud/menu/NoticeKey.h"

class GameActionCenterData;

// One action-center entry's state: its row's texts and order, the newest
// event time seen, when it was closed and whether it is active (1), closed
// for a while (2) or inactive (0).
class MirelIntegratedAlarmData {
 public:
  static constexpr std::int64_t kNone = -1;

  void Init(Data::Notice::NoticeKey notiKey, const GameActionCenterData& row, const std::string& uiType);
  void SetData(std::int64_t occurTime, const std::string* paramValueStr);
  void SetReOpen();
  // False (nothing changes) for a time older than the newest event.
  bool SetClose(std::int64_t occurTime, bool isTemporaryClose);
  void SetClosedTime();
  // System value 293 (milliseconds) as seconds, read again while not above 0.
  static float SystemValueActionCenterReOpenSec();

  Data::Notice::NoticeKey NoticeKey = Data::Notice::NoticeKey::empty;
  const std::string& KeyStr() const { return _DataKeyString; }
  const std::string& IconStr() const { return _alarmIconStr; }
  const std::string& DescStrKey() const { return _actionCenter_HUD_desc_StrKey; }
  const std::string& OptionStrKey() const { return _actionCenter_option_desc_StrKey; }
  int OrderKey() const { return _actionCenter_option_order; }
  const std::optional<std::string>& ParamValue() const { return _paramValueStr; }
  int ActiveStatus() const { return _actvieStatus; }
  std::int64_t LargestOccurTime() const { return _largestOccurTime; }
  std::int64_t ClosedTime() const { return _closedTime; }
  std::string UIType;

 private:
  std::string _DataKeyString;
  std::string _alarmIconStr;
  std::string _actionCenter_HUD_desc_StrKey;
  std::string _actionCenter_option_desc_StrKey;
  int _actionCenter_option_order = 0;
  std::optional<std::string> _paramValueStr;
  std::int64_t _largestOccurTime = kNone;
  std::int64_t _closedTime = kNone;
  int _actvieStatus = 0;
  static inline float _reOpenSec = 0.0f;
};
