/*
 * Builds one line of a box's content list and fills it from an inventory item: ItemsFace draws the
 * icon, the item supplies its own text, and the key is kept for callers.
 */
#include "features/cashshop/ui/UICashShopItemDetail.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

UICashShopItemDetail* UICashShopItemDetail::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "UICashShopItemDetail", {560, 80}, {0, 0}, UITheme::SlatePanel(0.16f))->sceneObject();
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  auto* line = root->AddComponent<UICashShopItemDetail>();
  // The icon spans -270 to -200 and the text -170 to 270, which keeps 10 free at either edge of
  // the 560 wide line.
  line->icon = UiParts::Rect(root->transform(), "Icon", {70, 70}, {-235, 0});
  line->detailLabel = UiParts::RichLabel(root->transform(), "Detail", {440, 70}, {50, 0}, 16);
  return line;
}

void UICashShopItemDetail::SetData(const KVNFCopyClass::InvenItem& invenItem) {
  key_ = invenItem.Key();
  if (engine::SceneObject* item = icon.Get()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*item, true);
    ItemsFace::Get().SetInvenItemData(*item, invenItem, InvenItemIconPreset::InGameShopItem, false, false);
  }
  UiParts::SetText(detailLabel.Get(), invenItem.dropItemStr());
}

// Tooltips belong to the shared TooltipsFace, so one opened from this icon could outlast the line.
// Both kinds are hidden, whichever was open.
void UICashShopItemDetail::OnDisable() {
  TooltipsFace::Get().HideSingleTooltip();
  TooltipsFace::Get().HideTwinTooltip();
}
