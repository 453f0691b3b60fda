#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameCharClothesDataFields.h"

// The outfit shown at character creation for a dimension, class and clothes
// number, keyed "<dimension>_<class>_<number>".
class GameCharClothesData : public GameCharClothesDataFields {
 public:
  using Ptr = std::shared_ptr<GameCharClothesData>;

  static Ptr SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr FindSingle(const NullableString& key);
};
