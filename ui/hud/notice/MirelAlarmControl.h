#pragma once

#include <memory>
#include <string>

#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/notice/IIntegratedAlarmControl.h"

// The controls of the action-center kinds, from one fixed table of notice
// kind to control; every call makes a new control.
class MirelAlarmControl {
 public:
  static std::unique_ptr<IIntegratedAlarmControl> CreateAndGet(const std::string& noti_key);
  static std::unique_ptr<IIntegratedAlarmControl> CreateAndGet(Data::Notice::NoticeKey notiKey);
};
