#pragma once

#include <string_view>

// The template builders of capsules ("Capsule") and portals ("Portal") that
// capsule and portal templates in bundles name. A capsule template's
// parameters:
//   "ground"        walkable ground as geometry text ("v x y z" vertices,
//                   "f i j k [area]" triangles of vertices 1..n, clockwise
//                   seen from above); a child "ground" on the layer
//                   "WalkableGround" with a mesh collider of it
//   "mainSphere"    "x y z r", the capsule's outer bound in its frame
//   "detailSpheres" "x y z r; x y z r; ...", the spheres of its area
//   "deco"          "1" adds the decoration child "capsule_deco"
//   "streamObjects" "path x y z rx ry rz sx sy sz culling option; ...", the
//                   stream objects loaded near the player (capsule-local
//                   placement, Euler degrees, 0/1, the option flags)
//   "occluders"     "cx cy cz sx sy sz alpha; ...", fading walls: a box
//                   collider and renderer at a capsule-local centre, faded
//                   (alpha 1) or switched (0) when they hide the player
//   "grass"         "1" gives the capsule its instanced grass (the blades of
//                   "CapsuleGrass/{name}.bytes"), drawn while the local
//                   player stands in the capsule
//   "water"         "cx cy cz sx sz; ...", water surfaces: a level surface
//                   of sx by sz at a capsule-local centre on the water
//                   layer, with its plane marker "ReflectPlane", its
//                   refractive water material and moving waves
//   "portalMarkers" "index capsuleUid linkCapsuleUid x y z; ...", the scene's
//                   portal markers: a child "portal_marker" with MirelPortal
//                   at a capsule-local position and its effect child "portal"
//   and the designers' values of the identifier under its field names
//   (CapsuleIdentifierTemplate)
// A portal template's: "radius", its trigger sphere (1 unless given);
// "doorTrigger" "sx sy sz", a child "door_trigger" whose box opens its
// animated door while the player stands in it.
// "Prop" is a plain object with a mesh renderer (stream objects).
class CapsuleTemplates {
 public:
  static constexpr std::string_view kCapsuleBuilder = "Capsule";
  static constexpr std::string_view kPortalBuilder = "Portal";
  static constexpr std::string_view kPropBuilder = "Prop";
  static constexpr std::string_view kWalkableGround = "WalkableGround";
  // The layer given the name "WalkableGround" when no layer has it yet.
  static constexpr int kDefaultWalkableGroundLayer = 9;

  static void Register();
  // The layer of walkable ground, naming it when needed.
  static int WalkableGroundLayer();
};
