#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/Layer.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/UITypeInformation.h"

namespace Core::UI {

// The view manager of the newer screens: one overlay canvas split into
// thirteen fixed layers, the registry of view classes, and the open, reuse,
// pool, animate, close and escape of view instances on behalf of the typed
// view bases.
//
// Opening a class: the parent is the given one, else its layer's canvas. A
// Single class with a view open reuses the newest one unless a new one is
// asked for (is_new true); is_new false reuses the newest one. A new view is
// made synchronously from its template (pooled classes from their pool),
// gets its id and context, is registered with the back key on the Contents
// layer, hears OnOpen and runs its open animation; then the child view
// classes it names open under it. A Single view opened again with a new
// context stacks it: a close steps back to the earlier context.
//
// The manager is made on first access of instance() and kept across scene
// changes; it is never made while the client quits, restarts or closes, nor
// again once it was destroyed. Every static operation does nothing while
// there is none. Main thread only.
class Manager : public engine::Behaviour {
 public:
  using UITypeInformation = Core::UI::UITypeInformation;

  static constexpr float kTargetWidth = 1920.0f;
  static constexpr float kTargetHeight = 1080.0f;

  static Manager* instance();
  // The manager exists (never makes one).
  static bool Exists();

  static engine::Canvas* Canvas();
  static engine::CanvasScaler* CanvasScaler();
  static bool IsEnabled();
  static LayerCanvas* GetLayer(Layer layer);

  // Registers a view class (also done on first use of its typed operations).
  template <class TView>
  static void Register() {
    UITypeInformation::Register<TView>();
  }

  // Opens the first class registered under the view name, with the name as
  // its id; none when no class carries the name.
  static BaseUIView<void>* Open(std::string_view ui_view_name, engine::SceneObject* parent = nullptr,
                                std::optional<Layer> layer = std::nullopt,
                                std::shared_ptr<IUIContext<void>> context = nullptr);
  static void CloseAll(bool is_immediate);
  // For each layer, its views from the topmost down, animated.
  static void CloseAllByLayer(const std::vector<Layer>& layers);
  static UITypeInformation* GetUIViewType(std::type_index type);
  // The class of the last entry that has an open view with the id.
  static std::optional<std::type_index> GetOpenedUITypeById(const std::string& id);
  template <class H>
  static H* GetHandlerFirstOrDefault() {
    if (!Exists()) return nullptr;
    for (UITypeInformation* entry : UITypeInformation::All())
      if (H* h = entry->GetHandler<H>()) return h;
    return nullptr;
  }
  template <class H>
  static std::vector<H*> GetHandlers() {
    std::vector<H*> out;
    if (!Exists()) return out;
    for (UITypeInformation* entry : UITypeInformation::All())
      if (H* h = entry->GetHandler<H>()) out.push_back(h);
    return out;
  }
  // An open view with the id among every view class, as an M.
  template <class M>
  static bool TryGetOpenUIById(const std::string& id, M*& ui_view) {
    ui_view = nullptr;
    if (!Exists()) return false;
    for (UITypeInformation* entry : UITypeInformation::All()) {
      if (BaseUIView<void>* view = entry->GetOpenUIById(id)) {
        ui_view = dynamic_cast<M*>(view);
        return ui_view != nullptr;
      }
    }
    return false;
  }

  static void SetEnableLayerAll(std::optional<bool> on, LayerCanvasEnableType reason);
  static void SetEnableLayer(bool on, LayerCanvasEnableType reason, const std::vector<Layer>& layers);
  static void SetEnableLayer(bool on, const std::vector<Layer>& layers);
  static void SetEnableHud(bool on, LayerCanvasEnableType reason);
  static void SetRaycasterLayer(bool on, const std::vector<Layer>& layers);
  static void RefreshCanvas();

  static bool IsCanEscapeQuit();
  static bool IsQuitable();
  static void EscapeQuit();

  // Runs a routine on the manager (view animations live here).
  static engine::RoutineHandle RoutineStart(engine::Routine routine);
  static void RoutineStop(const engine::RoutineHandle& handle);

  // The client quits, restarts or closes, or the manager has gone.
  static bool IsShuttingDown();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void Build();

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasScaler> _scaler;
  engine::Ref<engine::Behaviour> _raycaster;
  std::vector<std::unique_ptr<LayerCanvas>> _layers;
};

}  // namespace Core::UI
