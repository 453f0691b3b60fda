/*
 * Fills a section with one pooled row per matching stat entry of an item, then a line on its
 * random sub-options. Awake seeds the pool from the row made in Build, SetData hands the previous
 * rows back before it takes new ones, and TakeRow builds another when the pool runs dry. A row in
 * use sits in _activeRows, a free one in _uiAbilltyPool.
 */
#include "features/tooltips/detail/UIItemTooltipCollectionItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/TextItemIDType.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "fmt/format.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"

namespace {

using Define::Inventory::TextItemIDType;

UIItemTooltipAbilityItem* NewRow(engine::Transform* parent) {
  engine::SceneObject* row = UIItemTooltipAbilityItem::Build(parent);
  // This extra Image is the stripe background that SetData switches on and off.
  row->AddComponent<engine::Image>();
  return row->GetComponent<UIItemTooltipAbilityItem>();
}

}  // namespace

engine::SceneObject* UIItemTooltipCollectionItem::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "acCollectionItem", {520, 260});
  section->SetActive(false);
  auto* item = section->AddComponent<UIItemTooltipCollectionItem>();
  engine::SceneObject* rows = UiParts::Rect(section->transform(), "Rows", {520, 200}, {0, 30});
  item->UIAbilityTableRowItemMain = NewRow(rows->transform())->sceneObject();
  item->PanelSubItem = UiParts::Image(section->transform(), "PanelSubItem", {520, 40}, {0, -110});
  item->TextSubDesc = UiParts::MarkupLabel(item->PanelSubItem->transform(), "TextSubDesc", {500, 36});
  return section;
}

void UIItemTooltipCollectionItem::Awake() {
  engine::SceneObject* first = UIAbilityTableRowItemMain.Get();
  if (!first) return;
  // The row from Build becomes the first pool entry; four more siblings bring the pool to
  // kPoolSize.
  first->SetActive(false);
  _uiAbilltyPool.emplace_back(first->GetComponent<UIItemTooltipAbilityItem>());
  engine::Transform* parent = first->transform()->parent();
  for (int i = 1; i < kPoolSize; ++i) _uiAbilltyPool.emplace_back(NewRow(parent));
}

UIItemTooltipAbilityItem* UIItemTooltipCollectionItem::TakeRow() {
  while (!_uiAbilltyPool.empty()) {
    engine::Ref<UIItemTooltipAbilityItem> row = _uiAbilltyPool.back();
    _uiAbilltyPool.pop_back();
    // An empty reference is dropped and the next one tried.
    if (row) return row.Get();
  }
  // An item may have more entries than there are pooled rows: the row built here joins the pool on
  // the next SetData.
  engine::SceneObject* first = UIAbilityTableRowItemMain.Get();
  return first ? NewRow(first->transform()->parent()) : nullptr;
}

void UIItemTooltipCollectionItem::SetData(const KVNFCopyClass::InvenItem* item) {
  ShowSelf(true);
  for (const auto& row : _activeRows) {
    if (!row) continue;
    UiParts::Show(row.Get(), false);
    _uiAbilltyPool.push_back(row);
  }
  _activeRows.clear();
  if (!item) return;
  const auto entries = DEZExtensions::FindAll(
      &item->record().property(),
      {static_cast<int>(TextItemIDType::MainAbility), static_cast<int>(TextItemIDType::DefalutState)});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    UIItemTooltipAbilityItem* row = TakeRow();
    if (!row) break;
    _activeRows.emplace_back(row);
    // Moving each row to the front reverses the order: entries A, B, C end up as siblings C, B, A.
    row->transform()->SetAsFirstSibling();
    UiParts::Show(row, true);
    if (auto* background = row->sceneObject()->GetComponent<engine::Image>()) background->SetEnabled(i % 2 == 0);
    const KVNF::TextItem& entry = *entries[i];
    if (!row->SetStat(entry.string_id())) continue;
    row->ItemValue = entry.fvalue();
    row->SetRangeValue(entry.max_fvalue());
  }
  // The panel takes the parity the next row would have: on after 2 entries, off after 3.
  if (engine::Image* panel = PanelSubItem.Get()) panel->SetEnabled(entries.size() % 2 == 0);
  // Rarity 3 gives 2 sub-options and rarity 1 gives 0; below 1 the text asks for an item to be
  // registered.
  const int rarity = item->rarity();
  UiParts::SetText(TextSubDesc, rarity < 1 ? std::string("아이템을 등록하세요") : fmt::format("무작위 서브옵션 {}개 생성", rarity - 1));
}

std::vector<UIItemTooltipAbilityItem*> UIItemTooltipCollectionItem::ActiveRows() const {
  std::vector<UIItemTooltipAbilityItem*> rows;
  for (const auto& row : _activeRows)
    if (row) rows.push_back(row.Get());
  return rows;
}
