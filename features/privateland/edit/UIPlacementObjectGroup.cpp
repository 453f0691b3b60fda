/*
 * Shows one kind of owned object as a header with totals and, when expanded, one row for each
 * placed copy. Set stores the item and calls Refresh, which redraws the header and lets FitRows
 * match the rows to the placed ids. Rows are taken from and given back to a pool, so expanding and
 * collapsing reuses them. After the rows change, FitHeight resizes the frame, and _onExpand then
 * tells the owner which group was affected.
 */
#include "features/privateland/edit/UIPlacementObjectGroup.h"

#include "data/rows/GamePlacementCostTypeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/edit/UIPlacementObject.h"
#include "features/privateland/edit/UIViewObjectInformation.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "ui/framework/UIIcon.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::SourcePrivateLandObjectSelect;
using UI::PrivateLand::PrivateLandPieces;

// Shared by Build and FitHeight; both must use the same width, or the frame would change its width
// at the first resize.
constexpr float kUIPlacementObjectGroupWidth = 360.0f;

// A node held at its parent's top edge, so that it stays put when the
// parent grows downwards.
engine::Transform* PlacementGroupNodeAtTop(engine::Transform* parent, const char* name, engine::Vector2 size, float y) {
  engine::SceneObject* node = UiParts::Rect(parent, name, size, {0, 0});
  engine::RectTransform* rect = engine::RectTransform::Of(node);
  // With both anchors and the pivot at the top centre, y counts from the parent's top edge: 0
  // touches it and a negative value lies below.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, y});
  return node->transform();
}

}  // namespace

// The frame is made inactive and switched on at the end, so Awake finds the buttons it has to
// bind. Header and rows are separate nodes pinned to the top, because FitHeight later changes the
// height of the frame around them.
UIPlacementObjectGroup* UIPlacementObjectGroup::Build(engine::Transform* parent) {
  engine::Image* frame = UiParts::Panel(parent, "_uiviewPlacementObjectGroup", {kUIPlacementObjectGroupWidth, kHeaderHeight}, {0, 0}, UITheme::kLandFill);
  engine::SceneObject* object = frame->sceneObject();
  object->SetActive(false);
  auto* group = object->AddComponent<UIPlacementObjectGroup>();
  engine::Transform* t = PlacementGroupNodeAtTop(object->transform(), "_header", {kUIPlacementObjectGroupWidth, kHeaderHeight}, 0);
  group->_buttonIcon = UiParts::CaptionButton(t, "_buttonIcon", {56, 56}, {-145, 0}, UITheme::kLandPress, "_buttonIconLabel", UITheme::kFontBody);
  group->_imageIcon =
      UiParts::Panel(group->_buttonIcon->sceneObject()->transform(), "_imageIcon", {48, 48}, {0, 0}, UITheme::kLandFill);
  group->_labelCount = UiParts::RichLabel(t, "_labelCount", {40, 24}, {-95, 18}, UITheme::kFontFine);
  group->_labelName = UiParts::RichLabel(t, "_labelName", {150, 24}, {-10, 18}, UITheme::kFontFine);
  group->_imagePlacementCost = UiParts::Panel(t, "_imagePlacementCost", {20, 20}, {-100, -16}, UITheme::kLandFill);
  group->_labelCost = UiParts::RichLabel(t, "_labelCost", {70, 24}, {-55, -16}, UITheme::kFontFine);
  group->_labelStat = UiParts::RichLabel(t, "_labelStat", {120, 24}, {40, -16}, UITheme::kFontFine);
  group->_buttonObjectRecall = UiParts::CaptionButton(t, "_buttonObjectRecall", {40, 40}, {115, 0}, UITheme::kLandPress, "_buttonObjectRecallLabel", UITheme::kFontBody);
  group->_buttonExpand = UiParts::CaptionButton(t, "_buttonExpand", {40, 40}, {160, 0}, UITheme::kLandPress, "_buttonExpandLabel", UITheme::kFontBody);
  // The row container starts right below the header and has no height of its own; the rows are
  // placed by offsets from it, and the visible height comes from the frame.
  group->_rowRoot = PlacementGroupNodeAtTop(object->transform(), "_rows", {kUIPlacementObjectGroupWidth - 20, 0}, -kHeaderHeight);
  object->SetActive(true);
  return group;
}

