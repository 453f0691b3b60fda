/*
 * Declares a row type looked up by text, either as a row of the caller's own or through the shared
 * SingleData.
 */
#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameFxMaterialDataFields.h"

// The hit sound of one effect material.
class GameFxMaterialData : public GameFxMaterialDataFields {
 public:
  using Ptr = std::shared_ptr<GameFxMaterialData>;

  static Ptr SingleData;

  static Ptr Find(const NullableString& strKey);
  static Ptr FindSingle(const NullableString& strKey);
};
