#include "features/minigames/cabinet/GameCabinetTemplate.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/soft/ColorHint.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCenterMaterials.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GameCenter_stick.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"

namespace {

const engine::Vector3 kMonitorAt(0.0f, 1.5f, -0.42f);
// Far enough in front of the monitor for it to fill a 60 degree view.
constexpr float kFocusDistance = 0.52f;
constexpr float kStickWidth = 160.0f;

std::string ParamOf(const engine::TemplateParams& params, std::string_view key) {
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

engine::Ref<GameCenter_button> Button(engine::SceneObject& pad, const char* name, QvHostKey key) {
  GameCenter_button* button = engine::SceneObject::Create(name, pad.transform())->AddComponent<GameCenter_button>();
  button->buttonKeyCode = key;
  return engine::Ref<GameCenter_button>(button);
}

void AddBody(engine::SceneObject& root) {
  engine::SceneObject* body = engine::SceneObject::Create("body", root.transform());
  engine::BoxCollider* box = body->AddComponent<engine::BoxCollider>();
  box->size = engine::Vector3(1.2f, 2.0f, 0.8f);
  box->center = engine::Vector3(0.0f, 1.0f, 0.0f);
  body->AddComponent<engine::ColorHint>()->color = engine::Color(0.35f, 0.2f, 0.55f);
}

engine::MeshRenderer* AddMonitor(engine::SceneObject& root) {
  engine::SceneObject* monitor = engine::SceneObject::Create("monitor", root.transform());
  monitor->transform()->SetLocalPosition(kMonitorAt);
  // A plane in its x-z directions turned to face -z, its top up.
  monitor->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  engine::MeshRenderer* renderer = monitor->AddComponent<engine::MeshRenderer>();
  renderer->SetLocalBounds(engine::Bounds(engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 1)));
  renderer->SetSharedMaterial(GameCenterMaterials::Create(std::string(GameCenterMaterials::kScreenBlack)));
  monitor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1.0f, 0.01f, 1.0f);
  monitor->AddComponent<engine::ColorHint>()->color = engine::Color(0.05f, 0.05f, 0.05f);
  monitor->AddComponent<MonitorRemoteRaycast>();
  return renderer;
}

}  // namespace

void GameCabinetTemplate::Build(engine::SceneObject& root, const engine::TemplateParams& params, GamePackLoader loader) {
  engine::BoxCollider* trigger = root.AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = engine::Vector3(3.0f, 3.0f, 3.0f);
  trigger->center = engine::Vector3(0.0f, 1.5f, -1.0f);
  AddBody(root);
  AddMonitor(root);
  GameCabinet* cabinet = root.AddComponent<GameCabinet>();
  cabinet->_gamePackID = ParamOf(params, "packId");
  cabinet->_cabinetID = ParamOf(params, "cabinetId");
  cabinet->loader = std::move(loader);

  engine::SceneObject* focus = engine::SceneObject::Create("FocusCamera", root.transform());
  focus->SetTag("MainCamera");
  focus->transform()->SetLocalPosition(kMonitorAt + engine::Vector3(0.0f, 0.0f, -kFocusDistance));
  cabinet->_focusCamera = focus->AddComponent<engine::Camera>();
  focus->SetActive(false);

  engine::SceneObject* pad = engine::SceneObject::Create("VirtualController", root.transform());
  cabinet->_virtualController = pad;
  GameCenter_stick* stick = engine::SceneObject::Create("stick", pad->transform())->AddComponent<GameCenter_stick>();
  stick->SetBaseWidth(kStickWidth);
  cabinet->_virtualStick = stick;
  cabinet->_virtualButtonA = Button(*pad, "buttonA", QvHostKey::KeyA);
  cabinet->_virtualButtonB = Button(*pad, "buttonB", QvHostKey::KeyB);
  cabinet->_virtualButtonSelect = Button(*pad, "buttonSelect", QvHostKey::Escape);
  pad->SetActive(false);
}
