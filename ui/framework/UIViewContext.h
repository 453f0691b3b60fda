#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/UIState.h"

namespace engine {
class Transform;
}

namespace Core::UI {

template <class T>
class BaseUIView;
template <class T>
class IUIContext;
class UITypeInformation;

// The view manager's record of one open view instance: the view, its show
// state, its stack of contexts, and its running open or close routine.
//
// A close asked for while the open animation runs is carried out as soon as
// that animation has completed; one asked for while the view is already
// closing is dropped.
class UIViewContext : public std::enable_shared_from_this<UIViewContext> {
 public:
  using CloseCallback = std::function<void(UIViewContext*)>;

  UIViewContext(UITypeInformation* entry, CloseCallback onClose);
  ~UIViewContext();

  // Makes the instance under the parent and runs the open steps; false when
  // no view could be made (the context is then dropped by its entry).
  bool Create(engine::Transform* parent, std::shared_ptr<IUIContext<void>> context, const std::string& id);
  // Reuses the instance: moved under the parent, open steps again.
  void SetUIView(engine::Transform* parent, std::shared_ptr<IUIContext<void>> context, const std::string& id);
  void Close(bool is_immediate);
  void CloseAll(bool is_immediate);
  void SetView(bool is_view);
  bool IsView() const { return _isView; }
  void SetActive(bool is_active);
  void SetParent(engine::Transform* parent);

  BaseUIView<void>* View() const;
  // The view's id, or empty when the view is gone.
  std::string Id() const;
  const std::vector<std::shared_ptr<IUIContext<void>>>& Contexts() const { return _contexts; }
  bool IsOpeningOrClosing() const { return _openingOrClosing; }
  UITypeInformation* Entry() const { return _entry; }
  bool IsRendering() const;

  // The view is gone: stop what runs and leave the open list.
  void Abandon();

 private:
  void OpenInternal(std::shared_ptr<IUIContext<void>> context, const std::string& id);
  void DeliverContext(const std::shared_ptr<IUIContext<void>>& context);
  void RegisterBackKey();
  void InternalClose();
  void StartProcess(UIState state, std::function<void()> after);
  void StopProcess();
  static engine::Routine ProcessOpenCloseAnimation(std::weak_ptr<UIViewContext> weak, UIState state,
                                                   std::function<void()> after);
  engine::CanvasGroup* Group();

  UITypeInformation* _entry;
  CloseCallback _onClose;
  engine::Ref<BaseUIView<void>> _view;
  bool _isView = true;
  std::vector<std::shared_ptr<IUIContext<void>>> _contexts;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::RoutineHandle _routine;
  bool _openingOrClosing = false;
  UIState _runningState = UIState::Open;
  // A close asked for during the open animation, carried out when it ends.
  bool _closeAfterOpen = false;
  bool _closed = false;
};

}  // namespace Core::UI
