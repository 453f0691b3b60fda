#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameFusionTabDataFields.h"

// A tab of the fusion screen and its season banner view.
class GameFusionTabData : public GameFusionTabDataFields {
 public:
  static std::shared_ptr<GameFusionTabData> SingleData;

  // A new row; a blank one (0, 0, none, none) when the table lacks the key.
  static std::shared_ptr<GameFusionTabData> Find(std::int32_t key);
  // The shared row holding that tab, overwritten by the next hit. A key the
  // table lacks gives a blank row of its own, never the previous tab; the
  // shared row is then left as it was.
  static std::shared_ptr<GameFusionTabData> FindSingle(std::int32_t key);
};
