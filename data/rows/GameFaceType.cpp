/*
 * Looks up appearance pieces by key, class or class and piece, and builds the path of their
 * thumbnails. Find and FindAll give rows of their own, while the FindSingle overloads all go
 * through the one SingleData.
 */
#include "data/rows/GameFaceType.h"

#include "data/store/GameDB.h"
#include "util/CompositeFormat.h"

SharedRow<GameFaceType> GameFaceType::SingleData;

GameFaceType::Ptr GameFaceType::Find(std::int32_t key) {
  auto row = std::make_shared<GameFaceType>();
  // The row exists before the query, so a miss has to be turned into null or the caller would get
  // a blank piece.
  return GameDB::Find(key, row) ? row : nullptr;
}

GameFaceType::Ptr GameFaceType::FindSingle(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}

GameFaceType::Ptr GameFaceType::FindSingle(const NullableString& klass) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::FindByKlass(klass, row); });
}

GameFaceType::Ptr GameFaceType::FindSingle(const NullableString& klass, const NullableString& Type) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::FindByKlassType(klass, Type, row); });
}

GameFaceType::List GameFaceType::FindAll(const NullableString& klass, const NullableString& type) {
  List rows;
  GameDB::FindAll(klass, type, rows);
  return rows;
}

std::string GameFaceType::GetThumbnailPath() const {
  // A thumbnail of "f01" gives a path that ends in "f01.png".
  return CompositeFormat::Format("UI/Mirel/Cha_portrait/{0}.png", {thumbnail.str()});
}

bool GameFaceType::Exist_GameFaceType(std::int32_t key) { return GameDB::Exist_GameFaceType(key); }
