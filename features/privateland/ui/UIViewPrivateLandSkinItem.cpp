/*
 * Shows one land skin as a row that can be refilled for another skin at any time. Build assembles
 * the parts while the row is inactive, Awake hooks the button once, and Set then replaces the item
 * key, the callback and the texts. The highlight is not part of Set: the owner of the list gives
 * it through SetSelect. The kept item key also answers tutorial lookups.
 */
#include "features/privateland/ui/UIViewPrivateLandSkinItem.h"

#include <string>

#include "data/rows/GameHousingLevelData.h"
#include "data/rows/GameHousingSizeData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameStructureData.h"
#include "data/rows/GameWayPointData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "services/StringsFace.h"
#include "ui/framework/UIIcon.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

engine::SceneObject* UIViewPrivateLandSkinItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewPrivateLandSkinItem", {520, 80}, {0, 0});
  root->SetActive(false);  // wakes once its parts are set
  auto* row = root->AddComponent<UIViewPrivateLandSkinItem>();
  row->_button = root->AddComponent<engine::Button>();
  UiParts::Panel(root->transform(), "_face", {520, 76}, {0, 0}, UITheme::kLandFill);
  row->_selected = UiParts::Rect(root->transform(), "_selected", {520, 80}, {0, 0});
  row->_icon = UiParts::Panel(root->transform(), "_icon", {64, 64}, {-220, 0}, UITheme::kLandFill);
  row->_equipped = UiParts::Rect(root->transform(), "_equipped", {30, 30}, {-190, 24});
  row->_name = UiParts::RichLabel(root->transform(), "_name", {220, 30}, {-60, 18}, UITheme::kFontFine);
  row->_size = UiParts::RichLabel(root->transform(), "_size", {100, 26}, {-110, -18}, UITheme::kFontFine);
  row->_level = UiParts::RichLabel(root->transform(), "_level", {140, 26}, {60, -18}, UITheme::kFontFine);
  row->_tower = UiParts::RichLabel(root->transform(), "_tower", {200, 26}, {170, 18}, UITheme::kFontFine);
  // Activation lets Awake run, and Awake needs _button to be assigned by then.
  root->SetActive(true);
  return root;
}

// The listener reads _onSelect at the moment of the click, so Set can swap the callback without
// adding a second listener. Before the first Set it is empty and a click does nothing.
void UIViewPrivateLandSkinItem::Awake() {
  engine::Ref<UIViewPrivateLandSkinItem> self(this);
  EngineEventExtensions::AddListener(_button.Get(), [self] {
    if (UIViewPrivateLandSkinItem* row = self.Get(); row && row->_onSelect) row->_onSelect();
  }, UISoundType::ButtonClick);
}

void UIViewPrivateLandSkinItem::Set(const KVNF::InvenItem& inven_item, std::function<void()> on_select) {
  _onSelect = std::move(on_select);
  // Stored before the row is registered as a tutorial target, because GetTutorialDynamicItemValue
  // answers from it.
  _itemKey = inven_item.item().key();
  // The tutorials service is optional; without it the row works the same but is not registered as
  // a target.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  // For an unknown key the icon and name are cleared rather than skipped, so a reused row does not
  // keep those of its previous skin.
  const auto item = GameItemData::Find(_itemKey);
  if (_icon) _icon->SetSprite(item ? UIIcon::GetItem(item->GetItemIconName()) : nullptr);
  SetEquip(inven_item.equipped());
  UiParts::SetText(_name.Get(), item ? item->GetItemName() : std::string());
  const engine::Vector2Int size = Data::PrivateLand::Main::GetSkinSize(inven_item);
  UiParts::SetText(_size.Get(), std::to_string(size.x) + "x" + std::to_string(size.y));
  SetConditions(_itemKey);
}

// Follows a chain of tables: item key to structure, structure to housing size, size to land level,
// and level to the tower and floor that must be reached. The level text is written before the
// level row is looked up, so it can change even when the tower text does not.
void UIViewPrivateLandSkinItem::SetConditions(std::int32_t itemKey) {
  // A missing row stops here and leaves the later labels as they were.
  const auto structure = GameStructureData::FindByItemKey(itemKey);
  if (!structure) return;
  const auto size = GameHousingSizeData::FindSingle(structure->Housing_Size_key);
  if (!size) return;
  const int level = size->level;
  UiParts::WriteFormat(_level.Get(), "housing_config_44", {level});
  const auto levelRow = GameHousingLevelData::GetByLevel_Single(level);
  if (!levelRow) return;
  const int floor = levelRow->need_arrived_floor;
  // A missing waypoint does not stop the text: the tower name is left blank and the floor is still
  // written.
  const auto waypoint = GameWayPointData::GetByTowerKey(levelRow->need_arrived_tower);
  const std::string tower = waypoint ? StringsFace::Text(waypoint->TTowerName.str()) : std::string();
  UiParts::WriteFormat(_tower.Get(), "itGetUI_titleString_field", {tower, floor});
}

void UIViewPrivateLandSkinItem::SetEquip(bool equipped) { UiParts::Show(_equipped.Get(), equipped); }

void UIViewPrivateLandSkinItem::SetSelect(bool selected) { UiParts::Show(_selected.Get(), selected); }

// The tag is ignored because the row registers under a single tag, kTutorialTag.
TutorialDynamicValue UIViewPrivateLandSkinItem::GetTutorialDynamicItemValue(int valueType,
                                                                           const std::string& /*tag_id*/) {
  return valueType == kKeyInt ? _itemKey : -1;
}

}  // namespace UI::PrivateLand
