#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIInvenItem;
namespace engine {
class RecyclingListView;
}

namespace UI::Common::PopupWindow {

// The skin strip of the servant popup: a horizontal recycling list of item
// icons, one per book skin of the servant (its default skin left out). The
// list is made over the strip's own rectangle on first use.
class UIViewServantCollectionSkin : public engine::Behaviour {
 public:
  static constexpr const char* kIconName = "UIInvenItem";
  // Runs for every icon bound, with the skin's item key.
  using OnSetIcon = std::function<void(UIInvenItem& icon, int itemKey)>;

  UIViewServantCollectionSkin* Set(int actor_key, OnSetIcon onSetIcon);
  engine::RecyclingListView* List() const { return _list.Get(); }
  const std::vector<int>& Skins() const { return _skins; }

 private:
  void BindIcon(UIInvenItem& icon, int index);

  int _actorKey = 0;
  std::vector<int> _skins;
  OnSetIcon _onSetIcon;
  engine::Ref<engine::RecyclingListView> _list;
};

}  // namespace UI::Common::PopupWindow
