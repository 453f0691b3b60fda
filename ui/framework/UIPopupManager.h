#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/PopupDataContext.h"

class UIPopupView;

// The owner of the client's two message-box views and of every popup
// request waiting for one of them. Show decides whether a request shows
// now, after its delay, after the current box closes, or in place of the
// current box; the close flow (bound to every view's close callback) brings
// back the request that was displaced. Within one show group the queue
// works as a stack: the newest displaced request comes back first.
//
// Before Init every Show waits in the pre-load list; Init shows them once
// the main scene hands over its two views. Main thread only; re-entry from
// a button's action is normal.
class UIPopupManager {
 public:
  using Ptr = PopupDataContext::Ptr;
  using Action = std::function<void()>;

  UIPopupManager() = delete;

  // Wires the two views of the main scene (index 0 the centre box, index 1
  // the small left box) under the system canvas and shows the requests that
  // came before them. Later calls empty the queue and the delayed list.
  static void Init(UIPopupView* titleView, UIPopupView* leftAlaramView);
  static bool IsLoaded();

  static void Show(const Ptr& popupDataContext);
  static void Show(PopupDataContext* popupDataContext);
  static void Show(std::string contentsStr, Action onPositiveAction, Action onNegativeAction, bool bModal,
                   Action onNeutralAction = nullptr);
  static void ShowLeftAlaramPopup(PopupDataContext* popupDataContext);
  // The close flow: shows the newest queued request of the closed one's
  // group, else hides the view; the closed request goes back to the pool.
  static void OnPopupClose(Ptr removePopupDataContext);
  // Per frame (main scene): counts the delayed requests down in scaled time.
  static void Update();
  static void Hide(const std::string& guid);
  static bool IsPopup(const std::string& guid);
  // A request waits in the queue; the boxes on screen are not looked at.
  static bool IsShowing();
  static void HideAll();
  static void HIdeLeftViewPopupAll();
  // Puts both views back under the system canvas.
  static void Reset();
  static void SetScale(const engine::Vector3& scale);

  // --- for tests and tools ---
  static UIPopupView* View(int index);
  static const std::vector<Ptr>& Queue();
  static const std::vector<Ptr>& Delayed();
  static const std::vector<Ptr>& PreLoad();
};
