#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/Layer.h"
#include "ui/framework/UIPopupButtonType.h"
#include "util/EngineEventExtensions.h"

namespace UI::Common::PopupWindow {
class ContextPopupText;
}

namespace Shortcut::Popup {

// The command that builds and opens a popup window. Take a node, set the
// title, close behaviour, sounds and timing, append sections and buttons,
// and execute it; every result comes back through the callbacks placed in
// the requests. The node opens the window once its delay has passed
// (counted in scaled frame time) and then returns to its pool.
//
//   auto node = Shortcut::Popup::UIPopupOpen::Get();
//   node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("shop_buy_ask");
//   node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([] { Buy(); });
//   node->Execute();
class UIPopupOpen : public std::enable_shared_from_this<UIPopupOpen> {
 public:
  using ButtonType = UI::Common::PopupWindow::UIPopupButtonType;
  using ContextPopupButton = UI::Common::PopupWindow::ContextPopupButton;

  struct Param {
    std::string Id;
    bool IsViewTitleBar = true;
    std::string TitleText;
    std::string TitleIconPath;
    bool IsCloseButtonActive = true;
    bool IsCloseButtonInteractable = true;
    float CloseDuration = 0.0f;
    std::function<void(float)> OnDurationTime;
    std::vector<std::shared_ptr<Core::UI::IUIContext<void>>> Contents;
    std::vector<std::shared_ptr<ContextPopupButton>> Buttons;
    std::function<void()> OnClose;
    std::function<void()> OnCloseButton;
    std::string SoundOpen = EngineEventExtensions::PlainSoundPath(UISoundType::PopupOpen);
    std::string SoundClose = EngineEventExtensions::PlainSoundPath(UISoundType::PopupClose);
    std::string SoundCloseButton = EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick);
    std::optional<bool> IsNew;
  };

  // A node from the pool, with fresh parameters.
  static std::shared_ptr<UIPopupOpen> Get();
  // Nodes waiting in the pool (tests).
  static int PoolCount();

  UIPopupOpen* SetParent(engine::Transform* parent);
  UIPopupOpen* SetParent(engine::Component* parent);
  UIPopupOpen* SetParent(engine::SceneObject* parent);
  UIPopupOpen* SetParent(Core::UI::Layer layer);
  UIPopupOpen* SetId(std::string id);
  UIPopupOpen* SetIsViewTitleBar(bool value);
  UIPopupOpen* SetTitleText(std::string text);
  UIPopupOpen* SetTitleTextByKey(const std::string& key);
  UIPopupOpen* SetTitleIconPath(std::string path);
  UIPopupOpen* SetCloseButtonActive(bool value);
  UIPopupOpen* SetCloseButtonInteractable(bool value);
  UIPopupOpen* SetCloseDuration(float seconds, std::function<void(float)> onDurationTime);
  UIPopupOpen* SetOnClose(std::function<void()> onClose);
  UIPopupOpen* SetOnCloseButton(std::function<void()> onCloseButton);
  UIPopupOpen* SetSoundOpen(std::string path);
  UIPopupOpen* SetSoundClose(std::string path);
  UIPopupOpen* SetSoundCloseButton(std::string path);
  UIPopupOpen* SetIsNew(bool isNew);
  UIPopupOpen* SetDelay(float seconds);

  // A new section request of type T, appended, for the caller to fill.
  template <class T>
  std::shared_ptr<T> AddContens() {
    auto section = std::make_shared<T>();
    Parameter().Contents.push_back(section);
    return section;
  }
  std::shared_ptr<ContextPopupButton> AddButton(ButtonType type);
  // A text section in the middle size and a button; not executed.
  UIPopupOpen* PresetTextButton(const std::string& messageKey, std::function<void()> onClick, ButtonType type,
                                const std::string& caption = {}, std::int32_t itemKey = 0, std::int64_t needCount = 0);

  // Starts the node; executing it again before it ends starts over.
  void Execute();

  Param& Parameter();
  bool IsRunning() const { return _routine.IsRunning(); }

 private:
  static engine::Routine Process(std::shared_ptr<UIPopupOpen> self);
  void Open();
  void Finish();

  engine::Ref<engine::Transform> _parent;
  float _delay = 0.0f;
  std::unique_ptr<Param> _param;
  engine::RoutineHandle _routine;
};

}  // namespace Shortcut::Popup
