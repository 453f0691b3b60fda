/*
 * Builds the widget tree of the item detail panel, fills it for one item at a time and turns its
 * buttons into events, lock requests or jumps to other screens. Show activates the panel, fills
 * header, abilities and sections through Set, and ends with AlignButtons; action buttons are set
 * one by one, with AlignButtons run again after them. The handlers share _curItem and
 * _itemInstanceID. Sprites and the dye section arrive asynchronously, so their callbacks hold an
 * engine Ref and test it before they touch the panel. Clear readies the panel for a new owner and
 * has to come before callbacks and buttons are set.
 */
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"

#include <algorithm>
#include <string>

#include "assets/MirelAddressables.h"
#include "net/session/model/ItemTypeRules.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemStorageData.h"
#include "data/rows/GameQuestData.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameStructureData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/tooltips/detail/TooltipShortCutRoutes.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipCollectionItem.h"
#include "features/tooltips/detail/UIItemTooltipCosmeticItem.h"
#include "features/tooltips/detail/UIItemTooltipDescItem.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffect.h"
#include "features/tooltips/detail/UIItemTooltipSkillItem.h"
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "fmt/format.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/InvenItemExtension.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/CraftingFace.h"
#include "services/EquipmentMode.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemLockState.h"
#include "services/ItemsFace.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

using Define::Inventory::kCharInven;

// Numbers of the showings that are enabled right now, shared by all panels of this class. OnEnable
// adds one and OnDisable removes it, and the counter only grows, so a panel that was closed and
// reopened never matches a number captured before. The dye section's load relies on that.
std::vector<std::uint64_t> UIItemDetailTooltipInvenPanel::_lstGUID;
std::uint64_t UIItemDetailTooltipInvenPanel::_nextGuid = 0;

namespace {

constexpr int kBadgeNotTradeable = 6;
// Where a recipe's made equipment has its name.
constexpr float kMakingEquipmentNameX = 20.0f;
// These three are looked up in the item's enable list and light a symbol when present. The badge
// above works the other way round: its presence turns the trade symbol off.
constexpr int kEnableEnchant = 2;
constexpr int kEnablePictorial = 10;
constexpr int kEnableCollection = 11;
constexpr std::size_t kGradeBands = 5;

const std::vector<std::string> kClassIcons = {"UI/Mirel2/Inventory/tooltip_pop_men_icon.png",
                                              "UI/Mirel2/Inventory/tooltip_pop_women_icon.png",
                                              "UI/Mirel2/Inventory/tooltip_pop_mix_icon.png"};

std::vector<std::string> GradeBandPaths() {
  std::vector<std::string> paths;
  // The files are numbered from 1 while the set is indexed from 0, so slot 0 holds the path ending
  // in top01.png and slot 4 the one ending in top05.png.
  for (std::size_t i = 1; i <= kGradeBands; ++i)
    paths.push_back(fmt::format("UI/Mirel2/Inventory/UI_Equip_info_pop_top{:02}.png", i));
  return paths;
}

}  // namespace

// ---- the template ----

void UIItemDetailTooltipInvenPanel::BuildTemplate(engine::SceneObject& root) {
  // Awake wires the buttons through the fields filled below, so the tree is built with the root
  // inactive and the root's earlier state is put back at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({560, 980});
  auto* p = root.AddComponent<UIItemDetailTooltipInvenPanel>();
  engine::Transform* t = root.transform();
  root.AddComponent<engine::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.94f});
  p->_acTitleGradeBg = UiParts::Image(t, "_acTitleGradeBg", {560, 120}, {0, 430});
  p->_acTitleGradeBg->SetColor({0.3f, 0.24f, 0.12f, 1.0f});
  engine::SceneObject* icon = UiParts::Rect(t, "_uiViewItemIcon", {96, 96}, {-210, 420});
  p->_uiViewItemIcon = UIInvenItem::GetOrBuild(*icon);
  p->acItemNameText = UiParts::MarkupLabel(t, "acItemNameText", {340, 40}, {40, 450});
  p->acTitle = UiParts::MarkupLabel(t, "acTitle", {120, 30}, {200, 400});
  p->acAttribute = UiParts::Image(t, "acAttribute", {36, 36}, {-130, 400});
  engine::SceneObject* symbols = UiParts::Rect(t, "acItemPanel", {340, 50}, {40, 395});
  p->acItemPanel = symbols;
  // In the order SetSymbols marks them; the template's sprites find each by its name.
  static const char* const kSymbols[] = {"SymbolTrade", "SymbolEnchant", "SymbolPictorial", "SymbolCollection"};
  for (int i = 0; i < 4; ++i) UIItemTooltipSymbolItem::Build(symbols->transform(), kSymbols[i], {-150.0f + 56.0f * i, 0});
  p->acCloseButton = UiParts::ShadedButton(t, "acCloseButton", {48, 48}, {250, 460});
  p->_foldButton = UiParts::ShadedButton(t, "_foldButton", {160, 40}, {-180, 360});
  p->_foldButtonText = UiParts::MarkupLabel(p->_foldButton->transform(), "_foldButtonText", {120, 36});
  p->_openArrow = UiParts::Image(p->_foldButton->transform(), "_openArrow", {24, 24}, {65, 0})->sceneObject();
  p->_closeArrow = UiParts::Image(p->_foldButton->transform(), "_closeArrow", {24, 24}, {65, 0})->sceneObject();
  p->acItemLockButton = UiParts::ShadedButton(UiParts::Rect(t, "acItemLock", {48, 48}, {250, 400})->transform(),
                                              "acItemLockButton", {48, 48});
  p->acLockImg = UiParts::Image(p->acItemLockButton->transform(), "acLockImg", {40, 40});
  p->acDropItemButton = UIIconTextButton::Build("acDropItemButton", t, {170, 360});
  engine::SceneObject* body = UiParts::Rect(t, "content", {540, 620}, {0, 330});
  // The pivot sits on the top edge, so the body hangs down from y 330 whatever its height becomes.
  engine::RectTransform::Of(body)->SetPivot({0.5f, 1.0f});
  UiParts::Column(body, 6);
  p->content = body;
  engine::Transform* b = body->transform();
  p->_abilities.acLevelItems = UiParts::Rect(b, "acLevelItems", {520, 80}, {0, 280});
  UiParts::Column(p->_abilities.acLevelItems.Get(), 2);
  UIItemTooltipAbilityItem::Build(p->_abilities.acLevelItems->transform());
  p->_abilities.acOptionItems = UiParts::Rect(b, "acOptionItems", {520, 140}, {0, 180});
  UiParts::Column(p->_abilities.acOptionItems.Get(), 2);
  for (int i = 0; i < 4; ++i) UIItemTooltipAbilityItem::Build(p->_abilities.acOptionItems->transform());
  p->_abilities.acSubOptionItems = UiParts::Rect(b, "acSubOptionItems", {520, 140}, {0, 40});
  UiParts::Column(p->_abilities.acSubOptionItems.Get(), 2);
  for (int i = 0; i < 4; ++i) UIItemTooltipAbilityItem::Build(p->_abilities.acSubOptionItems->transform());
  p->_abilities._sceneObjectGameMachine = UiParts::Rect(b, "_sceneObjectGameMachine", {520, 110}, {0, -60});
  UiParts::Column(p->_abilities._sceneObjectGameMachine.Get(), 2);
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* row = UIItemTooltipAbilityItem::Build(p->_abilities._sceneObjectGameMachine->transform());
    p->_abilities._uiViewAbilityText.emplace_back(row->GetComponent<UIItemTooltipAbilityItem>());
  }
  p->acSkillItem = UIItemTooltipSkillItem::Build(b, "acSkillItem")->GetComponent<UIItemTooltipBaseItem>();
  p->acDescItem = UIItemTooltipDescItem::Build(b)->GetComponent<UIItemTooltipBaseItem>();
  p->acCollectionItem = UIItemTooltipCollectionItem::Build(b)->GetComponent<UIItemTooltipBaseItem>();
  p->acCosmeticItem = UIItemTooltipCosmeticItem::Build(b)->GetComponent<UIItemTooltipBaseItem>();
  p->acEquipSetEffectItem = UIItemTooltipEquipSetEffect::Build(b)->GetComponent<UIItemTooltipBaseItem>();
  engine::SceneObject* area = UiParts::Rect(t, "acButtonArea", {540, 70}, {0, -410});
  UiParts::Row(area, 8);
  p->acButtonArea = area;
  // The names and the fields below are paired by index; a new button goes into both at the same
  // place, and the loop's count of 6 has to grow with them.
  const char* names[] = {"acDisassembleButton", "acEquipButton", "acUnequipButton", "acUseButton", "acCancelButton",
                         "acMoveButton"};
  engine::Ref<UIIconTextButton>* buttons[] = {&p->acDisassembleButton, &p->acEquipButton, &p->acUnequipButton,
                                              &p->acUseButton, &p->acCancelButton, &p->acMoveButton};
  for (int i = 0; i < 6; ++i) *buttons[i] = UIIconTextButton::Build(names[i], area->transform(), {-200.0f + 80.0f * i, 0});
  p->acDisassembleLockObj = UiParts::Image(p->acDisassembleButton->transform(), "acDisassembleLockObj", {28, 28},
                                           {60, 20})->sceneObject();
  engine::SceneObject* shortcuts = UiParts::Rect(t, "acShortCutButtonLayout", {540, 60}, {0, -340});
  UiParts::Row(shortcuts, 6);
  p->acShortCutButtonLayout = shortcuts;
  // Holds pointers to the panel's own Ref fields, so the loop below writes straight into them. At
  // 130 apart the buttons stand at x -195, -65, 65 and 195, and with a width of 124 that leaves a
  // gap of 6.
  struct Shortcut {
    const char* name;
    engine::Ref<engine::Button>* button;
    engine::Ref<engine::Text>* text;
    engine::Ref<engine::SceneObject>* lock;
  } cuts[] = {{"acShortCutExchange", &p->acShortCutExchange, &p->acShortCutExchangeText, &p->acShortCutExchangeContentLock},
              {"acShortCutPictorial", &p->acShortCutPictorial, &p->acShortCutPictorialText, &p->acShortCutPictorialContentLock},
              {"acShortCutCollection", &p->acShortCutCollection, &p->acShortCutCollectionText, &p->acShortCutCollectionContentLock},
              {"acShortCutEnchant", &p->acShortCutEnchant, &p->acShortCutEnchantText, &p->acShortCutEnchantContentLock}};
  for (int i = 0; i < 4; ++i) {
    *cuts[i].button = UiParts::ShadedButton(shortcuts->transform(), cuts[i].name, {124, 52}, {-195.0f + 130.0f * i, 0});
    *cuts[i].text = UiParts::MarkupLabel((*cuts[i].button)->transform(), "Text", {120, 40});
    // Covers the whole button. SetShortCut shows it while the target's content is not open yet,
    // and LeaveForShortCut later reads its active flag to decide whether the press may leave, so
    // it is state as well as decoration.
    engine::Image* lock = UiParts::Image((*cuts[i].button)->transform(), "ContentLock", {124, 52});
    lock->SetColor({0, 0, 0, 0.6f});
    *cuts[i].lock = lock->sceneObject();
  }
  engine::SceneObject* batch = UiParts::Rect(t, "BatchPoint", {300, 40}, {0, 360});
  p->BatchPoint = batch;
  p->BatchPointTitleText = UiParts::MarkupLabel(batch->transform(), "BatchPointTitleText", {160, 36}, {-70, 0});
  p->BatchPointText = UiParts::MarkupLabel(batch->transform(), "BatchPointText", {120, 36}, {80, 0});
  p->StructureSizeText = UiParts::MarkupLabel(batch->transform(), "StructureSizeText", {200, 30}, {0, -34});
  // Takes the same place and size as _uiViewItemIcon, because SetHousingTooltipMode shows one or
  // the other. The three marks share one spot too, and SetStructure enables one of them.
  engine::SceneObject* structure = UiParts::Image(t, "HousingStructureIcon", {96, 96}, {-210, 420})->sceneObject();
  p->HousingStructureIcon = structure;
  p->StructureIcon = UiParts::Image(structure->transform(), "StructureIcon", {88, 88});
  p->Bottom = UiParts::Image(structure->transform(), "Bottom", {28, 28}, {34, -34});
  p->Side = UiParts::Image(structure->transform(), "Side", {28, 28}, {34, -34});
  p->Land = UiParts::Image(structure->transform(), "Land", {28, 28}, {34, -34});
  root.SetActive(wasActive);
}

