#pragma once

#include <memory>

namespace Data::Servant {
class DataInformation;
}

// One of the player's servants as another subsystem holds it: its actor
// key, rank and level as the servants' record had them when it was handed
// over, and that record itself, which only the servants read (their face
// draws a servant slot from it). An empty record (actor key 0) is no
// servant.
struct ServantRecord {
  std::shared_ptr<Data::Servant::DataInformation> info;
  int actorKey = 0;
  int rank = 0;
  int level = 0;

  explicit operator bool() const { return actorKey != 0; }
};
