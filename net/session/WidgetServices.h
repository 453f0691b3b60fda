#pragma once

#include "net/session/SessionServiceBase.h"

// What the session uses of the common widgets: the contents top bar.
class WidgetServices : public SessionServiceBase {
 public:
  static WidgetServices& Get() { return SessionServiceSlot<WidgetServices>::Get(); }
  static void Install(WidgetServices* s) { SessionServiceSlot<WidgetServices>::Install(s); }

  // UIContentsTopbar.Hide(true, true): closes the content panels of the top bar.
  virtual void HideContentsTopbar() { Note("HideContentsTopbar"); }
  virtual void RefreshContentsTopbar() { Note("RefreshContentsTopbar"); }
};
