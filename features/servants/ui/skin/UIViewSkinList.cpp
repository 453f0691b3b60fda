/*
 * Shows an actor's skins as a row of reused cells moved by a SkinScroller. Set fetches the skins,
 * fills the cells and goes to the equipped one; a click on a cell only starts a scroll, and the
 * choice is made in OnSelectionChanged once the scroller arrives. There, in player mode, an owned
 * skin is also sent to be worn. List and cells share one _context, which carries the click handler
 * and the selected index.
 */
#include "features/servants/ui/skin/UIViewSkinList.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectLayout.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ReturnServantItem.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/skin/UIViewSkinItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::Servant {

namespace {
constexpr int kActionChange = 2, kActionUnequip = 4;
}  // namespace

UIViewSkinList* UIViewSkinList::BuildTemplate(engine::SceneObject& root) {
  auto* list = root.AddComponent<UIViewSkinList>();
  engine::SceneObject* cells = engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "Cells"));
  list->_cellRoot = cells;
  engine::SceneObject* cell = UiParts::Rect(root.transform(), "UIViewSkinItem");
  list->_uiViewSkinItem = UIViewSkinItem::BuildTemplate(*cell);
  cell->SetActive(false);
  list->Initialize();
  return list;
}

void UIViewSkinList::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Cells share the context holding these callbacks and may outlive the list, so each callback
  // checks a Ref before using it.
  engine::Ref<UIViewSkinList> self(this);
  _context->OnClick = [self](int index) {
    if (UIViewSkinList* list = self.Get()) list->_scrollerSkin.ScrollTo(index, kScrollSeconds, engine::Ease::OutCubic);
  };
  _scrollerSkin.OnValueChanged = [self](float position) {
    if (UIViewSkinList* list = self.Get()) list->UpdatePosition(position);
  };
  _scrollerSkin.OnSelectionChanged = [self](int index) {
    if (UIViewSkinList* list = self.Get()) list->OnSelectionChanged(index);
  };
}

UIViewSkinList* UIViewSkinList::SetOnSelect(std::function<void(int index)> onSelect) {
  _onSelect = std::move(onSelect);
  return this;
}

UIViewSkinList* UIViewSkinList::SetIsViewUserInformation(bool value) {
  _context->IsViewUserInformation = value;
  return this;
}

UIViewSkinList* UIViewSkinList::Set(std::int32_t actor_key) {
  Initialize();
  // Compared before _actorKey is overwritten; the flag keeps the menu sound silent for the
  // selection that merely follows a change of actor.
  _isActorChange = actor_key != _actorKey;
  _actorKey = actor_key;
  _items = Data::Servant::Main::GetSkinsByActorKey(actor_key, true);
  _scrollerSkin.SetTotalCount(static_cast<int>(_items.size()));
  // Makes any lacking cells before the scroller reports a position, since UpdatePosition places
  // only cells that exist.
  UpdateContents();
  // The first equipped skin wins; with none equipped the row starts at cell 0.
  int target = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (_items[i] && _items[i]->IsEquipped) {
      target = static_cast<int>(i);
      break;
    }
  }
  if (SkinScroller::Approximately(_scrollerSkin.Position(), static_cast<float>(target))) {
    OnSelectionChanged(target);
    UpdatePosition(_scrollerSkin.Position());
  } else {
    _scrollerSkin.JumpTo(target);
  }
  return this;
}

void UIViewSkinList::OnSelectionChanged(int index) {
  // Needed for an empty list too, where the scroller still reports index 0.
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  if (_context->IsViewUserInformation && index != _context->SelectIndex) {
    const std::shared_ptr<Data::Servant::DataSkin>& skin = _items[static_cast<std::size_t>(index)];
    // A skin bought since the servant's details came is in the bag by now.
    if (skin) skin->UpdateData();
    if (skin && !skin->IsEquipped && skin->IsOwned()) {
      if (skin->IsDefault()) {
        // The default look is worn by taking off the current skin, so that skin's item id is sent,
        // and nothing is sent when none is worn.
        if (const auto worn = Data::Servant::Main::GetEquippedSkin(_actorKey)) {
          Network::Servant::ReturnServantItem::Send(kActionUnequip, _actorKey, worn->ItemId());
        }
      } else {
        Network::Servant::ReturnServantItem::Send(kActionChange, _actorKey, skin->ItemId());
      }
    }
    if (!_isActorChange) EngineEventExtensions::Play(UISoundType::MenuSpread);
  }
  if (_onSelect) {
    // Stored before the handler and UpdateContents run, so the cells mark the new selection. It
    // changes only while a handler is set, so SetOnSelect belongs before Set.
    _context->SelectIndex = index;
    _onSelect(index);
  }
  UpdateContents();
  _isActorChange = false;
}

// A new cell is appended at the end, so indices must be asked for in rising order from 0, as
// UpdateContents does.
UIViewSkinItem* UIViewSkinList::Cell(int index) {
  if (index < static_cast<int>(_cells.size())) return _cells[static_cast<std::size_t>(index)].Get();
  engine::SceneObject* parent = _cellRoot.Get() ? _cellRoot.Get() : sceneObject();
  engine::SceneObject* object = UiParts::Rect(parent->transform(), "UIViewSkinItem" + std::to_string(index));
  engine::RectLayout::At({0.5f, 0.5f}, {0, 0}, {120, 150}).Place(object);
  UIViewSkinItem* cell = UIViewSkinItem::BuildTemplate(*object);
  _cells.emplace_back(cell);
  return cell;
}

void UIViewSkinList::UpdateContents() {
  // Surplus cells are switched off, not destroyed: going from 5 skins to 3 hides cells 3 and 4 for
  // later use.
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    if (UIViewSkinItem* cell = _cells[i].Get()) cell->sceneObject()->SetActive(i < _items.size());
  }
  for (std::size_t i = 0; i < _items.size(); ++i) {
    UIViewSkinItem* cell = Cell(static_cast<int>(i));
    if (!cell) continue;
    cell->SetUp(static_cast<int>(i), _context);
    cell->UpdateContent(_items[i]);
  }
}

void UIViewSkinList::UpdatePosition(float position) {
  for (std::size_t i = 0; i < _items.size() && i < _cells.size(); ++i) {
    UIViewSkinItem* cell = _cells[i].Get();
    if (!cell) continue;
    // The cell at the scroll position lands on 0.5, the middle. At position 2, cell 3 sits one
    // kCellInterval to the right and cell 1 one to the left; places outside 0 to 1 are hidden.
    const float p = 0.5f + (static_cast<float>(i) - position) * kCellInterval;
    cell->sceneObject()->SetActive(p >= 0.0f && p <= 1.0f);
    cell->UpdatePosition(p);
  }
}

std::vector<UIViewSkinItem*> UIViewSkinList::Cells() const {
  std::vector<UIViewSkinItem*> cells;
  for (std::size_t i = 0; i < _items.size() && i < _cells.size(); ++i) {
    if (UIViewSkinItem* cell = _cells[i].Get()) cells.push_back(cell);
  }
  return cells;
}

void UIViewSkinList::Update() { _scrollerSkin.Update(engine::Time::unscaledDeltaTime()); }

}  // namespace UI::Servant
