#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/notice/IIntegratedAlarmControl.h"

// The controls of the action-center kinds. Every control class lists the
// notice kinds it serves in its NoticeKeysAttribute; the registry maps each
// listed kind to its class once, on first use, walking the classes in the
// order they are declared (a kind listed twice belongs to the later class).
// Every call makes a new control.
class MirelAlarmControl {
 public:
  using ControlMaker = std::function<std::unique_ptr<IIntegratedAlarmControl>()>;
  using ControlTypes = std::map<std::string, ControlMaker, std::less<>>;

  static std::unique_ptr<IIntegratedAlarmControl> CreateAndGet(const std::string& noti_key);
  static std::unique_ptr<IIntegratedAlarmControl> CreateAndGet(Data::Notice::NoticeKey notiKey);

  // Maps every kind each of `Controls` lists to it, in that order.
  template <class... Controls>
  static ControlTypes MapNoticeKeys() {
    ControlTypes types;
    (MapNoticeKeysOf<Controls>(types), ...);
    return types;
  }

 private:
  template <class Control>
  static void MapNoticeKeysOf(ControlTypes& types) {
    for (const std::string& key : Control::Attribute.NoticeKeys)
      types.insert_or_assign(key, [] { return std::make_unique<Control>(); });
  }

  static const ControlTypes& _alarmControlTypes();
};
