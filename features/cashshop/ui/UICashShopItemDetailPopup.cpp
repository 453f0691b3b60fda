/*
 * Shows what a box item can contain. ShowFor checks the item's row, brings up the default popup
 * and lets Show send a query for the box's drop group. The answer comes back through
 * OnReceiveItemInfo, which rebuilds _lstDropItem, and Redraw then tells the recycling list how
 * many lines to serve from it. Title and close buttons are set up separately, once, by Init.
 */
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"

#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopItemDetail.h"
#include "net/connector/records/items.pb.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kUICashShopItemDetailPopupTag = "cashshop";
}  // namespace

UICashShopItemDetailPopup::UICashShopItemDetailPopup() = default;
UICashShopItemDetailPopup::~UICashShopItemDetailPopup() = default;

// Fills the given root with the popup's widgets, keeping it inactive until the fields are
// assigned, because Awake and Init work through them.
UICashShopItemDetailPopup* UICashShopItemDetailPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  engine::Image* background =
      UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  auto* popup = root.AddComponent<UICashShopItemDetailPopup>();
  // The background covers the full 1280 by 720 area and acts as a button, so a click beside the
  // 620 by 560 window closes the popup.
  popup->backgroundButton = background->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {620, 560}, {0, 0}, UITheme::SlatePanel(0.14f))->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {500, 40}, {0, 250}, 24);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {280, 250}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->subTitleLabel = UiParts::RichLabel(w, "SubTitle", {560, 40}, {0, 205}, 16);
  popup->listArea = UiParts::ListArea(w, "ContentList", {580, 440}, {0, -50}, UiParts::Flow::Down);
  popup->lineTemplate = UICashShopItemDetail::Build(popup->listArea->content()->transform());
  root.SetActive(wasActive);
  return popup;
}

void UICashShopItemDetailPopup::Awake() {
  // The template sits inside the list's content, where it would show as an extra, empty line.
  if (lineTemplate) lineTemplate->sceneObject()->SetActive(false);
}

// Puts Init off to the end of the frame, so title and buttons are not ready at the moment the
// popup is activated.
void UICashShopItemDetailPopup::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    Init();
  });
}

void UICashShopItemDetailPopup::Init() {
  // A second run would add the listeners again and call Close twice for one click.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("itemUI_boxIteminfo_title"));
  const engine::Ref<UICashShopItemDetailPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), backgroundButton.Get()}) {
    if (button) EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->Close(); }, UISoundType::ButtonClick);
  }
}

// Opens the popup for an item, or returns null when the item has no row or no popup can be had.
// The row is checked first, so an unknown key doesn't create a popup.
UICashShopItemDetailPopup* UICashShopItemDetailPopup::ShowFor(const KVNFCopyClass::InvenItem& item,
                                                              engine::Transform* parent) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(item.Key());
  if (!row) return nullptr;
  UICashShopItemDetailPopup* detail = CreateOrGetDefault(parent);
  if (!detail) return nullptr;
  detail->sceneObject()->SetActive(true);
  detail->Show(*row);
  return detail;
}

// Sets the subtitle at once and requests the contents, which appear only when the answer arrives.
void UICashShopItemDetailPopup::Show(const GameItemData& itemData) {
  _itemData = GameItemData::Find(itemData.Key);
  SetSubTitle(itemData);
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery& query = *req.add_query();
  query.set_drop_key(itemData.packageGroup);
  query.set_include_all_stat(0);
  query.set_show_upper(true);
  // The answer may come after the popup is gone, so the callback tests this Ref first.
  const engine::Ref<UICashShopItemDetailPopup> self(this);
  ItemsFace::Get().SendItemInfo(
      req, [self](const KVNF::sc_management_item_info_res& res) { if (self) self->OnReceiveItemInfo(res); }, true);
}

void UICashShopItemDetailPopup::SetSubTitle(const GameItemData& itemData) {
  const std::string key = itemData.stringIdx_extra.str();
  // Without a text key the error is logged and the subtitle keeps the text it had.
  if (key.empty()) {
    engine::Log::Error(kUICashShopItemDetailPopupTag, "stringIdx_extra IS NULL : {} / {}", itemData.Key, itemData.GetItemName());
    return;
  }
  const std::string text = StringsFace::Text(key);
  // Only a text with the placeholder is formatted: "Pick {0}" with a package_value of 3 becomes
  // "Pick 3", while a text without it is shown unchanged.
  UiParts::SetText(subTitleLabel.Get(),
                   text.find("{0}") != std::string::npos ? UiParts::Format(text, {itemData.package_value}) : text);
}

void UICashShopItemDetailPopup::OnReceiveItemInfo(const KVNF::sc_management_item_info_res& res) {
  // An answer without results leaves the list and the lines on screen as they are.
  if (res.result_size() == 0) return;
  _lstDropItem.clear();
  for (const KVNF::InvenItemInfoQueryResult& result : res.result()) {
    for (const KVNF::InvenItem& item : result.item()) {
      // The answer is const, so the count is set on a copy. It comes from the query, not from the
      // item: a result with value1 5 and three items gives three lines that all count 5.
      KVNF::InvenItem counted = item;
      counted.set_count_diff(result.query().value1());
      KVNFCopyClass::InvenItem copy;
      copy.CopyEx(counted);
      _lstDropItem.push_back(std::move(copy));
    }
  }
  Redraw();
}

// Creates the recycling list on first use and afterwards only gives it the new length.
// _lstDropItem must be complete before this, as lines are filled from it by index.
void UICashShopItemDetailPopup::Redraw() {
  if (!_uiDropItemListScrollView && listArea && lineTemplate) {
    // New lines are built from scratch by Build, not copied from the template, so their own widget
    // fields are set.
    _uiDropItemListScrollView = RecyclingRows::Vertical<UICashShopItemDetail>(
        listArea.Get(), lineTemplate->sceneObject(),
        [this](int index, UICashShopItemDetail* line) {
          if (line && index >= 0 && index < static_cast<int>(_lstDropItem.size())) {
            line->SetData(_lstDropItem[static_cast<std::size_t>(index)]);
          }
        },
        RecyclingRows::ScrollOptions{
            .clone = [](engine::Transform* parent) { return UICashShopItemDetail::Build(parent)->sceneObject(); }});
  }
  if (_uiDropItemListScrollView) _uiDropItemListScrollView->MakeList(static_cast<int>(_lstDropItem.size()));
}

// Returns null as long as no answer has been drawn, since the list doesn't exist before the first
// Redraw.
UICashShopItemDetail* UICashShopItemDetailPopup::Line(int index) const {
  return _uiDropItemListScrollView ? _uiDropItemListScrollView->Get(index) : nullptr;
}

void UICashShopItemDetailPopup::Close() {
  // The default popup is given up through ReleaseDefault; any other instance is just hidden.
  if (GetDefault() == this) {
    ReleaseDefault();
  } else if (sceneObject()) {
    sceneObject()->SetActive(false);
  }
}
