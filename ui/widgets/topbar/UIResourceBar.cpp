/*
 * Builds and runs one item of the top bar's resource row: an icon, a count and a charge button.
 * The template is put together first, Awake connects the clicks, and SetResource then ties the
 * object to an item key, after which RefreshResourceCount alone is enough when amounts change. The
 * stored key drives the tooltip, the shop link and the count, so it is set before anything else.
 * The icon's sprite is held between calls and given back when it is replaced or the item is
 * destroyed.
 */
#include "ui/widgets/topbar/UIResourceBar.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GameUIResourceBar_buyBtn_LinkData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/assets/Sprite.h"
#include "services/AssetsFace.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

// The store's content type for the content-map checker.
constexpr int kContentsTypeStore = 72;  // ContentsType.store

// The icon at the bar's left, the count beside it, the charge button at its right.
constexpr const char* kBarLayout =
    "Icon: 0 0.5 0 0.5 0 0.5 0 0 52 52\n"
    "Count: 0 0 1 1 0 0.5 60 0 -108 0\n"
    "Charge: 1 0.5 1 0.5 1 0.5 0 0 40 40\n";
// The charge button's colour until WearPicturesOf copies the model's over it.
constexpr engine::Color kChargeColor{0.25f, 0.55f, 0.35f, 1.0f};

}  // namespace

// Built asleep, so that the components wake with their elements set.
void UIResourceBar::BuildTemplate(engine::SceneObject& root) { BuildInto<UIResourceBar>(root); }

// Creates the three children and hands their components to the bar. Their names must match those
// in kBarLayout, and the layout is applied last because it places children that already exist.
void UIResourceBar::AddElements(UIResourceBar& bar, engine::SceneObject& root) {
  engine::SceneObject* icon = UiParts::Rect(root.transform(), "Icon");
  bar._imageIcon = icon->AddComponent<engine::Image>();
  bar._buttonIcon = icon->AddComponent<engine::Button>();
  auto* count = UiParts::RichLabel(root.transform(), "Count");
  count->SetAlignment(engine::TextAnchor::MiddleLeft);
  bar._richTextLabelCount = count;
  engine::SceneObject* charge = UiParts::Rect(root.transform(), "Charge");
  charge->AddComponent<engine::Image>()->SetColor(kChargeColor);
  bar._buttonResourceCharge = charge->AddComponent<engine::Button>();
  std::string error;
  // A layout that cannot be applied only leaves a warning; the elements stay connected to the bar.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kBarLayout, &error)) engine::Log::Warning("ResourceBar", "{}", error);
}

// Reuses a layout group that is already there, so calling it again on the same object only sets
// the same values.
void UIResourceBar::LayOutRow(engine::SceneObject& group) {
  auto* row = group.GetComponent<engine::HorizontalLayoutGroup>();
  if (!row) row = group.AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(12.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleRight);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // The group leaves the children's sizes alone, because SetResource gives each item its own
  // width.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
}

// Copies both sprite and colour, so the tint set in AddElements does not stay on the model's
// picture. If either side lacks its button or image, nothing is changed.
void UIResourceBar::WearPicturesOf(const UIResourceBar& model) {
  const engine::Button* from = model._buttonResourceCharge.Get();
  engine::Button* to = _buttonResourceCharge.Get();
  const engine::Image* picture = from ? from->sceneObject()->GetComponent<engine::Image>() : nullptr;
  engine::Image* image = to ? to->sceneObject()->GetComponent<engine::Image>() : nullptr;
  if (!picture || !image) return;
  image->SetSprite(picture->sprite());
  image->SetColor(picture->color());
}

// Switches the button's whole object off, so a resource that cannot be charged shows no button at
// all.
void UIResourceBar::ApplyChargeButton(bool allowed) {
  if (engine::Button* button = _buttonResourceCharge.Get()) button->sceneObject()->SetActive(allowed);
}

void UIResourceBar::Awake() {
  // The listeners keep this reference and test it on each click, so a click that arrives after the
  // item is gone does nothing.
  engine::Ref<UIResourceBar> self(this);
  EngineEventExtensions::AddListener(
      _buttonIcon.Get(), [self] { if (self) self->OnClickResourceInfo(); }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _buttonResourceCharge.Get(), [self] { if (self) self->OnClickChangeResource(); }, UISoundType::ButtonClick);
  // RefreshResourceCount may have stored a text before the item woke, so the label is brought up
  // to date here.
  if (engine::TextBase* label = _richTextLabelCount.Get()) label->SetText(_countText);
}

void UIResourceBar::OnDestroy() {
  if (engine::Sprite* sprite = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  _iconSprite = nullptr;
  _onClickGotoShop = nullptr;
}

void UIResourceBar::OnClickResourceInfo() { TooltipsFace::Get().ShowItemSummary(_resourceType); }

// Looks the link up at the time of the click. A store page is tried before a shop; a resource
// without a link, or with a link of neither kind, does nothing.
void UIResourceBar::OnClickChangeResource() {
  auto link = GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(_resourceType));
  if (!link) return;
  if (link->IsStorePage()) {
    CashShopFace::Get().ShowCashShopPage(link->store_page_key);
  } else if (link->IsShop()) {
    CashShopFace::Get().ShowInGameShopExchangePopup(link->store_page_key);
  }
}