UIItemDetailTooltipInvenPanel::UIItemDetailTooltipInvenPanel() = default;
UIItemDetailTooltipInvenPanel::~UIItemDetailTooltipInvenPanel() = default;

// ---- set-up ----

void UIItemDetailTooltipInvenPanel::Awake() {
  UiParts::Show(_abilities._sceneObjectGameMachine, false);
  InitControl();
  // One registration for the panel's life: it answers for the item it shows.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
}

// Runs once, guarded by _isInit, since a second pass would add the listeners of the close, fold,
// drop and lock buttons again. HideAllContents, HideAllButtons and PrepareButton call it as well
// as Awake, so a panel that is filled or cleared before its Awake is already wired.
void UIItemDetailTooltipInvenPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  _abilities.CollectRows();
  // Kept in the order the children are found, which SetSymbols relies on when it pairs them with
  // its four values by index.
  _symbols.clear();
  if (engine::SceneObject* panel = acItemPanel.Get())
    for (UIItemTooltipSymbolItem* symbol : panel->GetComponentsInChildren<UIItemTooltipSymbolItem>(false))
      _symbols.push_back(symbol);
  if (UIInvenItem* icon = _uiViewItemIcon.Get()) icon->sceneObject()->SetActive(true);
  EngineEventExtensions::AddListener(acCloseButton.Get(), this, &UIItemDetailTooltipInvenPanel::Close, UISoundType::PopupClose);
  if (engine::Button* fold = _foldButton.Get()) {
    UiParts::SetText(_foldButtonText, StringsFace::Text("pictorialUI_equip_compare"));
    EngineEventExtensions::AddListener(fold, this, &UIItemDetailTooltipInvenPanel::OnClickFoldButton, UISoundType::ButtonClick);
  }
  LoadSprites(classes, kClassIcons, nullptr);
  if (_acTitleGradeBg) LoadSprites(gradeBgs, GradeBandPaths(), nullptr);
  UiParts::SetText(acTitle, StringsFace::Text("invenUI_equip"));
  UiParts::Show(acUnequipButton.Get(), false);
  if (UIIconTextButton* drop = acDropItemButton.Get()) {
    drop->SetButtonText(StringsFace::Text("itGetUI_Text_1"));
    EngineEventExtensions::AddListener(drop->button(), this, &UIItemDetailTooltipInvenPanel::OnClickDropItemBtn, UISoundType::ButtonClick);
  }
  EngineEventExtensions::AddListener(acItemLockButton.Get(), this, &UIItemDetailTooltipInvenPanel::OnClickItemLockBtn, UISoundType::ButtonClick);
  UiParts::SetText(BatchPointTitleText, StringsFace::Text("invenUI_beautyPoint"));
  UiParts::SetText(BatchPointText, "0");
  UiParts::Show(BatchPoint, false);
  UiParts::Show(HousingStructureIcon, false);
}

// A set counts as loaded only with the full number of slots and a live sprite in each one. A set
// that is still filling, or that has lost a sprite, is therefore loaded anew by LoadSprites.
bool UIItemDetailTooltipInvenPanel::IsLoaded(const SpriteSet& set, std::size_t size) {
  return set.size() == size && std::all_of(set.begin(), set.end(), [](const auto& s) { return s.Get() != nullptr; });
}

