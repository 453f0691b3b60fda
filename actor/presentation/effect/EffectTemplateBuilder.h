#pragma once

#include <string_view>

// The builder of effect templates ("Effect"): a root with one particle
// system that plays once when shown. Parameters: "duration" (seconds,
// default 1), "startDelay" (seconds, default 0), "loop" ("1" loops),
// "meshes" (comma-separated names of children that each carry a mesh
// renderer).
class EffectTemplateBuilder {
 public:
  static constexpr std::string_view kBuilder = "Effect";
  static void Register();
};
