/*
 * Draws one owned housing item as a slot and turns a tap on it into a newly placed copy. Build
 * makes the parts, Awake wires their events, and Set stores an item and redraws from it; the
 * handlers read that stored item when they run, so a slot can be rebound. A tap goes through
 * OnClickSelect, which may ask first, to OnClickCreate, which sends textures to CreateTexture and
 * the rest to CreateOnTile. Both fill the shared create source under a fresh id from the current
 * capsule. The helpers at the top choose the panel under the screen's centre.
 */
#include "features/privateland/edit/UIViewOwnedObject.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePlacementCostTypeData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/DataObserver.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIIcon.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"


namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using ::PrivateLand::ObjectView;
using ::PrivateLand::TilePanel;
using ::PrivateLand::TileRounding;
using ::PrivateLand::View;
using UI::PrivateLand::PrivateLandPieces;

// The badge that IsTradeable tests for: an inventory item carrying it does not count as tradeable.
constexpr std::int32_t kNotTradeable = 6;

// Where the ray meets the panel's surface within its tiles; none when it
// misses.
std::optional<float> HitDistance(const TilePanel& panel, const engine::Ray& ray) {
  // The test runs in the panel's own space, where its surface is the plane y = 0, so one set of
  // bounds serves floors and walls alike whatever way the panel is turned.
  const engine::Transform* t = panel.transform();
  const engine::Vector3 origin = t->InverseTransformPoint(ray.origin);
  const engine::Vector3 direction = t->InverseTransformDirection(ray.direction);
  // A ray almost parallel to the surface has no usable crossing, and the division below would blow
  // up.
  if (std::abs(direction.y) < 1e-6f) return std::nullopt;
  // Solves origin.y + direction.y * along = 0. With origin.y 5 and direction.y -0.5, along is 10;
  // a negative result means the surface lies behind the ray's origin.
  const float along = -origin.y / direction.y;
  if (along < 0) return std::nullopt;
  const engine::Vector3 hit = origin + direction * along;
  // The tiles begin at the start corner and extend towards positive x and z, not around the
  // panel's pivot. The record's Size.y therefore counts tiles along local z. Points exactly on an
  // edge still count as hits.
  const engine::Vector3& start = panel.StartLocalPosition();
  const float width = static_cast<float>(panel.Record().Size.x) * View::kTileSize;
  const float depth = static_cast<float>(panel.Record().Size.y) * View::kTileSize;
  if (hit.x < start.x || hit.x > start.x + width || hit.z < start.z || hit.z > start.z + depth) return std::nullopt;
  // The hit goes back to world space before measuring, so distances from differently placed panels
  // can be compared with each other.
  return engine::Vector3::Distance(t->TransformPoint(hit), ray.origin);
}

// A null panel means nothing has been chosen yet; otherwise the point is in world space.
struct CentreTarget {
  TilePanel* panel = nullptr;
  engine::Vector3 point;
};

// The shown panel the centre ray hits first, else the shown panel nearest
// to the ray's origin; none without a shown panel.
std::optional<CentreTarget> PickCentre(const ObjectView& editing, const engine::Ray& ray) {
  CentreTarget best;
  float bestDistance = std::numeric_limits<float>::max();
  // First pass: only panels the ray really crosses. The comparison is strict, so of two panels at
  // the same distance the one listed first wins.
  for (TilePanel* panel : editing.AllChildrenPanels()) {
    if (!panel->IsView()) continue;
    if (const std::optional<float> distance = HitDistance(*panel, ray); distance && *distance < bestDistance) {
      bestDistance = *distance;
      best = {panel, ray.GetPoint(*distance)};
    }
  }
  if (best.panel != nullptr) return best;
  // Second pass, reached only when no panel was hit, so bestDistance still holds its starting
  // maximum. It measures to each panel's transform position, not to the closest point of its
  // surface, and that position becomes the target point.
  for (TilePanel* panel : editing.AllChildrenPanels()) {
    if (!panel->IsView()) continue;
    const float distance = engine::Vector3::Distance(panel->transform()->position(), ray.origin);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {panel, panel->transform()->position()};
    }
  }
  if (best.panel == nullptr) return std::nullopt;
  return best;
}

}  // namespace

