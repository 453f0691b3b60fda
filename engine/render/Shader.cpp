/*
 * Holds the shader registry and the global shader values and keywords. The two live differently:
 * shaders are created on first lookup and kept for the whole run, while the globals sit in a
 * resettable state reached through G(). The static setters and getters pass straight through to
 * that state's property store.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct GlobalState {
  ShaderProperties values;
  std::set<std::string, std::less<>> keywords;
};

GlobalState& G() { return ResettingState<GlobalState>(); }

}  // namespace

// Does not return null: an unknown name gets a new shader, and later lookups of that name return
// the same one. The map is allocated and never deleted, so the pointers stay valid even during
// static destruction at exit.
Shader* Shader::Find(std::string_view name) {
  // Kept for the run: materials hold plain pointers to their shader.
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>>& all =
      *new std::map<std::string, std::unique_ptr<Shader>, std::less<>>();
  auto it = all.find(name);
  if (it == all.end()) it = all.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first;
  return it->second.get();
}

void Shader::SetGlobalFloat(std::string_view name, float value) { G().values.SetFloat(name, value); }
void Shader::SetGlobalInt(std::string_view name, int value) { G().values.SetInt(name, value); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) { G().values.SetVector(name, value); }
void Shader::SetGlobalColor(std::string_view name, Color value) { G().values.SetColor(name, value); }
void Shader::SetGlobalTexture(std::string_view name, Object* texture) { G().values.SetTexture(name, texture); }
float Shader::GetGlobalFloat(std::string_view name) { return G().values.GetFloat(name); }
int Shader::GetGlobalInt(std::string_view name) { return G().values.GetInt(name); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return G().values.GetVector(name); }
Color Shader::GetGlobalColor(std::string_view name) { return G().values.GetColor(name); }
Object* Shader::GetGlobalTexture(std::string_view name) { return G().values.GetTexture(name); }
const ShaderProperties& Shader::globals() { return G().values; }
// Keywords form a set and are not counted, so enabling one twice and disabling it once leaves it
// off.
void Shader::EnableKeyword(std::string_view keyword) { G().keywords.insert(std::string(keyword)); }
void Shader::DisableKeyword(std::string_view keyword) {
  // Found first and erased by iterator, which allows the lookup by string_view without building a
  // string; a keyword that is not enabled is left alone.
  auto it = G().keywords.find(keyword);
  if (it != G().keywords.end()) G().keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return G().keywords.count(keyword) > 0; }

}  // namespace engine
