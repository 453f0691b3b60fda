/*
 * Stores named material values in one map per kind and logs the writes. A setter puts the value in
 * its map and then calls Note; a getter looks only in its own map, so a name set with SetFloat
 * still reads 0 through GetInt. The log grows by one entry for each property set, even with an
 * unchanged value, until ClearWrites empties it.
 */
#include "engine/ui/UiMaterial.h"

namespace engine {
namespace {

template <class Map, class V>
V Read(const Map& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

std::unique_ptr<UiMaterial> UiMaterial::Create(std::string name, std::string shader) {
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<UiMaterial>(new UiMaterial(std::move(name), std::move(shader)));
}

std::unique_ptr<UiMaterial> UiMaterial::Copy() const {
  auto copy = Create(name_, shader_);
  // The maps are assigned directly and not through the setters, which would fill the copy's log.
  copy->declared_ = declared_;
  copy->floats_ = floats_;
  copy->ints_ = ints_;
  copy->colors_ = colors_;
  copy->vectors_ = vectors_;
  copy->textures_ = textures_;
  return copy;
}

void UiMaterial::DeclareProperty(std::string name) { declared_.insert(std::move(name)); }

bool UiMaterial::HasProperty(std::string_view name) const {
  // The test is for the key, so a texture set to null still counts as present.
  return declared_.count(name) || floats_.count(name) || ints_.count(name) || colors_.count(name) ||
         vectors_.count(name) || textures_.count(name);
}

void UiMaterial::Note(std::string_view name, float value) { writes_.push_back(Write{std::string(name), value}); }

float UiMaterial::GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }

void UiMaterial::SetFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
  Note(name, value);
}

int UiMaterial::GetInt(std::string_view name) const { return Read(ints_, name, 0); }

void UiMaterial::SetInt(std::string_view name, int value) {
  ints_.insert_or_assign(std::string(name), value);
  // The log holds floats, so integers beyond 2^24 can round there: 16777217 is logged as 16777216,
  // while ints_ keeps it exact.
  Note(name, static_cast<float>(value));
}

Color UiMaterial::GetColor(std::string_view name) const { return Read(colors_, name, Color::Clear()); }

void UiMaterial::SetColor(std::string_view name, const Color& value) {
  colors_.insert_or_assign(std::string(name), value);
  Note(name, 0.0f);
}

Vector4 UiMaterial::GetVector(std::string_view name) const { return Read(vectors_, name, Vector4()); }

void UiMaterial::SetVector(std::string_view name, const Vector4& value) {
  vectors_.insert_or_assign(std::string(name), value);
  Note(name, 0.0f);
}

Object* UiMaterial::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.Get();
}

void UiMaterial::SetTexture(std::string_view name, Object* texture) {
  textures_.insert_or_assign(std::string(name), Ref<Object>(texture));
  Note(name, 0.0f);
}

int UiMaterial::WriteCount(std::string_view property) const {
  int n = 0;
  for (const Write& w : writes_)
    if (w.property == property) ++n;
  return n;
}

}  // namespace engine