// Makes the slot with all its parts and leaves it active. The index only sets x, in columns 130
// apart that repeat after eight: 0 gives -520, 7 gives 390, and 8 is back at -520.
UIViewOwnedObject* UIViewOwnedObject::Build(engine::Transform* parent, int index) {
  const float x = -520.0f + static_cast<float>(index % 8) * 130.0f;
  engine::Button* button = UiParts::CaptionButton(parent, "_uiViewOwnedObject", {120, 150}, {x, 0}, UITheme::kLandPress, "_uiViewOwnedObjectLabel", UITheme::kFontBody);
  // It wakes once its parts are set.
  button->sceneObject()->SetActive(false);
  auto* slot = button->sceneObject()->AddComponent<UIViewOwnedObject>();
  engine::Transform* t = button->sceneObject()->transform();
  slot->_buttonSelect = button;
  slot->_imageIcon = UiParts::Panel(t, "_imageIcon", {64, 64}, {0, 25}, UITheme::kLandFill);
  slot->_labelName = UiParts::RichLabel(t, "_labelName", {116, 24}, {0, -25}, UITheme::kFontFine);
  slot->_labelCount = UiParts::RichLabel(t, "_labelCount", {60, 22}, {-28, 62}, UITheme::kFontFine);
  slot->_imageAttachPosition = UiParts::Panel(t, "_imageAttachPosition", {22, 22}, {45, 62}, UITheme::kLandFill);
  slot->_labelSize = UiParts::RichLabel(t, "_labelSize", {60, 22}, {30, -50}, UITheme::kFontFine);
  slot->_imagePlacementPoint = UiParts::Panel(t, "_imagePlacementPoint", {22, 22}, {-45, -50}, UITheme::kLandFill);
  slot->_labelCost = UiParts::RichLabel(t, "_labelCost", {50, 22}, {-15, -50}, UITheme::kFontFine);
  slot->_buttonInformation = UiParts::CaptionButton(t, "_buttonInformation", {26, 26}, {45, 25}, UITheme::kLandPress, "_buttonInformationLabel", UITheme::kFontFine);
  slot->_tradeable = UiParts::Rect(t, "_tradeable", {20, 20}, {-45, 25});
  slot->_elementToggleBookmark = PrivateLandPieces::Switch(t, "_elementToggleBookmark", {26, 26}, {-45, 0});
  engine::Image* cover = UiParts::Panel(t, "_cover", {120, 150}, {0, 0}, UITheme::kLandFill);
  cover->SetColor(engine::Color(0, 0, 0, 0.5f));
  slot->_cover = cover->sceneObject();
  // Drawn by nothing: a tap on it reaches the slot's button.
  slot->_tutorialTypeTarget = UiParts::Rect(t, "_tutorialTypeTarget", {120, 150}, {0, 0});
  button->sceneObject()->SetActive(true);
  return slot;
}

// Runs after Build has filled the part references, which it needs for the tutorial targets and the
// listeners. Each listener holds a Ref to the slot and checks it when it fires, so an event that
// outlives the slot does nothing.
void UIViewOwnedObject::Awake() {
  // The tutorial finds the slot of the item it points at by its item key.
  TutorialsFace& tutorials = TutorialsFace::Get();
  tutorials.RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  // The type tag goes on the covering child because the slot's own object already carries the item
  // key registration.
  if (engine::SceneObject* byType = _tutorialTypeTarget.Get())
    tutorials.RegisterDynamicTarget(*byType, *this, *this, kTutorialTypeTag);
  engine::Ref<UIViewOwnedObject> self(this);
  EngineEventExtensions::AddListener(_buttonSelect.Get(), [self] {
    if (UIViewOwnedObject* slot = self.Get()) slot->OnClickSelect();
  }, UISoundType::None);
  EngineEventExtensions::AddListener(_buttonInformation.Get(), [self] {
    UIViewOwnedObject* slot = self.Get();
    if (slot && slot->_onClickInformation) slot->_onClickInformation(slot->_ownedObject);
  }, UISoundType::ButtonClick);
  if (_elementToggleBookmark) {
    _elementToggleBookmark->OnToggleChange.Add([self](bool on) {
      if (UIViewOwnedObject* slot = self.Get()) slot->OnChangeBookmark(on);
    });
  }
}

