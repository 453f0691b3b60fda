#include "ui/widgets/topbar/UIResourceBar.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GameUIResourceBar_buyBtn_LinkData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/TutorialsFace.h"

namespace {

// The store's content type for the content-map checker.
constexpr int kContentsTypeStore = 3;

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

}  // namespace

void UIResourceBar::BuildTemplate(engine::SceneObject& root) {
  // Built asleep, so that the components wake with their elements set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* bar = root.AddComponent<UIResourceBar>();
  engine::SceneObject* icon = Child(root, "Icon");
  bar->_imageIcon = icon->AddComponent<engine::Image>();
  bar->_buttonIcon = icon->AddComponent<engine::Button>();
  bar->_richTextLabelCount = Child(root, "Count")->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* charge = Child(root, "Charge");
  charge->AddComponent<engine::Image>();
  bar->_buttonResourceCharge = charge->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

void UIResourceBar::Awake() {
  if (engine::TextBase* label = _richTextLabelCount.Get()) label->SetText(_countText);
}

void UIResourceBar::OnDestroy() { _onClickGotoShop = nullptr; }

UIResourceBar* UIResourceBar::SetResource(std::int32_t itemKey, bool is_combine_storage, float width) {
  _resourceType = itemKey;
  _isCombineStorage = is_combine_storage;
  if (!GameItemData::Find(itemKey)) return this;
  bool charge = false;
  if (TutorialsFace::Get().IsOpenContents(kContentsTypeStore)) {
    auto link = GameUIResourceBar_buyBtn_LinkData::Find(static_cast<MoneyType>(itemKey));
    charge = link && link->IsStoreButtonView();
  }
  if (engine::Button* button = _buttonResourceCharge.Get()) button->sceneObject()->SetActive(charge);
  RefreshResourceCount();
  if (auto* rect = engine::RectTransform::Of(sceneObject())) {
    engine::Vector2 size = rect->sizeDelta();
    size.x = width;
    rect->SetSizeDelta(size);
  }
  sceneObject()->SetActive(true);
  return this;
}

std::string UIResourceBar::FormatCount(std::int64_t count) {
  if (count < 1) return "0";
  std::string digits = std::to_string(count);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[static_cast<std::size_t>(i)]);
  }
  return out;
}

UIResourceBar* UIResourceBar::RefreshResourceCount() {
  // The items' face counts the depository in; a bar without the storage
  // flag shows the same total until the face tells the two apart.
  _countText = FormatCount(ItemsFace::Get().GetHaveInvenItemTotalCount(_resourceType));
  if (engine::TextBase* label = _richTextLabelCount.Get()) label->SetText(_countText);
  return this;
}

UIResourceBar* UIResourceBar::SetOnClickGotoShop(std::function<void()> onClick) {
  _onClickGotoShop = std::move(onClick);
  return this;
}