// Releases what the set held, sizes it to one empty slot per path and lets each load fill the slot
// of its own index, so slot order follows the paths and not the arrival. onLoaded runs from the
// callback of the last path. For a set that is already loaded the method returns without calling
// it, which is why SetGradeBand checks IsLoaded first and shows the band itself.
void UIItemDetailTooltipInvenPanel::LoadSprites(SpriteSet& set, const std::vector<std::string>& paths,
                                                std::function<void()> onLoaded) {
  if (IsLoaded(set, paths.size())) return;
  for (const auto& old : set)
    if (engine::Sprite* sprite = old.Get()) MirelAddressables::ReleaseAsset(sprite);
  set.assign(paths.size(), engine::Ref<engine::Sprite>());
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  // The callbacks reach the set through a member pointer and the Ref, because a reference to it
  // would dangle once the panel is gone. Whatever is not classes is taken for gradeBgs, so a third
  // set needs a branch of its own here.
  SpriteSet UIItemDetailTooltipInvenPanel::*member = &set == &classes ? &UIItemDetailTooltipInvenPanel::classes
                                                                      : &UIItemDetailTooltipInvenPanel::gradeBgs;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const bool last = i + 1 == paths.size();
    MirelAddressables::LoadAssetAsync<engine::Sprite>(
        GetInstanceID(), paths[i], [self, member, i, last, onLoaded](engine::Sprite* sprite) {
          UIItemDetailTooltipInvenPanel* panel = self.Get();
          if (!panel) return;
          SpriteSet& target = panel->*member;
          if (i < target.size()) target[i] = sprite;
          if (last && onLoaded) onLoaded();
        });
  }
}

// ---- showing ----

void UIItemDetailTooltipInvenPanel::SetFoldArrows(bool shown) {
  UiParts::Show(_openArrow, !shown);
  UiParts::Show(_closeArrow, shown);
}

// Activation has to come before Set: OnEnable hands out the number that SetDyeColor captures, and
// with an older number the loaded dye section would be thrown away. AlignButtons comes last,
// because Set shows the button area again through SetHousingTooltipMode even when no button is in
// it.
void UIItemDetailTooltipInvenPanel::Show(Item item, Item diffItem) {
  UiParts::Show(_foldButton.Get(), bAutoFolding);
  SetFoldArrows(!bAutoFolding);
  sceneObject()->SetActive(true);
  Set(std::move(item), std::move(diffItem));
  AlignButtons();
}

// Brings the panel to the front and shows the item without a comparison. The preset is not used;
// the icon gets the InventoryTooltip preset in Set.
void UIItemDetailTooltipInvenPanel::Show(Item item, InvenItemIconPreset) {
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  Set(std::move(item), nullptr);
  AlignButtons();
}

// Stores the items without drawing anything. It is the place where the required level is read, and
// Set does not do it, so SetItem has to run before SetEquipButton_new for the level check to
// count. An item without a row asks for level 0.
void UIItemDetailTooltipInvenPanel::SetItem(Item item, Item diffItem) {
  _curItem = std::move(item);
  _diffInvenItem = std::move(diffItem);
  std::shared_ptr<const GameItemData> row = _curItem ? _curItem->itemData() : nullptr;
  _itemRequireLevel = row ? row->requireLv : 0;
}

// Hides the sections before each filling, because not every path fills them all: SetForCollection
// gives the skill section no data, and one left from the previous item would stay on show.
void UIItemDetailTooltipInvenPanel::HideAllContents() {
  InitControl();
  _abilities.ClearRows();
  for (const auto* section : {&acDescItem, &acCosmeticItem, &acEquipSetEffectItem, &acSkillItem, &acCollectionItem})
    UiParts::Show(section->Get(), false);
}

// A null item returns at once and leaves the panel as it was. Housing mode is switched off early
// so that a structure shown before does not keep its icon and points on display. The comparison
// comes last, after SetAbility has filled the rows for the item itself.
void UIItemDetailTooltipInvenPanel::Set(Item item, Item diffItem) {
  if (!item) return;
  HideAllContents();
  SetHousingTooltipMode(false);
  _curItem = item;
  _itemInstanceID = item->Id();
  if (UIInvenItem* icon = _uiViewItemIcon.Get()) {
    icon->SetData(item, InvenItemIconPreset::InventoryTooltip, false, false);
    // The icon is for looking at here, so its toggle must not react to a press.
    if (engine::Toggle* toggle = icon->Toggle()) toggle->SetInteractable(false);
  }
  SetItemLockBtn(item.get());
  FillHeader(*item);
  SetAbility(*item);
  std::shared_ptr<const GameItemData> row = item->itemData();
  SetDyeColor(*item, row && row->IsHasModel(), row ? row->dyeCount : 0);
  for (const auto* section : {&acSkillItem, &acDescItem, &acCosmeticItem, &acEquipSetEffectItem})
    if (UIItemTooltipBaseItem* s = section->Get()) s->SetData(item.get());
  if (diffItem) SetDiffItem(std::move(diffItem), *item);
}

void UIItemDetailTooltipInvenPanel::FillHeader(const KVNFCopyClass::InvenItem& item) {
  std::shared_ptr<const GameItemData> row = item.itemData();
  UiParts::SetText(acItemNameText, StringsFace::Text(row ? row->GetItemNameKey() : "_name"));
  SetGradeBand(item.rarity());
  UiParts::Show(acTitle.Get(), item.equipped());
  const bool equipment = DEZExtensions::IsEquipMent(&item);
  if (engine::Image* attribute = acAttribute.Get()) {
    // Elements 1 to 5 by their name; an item without one (no attribute
    // entry, or 0) shows the "none" element's icon, not an empty image.
    const int element = item.attribute();
    if (equipment) {
      attribute->SetSprite(
          ClientCoreFace::Get().GetAttributeSprite(element >= 1 && element <= 5 ? item.attributeText() : "none"));
    }
    UiParts::Show(attribute, equipment);
  }
  SetSymbols(item);
}

void UIItemDetailTooltipInvenPanel::SetGradeBand(int rarity) {
  if (!_acTitleGradeBg) return;
  // Rarity 1 to 5 becomes index 0 to 4, and anything outside falls back to the first band: rarity
  // 3 gives index 2, while 0 and 6 both give 0.
  const std::size_t index = rarity < 1 || rarity > static_cast<int>(kGradeBands) ? 0 : rarity - 1;
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  // Used in two ways: called directly when the bands are loaded, or handed to LoadSprites to run
  // later. For the later run it holds a Ref instead of this and looks the sprite up again by its
  // index.
  auto show = [self, index] {
    UIItemDetailTooltipInvenPanel* panel = self.Get();
    if (!panel || index >= panel->gradeBgs.size()) return;
    if (engine::Image* image = panel->_acTitleGradeBg.Get()) image->SetSprite(panel->gradeBgs[index].Get());
  };
  if (IsLoaded(gradeBgs, kGradeBands)) {
    show();
  } else {
    LoadSprites(gradeBgs, GradeBandPaths(), show);
  }
}

void UIItemDetailTooltipInvenPanel::SetSymbols(const KVNFCopyClass::InvenItem& item) {
  std::shared_ptr<const GameItemData> row = item.itemData();
  if (!row) return;
  const KVNF::InvenItem& r = item.record();
  // The order is trade, enchant, pictorial, collection, the same in which BuildTemplate creates
  // the symbols. Trade is on unless its badge is present; the other three are on when their entry
  // is present.
  const bool able[] = {!DEZExtensions::IsBadge(r, kBadgeNotTradeable), DEZExtensions::IsEnable(r, kEnableEnchant),
                       DEZExtensions::IsEnable(r, kEnablePictorial), DEZExtensions::IsEnable(r, kEnableCollection)};
  for (std::size_t i = 0; i < _symbols.size() && i < 4; ++i) _symbols[i]->Able(able[i]);
  if (UIIconTextButton* drop = acDropItemButton.Get())
    if (engine::Button* button = drop->button()) button->SetInteractable(row->IsContainDropInfo());
}

void UIItemDetailTooltipInvenPanel::SetAbility(const KVNFCopyClass::InvenItem& item) {
  _abilities.SetAbility(item, bShowRequireLv, TargetLevel());
}

void UIItemDetailTooltipInvenPanel::SetDummyAbility(const KVNFCopyClass::InvenItem& item) {
  _abilities.SetDummyAbility(item, bShowRequireLv, TargetLevel());
}

