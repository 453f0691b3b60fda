/*
 * Builds a result row whose three outcome panels lie on the same spot, then fills it from one
 * craft result. Set shows the panel that fits the outcome, picks the big success caption and gives
 * the icon cell the row's own copy of the item. That copy is replaced on each Set and is empty
 * when the result has no item.
 */
#include "features/enchant/crafting/UIMakingResultItem.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/ItemIconCell.h"

namespace {
using CraftResult = UIMakingCraftPanel::CraftResult;

const engine::Vector2 kResultRowSize(560, 64);
const engine::Color kResultRowLook(0.12f, 0.16f, 0.24f, 1.0f);
const engine::Color kFailLook(0.45f, 0.2f, 0.2f, 1.0f);
const engine::Color kSuccessLook(0.2f, 0.4f, 0.25f, 1.0f);
const engine::Color kBigSuccessLook(0.6f, 0.45f, 0.1f, 1.0f);
const engine::Color kBonusLook(0.95f, 0.8f, 0.2f, 1.0f);

// Every outcome panel gets the same size and place, so Set must hide the others when it shows one.
// `label` is passed only where the text changes later, as it does for big success.
engine::SceneObject* OutcomePanel(engine::Transform* parent, const char* name, engine::Color look, const char* key,
                                  engine::Ref<engine::Text>* label = nullptr) {
  engine::Image* panel = UiParts::Panel(parent, name, {200, 44}, {150, 0}, look);
  engine::Text* text = UiParts::Label(panel->transform(), "text", {200, 44}, {0, 0});
  text->SetText(StringsFace::Text(key));
  if (label) *label = text;
  return panel->sceneObject();
}
}  // namespace

engine::SceneObject* UIMakingResultItem::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Panel(parent, "resultItem", kResultRowSize, {0, 0}, kResultRowLook)->sceneObject();
  auto* row = object->AddComponent<UIMakingResultItem>();
  engine::Transform* t = object->transform();
  row->iconSlot_ = UiParts::Rect(t, "itemIcon", {56, 56}, {-240, 0});
  row->failPanel_ = OutcomePanel(t, "failPanel", kFailLook, "create_sysmsg_3");
  row->successPanel_ = OutcomePanel(t, "successPanel", kSuccessLook, "create_sysmsg_1");
  row->bigSuccessPanel_ = OutcomePanel(t, "bigSuccessPanel", kBigSuccessLook, "create_sysmsg_2", &row->bigSuccessLabel_);
  row->bonusMark_ = UiParts::Panel(t, "bonusMark", {24, 24}, {-205, 20}, kBonusLook)->sceneObject();
  return object;
}

void UIMakingResultItem::Set(const UIMakingCraftPanel::ResultInfo& resultInfo) {
  const CraftResult result = resultInfo.craftResult;
  // Each panel is set on every call, shown or hidden, so a reused row keeps nothing of its last
  // outcome.
  UiParts::Show(failPanel_.Get(), result == CraftResult::Fail);
  UiParts::Show(successPanel_.Get(), result == CraftResult::Success);
  UiParts::Show(bigSuccessPanel_.Get(), result == CraftResult::Huge_Success);
  UiParts::Show(bonusMark_.Get(), result == CraftResult::Huge_Success && resultInfo.IsBonusItem);
  // Chosen from IsBonusItem alone, so BigSuccessText() is filled even while the big success panel
  // is hidden.
  bigSuccessText_ = StringsFace::Text(resultInfo.IsBonusItem ? "create_sysmsg_lucky" : "create_sysmsg_2");
  UiParts::SetText(bigSuccessLabel_.Get(), bigSuccessText_);
  // Dropped before the early returns, or a row without a slot or an item would still report the
  // previous one.
  item_.reset();
  engine::SceneObject* slot = iconSlot_.Get();
  if (!slot) return;
  ItemIconCell cell(*slot);
  if (!resultInfo.craftItem) {
    cell.Hide();
    return;
  }
  // A copy, since the count may be overwritten below while the caller's result stays as it was.
  KVNF::InvenItem record = *resultInfo.craftItem;
  // Money shows what was gained, not what the player now holds.
  const auto data = GameItemData::Find(record.item().key());
  // With a count of 1500 and a count_diff of 200, the row shows 200. An item of another sort, or
  // one without a data row, keeps its count.
  if (data && data->sort.str() == "inGameMoney") record.mutable_item()->set_count(record.count_diff());
  // A new object each time, so a pointer taken earlier from Item() still holds the item it was
  // taken for.
  item_ = std::make_shared<KVNFCopyClass::InvenItem>();
  item_->CopyEx(record);
  cell.Show(item_);
}

bool UIMakingResultItem::FailShown() const { return failPanel_ && failPanel_->activeSelf(); }
bool UIMakingResultItem::SuccessShown() const { return successPanel_ && successPanel_->activeSelf(); }
bool UIMakingResultItem::BigSuccessShown() const { return bigSuccessPanel_ && bigSuccessPanel_->activeSelf(); }
bool UIMakingResultItem::BonusShown() const { return bonusMark_ && bonusMark_->activeSelf(); }
