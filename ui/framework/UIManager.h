#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/MirelActiveStatus.h"
#include "ui/framework/UICanvasRoot.h"
#include "ui/framework/UICanvasType.h"
#include "ui/framework/UISingleton.h"

// The scene singleton that knows the client's canvases. Every template
// panel is parented under one of them, every message box lands on the
// system canvas, and features switch whole canvas groups on and off through
// it (the HUD while a full-screen content panel, a cut scene or the cash
// shop shows). The canvas references are static, so they are reachable
// without the instance. Main thread only.
class UIManager : public KVUI::UISingleton<UIManager> {
 public:
  // The game modes Init and UnLoad act on.
  static constexpr int kGameModeMain = 0;
  static constexpr int kGameModePlay = 4;

  // The resolution the client switched to and its ratio to the screen.
  struct KVSafeArea {
    int changedWidth = 0;
    int changedHeight = 0;
    float ratio = 1.0f;
    int RightLeftMargin = 50;

    // Called right after a lower resolution was asked for: the screen width
    // is still the old one.
    void SetChangedScrrenSize(int width, int height);
    int ChangedWidth() const { return changedWidth; }
    int ChangedHeight() const { return changedHeight; }
    // 0 without a cut-out at the left, else the scaled safe-area inset.
    int InsetLeft() const;
  };

  // The developer switch of the actors' debug information, read from the
  // stored "showDebugCharInfo" when the manager wakes.
  static inline bool showDebugCharInfo = false;

  // --- the canvases (set by AssignUICanvas) ---
  static inline engine::Ref<engine::SceneObject> _HUDCanvasObject;
  static inline engine::Ref<engine::Canvas> _HUDCanvas;
  static inline engine::Ref<engine::Behaviour> _HUDCanvasRaycaster;
  static inline engine::Ref<engine::Canvas> _ToastCanvas;
  static inline engine::Ref<engine::Behaviour> _ToastCanvasRaycaster;
  static inline engine::Ref<engine::Canvas> _TutorialCanvas;
  static inline engine::Ref<engine::Behaviour> _TutorialCanvasRaycaster;
  static inline engine::Ref<engine::Canvas> _HousingCanvas;
  static inline engine::Ref<engine::Behaviour> _HousingCanvasRaycaster;
  static inline engine::Ref<engine::SceneObject> _CasinoHUDCanvasObject;
  static inline engine::Ref<engine::Canvas> _CasinoHUDCanvas;
  static inline engine::Ref<engine::Behaviour> _CasinoHUDRaycaster;
  static inline engine::Ref<engine::SceneObject> _CashShopCanvasObject;
  static inline engine::Ref<engine::Canvas> _CashShopCanvas;
  static inline engine::Ref<engine::Behaviour> _CashShopCanvasRaycaster;
  static inline engine::Ref<engine::SceneObject> _ContentsCanvasObject;
  static inline engine::Ref<engine::Canvas> _ContentsCanvas;
  static inline engine::Ref<engine::Behaviour> _ContentsCanvasRaycaster;
  static inline engine::Ref<engine::SceneObject> _SystemCanvasObject;
  static inline engine::Ref<engine::Canvas> _SystemCanvas;
  static inline engine::Ref<engine::Behaviour> _SystemCanvasRaycaster;

  engine::Ref<UICanvasRoot> CanvasRoot;
  KVSafeArea SafeArea;

  void Init(int gameMode);
  void AssignUICanvas(int gameMode);
  void UnLoad(int gameMode);
  // The parent of a new template panel of the type; false when its group's
  // canvas is missing (the panel is then not made). A type of no group:
  // true with no parent.
  bool GetAttacheParent(std::string_view type, engine::Transform*& parent);
  engine::SceneObject* GetUIObjectPoolLayer();
  void SetViewCanvas(UICanvasType canvas_type, bool is_view, MirelActiveStatus fxCameraState);
  bool IsViewCanvas(UICanvasType canvas_type) const;
  bool IsPossibleShowHUDUI() const;
  void HideSynchrolessHUD();
  void RevertToSynchroHUD();
  void SetSynchroHUDCanvas(bool value, const std::vector<std::string>& types);
  void HideChatting();

  // The first T on the object or its active descendants.
  template <class T>
  static T* FindChildComponent(engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<T>(false) : nullptr;
  }

  static engine::RectTransform* HUDCanvasRectFrame();
  static void ClearVariables();

 protected:
  void Awake() override;

 private:
  void CreateUIObjectPoolLayer();
  static void SetCanvasAndRaycaster(engine::Canvas* canvas, engine::Behaviour* raycaster, bool enabled);
  // The HUD canvas was shown or hidden: the selected-actor panel (when it
  // shows), the skill HUD's raycasters and the core's HUD-state event follow.
  static void OnHudCanvasState(bool isView);

  engine::Ref<engine::SceneObject> _uiObjectPoolLayer;
  // Panel types hidden while the inventory is open.
  std::vector<std::string> _notKeptHUDs_Inventory{"UI.HUD.Menu.UIHUDMenu"};
  static inline engine::Ref<engine::RectTransform> _HUDCanvasRectFrame;
};
