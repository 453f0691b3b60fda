#pragma once

#include <vector>

#include "data/rows/testing/RowClass.h"

namespace contentrows {

// A content, quest or system row kind: its class name, its member count and
// its members in record order with their kind codes ("key i, name s"; i, l,
// f, b, s, an array of them with [], il a computed int list).
struct RowKind {
  const char* name;
  int members;
  const char* list;
  RowClass rowClass;
};

// Every such kind, by class name.
const std::vector<RowKind>& ContentRowKinds();

// The kinds of ContentRowKinds(), in parts compiled one by one.
std::vector<RowKind> ContentRowKindsActionCenterToDungeonList();
std::vector<RowKind> ContentRowKindsFxMaterialToModelEffect();
std::vector<RowKind> ContentRowKindsNatureToStage();
std::vector<RowKind> ContentRowKindsStatGroupToSceneObjectFilter();

}  // namespace contentrows
