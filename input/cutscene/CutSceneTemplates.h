#pragma once

#include <string_view>

#include "engine/assets/TemplateParams.h"

namespace engine {
class SceneObject;
}

// The builder of cut-scene templates ("Events/{name}.template" in the
// bundles): a director with a timeline of its brain shot and the custom
// clips the template's texts ask for, a virtual camera with its extension,
// the "Characters" holder and a canvas with the dialogue box.
//
// Texts: "duration" (seconds, 5), "cameraPosition" ("default", "ingame",
// "actived" or "area"; "actived"), "fov" (the camera's own field of view;
// none keeps the main camera's), "zoomOffset" ("forward;up": on the
// character-creation screen the camera moves that far forward and up at the
// model view's closest zoom, none at its farthest), "dialogKey" (a scenario line shown from
// the first second to the last), "typing" ("1": typed out), "timeScale"
// (the game's speed meanwhile), "skip" ("hide": no skip button meanwhile),
// "anchor" ("me": where the local player stood; "pivot": the capsule's pivot),
// "points" (named jump points, "name:start:length" separated by ','),
// "jumpButtons" (point names separated by ','; a button on the canvas for
// each that jumps the playing cut scene to that point once),
// "tracks" (tracks bound by name, such as the creation actors' streams,
// separated by ','), "playOnAwake" ("1": it plays when shown), "wrap"
// ("hold": it holds its last moment instead of stopping at its end),
// "fog" (density;start;end;r;g;b), "light" (intensity;r;g;b), "show" (the
// actors shown, CutSceneShowActorType bits; "showSub": with the followers
// and summons shown, CutSceneShowSubActorType bits), "audio" (the sound layers let
// through, AudioActiveControlType bits; "keepAudio" "1": past the stop),
// "sound" (a sound event whose "klass" parameter follows the local
// player's class; "soundBossClear": the boss-clear players it needs),
// each over the whole cut scene, "objects" ("name:show|hide:start"
// separated by ',': the template's object of that name shown or hidden from
// that second on), "rewardBox" (the second the upgraded boss reward box
// opens), "actionMenu" ("key:ability:start": the button of that ability in
// that action-menu row runs then), and "asyncObjects" (placeholder names,
// separated by ',', whose templates load after the cut scene's own).
class CutSceneTemplates {
 public:
  static constexpr std::string_view kBuilder = "CutScene";
  static constexpr int kCameraPriority = 20;
  static void Register();
  static void Build(engine::SceneObject& root, const engine::TemplateParams& params);
};
