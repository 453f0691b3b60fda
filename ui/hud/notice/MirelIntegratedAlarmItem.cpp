/*
 * Binds an entry's state to its kind's control and turns the row's buttons into closes. A kind
 * without a control gets only its key. The close button passes the current time, so an event
 * stamped later than that keeps its entry open.
 */
#include "ui/hud/notice/MirelIntegratedAlarmItem.h"

#include <limits>

#include "ui/hud/notice/MirelAlarmControl.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "util/MirelUtil.h"

void MirelIntegratedAlarmItem::Init(Data::Notice::NoticeKey notiKey, const GameActionCenterData& actionCenterData) {
  AlarmControl = MirelAlarmControl::CreateAndGet(notiKey);
  if (AlarmControl) Data.Init(notiKey, actionCenterData, AlarmControl->UIType());
  Data.NoticeKey = notiKey;
}

void MirelIntegratedAlarmItem::OnClickBtnEvent() {
  if (AlarmControl) AlarmControl->Excute();
  MirelIntegratedAlarm::getDefault()->CloseNotice(Data.NoticeKey);
}

void MirelIntegratedAlarmItem::OnCloseBtnEvent() {
  MirelIntegratedAlarm::getDefault()->CloseNotice(Data.NoticeKey, MirelUtil::UnixTimeNow(), true);
}