// Replaces both the item and the information callback, so a reused slot keeps nothing of its
// former binding. An empty item is allowed: Refresh then returns early and the handlers ignore
// taps.
void UIViewOwnedObject::Set(const OwnedItem& item, OnInformation onClickInformation) {
  _ownedObject = item;
  _onClickInformation = std::move(onClickInformation);
  Refresh();
}

// An object of size 2, 1, 3 reads "2x3" on the floor and "2x1" on a wall. An item without setting
// data reads "0x0".
std::string UIViewOwnedObject::SizeText(const Data::PrivateLand::DataPrivateLandOwnedObjectItem& item) {
  if (item.IsTexture()) return "-";
  const auto& settings = item.ObjectSettingData;
  const int x = settings ? settings->SpaceUsing.size.x : 0;
  const int y = settings ? settings->SpaceUsing.size.y : 0;
  const int z = settings ? settings->SpaceUsing.size.z : 0;
  const std::string type = item.ItemType();
  const bool onWall = type == "walldeco" || type == "wallpaper";
  return std::to_string(x) + "x" + std::to_string(onWall ? y : z);
}

// For example, 0 gives "-" and 1500 gives "1,500".
std::string UIViewOwnedObject::CostText(std::int32_t cost) {
  return cost < 1 ? "-" : CompositeFormat::Format("{0:N0}", {static_cast<double>(cost)});
}

bool UIViewOwnedObject::IsTradeable() const {
  return _ownedObject && _ownedObject->InventoryItem &&
         !DEZExtensions::IsBadge(*_ownedObject->InventoryItem, kNotTradeable);
}

// Redraws every part from the stored item. Without an item it changes nothing, so the parts keep
// what they last showed.
void UIViewOwnedObject::Refresh() {
  const auto& item = _ownedObject;
  if (!item) return;
  const bool editingHouse = UIPrivateLandEditing::IsEditingHouse();
  // The cover darkens an item that does not belong where the player is editing: a house item while
  // outside a house, or an outdoor item while inside one.
  UiParts::Show(_cover.Get(), editingHouse != item->IsInHouseObject());
  if (_imageIcon) _imageIcon->SetSprite(UIIcon::GetItem(item->IconName()));
  UiParts::SetText(_labelName.Get(), item->Name());
  UiParts::SetText(_labelCount.Get(), std::to_string(item->PlacementCount()) + "/" + std::to_string(item->ItemCount()));
  if (_imageAttachPosition) _imageAttachPosition->SetSprite(UIIcon::GetPrivateLandObjectAttach(item->ItemType()));
  UiParts::SetText(_labelSize.Get(), SizeText(*item));
  if (_imagePlacementPoint) {
    const auto type = GamePlacementCostTypeData::GetByType(NullableString(item->CostType()));
    // A cost type without a row leaves the icon as it was.
    if (type) _imagePlacementPoint->SetSprite(UIIcon::GetPrivateLandObjectFilter(type->icon.str() + ".png"));
  }
  UiParts::SetText(_labelCost.Get(), CostText(item->Cost()));
  if (_elementToggleBookmark) _elementToggleBookmark->SetToggle(item->IsBookmark, false);
  UiParts::Show(_tradeable.Get(), IsTradeable());
}

