/*
 * Joins the four partial lists, in the order given, into one vector that is built on the first
 * call and returned by reference from then on.
 */
#include "data/rows/testing/RowKind.h"

namespace contentrows {

const std::vector<RowKind>& ContentRowKinds() {
  static const std::vector<RowKind> kinds = [] {
    std::vector<RowKind> all;
    for (auto part : {&ContentRowKindsActionCenterToDungeonList, &ContentRowKindsFxMaterialToModelEffect,
                      &ContentRowKindsNatureToStage, &ContentRowKindsStatGroupToSceneObjectFilter}) {
      const std::vector<RowKind> some = part();
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return kinds;
}

}  // namespace contentrows