void UIItemDetailTooltipInvenPanel::SetDiffItem(Item diffItem, const KVNFCopyClass::InvenItem& item) {
  if (!diffItem) return;
  _diffInvenItem = std::move(diffItem);
  _abilities.SetDiffItem(_diffInvenItem, item);
}

void UIItemDetailTooltipInvenPanel::ShowForCollection(Item item) {
  transform()->SetAsLastSibling();
  UiParts::Show(_foldButton.Get(), bAutoFolding);
  SetFoldArrows(!bAutoFolding);
  sceneObject()->SetActive(true);
  SetForCollection(std::move(item));
  AlignButtons();
}

// Fills the panel for an item viewed from the collection. It differs from Set in three ways: the
// lock button is disabled by passing null, the abilities come from SetDummyAbility, and neither
// the skill section nor the dye section is given data.
void UIItemDetailTooltipInvenPanel::SetForCollection(Item item) {
  if (!item) return;
  _curItem = item;
  _itemInstanceID = item->Id();
  if (UIInvenItem* icon = _uiViewItemIcon.Get()) {
    icon->SetData(item, InvenItemIconPreset::InventoryTooltip, false, false);
    if (engine::Toggle* toggle = icon->Toggle()) toggle->SetInteractable(false);
  }
  HideAllContents();
  SetHousingTooltipMode(false);
  SetItemLockBtn(nullptr);
  FillHeader(*item);
  SetDummyAbility(*item);
  for (const auto* section : {&acDescItem, &acCosmeticItem, &acEquipSetEffectItem})
    if (UIItemTooltipBaseItem* s = section->Get()) s->SetData(item.get());
}

// The drop button is disabled after the filling and not before, because SetSymbols, reached
// through FillHeader, sets it from the item's row.
void UIItemDetailTooltipInvenPanel::SetForMaking(Item item) {
  SetForCollection(std::move(item));
  if (UIIconTextButton* drop = acDropItemButton.Get())
    if (engine::Button* button = drop->button()) button->SetInteractable(false);
}

void UIItemDetailTooltipInvenPanel::PlaceNameForMaking(const KVNFCopyClass::InvenItem& item) {
  engine::Text* name = acItemNameText.Get();
  if (!name) return;
  const bool equipment = ItemTypeRules::IsEquipmentTab(item.GetSecondTabName());
  // Only x changes, so the height that the layout gave the name is kept. Equipment moves it to 20
  // and everything else puts it back to 0, which also undoes the shift of an earlier item.
  engine::Vector3 position = name->transform()->localPosition();
  position.x = equipment ? kMakingEquipmentNameX : 0.0f;
  name->transform()->SetLocalPosition(position);
}

void UIItemDetailTooltipInvenPanel::ShowFusionCostumeResult(Item item) {
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  Set(std::move(item), nullptr);
  // The buttons are hidden one by one instead of through HideAllButtons, which would also hide the
  // lock button that Set has just prepared.
  for (const auto* button : {&acDisassembleButton, &acEquipButton, &acUnequipButton, &acUseButton, &acMoveButton,
                             &acCancelButton})
    UiParts::Show(button->Get(), false);
}

// AlignButtons runs after SetStructure because housing mode hides the button area along with the
// equip and unequip buttons; the area comes back only if another action button is still on.
void UIItemDetailTooltipInvenPanel::ShowStructureItem(const GameStructureData& db, Item item) {
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  _curItem = std::move(item);
  if (_curItem) SetStructure(db, *_curItem);
  AlignButtons();
}

// Follows the same steps as Set, with the structure's icon, points and size added. Housing mode
// goes on at the end, so the drop button stays hidden whatever FillHeader did to it, and the
// structure's picture takes the item icon's place.
void UIItemDetailTooltipInvenPanel::SetStructure(const GameStructureData& db, const KVNFCopyClass::InvenItem& item) {
  HideAllContents();
  _itemInstanceID = item.Id();
  SetItemLockBtn(&item);
  FillHeader(item);
  SetAbility(item);
  std::shared_ptr<const GameItemData> row = item.itemData();
  SetDyeColor(item, row && row->IsHasModel(), row ? row->dyeCount : 0);
  for (const auto* section : {&acDescItem, &acCosmeticItem, &acEquipSetEffectItem, &acSkillItem})
    if (UIItemTooltipBaseItem* s = section->Get()) s->SetData(&item);
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), db.GetIconPath(), [self](engine::Sprite* sprite) {
    if (UIItemDetailTooltipInvenPanel* panel = self.Get())
      if (engine::Image* icon = panel->StructureIcon.Get()) icon->SetSprite(sprite);
  });
  // A wall decoration is marked Side and measured by width and height; other structures are marked
  // Bottom and measured by width and depth. All three marks are switched off first, so none is
  // left from the previous structure.
  const bool walldeco = row && row->itemtype.str() == "walldeco";
  for (const auto* mark : {&Bottom, &Side, &Land})
    if (engine::Image* image = mark->Get()) image->SetEnabled(false);
  if (engine::Image* mark = walldeco ? Side.Get() : Bottom.Get()) mark->SetEnabled(true);
  UiParts::SetText(BatchPointText, CompositeFormat::Format("{0:N0}", {db.point_type_value}));
  UiParts::SetText(StructureSizeText, StructureSizeLabel(db, walldeco));
  SetHousingTooltipMode(true);
}

std::string UIItemDetailTooltipInvenPanel::StructureSizeLabel(const GameStructureData& db, bool walldeco) const {
  const std::optional<engine::Vector3Int> size = PrivateLandFace::Get().GetObjectFootprintSize(db.GetModel());
  // A floor piece of 2 by 3 cells gives 6 and takes the text housing_config_20. A model without a
  // known size counts as 0 and takes housing_config_17, and a negative product gives an empty
  // label.
  const int product = size ? size->x * (walldeco ? size->y : size->z) : 0;
  if (product < 0) return std::string();
  return StringsFace::Text(product == 0 ? "housing_config_17" : "housing_config_20");
}

// ---- the dye section ----

void UIItemDetailTooltipInvenPanel::SetDyeColor(const KVNFCopyClass::InvenItem& item, bool hasModel, int dyeCount) {
  // Three ways lead on from here: an item without a model hides the section, a section that
  // already exists is refilled at once, and otherwise one is instantiated and filled on arrival.
  // The colours are copied into a vector first, because the callback may run after the item is
  // gone.
  UIItemTooltipDyeColor* dye = _uiTooltipDyeColor.Get();
  if (!hasModel) {
    UiParts::Show(dye, false);
    return;
  }
  const std::vector<std::uint32_t> colours(item.record().item().color().begin(), item.record().item().color().end());
  if (dye) {
    dye->SetData(colours, dyeCount);
    UiParts::Show(dye, true);
    return;
  }
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  // Ties the load to this showing. If the panel has number 7 now and is closed and reopened as 8
  // before the section arrives, 7 is no longer in the list and the instance is released instead of
  // being put into a panel that shows something else.
  const std::uint64_t guid = _guid;
  MirelAddressables::InstantiateAsync(
      GetInstanceID(), UIItemTooltipDyeColor::kTemplatePath,
      [self, guid, colours, dyeCount](engine::SceneObject* object) {
        if (!object) return;
        UIItemDetailTooltipInvenPanel* panel = self.Get();
        const bool current = panel && std::find(_lstGUID.begin(), _lstGUID.end(), guid) != _lstGUID.end();
        auto* dye = object->GetComponent<UIItemTooltipDyeColor>();
        // Two loads can be under way in one showing when Set runs twice. The first to arrive
        // becomes the section and the next finds the field taken, so it is released; without this
        // test the panel would carry two sections.
        if (!current || !dye || panel->_uiTooltipDyeColor) {
          MirelAddressables::ReleaseInstance(object);
          return;
        }
        if (engine::SceneObject* parent = panel->content.Get()) object->transform()->SetParent(parent->transform(), false);
        panel->_uiTooltipDyeColor = dye;
        dye->SetData(colours, dyeCount);
      });
}

UIItemTooltipDyeColor* UIItemDetailTooltipInvenPanel::dyeSection() const { return _uiTooltipDyeColor.Get(); }

