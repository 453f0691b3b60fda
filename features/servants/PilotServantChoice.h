#pragma once

#include <functional>

struct ServantRecord;

// The servant panel opened to choose a servant for a content (the instant
// maze's summon slot), as the pilot's steps choose there: the first listed
// servant that fits is selected (its details asked for once), then handed
// over by the panel's summon button.
class PilotServantChoice {
 public:
  using Fits = std::function<bool(const ServantRecord&)>;

  // Once a frame while the panel is awaited: null once the servant is
  // handed over, else what the choice waits for.
  const char* Advance(const Fits& fits);
  // The servant management panel shows.
  static bool PanelShows();

 private:
  bool asked_ = false;
};
