#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes given by hand to the layout system (negative: no opinion), with a
// priority of 1 over the sizes that graphics report; ignoreLayout takes the
// object out of its parent's layout group.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);
  void SetMinWidth(float value);
  void SetMinHeight(float value);
  void SetPreferredWidth(float value);
  void SetPreferredHeight(float value);
  void SetFlexibleWidth(float value);
  void SetFlexibleHeight(float value);
  void SetLayoutPriority(int value);

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(true); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  void SetDirty(bool evenInactive = false);
  void Set(float& field, float value);

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  int layoutPriority_ = 1;
};

}  // namespace engine
