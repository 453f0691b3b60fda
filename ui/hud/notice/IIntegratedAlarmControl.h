#pragma once

#include <string>

// What an action-center entry leads to: the content panel type it opens
// (empty for none), how to open it, and whether the entry may be listed now.
class IIntegratedAlarmControl {
 public:
  virtual ~IIntegratedAlarmControl() = default;
  virtual const std::string& UIType() const = 0;
  virtual void Excute() = 0;
  virtual bool IsCanOpen() = 0;
};