void UIPlacementObjectGroup::Awake() {
  engine::Ref<UIPlacementObjectGroup> self(this);
  const auto bind = [self](engine::Ref<engine::Button>& button, void (UIPlacementObjectGroup::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIPlacementObjectGroup* group = self.Get()) (group->*action)();
    }, UISoundType::ButtonClick);
  };
  bind(_buttonExpand, &UIPlacementObjectGroup::OnClickExpand);
  bind(_buttonIcon, &UIPlacementObjectGroup::OnClickIcon);
  bind(_buttonObjectRecall, &UIPlacementObjectGroup::OnClickRecall);
}

UIPlacementObjectGroup* UIPlacementObjectGroup::Set(int index, const OwnedItem& item) {
  // The comparison has to come before the assignment below, which would otherwise make every item
  // look unchanged.
  const bool changed = item != _objectData;
  _index = index;
  _objectData = item;
  Refresh(changed);
  // The owner is told on every Set, not just after a click, since Refresh may have added or
  // removed rows and so changed the height.
  if (_onExpand) _onExpand(_index);
  return this;
}

// A cost below 1 is shown as a dash. Otherwise the unit cost is multiplied by the number placed:
// cost 3 with 4 placed passes 12 to CostText.
std::string UIPlacementObjectGroup::TotalCostText(std::int32_t cost, int placed) {
  return cost < 1 ? "-" : UIViewOwnedObject::CostText(cost * placed);
}

// Returns plain pointers to the rows in use, leaving out entries whose row no longer exists. The
// result can therefore be shorter than _rows.
std::vector<UIPlacementObject*> UIPlacementObjectGroup::Rows() const {
  std::vector<UIPlacementObject*> rows;
  for (const auto& row : _rows) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

// Redraws the header totals and, while expanded, the rows. Without an item it leaves everything as
// it is.
void UIPlacementObjectGroup::Refresh(bool isChanged) {
  const auto& item = _objectData;
  if (!item) return;
  const auto& ids = item->PlacementObjectsId();
  // While expanded, the number of rows tells how many placements were last drawn, so the same item
  // with an equal count is skipped. A collapsed group holds no rows to compare with and always
  // redraws its header.
  if (!isChanged && _rows.size() == ids.size() && _isExpand) return;
  UiParts::SetText(_labelCount.Get(), std::to_string(item->PlacementCount()));
  UiParts::SetText(_labelName.Get(), item->Name());
  if (_imageIcon) _imageIcon->SetSprite(UIIcon::GetItem(item->IconName()));
  if (_imagePlacementCost) {
    const auto type = GamePlacementCostTypeData::GetByType(NullableString(item->CostType()));
    if (type) _imagePlacementCost->SetSprite(UIIcon::GetPrivateLandObjectFilter(type->icon.str() + ".png"));
  }
  UiParts::SetText(_labelCost.Get(), TotalCostText(item->Cost(), item->PlacementCount()));
  std::string stat = " - ";
  if (item->InventoryItem) {
    // Each entry writes over the last.
    for (const KVNF::TextItem* entry :
         DEZExtensions::FindAll(&item->InventoryItem->property(), {UIViewObjectInformation::kMainAbility})) {
      // The stat is the total for all placed copies: a value of 2.5 with 4 placed gives 10. An
      // entry without text does not overwrite what an earlier one wrote.
      const std::string text = entry ? UIViewObjectInformation::StatText(entry->string_id(),
                                                                         entry->fvalue() * item->PlacementCount())
                                     : std::string();
      if (!text.empty()) stat = text;
    }
  }
  UiParts::SetText(_labelStat.Get(), stat);
  if (_isExpand) FitRows();
}

// One row per placed object id, in order.
void UIPlacementObjectGroup::FitRows() {
  // The conditional yields a temporary vector, which the const reference keeps alive to the end of
  // the function. Without an item the list is empty, so every row goes back to the pool.
  const auto& ids = _objectData ? _objectData->PlacementObjectsId() : std::vector<std::int32_t>{};
  while (_rows.size() < ids.size()) _rows.emplace_back(TakeRow());
  // Surplus rows leave from the end, whichever object was removed. With ids 7, 8, 9 and 7 taken
  // away, the third row goes to the pool and the first two are set to 8 and 9.
  while (_rows.size() > ids.size()) {
    GiveRow(_rows.back());
    _rows.pop_back();
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    UIPlacementObject* row = _rows[i].Get();
    if (row == nullptr) continue;
    // Offsets point to the middle of a row: the first lies half a row height below the container's
    // top, the third two and a half.
    row->transform()->SetLocalPosition({0, -kRowHeight * (static_cast<float>(i) + 0.5f), 0});
    // Set looks up the record and redraws, so it is skipped for a row that already shows this id.
    if (row->ObjectId() != ids[i]) row->Set(ids[i]);
  }
  FitHeight();
}

// Prefers the row pooled last and builds a new one only when the pool is empty. A pooled row comes
// back active but still holds its previous record, and the result is null if that row has been
// destroyed meanwhile.
UIPlacementObject* UIPlacementObjectGroup::TakeRow() {
  if (_rowPool.empty()) return UIPlacementObject::Build(_rowRoot.Get());
  engine::Ref<UIPlacementObject> row = _rowPool.back();
  _rowPool.pop_back();
  if (row) row->sceneObject()->SetActive(true);
  return row.Get();
}

// Hides the row and keeps it for TakeRow. It does not take the row out of _rows; the caller must
// do that, or the same row would be both in use and in the pool.
void UIPlacementObjectGroup::GiveRow(const engine::Ref<UIPlacementObject>& row) {
  if (!row) return;
  row->sceneObject()->SetActive(false);
  _rowPool.push_back(row);
}

void UIPlacementObjectGroup::GiveAllRows() {
  for (const auto& row : _rows) GiveRow(row);
  _rows.clear();
}

// The header, and under it the rows while expanded.
void UIPlacementObjectGroup::FitHeight() {
  // Counts the rows currently in use, so it has to run after _rows has been adjusted. Three rows
  // give the header height plus three row heights.
  const float rows = _isExpand ? kRowHeight * static_cast<float>(_rows.size()) : 0.0f;
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) {
    rect->SetSizeDelta({kUIPlacementObjectGroupWidth, kHeaderHeight + rows});
  }
}

