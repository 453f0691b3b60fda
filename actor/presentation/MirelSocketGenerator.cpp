/*
 * Creates groups of named socket objects for a model template. Each group goes through Make, which
 * picks the parent and places the new object on it; the numbered groups reach it through
 * MakeNumbered. Sockets tied to a bone need the skeleton to be in an open scene beforehand.
 */
#include "actor/presentation/MirelSocketGenerator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

void MirelSocketGenerator::Make(std::string_view socketName, std::string_view boneName) {
  engine::Transform* parent = transform();
  if (!boneName.empty()) {
    // The search is by name and is not limited to objects below the generator.
    engine::SceneObject* bone = engine::SceneObject::Find(boneName);
    if (!bone) {
      engine::Log::Warning("Socket", "no bone {} for {}", boneName, socketName);
      return;
    }
    parent = bone->transform();
  }
  engine::SceneObject* socket = engine::SceneObject::Create(std::string(socketName), parent);
  // Zero local values put the socket exactly on its parent: under a bone at (1, 2, 3) it also
  // stands at (1, 2, 3).
  socket->transform()->SetLocalPosition(engine::Vector3());
  socket->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void MirelSocketGenerator::MakeNumbered(std::string_view prefix, std::string_view suffix) {
  // The leading zero is fixed text, so the count has to stop at 9. For example, "socket_hit_mi", 1
  // and "_b" give "socket_hit_mi01_b".
  for (int i = 1; i <= 9; ++i) Make(std::string(prefix) + "0" + std::to_string(i) + std::string(suffix));
}

void MirelSocketGenerator::generateSockets_General() {
  Make("socket_center");
  Make("socket_head");
  Make("socket_floor");
  Make("socket_fire");
  // From here on the sockets hang under bones and move with them, unlike the four above.
  Make("socket_head_b", "Bip001 Head");
  Make("socket_weap_b", "Bip001 R Hand");
  Make("socket_subweap_b", "Bip001 L Hand");
}

void MirelSocketGenerator::generateSockets_handfoot() {
  Make("socket_l_hand_b", "Bip001 L Hand");
  Make("socket_r_hand_b", "Bip001 R Hand");
  Make("socket_l_foot_b", "Bip001 L Foot");
  Make("socket_r_foot_b", "Bip001 R Foot");
}

void MirelSocketGenerator::generateSockets_Cape() { Make("socket_cape_b", "Bip001 Spine"); }

void MirelSocketGenerator::generateSockets_Shoulder_Spine_Pelvis() {
  Make("socket_l_shld_b", "Bip001 L Clavicle");
  Make("socket_r_shld_b", "Bip001 R Clavicle");
  Make("socket_spine_b", "Bip001 Spine");
  Make("socket_pelvis_b", "Bip001 Pelvis");
}

void MirelSocketGenerator::generateSockets_Hit() { MakeNumbered("socket_hit", ""); }

void MirelSocketGenerator::generateSockets_Hit_missile() { MakeNumbered("socket_hit_mi", "_b"); }

void MirelSocketGenerator::generateSockets_Add() { MakeNumbered("socket_add", ""); }
