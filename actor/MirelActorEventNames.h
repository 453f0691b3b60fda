#pragma once

#include <string_view>
#include <vector>

// The declared names of the actor event codes (MirelActorEventType) and the
// layout the event skip rules use: the number of codes and, for each code's
// value, its position in declaration order.
class MirelActorEventNames {
 public:
  // Builds the tables once; a second call finds them filled.
  static void Create();
  // The code's declared name ("SkillCancel" for 8); empty for a value that
  // is not a code, or before Create.
  static std::string_view GetEventName(int eventType);
  // The number of codes (35) and the value-to-position array (length 1004).
  static int KeyCount();
  static const std::vector<int>& ValueToPosition();
};