// Places at once unless the item is tradeable and the notice is still switched on; in that case
// placing waits for the popup's confirm button.
void UIViewOwnedObject::OnClickSelect() {
  if (!_ownedObject) return;
  if (!_ownedObject->InventoryItem || !IsTradeable() || !Main::IsBindItemMessageView()) {
    OnClickCreate();
    return;
  }
  engine::Ref<UIViewOwnedObject> self(this);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  // Closing the popup by its close button switches the notice back on, which undoes a tick the
  // player set on the toggle before backing out.
  node->SetOnCloseButton([] { Main::SetIsBindItemMessageView(true); });
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("itemUI_furniture_traded_msg");
  node->AddContens<UI::Common::PopupWindow::ContextPopupToggle>()
      ->AddOnToggle([](bool on) { Main::SetIsBindItemMessageView(!on); }, false)
      ->SetMiddleSizeByKey("comn_no_daily_recheck");
  // The popup can outlive the slot, hence the Ref: confirming after the slot is gone places
  // nothing.
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([self] {
    if (UIViewOwnedObject* slot = self.Get()) slot->OnClickCreate();
  });
  node->Execute();
}

// Bookmarks go by object table key, not by the single inventory item. The slot's stored item is
// not changed here; only the request and the top message go out.
void UIViewOwnedObject::OnChangeBookmark(bool on) {
  if (!_ownedObject) return;
  if (on) {
    Main::SendObjectBookmarkAdditive(_ownedObject->ObjectTableKey());
    HudFace::Get().OpenTopMessageByKey("sysmsg_favorites_register");
  } else {
    Main::SendObjectBookmarkRemove(_ownedObject->ObjectTableKey());
    HudFace::Get().OpenTopMessageByKey("sysmsg_favorites_cancel");
  }
}

// The common gate for both ways of placing: a tap straight from the slot and a confirm from the
// popup both pass the View's creation check here.
void UIViewOwnedObject::OnClickCreate() {
  if (!_ownedObject || !View::IsCanCreate(_ownedObject->ItemId(), false)) return;
  if (_ownedObject->IsTexture()) {
    CreateTexture();
  } else {
    CreateOnTile();
  }
}

// Papers need no panel or position. The new one is created on the edited house itself with panel 0
// and zero offsets, and outside a house the player only gets a message.
void UIViewOwnedObject::CreateTexture() {
  if (!UIPrivateLandEditing::IsEditingHouse()) {
    HudFace::Get().OpenTopMessageByKey("housing_sysmsg_3");
    return;
  }
  ObjectView* editing = View::EditingObject();
  auto capsule = Main::CurrentCapsule();
  if (!capsule || !editing->ObjectData()) return;
  const std::int32_t houseId = editing->ObjectId();
  // Only the house's own textures: a house standing inside keeps its own.
  std::vector<std::int32_t> old;
  for (const auto& texture : editing->ObjectData()->Textures()) {
    // Only the same kind is replaced: a new wallpaper removes the old wallpapers and leaves the
    // floor alone, and the other way round.
    if ((_ownedObject->IsWallpaper() && texture->IsWallpaper()) ||
        (_ownedObject->IsFloorpaper() && texture->IsFloorpaper()))
      old.push_back(texture->ObjectId);
  }
  // The old papers are removed before the new one is created, so the house does not hold two of a
  // kind. With none to replace, no request is sent.
  if (!old.empty()) Main::SendRemoveAll(&old);
  Data::PrivateLand::SourcePrivateLandObjectCreate::Get()
      .Set(capsule->CreateObjectUniqueId(), _ownedObject->ItemId(), _ownedObject->ObjectTableKey(), houseId, 0,
           {0, 0, 0}, {0, 0, 0}, 0, 0, _ownedObject->ItemType())
      .Update();
  Main::SendTempApply(true, nullptr);
}

