/*
 * Runs a dropdown: keeps the options and the chosen index, mirrors the choice in the caption, and
 * builds and tears down the open list. Value changes go through Set(), which clamps, refreshes the
 * caption and then notifies. Show() creates the list, then its items, then the blocker; a pick
 * goes through OnSelectItem() to SetValue() and Hide(). The builders, when set, replace the
 * default list and item creation.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// High enough to put the list over canvases with lower orders; the blocker goes one below.
constexpr int kListSortingOrder = 30000;

RectTransform* NewFrame(const std::string& name, Transform* parent) {
  SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
  return RectTransform::Of(o);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old index to the new options without a callback: index 4 becomes 2 when three options
  // are left.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back(OptionData{t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Written directly, so listeners aren't told about the return to 0.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool sendCallback) {
  // Without options this is 0, which keeps the clamp range valid. With three options it is 2, so 7
  // becomes 2 and -1 becomes 0.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  value = std::clamp(value, 0, last);
  // The caption is refreshed even for an unchanged index, since the option behind it may have
  // changed; listeners aren't called.
  if (value == value_) {
    RefreshShownValue();
    return;
  }
  value_ = value;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // Null only when there are no options; the caption then becomes empty.
  const OptionData* o = value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
  if (TextBase* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
  if (Image* img = captionImage_.Get()) {
    img->SetSprite(o ? o->image.Get() : nullptr);
    // An image without a sprite is disabled rather than left drawing a plain rectangle.
    img->SetEnabled(img->sprite() != nullptr);
  }
}

void Dropdown::SetCaptionText(TextBase* text) {
  captionText_ = text;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = image;
  RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* rect) { template_ = rect; }

std::vector<Toggle*> Dropdown::items() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : items_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || expanded_) return;
  Transform* content = nullptr;
  SceneObject* list = listBuilder ? listBuilder(*this, transform(), content) : CreateDropdownList(content);
  if (!list) return;
  list->SetName("Dropdown List");
  // A builder may leave the content unset; the items then go directly under the list root.
  if (!content) content = list->transform();
  // Stored before the blocker is made, because CreateBlocker() reads the list's sorting order from
  // it.
  list_ = list;
  items_.clear();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    const OptionData& option = options_[static_cast<std::size_t>(i)];
    Toggle* item = itemBuilder ? itemBuilder(*this, content, i, option) : CreateItem(content, i, option);
    if (!item) continue;
    item->SetIsOnWithoutNotify(i == value_);
    // Any pick of an item, the chosen one included, chooses it and closes.
    item->onValueChanged.Add([this, i, item](bool on) {
      // Pressing the item that is already on turns it off. It is put back on silently, and the
      // pick then closes the list without a value change.
      if (!on) item->SetIsOnWithoutNotify(true);
      OnSelectItem(i);
    });
    items_.emplace_back(item);
  }
  // Outside a canvas there is no blocker, and the list closes by a pick, a cancel or disabling.
  if (Canvas* root = GetComponentInParent<Canvas>(true)) blocker_ = CreateBlocker(root->rootCanvas());
  expanded_ = true;
}

void Dropdown::Hide() {
  if (!expanded_) return;
  // Cleared first, so a nested Hide() returns at once. The references are dropped below too, since
  // the destroyed objects last until the end of the frame.
  expanded_ = false;
  if (SceneObject* l = list_.Get()) Object::Destroy(l);
  if (SceneObject* b = blocker_.Get()) Object::Destroy(b);
  list_ = nullptr;
  blocker_ = nullptr;
  items_.clear();
}

void Dropdown::OnSelectItem(int index) {
  // Listeners of onValueChanged run while the list is still open.
  SetValue(index);
  Hide();
}

SceneObject* Dropdown::CreateDropdownList(Transform*& content) {
  RectTransform* list = NewFrame("Dropdown List", transform());
  // Only the template's placement is copied, not its children or components.
  if (const RectTransform* t = template_.Get()) {
    list->SetAnchors(t->anchorMin(), t->anchorMax());
    list->SetPivot(t->pivot());
    list->SetSizeDelta(t->sizeDelta());
    list->SetAnchoredPosition(t->anchoredPosition());
  } else {
    // Anchored to the dropdown's bottom edge with the pivot at its own top, so it hangs below.
    // Five options at the default height of 40 make it 200 high.
    list->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    list->SetPivot({0.5f, 1.0f});
    list->SetSizeDelta({0.0f, itemHeight_ * static_cast<float>(options_.size())});
    list->SetAnchoredPosition(Vector2::Zero());
  }
  SceneObject* obj = list->sceneObject();
  Canvas* canvas = obj->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);
  obj->AddComponent<GraphicRaycaster>();
  obj->AddComponent<CanvasGroup>();
  obj->AddComponent<Image>();
  RectTransform* c = NewFrame("Content", list);
  c->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  c->SetPivot({0.5f, 1.0f});
  c->SetSizeDelta({0.0f, itemHeight_ * static_cast<float>(options_.size())});
  c->SetAnchoredPosition(Vector2::Zero());
  content = c;
  return obj;
}

TextBase* Dropdown::CreateItemLabel(SceneObject& item) {
  RectTransform* label = NewFrame("Item Label", item.transform());
  label->SetStretch();
  return label->sceneObject()->AddComponent<Text>();
}

Toggle* Dropdown::CreateItem(Transform* content, int index, const OptionData& option) {
  RectTransform* item = NewFrame("Item " + std::to_string(index) + ": " + option.text, content);
  item->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  item->SetPivot({0.5f, 1.0f});
  item->SetSizeDelta({0.0f, itemHeight_});
  // Items are stacked downwards from the top of the content: at height 40, index 2 sits at -80.
  item->SetAnchoredPosition({0.0f, -itemHeight_ * static_cast<float>(index)});
  SceneObject* obj = item->sceneObject();
  Image* background = obj->AddComponent<Image>();
  Toggle* toggle = obj->AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  if (TextBase* label = CreateItemLabel(*obj)) label->SetText(option.text);
  return toggle;
}

SceneObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
  if (!rootCanvas) return nullptr;
  RectTransform* blocker = NewFrame("Blocker", rootCanvas->transform());
  blocker->SetStretch();
  SceneObject* obj = blocker->sceneObject();
  Canvas* canvas = obj->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  int order = kListSortingOrder;
  // Taken from the actual list, so the blocker also stays just below a list made by a builder with
  // another order. The default gives 29999: above the other lower-ordered canvases, under the
  // list.
  if (SceneObject* l = list_.Get()) {
    if (const Canvas* lc = l->GetComponent<Canvas>()) order = lc->sortingOrder();
  }
  canvas->SetSortingOrder(order - 1);
  obj->AddComponent<GraphicRaycaster>();
  Image* image = obj->AddComponent<Image>();
  // Fully transparent, so the blocker catches presses without hiding what is behind it.
  image->SetColor(Color::Clear());
  Button* button = obj->AddComponent<Button>();
  button->onClick.Add([this] { Hide(); });
  return obj;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
  // Closes the list first, so that no blocker stays behind under the root canvas, outside this
  // object's subtree.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
