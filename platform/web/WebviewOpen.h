#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "net/session/model/BaseNode.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace Shortcut::Webview {

struct WebviewOpenParam : Core::Shortcut::IValue {
  std::string Url;
  int PaddingLeft = 0;
  int PaddingRight = 0;
  int PaddingTop = 0;
  int PaddingBottom = 0;
  engine::Ref<engine::Transform> Parent;
  bool IsViewCloseButton = true;
};

// Opens the in-game web view at an address, with paddings, under a parent
// or on its own layer, with or without its close buttons. A pooled node:
// its end drops the parameters, so the next use starts from the defaults.
class WebviewOpen : public Core::Shortcut::BaseNode<WebviewOpen, WebviewOpenParam> {
 public:
  using Param = WebviewOpenParam;

  WebviewOpen& SetUrl(std::string url);
  WebviewOpen& SetPadding(int left, int right, int top, int bottom);
  WebviewOpen& SetPaddingLeft(int value);
  WebviewOpen& SetPaddingRight(int value);
  WebviewOpen& SetPaddingTop(int value);
  WebviewOpen& SetPaddingBottom(int value);
  // Below the top bar: 0, 0, 60, 0.
  WebviewOpen& SetPaddingTopBar() { return SetPadding(0, 0, 60, 0); }
  // Full screen, without close buttons.
  WebviewOpen& SetPaddingDefault();
  // Popup size: 250, 250, 180, 180.
  WebviewOpen& SetPaddingDefaultPopup() { return SetPadding(250, 250, 180, 180); }
  WebviewOpen& SetParent(engine::Component* component);
  WebviewOpen& SetParent(engine::SceneObject* object);
  WebviewOpen& SetViewCloseButton(bool isView);

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;
};

}  // namespace Shortcut::Webview