// Clearing the field matters as much as the release: SetDyeColor takes an empty field as the sign
// to instantiate a new section for the next item.
void UIItemDetailTooltipInvenPanel::ReleaseDye() {
  if (UIItemTooltipDyeColor* dye = _uiTooltipDyeColor.Get()) MirelAddressables::ReleaseInstance(dye->sceneObject());
  _uiTooltipDyeColor = nullptr;
}

// ---- the lock toggle ----

void UIItemDetailTooltipInvenPanel::SetItemLockBtn(const KVNFCopyClass::InvenItem* item) {
  engine::Button* lock = acItemLockButton.Get();
  if (lock) {
    engine::Transform* parent = lock->transform()->parent();
    // The button sits inside a holder object of its own, so showing the button is not enough while
    // that holder is inactive.
    if (bShowLockImg && parent && !parent->sceneObject()->activeSelf()) parent->sceneObject()->SetActive(true);
    UiParts::Show(lock, bShowLockImg);
  }
  // A null item, as SetForCollection passes it, or a panel that does not show the lock leaves the
  // button disabled and the icon in the disabled colour, and no sprite is loaded.
  if (!item || !lock || !bShowLockImg) {
    if (lock) lock->SetInteractable(false);
    if (engine::Image* image = acLockImg.Get()) image->SetColor(_disabledColor);
    return;
  }
  const int state = DEZExtensions::GetLockState(item->record());
  // State 2 is a quest lock, 1 a plain lock, and the rest takes the open icon. The button can be
  // pressed before the sprite arrives, since the click handler reads the item's state and not the
  // picture.
  const char* path = state == 2 ? kLockQuestIcon : state == 1 ? kLockIcon : kLockOpenIcon;
  const bool locked = state != 0;
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), path, [self, locked](engine::Sprite* sprite) {
    if (UIItemDetailTooltipInvenPanel* panel = self.Get()) panel->ShowLockSprite(sprite, locked);
  });
  lock->SetInteractable(true);
  if (engine::Image* image = acLockImg.Get()) image->SetColor(engine::Color::White());
}

void UIItemDetailTooltipInvenPanel::ShowLockSprite(engine::Sprite* sprite, bool locked) {
  // The two slots own one sprite each, and a quest lock shares the locked slot with the plain
  // lock. Replacing a sprite releases the old one, except when the same sprite arrives again, as
  // releasing it would give up the picture about to be shown.
  engine::Ref<engine::Sprite>& slot = locked ? _itemLockSprite : _itemUnLockSprte;
  if (engine::Sprite* old = slot.Get(); old && old != sprite) MirelAddressables::ReleaseAsset(old);
  slot = sprite;
  if (engine::Image* image = acLockImg.Get()) image->SetSprite(sprite);
}

engine::Sprite* UIItemDetailTooltipInvenPanel::itemLockSprite() const { return _itemLockSprite.Get(); }
engine::Sprite* UIItemDetailTooltipInvenPanel::itemUnLockSprte() const { return _itemUnLockSprte.Get(); }

// ---- buttons and modes ----

bool UIItemDetailTooltipInvenPanel::IsAnyButtonShow() const {
  // Looks at each button's own flag and not at the hierarchy. The area that holds the buttons may
  // be hidden at this moment, and asking the hierarchy would then find no button and keep the area
  // hidden for good.
  for (const auto* button : {&acDisassembleButton, &acEquipButton, &acUnequipButton, &acUseButton, &acMoveButton,
                             &acCancelButton})
    if (UIIconTextButton* b = button->Get(); b && b->sceneObject()->activeSelf()) return true;
  return false;
}

// Has to run after the action buttons are set, since it decides from their present state. The
// unequip button wins over equip and disassemble. As SetOKButton_new uses that same button, a
// confirm button pushes those two aside as well.
void UIItemDetailTooltipInvenPanel::AlignButtons() {
  const bool any = IsAnyButtonShow();
  UiParts::Show(acButtonArea, any);
  if (any && UiParts::IsShown(acUnequipButton.Get())) {
    UiParts::Show(acDisassembleButton.Get(), false);
    UiParts::Show(acEquipButton.Get(), false);
  }
}

void UIItemDetailTooltipInvenPanel::HideAllButtons() {
  if (!IsAlive()) return;
  InitControl();
  // Makes an unequip icon that is still loading outdated, so its callback will not write a sprite
  // and label onto a button that has since been hidden or given another use.
  ++unequipIconLoad_;
  for (const auto* button : {&acEquipButton, &acUnequipButton, &acUseButton, &acMoveButton, &acCancelButton,
                             &acDisassembleButton})
    UiParts::Show(button->Get(), false);
  UiParts::Show(acItemLockButton.Get(), false);
  UiParts::Show(acDisassembleLockObj, false);
}

void UIItemDetailTooltipInvenPanel::HideAllShortCutButtons() {
  UiParts::Show(acShortCutButtonLayout, false);
  // Dropped together with the buttons, so the callback of one showing cannot run from a shortcut
  // of the next.
  ShortCutCallback = nullptr;
}

void UIItemDetailTooltipInvenPanel::SetHousingTooltipMode(bool on) {
  UiParts::Show(BatchPoint, on);
  UiParts::Show(HousingStructureIcon, on);
  UiParts::Show(_uiViewItemIcon.Get(), !on);
  UiParts::Show(acButtonArea, !on);
  if (on) {
    for (const auto* button : {&acEquipButton, &acUnequipButton, &acDropItemButton})
      UiParts::Show(button->Get(), false);
  }
  // Comes last so that it overrides the line above that shows the button area when housing mode is
  // off: an information-only tooltip has no action area in either mode. Callers that run
  // AlignButtons afterwards decide about the area once more.
  if (_showType == UIItemTooltipShowType::OnlyInfo) {
    UiParts::Show(acButtonArea, false);
    UiParts::Show(acShortCutButtonLayout, false);
  }
}

void UIItemDetailTooltipInvenPanel::HideLeftPanelCloseButton() { UiParts::Show(acCloseButton.Get(), false); }

bool UIItemDetailTooltipInvenPanel::IsShow() const { return sceneObject()->activeSelf(); }

int UIItemDetailTooltipInvenPanel::TargetLevel() const {
  // Zero means that no level was set, and then the controlled actor's level counts, or 0 without
  // an actor. With 25 set, an item for level 20 passes even if the actor is at 10.
  if (targetLevel != 0) return targetLevel;
  return ActorsFace::Get().ControlActorLevel().value_or(0);
}

void UIItemDetailTooltipInvenPanel::SetAnchoredPosition(engine::Vector2 position) {
  engine::RectTransform::Of(sceneObject())->SetAnchoredPosition(position);
}

void UIItemDetailTooltipInvenPanel::MoveAnchoredPosition(engine::Vector2 delta) {
  engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  rect->SetAnchoredPosition(rect->anchoredPosition() + delta);
}

TutorialDynamicValue UIItemDetailTooltipInvenPanel::GetTutorialDynamicItemValue(int valueType, const std::string&) {
  // Answers one kind of question, the integer key of the shown item; with no item or another kind
  // of value the answer is -1.
  if (!_curItem || valueType != ITutorialDynamicItem::kKeyInt) return -1;
  return _curItem->Key();
}

void UIItemDetailTooltipInvenPanel::OnClickFoldButton() {
  if (!_diffTooltipFoldCallback) return;
  // The arrows themselves hold the fold state: a visible close arrow means the comparison is open
  // and this press folds it. After Show with bAutoFolding the open arrow is on, so the first press
  // gives true and unfolds.
  const bool active = !(_closeArrow && _closeArrow->activeInHierarchy());
  SetFoldArrows(active);
  _diffTooltipFoldCallback(active);
}

void UIItemDetailTooltipInvenPanel::OnClickDropItemBtn() {
  if (!_curItem) return;
  std::shared_ptr<const GameItemData> row = _curItem->itemData();
  if (!row) return;
  // Closes only if the drop panel really opened, so a refused opening leaves the player with the
  // tooltip.
  if (UIItemDropInfomationPanel::OpenAndShow(*row, _curItem->rarity())) Close();
}

// ---- closing ----

