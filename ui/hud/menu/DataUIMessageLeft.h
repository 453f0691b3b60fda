#pragma once

#include <string>

#include "util/BaseClassPoolingItem.h"
#include "util/ClassPool.h"

namespace UI::Message {

// One queued line of the left gain list: its text, the item whose icon it
// shows (0 none) and tier (below 1 none), and the list's top speed when it
// was queued.
class DataUIMessageLeft : public BaseClassPoolingItem<DataUIMessageLeft> {
 public:
  std::string Text;
  int ItemKey = 0;
  int ItemTier = 0;
  float SpeedMax = 0.0f;

  // The records of every left list.
  static ClassPool<DataUIMessageLeft>& Pool();

 protected:
  void OnReset() override {}
};

}  // namespace UI::Message
