/*
 * Builds and fills one row of the object list, and looks after the icon asset the row holds.
 * SetData writes the texts at once and asks for the icon asynchronously; the sprite reaches
 * ShowIcon later, when the row may already stand for another item. _iconPath records which icon is
 * wanted now and _iconSprite which one is held, and together they decide what is released.
 */
#include "features/privateland/ui/UIViewAbilityItem.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

engine::SceneObject* UIViewAbilityItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewAbilityItem", {540, 56}, {0, 0});
  auto* row = root->AddComponent<UIViewAbilityItem>();
  row->_icon = UiParts::Panel(root->transform(), "_icon", {48, 48}, {-240, 0}, UITheme::kLandFill);
  row->_name = UiParts::RichLabel(root->transform(), "_name", {200, 40}, {-100, 0}, UITheme::kFontBody);
  row->_count = UiParts::RichLabel(root->transform(), "_count", {80, 40}, {40, 0}, UITheme::kFontBody);
  row->_ability = UiParts::RichLabel(root->transform(), "_ability", {180, 40}, {170, 0}, UITheme::kFontBody);
  return root;
}

// Shows the first property and ignores further ones. An id without a state row also gives "-".
std::string UIViewAbilityItem::AbilityText(const KVNF::Housing_info_items_stat& stat) {
  if (stat.propertys_size() == 0) return "-";
  const KVNF::TextItem& first = stat.propertys(0);
  const auto view = GameStateViewData::Find_Single(first.string_id());
  if (!view) return "-";
  const double value = first.fvalue();
  // 5 gets a plus and 0 gets a space in the sign's place; a negative value gets nothing added
  // here.
  const std::string sign = value > 0 ? "+" : value < 0 ? "" : " ";
  return StringsFace::Text(view->stateNameString.str()) + " " + sign +
         GameStringData::InsertValueAtPatternString(view->stateNumString, value, true);
}

void UIViewAbilityItem::SetData(const KVNF::Housing_info_items_stat& stat) {
  const auto item = GameItemData::Find(stat.item_key());
  // With no item row for the key the texts are emptied, so those of an earlier object don't
  // remain.
  if (!item) {
    UiParts::SetText(_name.Get(), "");
    UiParts::SetText(_count.Get(), "");
    UiParts::SetText(_ability.Get(), "");
    return;
  }
  UiParts::Write(_name.Get(), item->GetItemNameKey());
  const engine::Ref<UIViewAbilityItem> self(this);
  // Stored before the load starts, so ShowIcon has the wanted path to compare with whenever the
  // sprite comes. The callback captures its own copy, because a later SetData overwrites the
  // member.
  _iconPath = ResourcePathExtensions::GetItemIconPath(*item);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), _iconPath, [self, path = _iconPath](engine::Sprite* sprite) {
    if (UIViewAbilityItem* row = self.Get()) {
      row->ShowIcon(path, sprite);
    } else if (sprite) {
      // The row is gone and can't take ownership, so the sprite is released here.
      AssetsFace::Get().ReleaseAsset(sprite);
    }
  });
  std::string count;
  CompositeFormat::TryFormat("x{0:N0}", {stat.item_use_count()}, count);
  UiParts::SetText(_count.Get(), count);
  UiParts::SetText(_ability.Get(), AbilityText(stat));
}

// If the row is set to A and then to B, A's sprite arrives with a path unlike _iconPath and is
// released without being shown.
void UIViewAbilityItem::ShowIcon(const std::string& path, engine::Sprite* sprite) {
  if (!sprite) return;
  if (path != _iconPath) {
    AssetsFace::Get().ReleaseAsset(sprite);
    return;
  }
  // When the same icon was loaded twice, this drops the earlier hold and the new one keeps the
  // asset alive.
  if (engine::Sprite* previous = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(previous);
  _iconSprite = sprite;
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

// Uses the same instance id the loads were requested under, then gives back the one sprite still
// held.
void UIViewAbilityItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Sprite* sprite = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  _iconSprite = nullptr;
}

}  // namespace UI::PrivateLand
