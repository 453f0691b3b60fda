/*
 * Collects the settings of one popup window through chained setters, then opens it after an
 * optional delay. The setters write into a Param made on first use; Execute starts Process, which
 * counts the delay down, calls Open to copy the settings into a ContextPopup, and calls Finish to
 * clear the node and put it back in the pool. A node may be handed to another caller after Finish,
 * so a pointer to it or to its Param must not be used past that point.
 */
#include "ui/framework/UIPopupOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupWindow.h"

namespace Shortcut::Popup {
namespace {

// Used as a stack: Finish pushes at the back and Get takes from the back. The reset handler is
// registered once and empties it.
std::vector<std::shared_ptr<UIPopupOpen>>& pool() {
  static std::vector<std::shared_ptr<UIPopupOpen>> p;
  static const int reset = engine::Engine::AddResetHandler([] { p.clear(); });
  (void)reset;
  return p;
}

}  // namespace

std::shared_ptr<UIPopupOpen> UIPopupOpen::Get() {
  auto& p = pool();
  if (p.empty()) return std::make_shared<UIPopupOpen>();
  // Moving out leaves a null pointer in the last slot, which pop_back then removes. The node was
  // cleared by Finish, so it needs no reset here.
  auto node = std::move(p.back());
  p.pop_back();
  return node;
}

int UIPopupOpen::PoolCount() { return static_cast<int>(pool().size()); }

UIPopupOpen::Param& UIPopupOpen::Parameter() {
  // Finish deletes the Param, so a reused node gets a new one with the defaults here instead of
  // the last popup's settings.
  if (!_param) _param = std::make_unique<Param>();
  return *_param;
}

UIPopupOpen* UIPopupOpen::SetParent(engine::Transform* parent) {
  // Null is stored and clears the parent, while the other overloads keep the earlier parent when
  // they are given null or find no canvas for the layer.
  _parent = parent;
  return this;
}
UIPopupOpen* UIPopupOpen::SetParent(engine::Component* parent) {
  if (parent) _parent = parent->transform();
  return this;
}
UIPopupOpen* UIPopupOpen::SetParent(engine::SceneObject* parent) {
  if (parent) _parent = parent->transform();
  return this;
}
UIPopupOpen* UIPopupOpen::SetParent(Core::UI::Layer layer) {
  if (Core::UI::LayerCanvas* canvas = Core::UI::Manager::GetLayer(layer)) _parent = canvas->transform();
  return this;
}
UIPopupOpen* UIPopupOpen::SetId(std::string id) {
  Parameter().Id = std::move(id);
  return this;
}
UIPopupOpen* UIPopupOpen::SetIsViewTitleBar(bool value) {
  Parameter().IsViewTitleBar = value;
  return this;
}
UIPopupOpen* UIPopupOpen::SetTitleText(std::string text) {
  Parameter().TitleText = std::move(text);
  return this;
}
UIPopupOpen* UIPopupOpen::SetTitleTextByKey(const std::string& key) {
  // The text is looked up at this call, not when the window opens.
  Parameter().TitleText = ExtensionRichTextLabel::Localised(key);
  return this;
}
UIPopupOpen* UIPopupOpen::SetTitleIconPath(std::string path) {
  Parameter().TitleIconPath = std::move(path);
  return this;
}
UIPopupOpen* UIPopupOpen::SetCloseButtonActive(bool value) {
  Parameter().IsCloseButtonActive = value;
  return this;
}
UIPopupOpen* UIPopupOpen::SetCloseButtonInteractable(bool value) {
  Parameter().IsCloseButtonInteractable = value;
  return this;
}
UIPopupOpen* UIPopupOpen::SetCloseDuration(float seconds, std::function<void(float)> onDurationTime) {
  Parameter().CloseDuration = seconds;
  Parameter().OnDurationTime = std::move(onDurationTime);
  return this;
}
UIPopupOpen* UIPopupOpen::SetOnClose(std::function<void()> onClose) {
  Parameter().OnClose = std::move(onClose);
  return this;
}
UIPopupOpen* UIPopupOpen::SetOnCloseButton(std::function<void()> onCloseButton) {
  Parameter().OnCloseButton = std::move(onCloseButton);
  return this;
}
UIPopupOpen* UIPopupOpen::SetSoundOpen(std::string path) {
  Parameter().SoundOpen = std::move(path);
  return this;
}
UIPopupOpen* UIPopupOpen::SetSoundClose(std::string path) {
  Parameter().SoundClose = std::move(path);
  return this;
}
UIPopupOpen* UIPopupOpen::SetSoundCloseButton(std::string path) {
  Parameter().SoundCloseButton = std::move(path);
  return this;
}
UIPopupOpen* UIPopupOpen::SetIsNew(bool isNew) {
  Parameter().IsNew = isNew;
  return this;
}
UIPopupOpen* UIPopupOpen::SetDelay(float seconds) {
  // Kept on the node and not in Param, so Finish has to zero it separately.
  _delay = seconds;
  return this;
}

// The returned button is the same object the window will receive, so the caller can go on filling
// it. Its Index is set in Open, not here.
std::shared_ptr<UIPopupOpen::ContextPopupButton> UIPopupOpen::AddButton(ButtonType type) {
  auto button = std::make_shared<ContextPopupButton>();
  button->ButtonType = type;
  Parameter().Buttons.push_back(button);
  return button;
}

UIPopupOpen* UIPopupOpen::PresetTextButton(const std::string& messageKey, std::function<void()> onClick,
                                           ButtonType type, const std::string& caption, std::int32_t itemKey,
                                           std::int64_t needCount) {
  AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(messageKey);
  AddButton(type)->SetOnClick(std::move(onClick))->SetText(caption)->SetUseItem(itemKey, needCount);
  return this;
}

void UIPopupOpen::Execute() {
  if (_routine.IsRunning()) Core::UI::Manager::RoutineStop(_routine);
  // Throws std::bad_weak_ptr if no shared_ptr owns the node, so nodes have to come from Get and
  // not from the stack.
  std::shared_ptr<UIPopupOpen> self = shared_from_this();
  // instance() is asked only when no manager exists yet, as a second chance to obtain one.
  if (!Core::UI::Manager::Exists() && Core::UI::Manager::instance() == nullptr) {
    // Without a view manager nothing can open; the node still goes back.
    Finish();
    return;
  }
  _routine = Core::UI::Manager::RoutineStart(Process(self));
}

// Static, with the owner passed by value: the coroutine frame keeps its own shared_ptr, so the
// node survives the wait even if the caller lets go of it. A delay of 0.05 at 0.02 per frame waits
// three frames (0.03, 0.01, -0.01); a delay of zero waits none.
engine::Routine UIPopupOpen::Process(std::shared_ptr<UIPopupOpen> self) {
  while (self->_delay > 0.0f) {
    self->_delay -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  self->Open();
  self->Finish();
}

void UIPopupOpen::Open() {
  Param& p = Parameter();
  // Strings and callbacks are copied, because Finish deletes Param right after this; sections and
  // buttons are shared with the window.
  auto request = std::make_shared<UI::Common::PopupWindow::ContextPopup>();
  request->IsViewTitleBar = p.IsViewTitleBar;
  request->TitleText = p.TitleText;
  request->TitleIconPath = p.TitleIconPath;
  request->IsCloseButtonActive = p.IsCloseButtonActive;
  request->IsCloseButtonInteractable = p.IsCloseButtonInteractable;
  request->CloseDuration = p.CloseDuration;
  request->OnDurationTime = p.OnDurationTime;
  request->OnClose = p.OnClose;
  request->OnCloseButton = p.OnCloseButton;
  request->SoundOpen = p.SoundOpen;
  request->SoundClose = p.SoundClose;
  request->SoundCloseButton = p.SoundCloseButton;
  request->Contents = p.Contents;
  std::int32_t index = 0;
  for (const auto& button : p.Buttons) {
    if (!button) continue;
    // Numbering starts at 1 and null entries use up no number: [a, null, b] gives a 1 and b 2.
    button->Index = ++index;
    request->Buttons.push_back(button);
  }
  request->Open(_parent.Get(), p.Id, p.IsNew);
}

void UIPopupOpen::Finish() {
  _parent = nullptr;
  _param.reset();
  _delay = 0.0f;
  _routine = engine::RoutineHandle();
  // Comes last, since from here on Get can hand the node out, and it does so without clearing it.
  pool().push_back(shared_from_this());
}

}  // namespace Shortcut::Popup
