/*
 * Looks up the item's description by its row's string index and shows it under a fixed title.
 * Build makes the section hidden, and SetData turns it on once both texts are set.
 */
#include "features/tooltips/detail/UIItemTooltipDescItem.h"

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIItemTooltipDescItem::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "acDescItem", {520, 110});
  section->SetActive(false);
  auto* item = section->AddComponent<UIItemTooltipDescItem>();
  item->acDescTitle = UiParts::MarkupLabel(section->transform(), "acDescTitle", {500, 30}, {0, 35});
  item->acDescText = UiParts::MarkupLabel(section->transform(), "acDescText", {500, 70}, {0, -15});
  return section;
}

void UIItemTooltipDescItem::SetData(const KVNFCopyClass::InvenItem* item) {
  if (!item) return;
  std::shared_ptr<const GameItemData> row = item->itemData();
  // Without a row or a string index there is no key to look up, so texts and visibility stay as
  // they were.
  if (!row || row->stringIdx.str().empty()) return;
  UiParts::SetText(acDescTitle, StringsFace::Text("create_sysmsg_24"));
  // A string index of sword_01 reads the key sword_01_desc.
  UiParts::SetText(acDescText, GameStringData::GetItemTooltipText(fmt::format("{}_desc", row->stringIdx.str())));
  ShowSelf(true);
}
