#pragma once

#include <any>
#include <vector>

class ShowUIContentsParam;

// A full-screen content panel stacked by the contents top bar. OnShow runs
// once per successful push (the entry may be null when an open panel is
// asked to show again with new arguments); OnHide once when its entry
// leaves the stack, before the entry's own hide.
class IMainLayerUIContents {
 public:
  virtual ~IMainLayerUIContents() = default;
  virtual void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) = 0;
  virtual void OnHide(ShowUIContentsParam* param) = 0;
};
