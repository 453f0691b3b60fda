#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

// A shader by name, with the properties it declares, and the global shader
// state (values and keywords) that every material sees. The headless
// engine holds every shader a build asks for: Find makes one the first
// time a name is asked for and keeps it for the run. The global state is
// cleared by Engine::Reset.
class Shader {
 public:
  // Never null; the same shader for the same name.
  static Shader* Find(std::string_view name);

  const std::string& name() const { return name_; }
  void DeclareProperty(std::string_view property) { declared_.insert(std::string(property)); }
  bool HasProperty(std::string_view property) const { return declared_.count(std::string(property)) > 0; }

  // --- global values and keywords ---
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalInt(std::string_view name, int value);
  static void SetGlobalVector(std::string_view name, Vector4 value);
  static void SetGlobalColor(std::string_view name, Color value);
  static void SetGlobalTexture(std::string_view name, Object* texture);
  static float GetGlobalFloat(std::string_view name);
  static int GetGlobalInt(std::string_view name);
  static Vector4 GetGlobalVector(std::string_view name);
  static Color GetGlobalColor(std::string_view name);
  static Object* GetGlobalTexture(std::string_view name);
  static const ShaderProperties& globals();
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::set<std::string, std::less<>> declared_;
};

}  // namespace engine
