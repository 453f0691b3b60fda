#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "util/TypeName.h"

namespace engine {
class Button;
class SceneObject;
class TextBase;
}  // namespace engine

namespace Core::ObjectPool {
template <class T>
class PoolStorage;
}

class UIResourceBar;

namespace UI::Common::Guide {
class UIGuideButton;
}  // namespace UI::Common::Guide

// The top bar through which every full-screen content panel opens, stacks
// and closes. It keeps a stack of entries (bottom first); the top entry
// sets the title and the resource bar, and every entry holds one event on
// the back-key stack, so the back key, the back button and the exit button
// close panels in stack order. A main content replaces the whole stack and
// puts the client into its full-screen state (HUD hidden, the game camera
// drawing nothing, a low frame rate raised to 45); the last removal undoes
// it. Callers use the static operations, which act on the bar's default
// instance and do nothing (or answer false) while it does not exist.
class UIContentsTopbar : public KVUI::UITemplateBehaviour<UIContentsTopbar> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIContentsTopBar";
  static constexpr int DefaultFrameRate = 45;
  static constexpr int BackEventPriority = 1000;
  static constexpr int kFrameLevelMiddle = 2;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  // The bar's children, as its template makes them.
  static void BuildTemplate(engine::SceneObject& root);

  // How the bar reaches a panel type: its default instance, made on first use.
  struct PanelRef {
    IMainLayerUIContents* contents = nullptr;
    engine::Behaviour* mono = nullptr;
  };
  using PanelFactory = std::function<PanelRef()>;

  // --- template elements ---
  engine::Ref<engine::SceneObject> rootWnd;
  engine::Ref<engine::SceneObject> topBackImage;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::TextBase> titleText;
  engine::Ref<engine::SceneObject> _left_layout;
  // Shown with the guide key of the resource-bar row last looked up.
  engine::Ref<UI::Common::Guide::UIGuideButton> guideButton;
  engine::Ref<engine::SceneObject> _sceneObjectResourceGroup;
  engine::Ref<UIResourceBar> _uiViewResource;

  // --- statics (the default instance) ---
  template <class T>
  static ShowUIContentsParam* PushContents(std::vector<std::any> paramArray = {}) {
    ShowUIContentsParam* entry = nullptr;
    if (UIContentsTopbar* bar = GetDefault()) entry = bar->AddContents(TypeName<T>::Full(), Factory<T>(), false, nullptr, paramArray);
    ShowDelay = 0.0f;
    return entry;
  }
  template <class T>
  static ShowUIContentsParam* PushChildConents(std::function<void()> hideEvent, std::vector<std::any> paramArray = {}) {
    UIContentsTopbar* bar = GetDefault();
    return bar ? bar->AddContents(TypeName<T>::Full(), Factory<T>(), true, std::move(hideEvent), paramArray) : nullptr;
  }
  template <class T>
  static ShowUIContentsParam* PushChildConents(const std::string& title, std::function<void()> hideEvent,
                                               std::vector<std::any> paramArray = {}) {
    UIContentsTopbar* bar = GetDefault();
    if (!bar) return nullptr;
    ShowUIContentsParam* entry = bar->AddContents(TypeName<T>::Full(), Factory<T>(), true, std::move(hideEvent), paramArray);
    bar->SetTitle(title);
    return entry;
  }
  template <class T>
  static void PushOnlyHideEvent(std::function<void()> onEvent) {
    if (UIContentsTopbar* bar = GetDefault()) bar->AddContentsOnlyHideEvent(TypeName<T>::Full(), std::move(onEvent));
  }
  static void PopOnlyHideEvent();
  // A sub-layer panel that stands inside the HUD rather than on the contents
  // canvas joins the bar's hide while it is shown (add on enable, remove on
  // disable); the panels on the contents canvas are found by the bar itself.
  static void AddSubLayerPanel(ISubLayerUIContents* panel);
  static void RemoveSubLayerPanel(ISubLayerUIContents* panel);
  template <class T>
  static void PopContent() {
    if (UIContentsTopbar* bar = GetDefault()) bar->RemoveContents(TypeName<T>::Full());
  }
  // Closes every content panel (with their hide moves) and every view of
  // the contents layer.
  static void PopContents();
  template <class T>
  static bool IsShow() {
    UIContentsTopbar* bar = GetDefault();
    return bar && bar->IsInType(TypeName<T>::Full());
  }
  static bool IsContentsShow();
  // The same by the panel type's full name, for callers that reach panels
  // of other subsystems: IsShow, and PushContents of a main content (the
  // panel made through the template registry; nothing, with a warning, for
  // a type no subsystem registered, and nothing while the bar is missing).
  static bool IsShowType(const std::string& type);
  static ShowUIContentsParam* PushContentsOfType(const std::string& type, const std::vector<std::any>& paramArray);
  static void Hide(bool isImmediatelyHide, bool isUnloadUnusedAssets);
  static void ManualShow();
  static float ShowDelay;
  static int OldFrameRate;
  // The settings' frame level changed: closing the contents keeps the new rate.
  static void ForgetOldFrameRate() { OldFrameRate = 0; }

  // --- instance operations ---
  ShowUIContentsParam* AddContents(const std::string& type, const PanelFactory& panel, bool isChild,
                                   std::function<void()> hideEvent, const std::vector<std::any>& paramArray);
  void AddContentsOnlyHideEvent(const std::string& type, std::function<void()> hideEvent);
  bool IsShowAny() const { return !_contentsParamList.empty(); }
  bool IsInType(const std::string& type) const;
  void RemoveContents(const std::string& type);
  void RemoveContentsRemainOne();
  void RemoveAllContents(bool isImmediatelyHide, bool isLastHideEvent, bool isCameraRevert);
  void RefreshContents();
  void SetTitle(const std::string& title);
  void SetActive(bool value);
  void EnableBackButton(bool value);
  void EnableExitButton(bool value);
  void ClickedBackButton();
  void ShowTopbarUI(bool isGoodsbar);
  void HideTopbarUI();
  engine::EventToken AddAdditionBackEvent(int index, std::function<void()> onEvent);
  void RemoveAdditionBackEvent(int index, engine::EventToken onEvent);
  void OnClickBackBtn();
  void OnClickExitBtn();

  // --- resource bar ---
  static std::string GetResourceLayerName(const std::string& type, const std::string& option);
  struct ResourceTypes {
    std::vector<int> keys;
    bool hasKeys = false;
    bool checkStorage = false;
  };
  ResourceTypes GetResourceTypes_LayerName(const std::string& layerName);
  ResourceTypes GetResourceTypes_new(const std::string& type, const std::string& option);
  ResourceTypes GetResourceTypes_Key(int key);
  // The option is the first argument when it is a text, else empty.
  ResourceTypes GetResourceInfo(const std::string& type, const std::vector<std::any>& paramArray);
  void ShowResourceBar_new(const std::string& type, const std::string& option);
  void ShowResourceBar_key(int key);
  void ShowResourceBar_Servant(int servantKey);
  void SetResourceBar(const std::vector<int>* resourceBarKeys, bool isCombineStorage);
  void UpdateResourceBar(int key, std::int64_t count);
  std::vector<UIResourceBar*> ShownResourceItems() const;

  // The stack, bottom first (for panels and tests).
  const std::vector<ShowUIContentsParam*>& ContentsParams() const { return _contentsParamList; }
  ShowUIContentsParam* CurrentContentsParam() const { return _currentUIContentsParam; }

  UIContentsTopbar();
  ~UIContentsTopbar() override;

 protected:
  void Start() override;
  void OnDestroy() override;
  // While enabled the shown resource items follow the resource changes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  static PanelFactory Factory() {
    return [] {
      T* panel = T::CreateOrGetDefault();
      return PanelRef{panel, panel};
    };
  }
  static bool IsContainExceptionType(const std::string& type);

  ShowUIContentsParam* CreateShowUIContentsParam(const std::string& type, const PanelRef& panel, bool isChild,
                                                 std::function<void()> hideEvent,
                                                 const std::vector<std::any>& paramArray);
  void ShowProcess();
  void ActivateUIElements();
  void HandleDelayedShow();
  void HandleNonChildContent(const std::string& type);
  void OnRemove(ShowUIContentsParam* entry, bool isCameraRevert, bool isImmediatelyHide, bool isLastHideEvent,
                bool isLastItem);
  void HandleLastHideEvent(ShowUIContentsParam* entry, bool isImmediatelyHide);
  void RevertCameraAndPerformance();
  void UpdatePreviousContent(int removedIndex);
  void PopContentsParam();
  void RegisterBackEvent(std::int64_t guid, std::function<void()> action);
  void RemoveBackEvent(std::int64_t guid);
  void StopOwnTimers();
  void ConfigureUI(ShowUIContentsParam* entry);
  void HideSubLayerPanels();
  void ReturnResourceItems();
  Core::ObjectPool::PoolStorage<UIResourceBar>& ResourceBarStorage();

  static std::vector<ISubLayerUIContents*> _outsideSubLayerPanels;
  std::vector<ShowUIContentsParam*> _contentsParamList;
  ShowUIContentsParam* _currentUIContentsParam = nullptr;
  std::unique_ptr<Core::ObjectPool::PoolStorage<UIResourceBar>> _resourceBarStorage;
  int _resourceItemsHandle = 0;
  std::string _delayedShowTimer;
};
