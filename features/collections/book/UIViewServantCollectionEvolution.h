#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RecyclingListView;
class SceneObject;
}  // namespace engine

namespace UI::Common::PopupWindow {

// The evolution strip of the servant popup: a horizontal recycling list of
// servant cards, one per servant rank from 1 to the highest rank of the
// rank table, each showing the servant at its rank. The list is made over
// the strip's own rectangle on first use.
class UIViewServantCollectionEvolution : public engine::Behaviour {
 public:
  static constexpr const char* kIconName = "UIViewServantIcon";
  // Runs for every card bound, with the rank it shows.
  using OnSetIcon = std::function<void(engine::SceneObject& icon, int rank)>;

  UIViewServantCollectionEvolution* Set(int actor_key, OnSetIcon onSetIcon);
  engine::RecyclingListView* List() const { return _list.Get(); }

 private:
  void BindIcon(engine::SceneObject& icon, int index);

  int _actorKey = 0;
  OnSetIcon _onSetIcon;
  engine::Ref<engine::RecyclingListView> _list;
};

}  // namespace UI::Common::PopupWindow
