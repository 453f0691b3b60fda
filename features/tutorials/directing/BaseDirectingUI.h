#pragma once

#include "features/tutorials/directing/DirectingUICore.h"
#include "ui/framework/BaseUIView.h"

// A directing view of class T (a view of the view manager) with the
// workings of TCore (DirectingUICore or one built on it): set up when
// created, its model released when disabled.
template <class T, class TCore = DirectingUICore>
class BaseDirectingUI : public Core::UI::BaseUIView<T>, public TCore {
 protected:
  Core::UI::BaseUIView<void>& View() override { return *this; }
  void Awake() override { this->InitControl(); }
  void OnDisable() override { this->ReleaseModel(); }
  void OnDestroy() override {
    this->DropLoadTarget();
    Core::UI::BaseUIView<T>::OnDestroy();
  }
};
