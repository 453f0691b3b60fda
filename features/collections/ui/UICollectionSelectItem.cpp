/*
 * Assembles a category card and fills it from a category row and its progress. Title, count and
 * dot are set at once, while the background is instantiated asynchronously; _backgroundPath
 * remembers the path wanted last, so a late result can be told from the current one. A tap hands
 * the bound row to the callback given with the data.
 */
#include "features/collections/ui/UICollectionSelectItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
}  // namespace

engine::SceneObject* UICollectionSelectItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "CategoryCard", {300, 420}, {0, 0});
  auto* card = root->AddComponent<UICollectionSelectItem>();
  engine::Transform* t = root->transform();
  card->_backgroundParent = UiParts::Rect(t, "BackgroundParent", {300, 420}, {0, 0});
  card->_buttonSelect =
      UiParts::CaptionButton(t, "SelectButton", {300, 420}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  card->_textTitle = UiParts::RichLabel(t, "TitleText", {280, 50}, {0, 150}, 30);
  card->_textPoint = UiParts::RichLabel(t, "PointText", {280, 44}, {0, -160}, 26);
  engine::Image* dot = UiParts::Panel(t, "RedDot", {24, 24}, {130, 190}, UITheme::BlueGreyPanel(0.7f));
  dot->SetColor(engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  card->_redDot = dot->sceneObject();
  engine::Ref<UICollectionSelectItem> self(card);
  EngineEventExtensions::AddListener(card->_buttonSelect.Get(), [self] {
    if (UICollectionSelectItem* c = self.Get()) c->OnClick();
  }, UISoundType::ButtonClick);
  return root;
}

void UICollectionSelectItem::SetData(int index, bool isOnRedDot, Row data,
                                     const CollectionManager::CategoryProgressInfo& progressInfo,
                                     Click onClickEvent) {
  _index = index;
  _data = std::move(data);
  _OnClickEvent = std::move(onClickEvent);
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(isOnRedDot);
  UiParts::Write(_textTitle.Get(), _data ? _data->category_title.str() : std::string());
  // Current 3 and Max 12 give the text "3/12".
  UiParts::SetText(_textPoint.Get(), std::to_string(progressInfo.Current) + "/" + std::to_string(progressInfo.Max));
  SetBackground(_data ? _data->category_template.str() : std::string());
}

void UICollectionSelectItem::SetBackground(const std::string& path) {
  // A card bound again to the same category keeps the background it has or is waiting for. An
  // empty path also leaves the current one in place.
  if (path.empty() || path == _backgroundPath) return;
  _backgroundPath = path;
  const engine::Ref<UICollectionSelectItem> self(this);
  // If path A is requested and then B, A's object finds B in _backgroundPath when it arrives and
  // is destroyed, whichever of the two finishes first.
  AssetsFace::Get().InstantiateAsync(GetInstanceID(), path + ".template", [self, path](engine::SceneObject* made) {
    UICollectionSelectItem* card = self.Get();
    if (!card || card->_backgroundPath != path) {
      // The card is gone, or a later category asked for another background.
      if (made) engine::Object::Destroy(made);
      return;
    }
    if (!made) return;
    // The old background goes only once its successor exists, so the card is not bare while
    // loading, and a failed load leaves the old one standing.
    if (engine::SceneObject* previous = card->_background.Get()) engine::Object::Destroy(previous);
    if (engine::SceneObject* parent = card->_backgroundParent.Get()) made->transform()->SetParent(parent->transform(), false);
    card->_background = made;
  });
}


void UICollectionSelectItem::OnClick() {
  // A card bound without a row ignores taps, so the callback never receives a null row.
  if (_OnClickEvent && _data) _OnClickEvent(_data);
}
