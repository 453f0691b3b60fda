/*
 * Lays out one category tile in code and fills it from a filter row and the progress kept under
 * that row's key. Build makes the parts while the object is inactive, Awake writes the fixed title
 * and icon and hooks the button, and Set can then be called again for each redraw. The button's
 * listener reads OnClick at the moment of the tap, so a handler replaced by Set takes effect
 * without hooking the button again.
 */
#include "features/collections/book/UIPictorialCategoryItem.h"

#include <fmt/format.h>

#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/IDataCategoryProgress.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace UI::PictorialBook {

namespace {
}  // namespace

UIPictorialCategoryItem* UIPictorialCategoryItem::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {260, 120}, {x, 0});
  // Awake runs once the parts are in place.
  root->SetActive(false);
  // With the root active, Awake would run inside this call, find _button and the title label still
  // empty, and leave the tile without listener or title.
  auto* item = root->AddComponent<UIPictorialCategoryItem>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Card", {260, 120}, {0, 0}, UITheme::BlueGreyPanel(0.18f));
  item->_button =
      UiParts::CaptionButton(t, "Button", {260, 120}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  item->_richTextLabelName = UiParts::RichLabel(t, "Name", {240, 40}, {0, 30}, 24);
  item->_imagePictorialPointIcon = UiParts::Panel(t, "PointIcon", {32, 32}, {-100, -30}, UITheme::BlueGreyPanel(0.5f));
  item->_richTextLabelPictorialPointTitle = UiParts::RichLabel(t, "PointTitle", {100, 36}, {-30, -30}, 18);
  item->_richTextLabelPictorialPointValue = UiParts::RichLabel(t, "PointValue", {100, 36}, {70, -30}, 18);
  item->_sceneObjectReddot = PictorialBookParts::RedDot(t, "Reddot", {20, 20}, {115, 45});
  root->SetActive(true);
  return item;
}

void UIPictorialCategoryItem::Awake() {
  UiParts::Write(_richTextLabelPictorialPointTitle.Get(), "pictorialUI_config_16");
  if (engine::Button* button = _button.Get()) {
    engine::Ref<UIPictorialCategoryItem> self(this);
    // The listener finds the item through a Ref at each tap, so a tap after the item is gone does
    // nothing, and neither does one while OnClick is empty.
    EngineEventExtensions::AddListener(button, [self] {
      if (UIPictorialCategoryItem* item = self.Get(); item && item->OnClick) item->OnClick();
    }, UISoundType::ButtonClick);
  }
  const auto pointItem = GameItemData::Find(UIPictorialPanel::kPointItemKey);
  // Without a row for the point item the path stays empty, no sprite is asked for and the plain
  // panel remains.
  const std::string icon = pointItem ? ResourcePathExtensions::GetItemIconPath(*pointItem) : std::string();
  engine::Image* image = _imagePictorialPointIcon.Get();
  if (image && !icon.empty()) image->SetSprite(AssetsFace::Get().LoadSprite(icon));
}

void UIPictorialCategoryItem::OnDestroy() {
  PictorialBookParts::ReleaseSprite(_imagePictorialPointIcon);
  BaseUIView<>::OnDestroy();
}

// Without a book the points keep their earlier text, while the name and the click handler still
// change. With 3 current and 10 maximum points the label reads "3/10".
void UIPictorialCategoryItem::Set(const GamePictorialFilterData& row, std::function<void()> onClick) {
  if (engine::RichTextLabel* name = _richTextLabelName.Get()) name->SetText(StringsFace::Text(row.filter_string.str()));
  if (Data::PictorialBook::TargetPictorialBook* book = Data::PictorialBook::Main::Information()) {
    const Data::PictorialBook::IDataCategoryProgress& progress = book->GetCategoryProgress(row.key);
    if (engine::RichTextLabel* value = _richTextLabelPictorialPointValue.Get()) {
      value->SetText(fmt::format("{}/{}", progress.CurrentProgress(), progress.MaxProgress()));
    }
  }
  OnClick = std::move(onClick);
}

}  // namespace UI::PictorialBook
