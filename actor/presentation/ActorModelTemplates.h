#pragma once

#include <string_view>

// The template builders of actor models: "ActorModel" (a base model: its
// skeleton, sockets, renderers, parts root, head bone, capsule and
// placeholder body) and "ActorPart" (a part: its renderer, bound by bone
// names, and the effect objects it brings). Their parameters:
//   bones       "name:parent:x y z;..."   (the first has no parent: "Bip001::0 1 0")
//   sockets     "socket_name:bone:x y z;..."
//   skinned     "renderer,renderer"       (skinned renderers over every bone)
//   mesh        "renderer,renderer"       (plain mesh renderers)
//   partsRoot, headBone, dummy ("1"), capsule ("cx cy cz radius height"),
//   dissolve    "seconds"                 (a dissolve template object)
//   partBones   "bone,bone"               (ActorPart: a skinned part's bone names)
//   effects     "socket_name;..."         (ActorPart: its effect sockets)
//   dyes        "r g b a;..."             (ActorPart: up to three dye channels
//                                          of its material and their colours)
class ActorModelTemplates {
 public:
  static constexpr std::string_view kModelBuilder = "ActorModel";
  static constexpr std::string_view kPartBuilder = "ActorPart";
  static void Register();
};