void UIItemDetailTooltipInvenPanel::ResetState() {
  // Shared by Close, CloseOnly and Clear. The id falls back to -1, so whoever reports an event has
  // to read it before closing. The lock display, the target level and the lock's inventory type
  // last for one showing and have to be set again for the next. The item itself stays in _curItem.
  _itemRequireLevel = 0;
  targetLevel = 0;
  bShowLockImg = false;
  _itemInstanceID = -1;
  lockItemInvenType = kCharInven;
}

// A panel that is already inactive returns at once, so the closed callback is not called twice for
// one showing. The callback is moved out and run last, when the panel is fully reset: it may open
// the panel again with a new callback, and clearing the field after the call would wipe that one.
void UIItemDetailTooltipInvenPanel::Close() {
  if (!sceneObject()->activeSelf()) return;
  sceneObject()->SetActive(false);
  std::function<void()> closed = std::move(_closedCallback);
  _closedCallback = nullptr;
  _diffTooltipFoldCallback = nullptr;
  ResetState();
  ReleaseDye();
  if (closed) closed();
}

// Hides the panel without telling anyone. Unlike Close it leaves the closed callback, the fold
// callback and the dye section in place.
void UIItemDetailTooltipInvenPanel::CloseOnly() {
  sceneObject()->SetActive(false);
  ResetState();
}

// Drops what the previous owner set, namely callbacks, buttons and shortcuts, but does not hide
// the panel or forget the item. bOverFlowItem is not touched either; that flag changes through
// DisableOverFlowItem.
void UIItemDetailTooltipInvenPanel::Clear() {
  if (!IsAlive()) return;
  ResetState();
  bForceDisableBtn = false;
  _closedCallback = nullptr;
  _eventCallBack = nullptr;
  _OnUpdateDisassembleLockState = nullptr;
  _diffTooltipFoldCallback = nullptr;
  UiParts::Show(acTitle.Get(), true);
  UiParts::Show(_foldButton.Get(), false);
  HideAllButtons();
  HideAllShortCutButtons();
}

// ---- lifecycle ----

void UIItemDetailTooltipInvenPanel::OnEnable() {
  // Each activation counts as a new showing, even for the same panel, so loads started in an
  // earlier one can be told apart.
  _guid = ++_nextGuid;
  _lstGUID.push_back(_guid);
}

void UIItemDetailTooltipInvenPanel::OnDisable() {
  _lstGUID.erase(std::remove(_lstGUID.begin(), _lstGUID.end(), _guid), _lstGUID.end());
}

bool UIItemDetailTooltipInvenPanel::IsPointerOutside(engine::Vector2 point) const {
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(engine::RectTransform::Of(sceneObject()), point);
}

// The primary pointer is the mouse or, on a phone, the first finger: a
// finger lifted outside closes the panel as a mouse release does.
void UIItemDetailTooltipInvenPanel::Update() {
  if (!isAutoClose || !sceneObject()->activeInHierarchy()) return;
  engine::Vector2 point;
  // The order of the two tests matters: point is filled in by ReleasedThisFrame and means nothing
  // until that has returned true.
  if (TooltipTouch::ReleasedThisFrame(point) && IsPointerOutside(point)) Close();
}

void UIItemDetailTooltipInvenPanel::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  for (engine::Ref<engine::Sprite>* sprite : {&_itemLockSprite, &_itemUnLockSprte})
    if (engine::Sprite* s = sprite->Get()) MirelAddressables::ReleaseAsset(s);
  for (const auto& sprite : classes)
    if (engine::Sprite* s = sprite.Get()) MirelAddressables::ReleaseAsset(s);
  // Dropped here as well as in Clear, because Clear returns without doing anything when the panel
  // no longer counts as alive.
  _eventCallBack = nullptr;
  Clear();
}

// ---- action buttons ----

namespace {

constexpr const char* kAskAgainKey = "popup_ask_toggle1";
constexpr const char* kUnequipIcon = "UI/Mirel/Inventory/inventory_n_pop_btn_icon_01.png";
using Define::Inventory::kDepositoryInven;
using Define::Inventory::kCostumeInven;
constexpr int kEnableDisassemble = 1;
constexpr int kMessageLayer = 100;
constexpr float kMessageSeconds = 3.0f;

}  // namespace

// Common first step of the button setters. It clears the old listeners, because each setter adds
// its own and a button set twice would otherwise report twice for one press. With overflowStep and
// an overflow item it also hides all buttons and shortcuts, so the one the caller shows next
// stands alone. Equip, choice and cancel ask for that step; unequip, confirm, disassemble and move
// do not. Null means there is no button to set.
UIIconTextButton* UIItemDetailTooltipInvenPanel::PrepareButton(const engine::Ref<UIIconTextButton>& ref,
                                                               bool overflowStep) {
  InitControl();
  UIIconTextButton* button = ref.Get();
  if (!button) return nullptr;
  if (engine::Button* b = button->button()) b->onClick.Clear();
  if (overflowStep && bOverFlowItem) {
    HideAllButtons();
    HideAllShortCutButtons();
  }
  return button;
}

// The event goes out before Close, because closing resets the id to -1. The receiver therefore
// still finds the panel open.
void UIItemDetailTooltipInvenPanel::ReportAndClose(UIItemTooltipEventType type) {
  if (_eventCallBack) _eventCallBack(type, _itemInstanceID);
  Close();
}

void UIItemDetailTooltipInvenPanel::SetEquipButton_new() {
  if (!_curItem) return;
  UIIconTextButton* button = PrepareButton(acEquipButton, true);
  if (!button) return;
  EngineEventExtensions::AddListener(button->button(), this, &UIItemDetailTooltipInvenPanel::OnClickEquipButton, UISoundType::ItemEquip);
  button->SetButtonOnlyText(StringsFace::Text("itemTooltip_btn_equip"));
  // The level counts only while bShowRequireLv is on, and then the target level has to reach the
  // item's: 10 against 20 disables the button, 25 against 20 enables it. A disabled button is
  // still shown; bForceDisableBtn is what hides it.
  const bool interactable =
      IsPossibleEquipWeapon(*_curItem) && (!bShowRequireLv || TargetLevel() >= _itemRequireLevel);
  if (engine::Button* b = button->button()) b->SetInteractable(interactable);
  UiParts::Show(button, !bForceDisableBtn);
}

void UIItemDetailTooltipInvenPanel::SetUnEquipButton_new() {
  if (!_curItem) return;
  UIIconTextButton* button = PrepareButton(acUnequipButton, false);
  if (!button) return;
  EngineEventExtensions::AddListener(button->button(), this, &UIItemDetailTooltipInvenPanel::OnClickUnEquipButton, UISoundType::ButtonCancel);
  if (engine::Button* b = button->button()) b->SetInteractable(true);
  UiParts::Show(button, true);
  engine::Ref<UIIconTextButton> target(button);
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  // The button can be pressed right away, while its icon and label follow with the load. The
  // number marks this request: HideAllButtons, SetOKButton_new and a later call of this method
  // each raise the counter, and the callback gives up unless its own number is still the latest.
  const unsigned load = ++unequipIconLoad_;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), kUnequipIcon, [target, self, load](engine::Sprite* sprite) {
    // A confirm button or a cleared panel set since keeps its own look.
    if (!self || self->unequipIconLoad_ != load) return;
    if (UIIconTextButton* b = target.Get()) b->SetButton(sprite, StringsFace::Text("invenUI_btn_removal"));
  });
}

void UIItemDetailTooltipInvenPanel::SetChoiceButton_new(bool isInteractable) {
  UIIconTextButton* button = PrepareButton(acUseButton, true);
  if (!button) return;
  EngineEventExtensions::AddListener(
      button->button(), [self = engine::Ref<UIItemDetailTooltipInvenPanel>(this)] { if (self) self->ReportAndClose(UIItemTooltipEventType::Use); },
      UISoundType::ItemSelect);
  button->SetButtonOnlyText(StringsFace::Text("System_choice"));
  if (engine::Button* b = button->button()) b->SetInteractable(isInteractable);
  UiParts::Show(button, true);
}

