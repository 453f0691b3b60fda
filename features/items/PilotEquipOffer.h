#pragma once

// The play scene's one-touch equipment offer as the pilot's steps meet it:
// a reward that brought one up leaves it over the next screens unless the
// player closes it.
class PilotEquipOffer {
 public:
  // Presses the offer's close button when an offer shows.
  static void Close();
};
