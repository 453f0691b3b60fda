/*
 * Runs the builder registered under kModelBuilder on the root, then turns each entry of "seats"
 * into a child with an InteractionSocket and a "start" child of its own. An entry is read
 * completely before anything is created, so a bad one leaves no half-built seat.
 */
#include "features/privateland/scene/interaction/HousingSeatModelTemplate.h"

#include <sstream>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"

namespace {

void AddSeat(engine::SceneObject& root, const std::string& entry, int number) {
  std::istringstream in(entry);
  float x = 0, y = 0, z = 0, yaw = 0, seconds = 0, sx = 0, sy = 0, sz = 0;
  int emotion = 0, attach = 0;
  // All ten numbers have to read, and text after the tenth is ignored.
  if (!(in >> x >> y >> z >> yaw >> emotion >> seconds >> attach >> sx >> sy >> sz)) return;
  engine::SceneObject* seatObject = engine::SceneObject::Create("seat" + std::to_string(number), root.transform());
  seatObject->transform()->SetLocalPosition({x, y, z});
  seatObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  auto* seat = seatObject->AddComponent<Interaction::InteractionSocket>();
  seat->EmotionKey = emotion;
  seat->_interpolationDuration = seconds;
  seat->_emotionType = attach != 0 ? Interaction::SocketEmotionType::AttachSocket
                                   : Interaction::SocketEmotionType::DontAttachSocket;
  engine::SceneObject* start = engine::SceneObject::Create("start", seatObject->transform());
  // The start point is local to the seat and turns with its yaw.
  start->transform()->SetLocalPosition({sx, sy, sz});
}

}  // namespace

void HousingSeatModelTemplate::Build(engine::SceneObject& root, const engine::TemplateParams& params) {
  // Without a registered model builder the seats are still added to the bare root.
  if (const engine::TemplateRegistry::Builder model = engine::TemplateRegistry::Find(kModelBuilder)) model(root, params);
  const auto seats = params.find("seats");
  if (seats == params.end()) return;
  std::istringstream list(seats->second);
  std::string entry;
  // Skipped entries are counted too: if the second of three does not read, the children are
  // "seat1" and "seat3". The socket ids come from InteractionObject::Sockets, which numbers what
  // it finds.
  int number = 0;
  while (std::getline(list, entry, ';')) AddSeat(root, entry, ++number);
}

void HousingSeatModelTemplate::Register() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }
