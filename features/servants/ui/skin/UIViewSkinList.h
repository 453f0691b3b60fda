#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/skin/SkinScroller.h"
#include "features/servants/ui/skin/UIViewSkinListContext.h"

namespace engine {
class SceneObject;
}

namespace Data::Servant {
class DataSkin;
}

class UIViewSkinItem;

namespace UI::Servant {

// A snapping carousel of one servant's skins, the default skin first. In
// player mode a skin the player owns is put on as soon as the carousel
// settles on it (the default skin by taking the worn one off); in browse
// mode settling only reports the choice. Each Set settles on the worn skin.
class UIViewSkinList : public engine::Behaviour {
 public:
  static constexpr float kScrollSeconds = 0.35f;
  // The distance between two cells, in the carousel's 0 to 1 positions.
  static constexpr float kCellInterval = 0.3f;
  static UIViewSkinList* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIViewSkinItem> _uiViewSkinItem;
  engine::Ref<engine::SceneObject> _cellRoot;

  UIViewSkinList* Set(std::int32_t actor_key);
  UIViewSkinList* SetOnSelect(std::function<void(int index)> onSelect);
  UIViewSkinList* SetIsViewUserInformation(bool value);
  void OnSelectionChanged(int index);
  void Initialize();

  SkinScroller& Scroller() { return _scrollerSkin; }
  const std::shared_ptr<UIViewSkinListContext>& Context() const { return _context; }
  const std::vector<std::shared_ptr<Data::Servant::DataSkin>>& Items() const { return _items; }
  std::vector<UIViewSkinItem*> Cells() const;

 protected:
  void Update() override;

 private:
  void UpdateContents();
  void UpdatePosition(float position);
  UIViewSkinItem* Cell(int index);

  SkinScroller _scrollerSkin;
  std::shared_ptr<UIViewSkinListContext> _context = std::make_shared<UIViewSkinListContext>();
  std::vector<std::shared_ptr<Data::Servant::DataSkin>> _items;
  std::vector<engine::Ref<UIViewSkinItem>> _cells;
  std::int32_t _actorKey = 0;
  std::function<void(int index)> _onSelect;
  bool _isActorChange = false;
  bool _initialized = false;
};

}  // namespace UI::Servant
