#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "features/worldmap/floorinfo/IWorldMapInfoHost.h"

// The holding popup's side of a floor-information tab, recorded: the notice
// marks it was asked to set and how often it was asked to close.
class InfoHostRecorder : public engine::Component, public IWorldMapInfoHost {
 public:
  std::vector<std::pair<int, bool>> notices;
  int hidden = 0;
  void SetCategoryNotice(int tab, bool on) override { notices.emplace_back(tab, on); }
  void Hide() override { ++hidden; }
};
