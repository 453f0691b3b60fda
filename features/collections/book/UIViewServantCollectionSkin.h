#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "features/collections/book/PictorialIconStrip.h"

class PictorialCollectionIcon;

namespace UI::Common::PopupWindow {

// The skin strip of the servant popup: one item icon per book skin of the
// servant, its default skin left out.
class UIViewServantCollectionSkin : public engine::Behaviour {
 public:
  using OnSetIcon = std::function<void(PictorialCollectionIcon& icon)>;

  UIViewServantCollectionSkin* Set(int actor_key, OnSetIcon onSetIcon);
  const PictorialIconStrip& Strip() const { return _strip; }

 private:
  std::vector<int> _skins;
  OnSetIcon _onSetIcon;
  PictorialIconStrip _strip;
};

}  // namespace UI::Common::PopupWindow
