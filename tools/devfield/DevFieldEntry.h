#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The road into the field: login, character select and the way back to the
// character list, channel entry (through a portal of the scenario's map
// data too), map data, dimensions, relay start and play start.
//
// Who the player is comes from the session alone: its login names the
// account, its select the character, whatever ids a request carries. The
// developer login (sign-in type 0, an account of the scenario with the
// placeholder key) is accepted only here. An account's character list is
// the scenario's login answer narrowed to the account's characters, with a
// slot made for a character it does not list. A login entry puts the
// character where it last stood; the relay start answer lists it first,
// then the scenario's neighbours (in the scenario's own capsule) and the
// other players standing in its capsule, who in turn are told of it. A
// portal is taken only by a character standing in the field within its
// trigger (kPortalRadius, the portals' trigger sphere) of it, as the
// server has where the character stands.
class DevFieldEntry {
 public:
  static constexpr float kPortalRadius = 1.0f;  // world units
  static void Register(DevFieldRegistry& registry);

 private:
  static void OnLogin(DevFieldCall& call);
  static void OnSelect(DevFieldCall& call);
  static void OnReturnToSelect(DevFieldCall& call);
  static void OnChannelEnter(DevFieldCall& call);
  static void OnMapData(DevFieldCall& call);
  static void OnDimensionInfo(DevFieldCall& call);
  static void OnRelayStart(DevFieldCall& call);
  static void OnPlayStart(DevFieldCall& call);
};

}  // namespace devfield
