#pragma once

#include <string>

namespace engine {
class Prefs;
}
class DateTime;

namespace Data::PrivateLand {

// The stored switch that hides the owned-object slots' notice for the rest
// of the UTC day: "yyyy-MM-dd#1" hides it on that day, "#0" shows it. A
// missing or unreadable value shows the notice.
class BindItemMessagePreference {
 public:
  static constexpr const char* kKey = "Data.PrivateLand.Main.IsBindItemMessageView";

  // Whether the notice is to be shown.
  static bool Read(engine::Prefs& prefs, const DateTime& utcNow);
  static void Write(engine::Prefs& prefs, const DateTime& utcNow, bool isView);
  // "yyyy-MM-dd" of the date.
  static std::string DateText(const DateTime& date);
};

}  // namespace Data::PrivateLand