// Places the item on the panel seen at the middle of the screen. The order matters: the panels
// facing the right way are shown first, because PickCentre considers shown panels only.
void UIViewOwnedObject::CreateOnTile() {
  View* view = View::Existing();
  ObjectView* editing = View::EditingObject();
  auto capsule = Main::CurrentCapsule();
  if (view == nullptr || editing == nullptr || !capsule) return;
  engine::Transform* rig = view->CameraViewingTransformTargetForEditing();
  // Wall decorations need the surface that looks back at the camera, so the rig's forward is
  // negated and rounded to whole axes: forward (0, 0, 1) asks for panels facing (0, 0, -1).
  // Everything else wants panels facing up.
  const engine::Vector3Int facing =
      _ownedObject->IsWallDeco()
          ? engine::Vector3Int(TileRounding::ToInt(-rig->forward().x), TileRounding::ToInt(-rig->forward().y),
                               TileRounding::ToInt(-rig->forward().z))
          : engine::Vector3Int(0, 1, 0);
  editing->SetVisiblePanelByDirection(facing);
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
  std::optional<CentreTarget> target = PickCentre(*editing, ray);
  if (!target) {
    // Nothing to place on: the direction set above is replaced by the zero direction before
    // leaving.
    editing->SetVisiblePanelByDirection({0, 0, 0});
    return;
  }
  TilePanel* panel = target->panel;
  ObjectView* owner = panel->Owner();
  // A panel on an object that cannot be edited passes the new item to the panel that object is
  // attached to. The target point stays the same and is converted into the new panel's space
  // below.
  if (owner != nullptr && !owner->IsEditable() && owner->AttachedPanel() != nullptr) panel = owner->AttachedPanel();
  const engine::Vector3 local = panel->transform()->InverseTransformPoint(target->point) - panel->StartLocalPosition();
  // Offsets from the panel's start corner become whole steps of half a unit: 3.0 gives 6.
  const std::int32_t dx = TileRounding::ToInt(local.x * 2.0);
  const std::int32_t dy = TileRounding::ToInt(local.y * 2.0);
  const std::int32_t dz = TileRounding::ToInt(local.z * 2.0);
  const float yaw = rig->eulerAngles().y;
  const engine::Vector3 capsuleEuler =
      editing->Capsule() ? editing->Capsule()->transform()->eulerAngles() : engine::Vector3();
  const auto settings = Main::GetObjectToolData(_ownedObject->ObjectTableKey());
  const engine::Vector3 size = settings ? settings->SpaceUsing.size.ToVector3() : engine::Vector3();
  // The footprint is turned as the camera and the capsule are, so the centring follows the way the
  // object will face. Missing setting data gives a zero size and so no shift.
  const engine::Vector3 turned = engine::Quaternion::Euler(rig->eulerAngles() + capsuleEuler) * size;
  // Half the turned footprint, taken off the target so that the object's middle, not its corner,
  // lands there. With dx 6 and a width of 4, hx is 2 and the object starts at 4. Turned half
  // round, the width is about -4, hx is -2, and the start moves to 8. Height is not shifted.
  const std::int32_t hx = TileRounding::ToInt(turned.x / 2.0);
  const std::int32_t hz = TileRounding::ToInt(turned.z / 2.0);
  const std::int32_t id = capsule->CreateObjectUniqueId();
  auto& create = Data::PrivateLand::SourcePrivateLandObjectCreate::Get().Set(
      id, _ownedObject->ItemId(), _ownedObject->ObjectTableKey(), panel->Owner() ? panel->Owner()->ObjectId() : 1,
      panel->Id(), {0, 0, 0}, {dx - hx, dy, dz - hz}, TileRounding::ToInt(yaw), 0,
      Data::PrivateLand::DataPlacementObject::kOnTileAttach);
  // Selecting the id just created, in the same update as the creation, makes the new object the
  // selection.
  auto& select = Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id);
  Core::DataObserver::DataObserver::UpdateSources({&create, &select});
}

// Answers only when the tag and the compare type belong together: the key tag with the int
// comparison, the type tag with the string one. Other pairs, and a key lookup on a slot without an
// item, give -1.
TutorialDynamicValue UIViewOwnedObject::GetTutorialDynamicItemValue(int compareValueType, const std::string& tagId) {
  if (tagId == kTutorialTag && compareValueType == kCompareKeyInt)
    return _ownedObject ? _ownedObject->ItemKey() : -1;
  if (tagId == kTutorialTypeTag && compareValueType == kCompareKeyString)
    return _ownedObject ? _ownedObject->ItemType() : std::string();
  return -1;
}

}  // namespace UI::PrivateLand::Editing
