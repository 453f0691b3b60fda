/*
 * Fills and shows the information box of a housing item. The Set overloads form a chain: a placed
 * object's record is resolved to its owned item, the item is broken down into text keys, cost and
 * stat text, and the last overload writes these to the labels. The first two also make the box
 * visible, while the last one only writes.
 */
#include "features/privateland/edit/UIViewObjectInformation.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GamePlacementCostTypeData.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/StringsFace.h"
#include "ui/framework/UIIcon.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using UI::PrivateLand::PrivateLandPieces;

}  // namespace

UIViewObjectInformation* UIViewObjectInformation::Build(engine::Transform* parent) {
  engine::Image* frame = UiParts::Panel(parent, "_uiViewObjectInformation", {360, 220}, {-440, 120}, UITheme::kLandFill);
  frame->SetColor(engine::Color(0.1f, 0.1f, 0.12f, 0.85f));
  auto* box = frame->sceneObject()->AddComponent<UIViewObjectInformation>();
  engine::Transform* t = frame->sceneObject()->transform();
  box->_labelName = UiParts::RichLabel(t, "_labelName", {300, 30}, {-10, 85}, UITheme::kFontFine);
  box->_buttonClose = UiParts::CaptionButton(t, "_buttonClose", {30, 30}, {160, 90}, UITheme::kLandPress, "_buttonCloseLabel", UITheme::kFontFine);
  box->_imagePlacementCost = UiParts::Panel(t, "_imagePlacementCost", {24, 24}, {-160, 50}, UITheme::kLandFill);
  box->_labelCost = UiParts::RichLabel(t, "_labelCost", {120, 30}, {-80, 50}, UITheme::kFontFine);
  box->_labelStat = UiParts::RichLabel(t, "_labelStat", {320, 30}, {0, 15}, UITheme::kFontFine);
  box->_labelDescriptionTitle = UiParts::RichLabel(t, "_labelDescriptionTitle", {320, 30}, {0, -20}, UITheme::kFontFine);
  box->_labelDescription = UiParts::RichLabel(t, "_labelDescription", {320, 60}, {0, -65}, UITheme::kFontBody);
  return box;
}

void UIViewObjectInformation::Awake() {
  engine::Ref<UIViewObjectInformation> self(this);
  // The handler checks a Ref on each click, since the button's listener may be called after the
  // box is gone.
  EngineEventExtensions::AddListener(_buttonClose.Get(), [self] {
    if (UIViewObjectInformation* box = self.Get()) box->Hide();
  }, UISoundType::ButtonClick);
  UiParts::Write(_labelDescriptionTitle.Get(), "create_sysmsg_24");
}

void UIViewObjectInformation::ShowIfHidden() {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
}

void UIViewObjectInformation::Hide() { sceneObject()->SetActive(false); }

// The record carries only a table key, so the owned item is looked up by it. A null record still
// opens the box but leaves its former contents in place.
void UIViewObjectInformation::Set(const std::shared_ptr<Data::PrivateLand::DataPlacementObject>& record) {
  ShowIfHidden();
  if (!record) return;
  Set(Data::PrivateLand::Main::GetOwndObjectByTableKey(record->ObjectTableKey()));
}

void UIViewObjectInformation::Set(const std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>& item) {
  ShowIfHidden();
  // The box is already visible here, so an item that is null or has no table row leaves the
  // earlier texts showing.
  if (!item || !item->ItemTable) return;
  const std::string key = item->ItemTable->stringIdx.str();
  std::vector<const KVNF::TextItem*> entries;
  // An item without an inventory entry leaves the list empty, which GetStat turns into the dash;
  // name, cost and description are still shown.
  if (item->InventoryItem) entries = DEZExtensions::FindAll(&item->InventoryItem->property(), {kMainAbility});
  // Name and description share one base key from the item table: a base of "chair" gives
  // "chair_name" and "chair_desc".
  Set(key + "_name", item->CostType(), item->Cost(), GetStat(entries), key + "_desc");
}

// Name and description are text keys that Write resolves, while the stat must arrive as finished
// text because it is set as it is.
void UIViewObjectInformation::Set(const std::string& nameKey, const std::string& costType, std::int32_t cost,
                                  const std::string& stat, const std::string& descriptionKey) {
  UiParts::Write(_labelName.Get(), nameKey);
  if (_imagePlacementCost) {
    const auto type = GamePlacementCostTypeData::GetByType(NullableString(costType));
    // A cost type without a row keeps the sprite of the item shown before. The icon name in the
    // row has no extension, so it is added here.
    if (type) _imagePlacementCost->SetSprite(UIIcon::GetPrivateLandObjectFilter(type->icon.str() + ".png"));
  }
  // Zero and negative costs show a dash. From 1 upwards the number is written without decimals and
  // with group separators, so 1500 reads as 1,500.
  UiParts::SetText(_labelCost.Get(), cost < 1 ? " - " : CompositeFormat::Format("{0:N0}", {static_cast<double>(cost)}));
  UiParts::SetText(_labelStat.Get(), stat);
  UiParts::Write(_labelDescription.Get(), descriptionKey);
}

// An unknown stat key gives an empty string, not a dash. GetStat relies on this to tell an entry
// it cannot name from one it can show.
std::string UIViewObjectInformation::StatText(std::int32_t statKey, double value) {
  const auto view = GameStateViewData::Find_Single(statKey);
  if (!view) return std::string();
  return StringsFace::Text(view->stateNameString.str()) + " " +
         GameStringData::InsertValueAtPatternString(NullableString(StringsFace::Text(view->stateNumString.str())),
                                                    value, true);
}

// Null entries and entries without a stat row are passed over, so the result is the first one that
// gives text, and later ones are not added to it.
std::string UIViewObjectInformation::GetStat(const std::vector<const KVNF::TextItem*>& entries) {
  for (const KVNF::TextItem* entry : entries) {
    if (entry == nullptr) continue;
    const std::string text = StatText(entry->string_id(), entry->fvalue());
    if (!text.empty()) return text;
  }
  return " - ";
}

}  // namespace UI::PrivateLand::Editing
