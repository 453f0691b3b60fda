#include "features/tooltips/detail/UIItemTooltipDescItem.h"

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/widgets/frames/TooltipFrames.h"

engine::SceneObject* UIItemTooltipDescItem::Build(engine::Transform* parent) {
  engine::SceneObject* section = TooltipFrames::Rect("acDescItem", parent, {520, 110});
  section->SetActive(false);
  auto* item = section->AddComponent<UIItemTooltipDescItem>();
  item->acDescTitle = TooltipFrames::Label("acDescTitle", section->transform(), {500, 30}, {0, 35});
  item->acDescText = TooltipFrames::Label("acDescText", section->transform(), {500, 70}, {0, -15});
  return section;
}

void UIItemTooltipDescItem::SetData(const KVNFCopyClass::InvenItem* item) {
  if (!item) return;
  std::shared_ptr<const GameItemData> row = item->itemData();
  if (!row || row->stringIdx.str().empty()) return;
  TooltipFrames::SetText(acDescTitle, StringsFace::Text("create_sysmsg_24"));
  TooltipFrames::SetText(acDescText, GameStringData::GetItemTooltipText(fmt::format("{}_desc", row->stringIdx.str())));
  ShowSelf(true);
}
