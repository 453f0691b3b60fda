/*
 * Holds the rules by which one entry opens and closes. Events carry times, and the newest one seen
 * decides whether a later event or close counts; an entry closed for a while can also come back
 * once the delay has passed.
 */
#include "ui/hud/notice/MirelIntegratedAlarmData.h"

#include "data/rows/GameActionCenterData.h"
#include "data/rows/GameSystemValueData.h"
#include "util/MirelUtil.h"

namespace {
constexpr int kReOpenSystemValue = 293;
}

void MirelIntegratedAlarmData::Init(Data::Notice::NoticeKey notiKey, const GameActionCenterData& row,
                                    const std::string& uiType) {
  _actvieStatus = 0;
  _largestOccurTime = kNone;
  _closedTime = kNone;
  _DataKeyString = row.key.str();
  _alarmIconStr = row.icon.str();
  _actionCenter_HUD_desc_StrKey = row.actionCenter_HUD_desc.str();
  _actionCenter_option_desc_StrKey = row.actionCenter_option_desc.str();
  _actionCenter_option_order = row.actionCenter_option_order;
  _paramValueStr.reset();
  UIType = uiType;
  NoticeKey = notiKey;
}

void MirelIntegratedAlarmData::SetData(std::int64_t occurTime, const std::string* paramValueStr) {
  // Only a strictly newer time activates: after 100, another 100 changes nothing and 101 does.
  // With kNone at -1, a first event at 0 counts. A null parameter keeps the earlier one.
  if (occurTime > _largestOccurTime) {
    _largestOccurTime = occurTime;
    if (paramValueStr) _paramValueStr = *paramValueStr;
    _actvieStatus = 1;
    return;
  }
  // An old event can only revive an entry closed for a while; one closed for good (0) stays
  // closed.
  if (_actvieStatus != 2) return;
  const std::int64_t closedFor = MirelUtil::UnixTimeNow() - _closedTime;
  if (static_cast<float>(closedFor) >= SystemValueActionCenterReOpenSec()) SetReOpen();
}

void MirelIntegratedAlarmData::SetReOpen() {
  _closedTime = kNone;
  _actvieStatus = 1;
}

bool MirelIntegratedAlarmData::SetClose(std::int64_t occurTime, bool isTemporaryClose) {
  // An equal time is accepted, so an event at 100 can be closed with 100 but not with 90.
  if (occurTime < _largestOccurTime) return false;
  _actvieStatus = isTemporaryClose ? 2 : 0;
  SetClosedTime();
  return true;
}

void MirelIntegratedAlarmData::SetClosedTime() { _closedTime = MirelUtil::UnixTimeNow(); }

float MirelIntegratedAlarmData::SystemValueActionCenterReOpenSec() {
  // Milliseconds to seconds by division, so that whole seconds stay whole.
  if (_reOpenSec <= 0.0f) _reOpenSec = static_cast<float>(GameSystemValueData::GetValueById(kReOpenSystemValue) / 1000.0);
  return _reOpenSec;
}