void UIItemDetailTooltipInvenPanel::SetCancelButton() {
  UIIconTextButton* button = PrepareButton(acCancelButton, true);
  if (!button) return;
  EngineEventExtensions::AddListener(
      button->button(), [self = engine::Ref<UIItemDetailTooltipInvenPanel>(this)] { if (self) self->ReportAndClose(UIItemTooltipEventType::Cancel); },
      UISoundType::ItemSelect);
  button->SetButtonOnlyText(StringsFace::Text("invenUI_btn_removal"));
  if (engine::Button* b = button->button()) b->SetInteractable(true);
  UiParts::Show(button, true);
}

// Borrows the unequip button for a plain confirm. The press goes straight to Close, so the closed
// callback runs but no event is reported. Raising the load number keeps a late unequip icon from
// replacing the confirm text.
void UIItemDetailTooltipInvenPanel::SetOKButton_new() {
  UIIconTextButton* button = PrepareButton(acUnequipButton, false);
  if (!button) return;
  ++unequipIconLoad_;
  EngineEventExtensions::AddListener(button->button(), this, &UIItemDetailTooltipInvenPanel::Close, UISoundType::PopupClose);
  button->SetButtonOnlyText(StringsFace::Text("popUp_btn_confirm"));
  if (engine::Button* b = button->button()) b->SetInteractable(true);
  UiParts::Show(button, true);
}

void UIItemDetailTooltipInvenPanel::SetDisassembleButton(bool isLock) {
  if (!_curItem) return;
  UIIconTextButton* button = PrepareButton(acDisassembleButton, false);
  if (!button) return;
  // Taken when the button is set and read later by OnClickDisassemble, so after a change of the
  // lock the button has to be set again. The overlay has three causes, a missing enable entry, the
  // caller's isLock and the item's own lock, whereas the press is refused on the item's lock
  // alone.
  _disassembleLocked = DEZExtensions::GetLockState(_curItem->record()) > 0;
  const bool mark = !DEZExtensions::IsEnable(_curItem->record(), kEnableDisassemble) || isLock || _disassembleLocked;
  UiParts::Show(acDisassembleLockObj, mark);
  EngineEventExtensions::AddListener(button->button(), this, &UIItemDetailTooltipInvenPanel::OnClickDisassemble,
                                     std::string_view("event:/es2d/ui/disassemble"));
  button->SetButtonOnlyText(StringsFace::Text("invenUI_disassemble"));
  UiParts::Show(button, true);
}

void UIItemDetailTooltipInvenPanel::OnClickDisassemble() {
  // A locked item gets a message and the tooltip stays open, so the player can unlock it from
  // here.
  if (_disassembleLocked) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("Lock_UI_disassemble_disabled"), kMessageSeconds, kMessageLayer);
    return;
  }
  ReportAndClose(UIItemTooltipEventType::Disassemble);
}

void UIItemDetailTooltipInvenPanel::SetMoveButton() {
  UIIconTextButton* button = PrepareButton(acMoveButton, false);
  if (!button) return;
  EngineEventExtensions::AddListener(
      button->button(), [self = engine::Ref<UIItemDetailTooltipInvenPanel>(this)] { if (self) self->ReportAndClose(UIItemTooltipEventType::Move); },
      UISoundType::ButtonClick);
  button->SetButtonOnlyText(StringsFace::Text("comn_move"));
  UiParts::Show(button, true);
}

namespace {

// The equip and unequip handlers can also be called directly, without a click, so they make sure
// themselves that the button is there, enabled and visible through all its parents. A button
// inside a hidden area does not count.
bool IsPressable(const engine::Ref<UIIconTextButton>& ref) {
  UIIconTextButton* button = ref.Get();
  engine::Button* b = button ? button->button() : nullptr;
  return b && b->interactable() && b->isActiveAndEnabled() && button->sceneObject()->activeInHierarchy();
}

}  // namespace

void UIItemDetailTooltipInvenPanel::OnClickEquipButton() {
  if (IsPressable(acEquipButton)) ReportAndClose(UIItemTooltipEventType::Equip);
}

void UIItemDetailTooltipInvenPanel::OnClickUnEquipButton() {
  if (IsPressable(acUnequipButton)) ReportAndClose(UIItemTooltipEventType::UnEquip);
}

// In the inventory screen's look view a costume weapon goes only with a
// worn weapon of its own type.
bool UIItemDetailTooltipInvenPanel::IsPossibleEquipWeapon(const KVNFCopyClass::InvenItem& item) const {
  // Allows the item unless every condition for a refusal is met: a weapon filter, the inventory
  // screen open in the look view, a controlled actor, and a worn weapon of another type. A sword
  // over a worn wand is refused there, yet allowed in the normal view.
  if (!item.IsAllWeaponFilter()) return true;
  ItemsFace& items = ItemsFace::Get();
  if (!items.IsInventoryPanelShown() || items.InventoryEquipMode() != static_cast<int>(EquipmentMode::LOOK)) return true;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return true;
  const std::shared_ptr<const GameItemData> row = item.itemData();
  const int type = static_cast<int>(GameSkillKlass::GetSkillItemType(row ? row->equipItemType : 0));
  return actors.GetWeaponItemType() == type;
}

// Turning the flag on hides everything at once and makes PrepareButton repeat that for the setters
// that ask for it. Turning it off only lifts the rule; what was hidden stays hidden until it is
// set again.
void UIItemDetailTooltipInvenPanel::DisableOverFlowItem(bool value) {
  bOverFlowItem = value;
  if (!value) return;
  HideAllButtons();
  HideAllShortCutButtons();
}

// ---- the lock request ----

void UIItemDetailTooltipInvenPanel::OnClickItemLockBtn() {
  if (!_curItem) return;
  int invenType = lockItemInvenType;
  // An item in the depository keeps that inventory type. For any other type the storage row of the
  // item's sort decides, for example 7 where the row says dataStoreLoc 7, and without such a row
  // the panel's own value stands.
  if (invenType != kDepositoryInven)
    if (std::shared_ptr<GameItemStorageData> storage = GameItemStorageData::FindSingle(_curItem->sort()))
      invenType = storage->dataStoreLoc;
  const int state = DEZExtensions::GetLockState(_curItem->record());
  // A quest lock cannot be lifted here, so the popup only names the quest and offers confirm.
  // Without a key or a matching row the text is filled in with an empty title.
  if (state == Define::Inventory::ItemLockState::QUEST_LOCK) {
    const std::string& questKey = _curItem->itemQuestKey();
    GameQuestData::Ptr quest = questKey.empty() ? nullptr : GameQuestData::Find_Single(questKey);
    const std::string title = quest ? StringsFace::Text(quest->quest_title.str()) : std::string();
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(
        CompositeFormat::Format(StringsFace::Text("Lock_UI_MSG3"), {title}));
    node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
    node->Execute();
    return;
  }
  // Which request the toggle makes follows the item's own lock state, not
  // the icon on show, which may not have loaded yet.
  const bool locking = state == Define::Inventory::ItemLockState::NONE;
  ItemChangeRequest req(locking ? Define::Inventory::ChangeAction::Lock : Define::Inventory::ChangeAction::UnLock,
                        _itemInstanceID);
  req.invenType = invenType;
  if (engine::Prefs::Instance().GetInt(kAskAgainKey, 0) != 0) {
    SendLock(req);
    return;
  }
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(locking ? "Lock_UI_MSG2"
                                                                                             : "Lock_UI_MSG1");
  // The setting is written as soon as the toggle is switched, apart from which button closes the
  // popup. Once it is on, later presses skip the popup and send at once.
  node->AddContens<UI::Common::PopupWindow::ContextPopupToggle>()->AddOnToggle(
      [](bool on) { engine::Prefs::Instance().SetInt(kAskAgainKey, on ? 1 : 0); }, false);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)
      ->SetTextByKey(locking ? "Lock_UI_lockon" : "Lock_UI_lockoff")
      ->SetOnClick([self, req] {
        if (self) self->SendLock(req);
      });
  node->Execute();
}

void UIItemDetailTooltipInvenPanel::SendLock(const ItemChangeRequest& req) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  // The busy indicator started above covers the request.
  items.SendItemChange(
      req,
      [self](const KVNF::sc_management_item_change_res& res) {
        if (UIItemDetailTooltipInvenPanel* panel = self.Get()) {
          panel->OnResponseLockItemList(res);
        } else {
          UIFrameworkFace::Get().StopIndicator();
        }
      },
      false);
}

