#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The advert state of the field: the advert information request is answered
// for the kind it names with the scenario's body of the answer (the
// death-penalty cure counts and ad-free groups, none unless the scenario
// names some) and success. The dev world shows no adverts, so nothing here
// changes with a character's play.
class DevFieldAdverts {
 public:
  static void Register(DevFieldRegistry& registry);

 private:
  static void OnInfo(DevFieldCall& call);
};

}  // namespace devfield
