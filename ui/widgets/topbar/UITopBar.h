#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "util/CompositeFormat.h"

namespace engine {
class Button;
class SceneObject;
class TextBase;
}  // namespace engine

namespace Core::ObjectPool {
template <class T>
class PoolStorage;
}

namespace UI::Common::Guide {
class UIGuideButton;
}

namespace UI::Common::TopBar {

class UIViewResource;

// The top bar of the view layer: a back and a close button, a title, a
// guide button and the resource items of the view it serves. Views that
// show it push their id (the top id is the view served) and refresh it; the
// resource row is the one whose layer name is that id. While it is open
// the HUD is hidden and the game camera draws nothing; the back key closes
// the view served and moves the bar to the view below.
class UITopBar final : public Core::UI::BaseUIView<UITopBar> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::None, .OpenMode = Core::UI::OpenMode::Single, .isPool = true};
  }
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/TopBar/UITopBar";
  static constexpr const char* kIdPrefix = "Topbar#";
  static constexpr float kResourceWidth = 230.0f;

  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<engine::SceneObject> _sceneObjectBackground;
  engine::Ref<engine::Button> _buttonBack;
  engine::Ref<engine::TextBase> _richTextLabelTitle;
  engine::Ref<Guide::UIGuideButton> _uiViewGuide;
  engine::Ref<engine::SceneObject> _sceneObjectResourceGroup;
  engine::Ref<UIViewResource> _uiViewResource;
  engine::Ref<engine::Button> _buttonClose;

  // The bar's elements, as the template makes them.
  static void BuildTemplate(engine::SceneObject& root);

  // An id already on top is not pushed again (a view attached anew).
  UITopBar* PushParentId(std::string parent_id);
  // The bar serves `parent_id` (empty: the top id): its id, guide button,
  // resource items, and the cameras of a full-screen view.
  UITopBar* RefreshByParentId(const std::string& parent_id);
  UITopBar* SetTitleByKey(const std::string& key);
  UITopBar* SetTitleFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args);
  UITopBar* SetViewBackground(bool is_active);
  UITopBar* SetGotoShopActive(bool is_active);

  const std::vector<std::string>& ParentIds() const { return _parentIds; }
  // The resource items in use, in order.
  std::vector<UIViewResource*> Resources() const;

  void OnOpen() override;
  void OnClose() override;
  // Closes the view served and moves the bar onto the view below it.
  void OnEscape() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Core::ObjectPool::PoolStorage<UIViewResource>& ResourcePool();
  void CloseAllParents();
  // The go-to-shop callback: the servant management and season pass bars
  // close every view of the layer once the store opens.
  void OnGotoShop();

  std::unique_ptr<Core::ObjectPool::PoolStorage<UIViewResource>> _resourcePool;
  std::vector<std::string> _parentIds;
  bool _cameraMaskSaved = false;
  bool _isGotoShopActive = false;
};

}  // namespace UI::Common::TopBar