void UIItemDetailTooltipInvenPanel::OnResponseLockItemList(const KVNF::sc_management_item_change_res& msg) {
  // Only a successful answer whose first entry is the shown item is taken over, because the panel
  // may have moved on to another item in the meantime.
  if (msg.result() == 0 && msg.update_items_size() > 0 && _curItem &&
      msg.update_items(0).item().id() == _curItem->Id()) {
    const KVNF::InvenItem& updated = msg.update_items(0);
    // The badges have to be in the item before SetItemLockBtn, which reads the lock state from
    // them. They also steer the next press: after a lock answered with badge 2 the state is 1, so
    // the press asks for an unlock. The inventory and the owner's callback then hear the same
    // state.
    _curItem->record().mutable_icon_badge()->CopyFrom(updated.icon_badge());
    SetItemLockBtn(_curItem.get());
    const int lockState = DEZExtensions::GetLockState(updated);
    ItemsFace::Get().UpdateInventoryDisassembleLock(_curItem->Id(), lockState);
    if (_OnUpdateDisassembleLockState) _OnUpdateDisassembleLockState(_curItem->Id(), lockState);
  }
  UIFrameworkFace::Get().StopIndicator();
}

// ---- shortcut buttons ----

void UIItemDetailTooltipInvenPanel::SetShortCut(engine::Button* button, engine::Text* label, engine::SceneObject* lock,
                                                const char* contentType, const std::string& text, bool enabled,
                                                void (UIItemDetailTooltipInvenPanel::*route)()) {
  if (!button) return;
  // Every call starts from a disabled button without listeners, and the label and overlay are set
  // even if it stays that way. The overlay is separate from enabled: a button can be pressed while
  // its content is locked, and LeaveForShortCut then explains what is missing instead of leaving.
  button->SetInteractable(false);
  button->onClick.Clear();
  if (label) label->SetText(text);
  if (lock) lock->SetActive(!TutorialsFace::Get().IsOpenContentsByName(contentType));
  if (!enabled) return;
  button->SetInteractable(true);
  engine::Ref<UIItemDetailTooltipInvenPanel> self(this);
  EngineEventExtensions::AddListener(
      button->onClick,
      [self, route] {
        if (UIItemDetailTooltipInvenPanel* panel = self.Get()) (panel->*route)();
      },
      std::string_view(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)));
}

void UIItemDetailTooltipInvenPanel::SetShortCutButtons(ToolTipShortCutFlags::FLAG_USE_BUTTON_TYPE flag,
                                                       std::function<void()> clickEvent) {
  engine::SceneObject* layout = acShortCutButtonLayout.Get();
  if (!layout) return;
  if (!_curItem) {
    layout->SetActive(false);
    return;
  }
  using namespace ToolTipShortCutFlags;
  // The exchange, pictorial and collection buttons are shown for any item; the item and the flag
  // together decide whether they can be pressed. With ALL, an item that is not tradeable still
  // shows a disabled exchange button.
  layout->SetActive(true);
  ShortCutCallback = std::move(clickEvent);
  const KVNFCopyClass::InvenItem& item = *_curItem;
  for (engine::Button* b : {acShortCutExchange.Get(), acShortCutPictorial.Get(), acShortCutCollection.Get()})
    UiParts::Show(b, true);
  // Enchant is the one shortcut that is left out entirely: it shows for equipment outside the
  // costume inventory, and the flag then only decides whether it can be pressed.
  const bool enchant = InvenItemExtension::GetInvenTypeToInt(&item) != kCostumeInven &&
                       DEZExtensions::IsEquipMent(&item);
  UiParts::Show(acShortCutEnchant.Get(), enchant);
  SetShortCut(acShortCutExchange.Get(), acShortCutExchangeText.Get(), acShortCutExchangeContentLock.Get(), "exchange",
              StringsFace::Text("btn_action_exchange_reg"), item.isTradeable() && (flag & EXCHANGE),
              &UIItemDetailTooltipInvenPanel::ShortCutToExchange);
  SetShortCut(acShortCutPictorial.Get(), acShortCutPictorialText.Get(), acShortCutPictorialContentLock.Get(),
              "pictorial", StringsFace::Text("btn_action_pictorial_reg"), item.isAppraisable() && (flag & PICTORIAL),
              &UIItemDetailTooltipInvenPanel::ShortCutToPictorial);
  // A collectable item shows its counts also where the flag leaves the
  // collection out.
  const bool counted = item.isCollectable();
  const bool collectable = counted && (flag & COLLECTION);
  // An item that is not collectable gets 0 for both figures. One with 2 of 5 collected shows 2 and
  // 5 even when the flag keeps the button disabled.
  const std::string collection = CompositeFormat::Format(
      StringsFace::Text("btn_action_collection_reg"),
      {counted ? item.collectedCount() : 0, counted ? item.collectableMaxCount() : 0});
  SetShortCut(acShortCutCollection.Get(), acShortCutCollectionText.Get(), acShortCutCollectionContentLock.Get(),
              "collection", collection, collectable, &UIItemDetailTooltipInvenPanel::ShortCutToCollection);
  if (enchant)
    SetShortCut(acShortCutEnchant.Get(), acShortCutEnchantText.Get(), acShortCutEnchantContentLock.Get(),
                "item_enchant", StringsFace::Text("enchant_title"), (flag & ENCHANT) != 0,
                &UIItemDetailTooltipInvenPanel::ShortCutToEnchant);
}

void UIItemDetailTooltipInvenPanel::ShowContentMapMessage(const std::string& contentsType) {
  GameContentsMapData::Ptr row = GameContentsMapData::FindFirstLevel(contentsType);
  if (!row) return;
  HudFace::Get().OpenTopMessage(TutorialsFace::Get().GetOpeningConditionString(row.get()), kMessageSeconds,
                                kMessageLayer);
}

void UIItemDetailTooltipInvenPanel::LeaveForShortCut(const engine::Ref<engine::SceneObject>& lock,
                                                     const char* contentType, std::function<void()> open) {
  // A visible overlay means that the target is still locked. The press then shows the opening
  // condition and returns, with the tooltip and the callback left as they were.
  if (lock && lock->activeSelf()) {
    ShowContentMapMessage(contentType);
    return;
  }
  // Moved out before the call, so it runs once at most, and hiding the tooltips cannot drop it
  // first. The order is the owner's callback, then the tooltips, then the contents. The target may
  // open only after a delay, so the function passed in must not depend on this panel.
  std::function<void()> callback = std::move(ShortCutCallback);
  ShortCutCallback = nullptr;
  if (callback) callback();
  TooltipsFace::Get().HideAllTooltip();
  TooltipShortCutRoutes::LeaveContentsThen(std::move(open));
}

void UIItemDetailTooltipInvenPanel::ShortCutToExchange() {
  // Keep the item: leaving closes this tooltip.
  const Item shown = _curItem;
  LeaveForShortCut(acShortCutExchangeContentLock, "exchange", [shown] { TooltipShortCutRoutes::OpenExchange(shown); });
}

void UIItemDetailTooltipInvenPanel::ShortCutToPictorial() {
  LeaveForShortCut(acShortCutPictorialContentLock, "pictorial", [] { TooltipShortCutRoutes::OpenPictorialBook(); });
}

void UIItemDetailTooltipInvenPanel::ShortCutToCollection() {
  // Keep the item: leaving closes this tooltip.
  const Item shown = _curItem;
  LeaveForShortCut(acShortCutCollectionContentLock, "collection",
                   [shown] { TooltipShortCutRoutes::OpenCollection(shown); });
}

void UIItemDetailTooltipInvenPanel::ShortCutToEnchant() {
  // Captures nothing, since the panel may be closed when it runs. The title is set after the
  // enchant window has been opened, and only if a top bar exists.
  LeaveForShortCut(acShortCutEnchantContentLock, "item_enchant", [] {
    CraftingFace::Get().OpenEnchant("enchant_ui");
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("enchant_title"));
  });
}
