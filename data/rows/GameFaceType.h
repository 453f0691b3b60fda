#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameFaceTypeFields.h"

// A face, hair or costume piece ("face", "hair", "heada", "body", "arm",
// "leg", "cape", "weapon") of a class.
class GameFaceType : public GameFaceTypeFields {
 public:
  using Ptr = std::shared_ptr<GameFaceType>;
  using List = std::vector<Ptr>;

  static SharedRow<GameFaceType> SingleData;

  static Ptr Find(std::int32_t key);
  static Ptr FindSingle(std::int32_t key);
  static Ptr FindSingle(const NullableString& klass);
  static Ptr FindSingle(const NullableString& klass, const NullableString& Type);
  // The rows of a class and piece in store order; empty when none.
  static List FindAll(const NullableString& klass, const NullableString& type);
  // Whether a row of the key exists (its record is not decoded).
  static bool Exist_GameFaceType(std::int32_t key);

  // "UI/Mirel/Cha_portrait/<thumbnail>.png".
  std::string GetThumbnailPath() const;
};
