#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The web event list: the scenario's, its links that start with "/" on the
// devserver's HTTP site, its missing times an hour back and a week ahead.
class DevFieldWebEvents {
 public:
  static void Register(DevFieldRegistry& registry);

 private:
  static void OnWebEventInfo(DevFieldCall& call);
};

}  // namespace devfield