// All rows go back to the pool in both directions, so a collapsed group has none in use and an
// expanding one starts from an empty list.
void UIPlacementObjectGroup::OnClickExpand() {
  GiveAllRows();
  _isExpand = !_isExpand;
  if (_isExpand) {
    for (std::int32_t id : _objectData ? _objectData->PlacementObjectsId() : std::vector<std::int32_t>{}) {
      UIPlacementObject* row = TakeRow();
      if (row == nullptr) continue;
      // The size before the row is added serves as its index, so a skipped null row leaves no gap.
      row->transform()->SetLocalPosition({0, -kRowHeight * (static_cast<float>(_rows.size()) + 0.5f), 0});
      row->Set(id);
      _rows.emplace_back(row);
    }
  }
  FitHeight();
  // Comes last, so that the owner finds the new height already set when it is called.
  if (_onExpand) _onExpand(_index);
}

// Each click selects the next placed copy and starts over after the last: with three copies the
// indices run 0, 1, 2, 0. The empty check also protects the remainder below from a division by
// zero.
void UIPlacementObjectGroup::OnClickIcon() {
  if (!_objectData) return;
  const auto& ids = _objectData->PlacementObjectsId();
  if (ids.empty()) return;
  // Copies may have been removed since the last click: an index of 2 with only two ids left goes
  // back to 0.
  if (_selectObjectIndex >= ids.size()) _selectObjectIndex = 0;
  const std::int32_t id = ids[_selectObjectIndex];
  _selectObjectIndex = (_selectObjectIndex + 1) % ids.size();
  // The selection is set to 0 first, so the id goes out as a fresh selection even when that object
  // is already selected, as happens on each click with a single copy.
  SourcePrivateLandObjectSelect::Get().Set(0).Update();
  SourcePrivateLandObjectSelect::Get().Set(id).Update();
}

void UIPlacementObjectGroup::OnClickRecall() {
  if (!_objectData) return;
  // Takes back every placed copy in one request. The ids are copied first, so the list handed over
  // is independent of the item's own list, which may change as objects are removed.
  const std::vector<std::int32_t> ids = _objectData->PlacementObjectsId();
  Data::PrivateLand::Main::SendRemoveAll(&ids);
}

}  // namespace UI::PrivateLand::Editing
