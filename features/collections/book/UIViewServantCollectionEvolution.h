#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "features/collections/book/PictorialIconStrip.h"

class PictorialCollectionIcon;

namespace UI::Common::PopupWindow {

// The evolution strip of the servant popup: one icon per servant rank,
// from 1 to the highest rank of the rank table.
class UIViewServantCollectionEvolution : public engine::Behaviour {
 public:
  using OnSetIcon = std::function<void(PictorialCollectionIcon& icon)>;

  UIViewServantCollectionEvolution* Set(int actor_key, OnSetIcon onSetIcon);
  const PictorialIconStrip& Strip() const { return _strip; }

 private:
  int _actorKey = 0;
  OnSetIcon _onSetIcon;
  PictorialIconStrip _strip;
};

}  // namespace UI::Common::PopupWindow
