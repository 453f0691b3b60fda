/*
 * Shows how many of one item the player owns, as a title, an icon and a count on one line. A new
 * context looks up the item's row, swaps the icon's sprite and writes the count. The sprite on the
 * image is also the record of what has to be released, so loading and releasing go through that
 * one field.
 */
#include "ui/framework/UIViewOwnedExpendables.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

void UIViewOwnedExpendables::OnSetContext(const std::shared_ptr<ContextPopupOwnedExpendables>& context) {
  _request = context;
  if (!context) return;
  const auto row = GameItemData::Find(context->ItemKey);
  // A key without a row stops here, before the title, icon or count is touched.
  if (!row) return;
  ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), "chat_ui_label_bank");
  if (engine::Image* image = _icon.Get()) {
    engine::Sprite* sprite = MirelAddressables::LoadAsset<engine::Sprite>(row->icon.str() + ".png");
    // The new sprite is loaded before the old one is released, so showing the same item again
    // doesn't let go of its sprite in between.
    ReleaseIcon();
    image->SetSprite(sprite);
  }
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(context->ItemKey);
  ExtensionRichTextLabel::SetText(_countText.Get(), CompositeFormat::ToString(CompositeFormat::Arg(owned)));
}

// The icon's sprite goes back to the asset facade when replaced or destroyed.
void UIViewOwnedExpendables::ReleaseIcon() {
  engine::Image* image = _icon.Get();
  // Clearing the sprite after its release makes a second call a no-op, so it isn't released twice.
  if (!image || !image->sprite()) return;
  MirelAddressables::ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}

void UIViewOwnedExpendables::OnDestroy() {
  ReleaseIcon();
  Core::UI::BaseUIView<UIViewOwnedExpendables>::OnDestroy();
}

void UIViewOwnedExpendables::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 50});
  auto* view = root.AddComponent<UIViewOwnedExpendables>();
  // Title, icon and count side by side in the middle.
  UiParts::Row(&root, 10);
  view->_titleText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "Title", {240, 50}, {0, 0}, 24));
  view->_icon = UiParts::WithoutTouches(UiParts::Image(root.transform(), "Icon", {40, 40}));
  view->_countText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "Count", {200, 50}, {0, 0}, 24));
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