namespace {

// The currencies' names, as the tutorials' data spells them (lower case).
const char* MoneyTypeName(std::int32_t key) {
  // The keys have gaps, such as 1 to 3 and 107 to 109, so the table is searched by value and not
  // indexed. A key that is not listed gives nullptr.
  static const std::pair<std::int32_t, const char*> kNames[] = {
      {0, "none"}, {1, "cash"}, {3, "freecash"}, {101, "gold"}, {102, "stonemagic"}, {103, "dimensionpoint"},
      {104, "sp"}, {105, "ap"}, {106, "invasionstone"}, {107, "rp"}, {109, "questmedal"}, {110, "towerstone"},
      {111, "capsulecoin"}, {112, "constellationcoin"}, {115, "patorialpoint"}, {122, "guardstamppiece"},
      {123, "fertilestamppiece"}, {124, "battlestamppiece"}, {125, "pvpcoin"}, {126, "metalpiece"},
      {127, "woodpiece"}, {128, "ordealpiece"}, {129, "guildcoin"}, {130, "freechatcountdiemsion"},
      {131, "freechatcountworld"}, {133, "rp1tier"}, {143, "gamemachinecoin"}, {157, "servantheromileage"},
      {158, "servantlegendmileage"}, {159, "costumeuniquemileage"}, {160, "costumeheromileage"},
      {6000, "instantdungeonticket_day"}, {6001, "pvpticket"}, {6002, "instantdungeonticket_1p"},
      {6003, "instantdungeonticket_3p"}, {7000, "fastmove"}, {7001, "merchantticket_normal"},
      {7002, "merchantticket_high"}, {8000, "stampresetdrug"}, {8001, "skillresetdrug"},
      {8002, "constellationresetdrug"}, {8003, "collectionboardreset"}};
  for (const auto& [value, name] : kNames)
    if (value == key) return name;
  return nullptr;
}

}  // namespace

// Only kKeyString has an answer, the resource's name or its digits; other value types get -1.
TutorialDynamicValue UIResourceBar::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  if (valueType == ITutorialDynamicItem::kKeyString) return _resourceTypeStr;
  return -1;
}

// Points the item at another resource and returns itself for chaining. For a key without an item
// row it stops early: the key, its text and the storage flag are already new, but icon, count,
// width and active state stay as they were.
UIResourceBar* UIResourceBar::SetResource(std::int32_t itemKey, bool is_combine_storage, float width) {
  _resourceType = itemKey;
  const char* name = MoneyTypeName(itemKey);
  // For example, 101 becomes "gold", while an unlisted 999 becomes "999".
  _resourceTypeStr = name ? std::string(name) : std::to_string(itemKey);
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _buttonIcon ? _buttonIcon->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  _isCombineStorage = is_combine_storage;
  std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  if (!row) return this;
  engine::Sprite* icon = AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*row));
  // The new icon is loaded first, so the two can be compared; the previous one is given back only
  // if it is a different sprite.
  if (engine::Sprite* previous = _iconSprite.Get(); previous && previous != icon) AssetsFace::Get().ReleaseAsset(previous);
  _iconSprite = icon;
  if (engine::Image* image = _imageIcon.Get()) image->SetSprite(icon);
  // The button needs both an open store and a link that asks for it. It is set either way, because
  // a reused item may still show the state of its last resource.
  bool charge = false;
  if (TutorialsFace::Get().IsOpenContents(kContentsTypeStore)) {
    auto link = GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(itemKey));
    charge = link && link->IsStoreButtonView();
  }
  ApplyChargeButton(charge);
  // Needs the key and the storage flag set above, since they decide which count is read.
  RefreshResourceCount();
  if (auto* rect = engine::RectTransform::Of(sceneObject())) {
    engine::Vector2 size = rect->sizeDelta();
    // Only the width is replaced; the height stays as it was.
    size.x = width;
    rect->SetSizeDelta(size);
  }
  // Activated last, so the item appears with its icon, count and width already in place.
  sceneObject()->SetActive(true);
  return this;
}

// Groups the digits in threes, so 1500 becomes "1,500"; zero and negative counts both give "0".
std::string UIResourceBar::FormatCount(std::int64_t count) {
  if (count < 1) return "0";
  // The client formats numbers in one culture: digits grouped by ",".
  return CompositeFormat::ToString(count, "N0");
}

// Reads the total with the storage or the inventory's count alone, as SetResource was told. The
// text is stored as well as shown, so it is not lost when there is no label yet.
UIResourceBar* UIResourceBar::RefreshResourceCount() {
  ItemsFace& items = ItemsFace::Get();
  _countText = FormatCount(_isCombineStorage ? items.GetHaveInvenItemTotalCount(_resourceType)
                                             : items.GetHaveInvenItemCount(_resourceType));
  if (engine::TextBase* label = _richTextLabelCount.Get()) label->SetText(_countText);
  return this;
}

UIResourceBar* UIResourceBar::SetOnClickGotoShop(std::function<void()> onClick) {
  _onClickGotoShop = std::move(onClick);
  return this;
}
