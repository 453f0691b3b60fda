/*
 * Writes an item's cosmetic stat texts into a fixed set of labels made by Build. SetData pairs
 * text i with label i, hides the labels left over and shows the section only if at least one label
 * was filled.
 */
#include "features/tooltips/detail/UIItemTooltipCosmeticItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIItemTooltipCosmeticItem::Build(engine::Transform* parent, int labels) {
  engine::SceneObject* section = UiParts::Rect(parent, "acCosmeticItem", {520, 40.0f + 30.0f * labels});
  section->SetActive(false);
  auto* item = section->AddComponent<UIItemTooltipCosmeticItem>();
  // With 3 labels the title sits at 45 and the values at 15, -15 and -45.
  item->_richTextLabelTitle = UiParts::MarkupLabel(section->transform(), "_richTextLabelTitle", {500, 30},
                                                   {0, 15.0f * labels});
  for (int i = 0; i < labels; ++i)
    item->_richTextLabelValue.emplace_back(
        UiParts::MarkupLabel(section->transform(), "_richTextLabelValue", {500, 30},
                             {0, 15.0f * labels - 30.0f * (i + 1)}));
  return section;
}

void UIItemTooltipCosmeticItem::SetData(const KVNFCopyClass::InvenItem* item) {
  UiParts::SetText(_richTextLabelTitle, StringsFace::Text("comn_cosmetic_stat"));
  const std::vector<std::string>* texts = item ? &item->cosmeticOptionTextList() : nullptr;
  bool any = false;
  for (std::size_t i = 0; i < _richTextLabelValue.size(); ++i) {
    engine::Text* label = _richTextLabelValue[i].Get();
    if (!label) continue;
    // Texts beyond the last label are not shown; a null item has no texts, so its labels are all
    // hidden.
    const bool has = texts && i < texts->size();
    if (has) label->SetText((*texts)[i]);
    UiParts::Show(label, has);
    any = any || has;
  }
  ShowSelf(any);
}
