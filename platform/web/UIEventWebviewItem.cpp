/*
 * Builds one tab cell and drives it afterwards. Build makes the cell inactive, hangs its parts on
 * the component and only then activates it, because Awake hooks the click listener onto
 * _buttonItem. A click passes the cell's index to the callback last given to SetData. The selected
 * state and the red dot have no fields of their own: the active flags of the parts hold them, and
 * IsSelected and HasRedDot read them back.
 */
#include "platform/web/UIEventWebviewItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

const engine::Color kSelectedLook(0.95f, 0.75f, 0.3f, 1.0f);
const engine::Color kUnselectedLook(0.25f, 0.25f, 0.3f, 1.0f);
const engine::Color kRedDot(0.9f, 0.1f, 0.1f, 1.0f);

}  // namespace

engine::SceneObject* UIEventWebviewItem::Build(engine::Transform* parent) {
  auto rect = [](const char* name, engine::Transform* p, engine::Vector2 size) {
    engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, p);
    engine::RectTransform::Of(o)->SetSizeDelta(size);
    return o;
  };
  engine::SceneObject* cell = rect("UIEventWebviewItem", parent, {240, 80});
  cell->SetActive(false);  // wakes with its parts in place
  engine::Transform* t = cell->transform();
  auto* item = cell->AddComponent<UIEventWebviewItem>();
  // The two looks fill the cell; the red dot sits at its top right corner,
  // clear of the title.
  item->_sceneObjectCheckShow = UiParts::Panel(t, "CheckShow", {240, 80}, {0, 0}, kSelectedLook)->sceneObject();
  item->_sceneObjectUncheckShow = UiParts::Panel(t, "UncheckShow", {240, 80}, {0, 0}, kUnselectedLook)->sceneObject();
  item->_sceneObjectNotice = UiParts::Panel(t, "Notice", {20, 20}, {105, 25}, kRedDot)->sceneObject();
  for (engine::SceneObject* look : {item->_sceneObjectCheckShow.Get(), item->_sceneObjectUncheckShow.Get(),
                                    item->_sceneObjectNotice.Get()}) {
    // The looks are only pictures. With raycasts off they take no touches, which are left to the
    // button added last.
    look->GetComponent<engine::Image>()->SetRaycastTarget(false);
  }
  engine::SceneObject* title = rect("ScrollTitle", t, {200, 40});
  item->_uiviewScrollTitle = title->AddComponent<UIHorizontalScrollText>();
  item->_uiviewScrollTitle->_textValue = rect("Text", title->transform(), {200, 40})->AddComponent<engine::RichTextLabel>();
  // The whole cell takes the tap; its clear face lets the looks show through.
  item->_buttonItem = UiParts::Button(t, "ButtonItem", {240, 80}, {0, 0}, engine::Color::Clear());
  cell->SetActive(true);
  return cell;
}

void UIEventWebviewItem::Awake() {
  EngineEventExtensions::AddListener(
      _buttonItem.Get(),
      [this] {
        // Index and callback are read at the time of the tap, so SetData can run again on the same
        // cell without another listener. Before the first SetData the callback is empty and a tap
        // does nothing.
        if (_OnClickItemEvent) _OnClickItemEvent(_index);
      },
      UISoundType::ButtonClick);
}

// The red dot keeps its state here; it changes only through SetRedDot.
void UIEventWebviewItem::SetData(int index, const std::string& title, bool isSelected, std::function<void(int)> onClick) {
  _index = index;
  _OnClickItemEvent = std::move(onClick);
  SetTitle(title);
  SetSelectTab(isSelected);
}

void UIEventWebviewItem::SetTitle(const std::string& name) {
  if (UIHorizontalScrollText* title = _uiviewScrollTitle.Get()) {
    title->SetAnimationSpeed(kTitleSpeed);
    title->SetText(name);
  }
}

void UIEventWebviewItem::SetSelectTab(bool isSelected) {
  // The two looks get opposite flags, so one shows and the other hides.
  if (_sceneObjectCheckShow) _sceneObjectCheckShow->SetActive(isSelected);
  if (_sceneObjectUncheckShow) _sceneObjectUncheckShow->SetActive(!isSelected);
}

void UIEventWebviewItem::SetRedDot(bool isActive) {
  if (_sceneObjectNotice) _sceneObjectNotice->SetActive(isActive);
}

// activeSelf ignores the parents, so the answer holds even while the panel around the cell is
// hidden.
bool UIEventWebviewItem::IsSelected() const { return _sceneObjectCheckShow && _sceneObjectCheckShow->activeSelf(); }

bool UIEventWebviewItem::HasRedDot() const { return _sceneObjectNotice && _sceneObjectNotice->activeSelf(); }
