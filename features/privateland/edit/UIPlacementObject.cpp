/*
 * Builds and fills one row of the placed-object list and turns its buttons into data updates, a
 * settings popup or a removal request. Build creates the row without data; Set then looks up the
 * record for an id and calls Refresh to draw it. The button callbacks read the record at the
 * moment of the click, so a row can be given another id without being bound again.
 */
#include "features/privateland/edit/UIPlacementObject.h"

#include <vector>

#include "data/rows/GamePlacementCostTypeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/edit/UIViewObjectInformation.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/ui/ContextPopupMachineSetting.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewGameMachineItem.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "ui/framework/UIIcon.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using UI::PrivateLand::PrivateLandPieces;


}  // namespace

// The object is inactive while its children are made and is switched on last, so the button fields
// that Awake attaches listeners to are already filled. The caller still has to call Set before the
// row shows anything of an object.
UIPlacementObject* UIPlacementObject::Build(engine::Transform* parent) {
  engine::Image* frame = UiParts::Panel(parent, "_uiviewPlacementObject", {340, 60}, {0, 0}, UITheme::kLandFill);
  engine::SceneObject* object = frame->sceneObject();
  object->SetActive(false);
  auto* row = object->AddComponent<UIPlacementObject>();
  engine::Transform* t = object->transform();
  row->_buttonSelect = UiParts::CaptionButton(t, "_buttonSelect", {200, 56}, {-60, 0}, UITheme::kLandPress, "_buttonSelectLabel", UITheme::kFontBody);
  row->_imageIcon = UiParts::Panel(t, "_imageIcon", {40, 40}, {-145, 0}, UITheme::kLandFill);
  row->_labelName = UiParts::RichLabel(t, "_labelName", {140, 24}, {-50, 12}, UITheme::kFontFine);
  row->_imagePlacementCost = UiParts::Panel(t, "_imagePlacementCost", {20, 20}, {-110, -14}, UITheme::kLandFill);
  row->_labelCost = UiParts::RichLabel(t, "_labelCost", {60, 24}, {-70, -14}, UITheme::kFontFine);
  row->_labelStat = UiParts::RichLabel(t, "_labelStat", {120, 24}, {10, -14}, UITheme::kFontFine);
  row->_gameMachineBlock = UI::PrivateLand::UIViewGameMachineItem::Build(t);
  row->_buttonGameMachineOption = UiParts::CaptionButton(t, "_buttonGameMachineOption", {40, 40}, {100, 0}, UITheme::kLandPress, "_buttonGameMachineOptionLabel", UITheme::kFontBody);
  row->_buttonObjectRecall = UiParts::CaptionButton(t, "_buttonObjectRecall", {40, 40}, {150, 0}, UITheme::kLandPress, "_buttonObjectRecallLabel", UITheme::kFontBody);
  object->SetActive(true);
  return row;
}

// The callbacks hold a Ref to the row and check it when they fire, as a click may outlive the row.
void UIPlacementObject::Awake() {
  engine::Ref<UIPlacementObject> self(this);
  EngineEventExtensions::AddListener(_buttonGameMachineOption.Get(), [self] {
    UIPlacementObject* row = self.Get();
    if (!row || !row->_objectData) return;
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->SetTitleTextByKey("roulette_ui_msg08");
    node->AddContens<UI::Common::PopupWindow::ContextPopupMachineSetting>()->Set(row->_objectData);
    node->Execute();
  }, UISoundType::ButtonClick);
  // Selecting publishes the row's id to the selection source. A row without a record publishes 0.
  EngineEventExtensions::AddListener(_buttonSelect.Get(), [self] {
    if (UIPlacementObject* row = self.Get())
      Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(row->ObjectId()).Update();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_buttonObjectRecall.Get(), [self] {
    UIPlacementObject* row = self.Get();
    // Id 0 stands for a row with no record, and no removal is sent for it.
    if (!row || row->ObjectId() == 0) return;
    // The removal call takes a list of ids, so a single object goes out as a list of one.
    const std::vector<std::int32_t> ids{row->ObjectId()};
    Main::SendRemoveAll(&ids);
  }, UISoundType::None);
}

// Returns 0 while no record is held. The group compares this with the wanted id to decide whether
// a row needs a new Set.
std::int32_t UIPlacementObject::ObjectId() const { return _objectData ? _objectData->ObjectId : 0; }

// Replaces the record with the one the current capsule has for this id and redraws. If there is
// none, the row holds no record, ObjectId gives 0, and the texts and icons drawn before stay until
// the next successful Set.
UIPlacementObject* UIPlacementObject::Set(std::int32_t objectId) {
  _objectData = Main::GetCurrentCapsuleObject(objectId);
  Refresh();
  return this;
}

// Redraws from the record already held and does not look it up again. Machines and other objects
// use the same row: the coin gauge and settings button are shown for the former, the ability label
// for the latter.
void UIPlacementObject::Refresh() {
  const auto& record = _objectData;
  if (!record) return;
  UiParts::SetText(_labelName.Get(), record->ObjectName());
  if (_imageIcon) _imageIcon->SetSprite(UIIcon::GetItem(record->IconPath()));
  if (_imagePlacementCost) {
    const auto type = GamePlacementCostTypeData::GetByType(NullableString(record->CostType()));
    // An unknown cost type leaves the current sprite in place.
    if (type) _imagePlacementCost->SetSprite(UIIcon::GetPrivateLandObjectFilter(type->icon.str() + ".png"));
  }
  UiParts::SetText(_labelCost.Get(), UIViewOwnedObject::CostText(record->Cost()));
  const bool machine = record->IsGameMachine();
  if (_buttonGameMachineOption) UiParts::Show(_buttonGameMachineOption->sceneObject(), machine);
  if (_gameMachineBlock) {
    UiParts::Show(_gameMachineBlock->sceneObject(), machine);
    // The gauge is filled only for machines; for other objects the block is hidden, so its old
    // values do not matter.
    if (machine) SetGauge(record->GameMachineMinCoin(), record->GameMachineDefaultCoin(), record->ViewGameMachineCurrentCoin);
  }
  // Collects the main ability entries of the inventory item, if there is one. When several match,
  // only the last is shown; when none does, the text stays " - ".
  std::vector<const KVNF::TextItem*> entries;
  if (record->InvenItem) entries = DEZExtensions::FindAll(&record->InvenItem->property(), {UIViewObjectInformation::kMainAbility});
  std::string stat = " - ";
  if (!entries.empty()) stat = UIViewObjectInformation::GetStat({entries.back()});
  UiParts::SetText(_labelStat.Get(), stat);
  // The ability label gives way to the coin block, so a machine shows its gauge in place of a
  // stat.
  if (_labelStat) UiParts::Show(_labelStat->sceneObject(), !machine);
}

// Passes the three coin amounts on in the order minimum, default, current. All are plain integers,
// so a swap would compile without a warning.
void UIPlacementObject::SetGauge(std::int64_t minimum, std::int64_t defaultCoins, std::int64_t current) {
  if (_gameMachineBlock) _gameMachineBlock->Set(minimum, defaultCoins, current);
}

}  // namespace UI::PrivateLand::Editing
