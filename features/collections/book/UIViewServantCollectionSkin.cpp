/*
 * Shows the book skins of an actor as item icons in a horizontal recycling strip. Set reads the
 * skins' item keys into _skins, makes the list on its first call and shows one row per key. For a
 * bound row BindIcon looks its key up in _skins, draws the icon and then hands it to the caller's
 * hook.
 */
#include "features/collections/book/UIViewServantCollectionSkin.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ServantsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace UI::Common::PopupWindow {

namespace {
constexpr engine::Vector2 kIconSize{96, 96};

engine::SceneObject* MakeIcon(engine::Transform* parent) {
  engine::SceneObject* icon = UiParts::Rect(parent, UIViewServantCollectionSkin::kIconName, kIconSize);
  icon->AddComponent<engine::RecyclingListItem>();
  UIInvenItem::GetOrBuild(*icon);
  return icon;
}
}  // namespace

UIViewServantCollectionSkin* UIViewServantCollectionSkin::Set(int actor_key, OnSetIcon onSetIcon) {
  // Another servant starts at its first skin; the same one keeps its place.
  const bool fromStart = actor_key != _actorKey;
  _actorKey = actor_key;
  _onSetIcon = std::move(onSetIcon);
  // Read again on each call and before Show, since both the row count and BindIcon's lookup come
  // from this list.
  _skins = ServantsFace::Get().PictorialSkinItemKeys(actor_key);
  if (!_list) _list = RecyclingRows::Strip(*sceneObject(), kIconName, &MakeIcon);
  // The row callback holds a Ref and looks the strip up when it runs, so it does nothing once the
  // strip is gone.
  engine::Ref<UIViewServantCollectionSkin> self(this);
  RecyclingRows::Show(
      _list.Get(), kIconName, static_cast<int>(_skins.size()),
      [self](engine::RecyclingListItem* row, int index) {
        UIViewServantCollectionSkin* strip = self.Get();
        if (!strip || !row) return;
        if (UIInvenItem* icon = UIInvenItem::GetOrBuild(*row->sceneObject())) strip->BindIcon(*icon, index);
      },
      fromStart);
  return this;
}

void UIViewServantCollectionSkin::BindIcon(UIInvenItem& icon, int index) {
  // An index outside the current list leaves the icon untouched and skips the hook.
  if (index < 0 || index >= static_cast<int>(_skins.size())) return;
  const int itemKey = _skins[static_cast<std::size_t>(index)];
  // A bare record of the skin's item: no count, tier or enchant of its own.
  KVNF::InvenItem record;
  record.mutable_item()->set_key(itemKey);
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(record);
  icon.SetData(std::move(item), InvenItemIconPreset::None, false, false);
  icon.Index = index;
  if (_onSetIcon) _onSetIcon(icon, itemKey);
}

}  // namespace UI::Common::PopupWindow
