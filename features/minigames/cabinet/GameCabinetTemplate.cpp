/*
 * Assembles a cabinet's object tree under a given root and hands the GameCabinet it adds its ids,
 * its loader, its focus camera and its pad parts. The monitor is not handed over: the cabinet
 * finds it through the touch relay among its children on the first turn-on. Pad buttons and stick
 * get their key or their rectangles here, while their event handlers are assigned by the cabinet
 * when it shows the pad. Focus camera and pad are left inactive, and the first of these matters
 * most, since GameCabinet reads an active focus camera as being in focus.
 */
#include "features/minigames/cabinet/GameCabinetTemplate.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/soft/ColorHint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCenterMaterials.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GameCenter_stick.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"
#include "ui/framework/UiParts.h"

namespace {

// The body is 0.8 deep around z 0, so its front lies at -0.4; the monitor stands 0.02 before it
// and is not buried in the body.
const engine::Vector3 kMonitorAt(0.0f, 1.5f, -0.42f);
// Far enough in front of the monitor for it to fill a 60 degree view.
constexpr float kFocusDistance = 0.52f;
constexpr float kStickWidth = 160.0f;

std::string ParamOf(const engine::TemplateParams& params, std::string_view key) {
  // A parameter that is absent reads as an empty string, so a caller cannot tell it from one given
  // empty.
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

// Over every other canvas while the cabinet is in focus.
constexpr int kPadSortingOrder = 900;
const engine::Color kPadColor(0.85f, 0.85f, 0.9f, 0.55f);

// A rect of the pad anchored at a corner of the screen (0 or 1 each way),
// its centre `at` from there, with a picture when it has a colour.
engine::SceneObject* PadRect(const char* name, engine::Transform* parent, engine::Vector2 corner, engine::Vector2 at,
                             engine::Vector2 size, const engine::Color& color) {
  engine::SceneObject* o = UiParts::Panel(parent, name, size, at, color)->sceneObject();
  auto* rect = engine::RectTransform::Of(o);
  // Equal anchors pin the rect to one point, so it keeps its size on any screen. The position is
  // set again after them because it is measured from the anchors: corner (1, 0) with (-100, 120)
  // is 100 left of the right edge and 120 above the bottom.
  rect->SetAnchorMin(corner);
  rect->SetAnchorMax(corner);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::Ref<GameCenter_button> Button(engine::SceneObject& pad, const char* name, QvHostKey key, engine::Vector2 corner,
                                      engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject* o = PadRect(name, pad.transform(), corner, at, size, kPadColor);
  GameCenter_button* button = o->AddComponent<GameCenter_button>();
  // Just names the key to send; the button reaches the game once GameCabinet::BindButton gives it
  // a handler.
  button->buttonKeyCode = key;
  return engine::Ref<GameCenter_button>(button);
}

// The stick's area (the screen's lower left, drawn clear), its base where
// the pointer goes down and its knob.
GameCenter_stick* Stick(engine::SceneObject& pad) {
  engine::SceneObject* area =
      UiParts::Panel(pad.transform(), "stick", engine::Color(1.0f, 1.0f, 1.0f, 0.0f))->sceneObject();
  auto* rect = engine::RectTransform::Of(area);
  rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
  rect->SetAnchorMax(engine::Vector2(0.35f, 0.55f));
  // With no extra size the area is exactly what its anchors span: 672 x 594 on a canvas of 1920 x
  // 1080.
  rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
  GameCenter_stick* stick = area->AddComponent<GameCenter_stick>();
  engine::SceneObject* base = PadRect("base", area->transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {kStickWidth, kStickWidth}, kPadColor);
  // PadRect pinned the base to the area's middle; it is moved to the lower left corner, with its
  // centre 160 in and 160 up, so that its position counts from that corner.
  engine::RectTransform::Of(base)->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
  engine::RectTransform::Of(base)->SetAnchorMax(engine::Vector2(0.0f, 0.0f));
  engine::RectTransform::Of(base)->SetAnchoredPosition(engine::Vector2(kStickWidth, kStickWidth));
  // The base, and the knob below, must not catch the pointer: the stick component sits on the area
  // behind them.
  base->GetComponent<engine::Image>()->SetRaycastTarget(false);
  engine::SceneObject* knob = PadRect("knob", base->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f},
                                      engine::Color(0.95f, 0.95f, 1.0f, 0.8f));
  knob->GetComponent<engine::Image>()->SetRaycastTarget(false);
  stick->rectBackground = engine::RectTransform::Of(base);
  stick->rectKnob = engine::RectTransform::Of(knob);
  // The knob's travel ends at half this width, 80 units from the base's centre.
  stick->SetBaseWidth(kStickWidth);
  return stick;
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
  // One unit along x and z, like the collider below, so the scale that SetMonitorSize sets is the
  // monitor's size in the cabinet's units.
  renderer->SetLocalBounds(engine::Bounds(engine::Vector3(0, 0, 0), engine::Vector3(1, 0, 1)));
  renderer->SetSharedMaterial(GameCenterMaterials::Create(std::string(GameCenterMaterials::kScreenBlack)));
  monitor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1.0f, 0.01f, 1.0f);
  monitor->AddComponent<engine::ColorHint>()->color = engine::Color(0.05f, 0.05f, 0.05f);
  // Has to share an object with the renderer: TurnON finds the relay first and then asks its
  // object for the MeshRenderer.
  monitor->AddComponent<MonitorRemoteRaycast>();
  return renderer;
}

}  // namespace

void GameCabinetTemplate::Build(engine::SceneObject& root, const engine::TemplateParams& params, GamePackLoader loader) {
  engine::BoxCollider* trigger = root.AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  // Covers z from -2.5 to 0.5, so it reaches 2.1 units before the body's front and barely past its
  // back: the player turns the cabinet on from the screen side.
  trigger->size = engine::Vector3(3.0f, 3.0f, 3.0f);
  trigger->center = engine::Vector3(0.0f, 1.5f, -1.0f);
  AddBody(root);
  AddMonitor(root);
  GameCabinet* cabinet = root.AddComponent<GameCabinet>();
  cabinet->_gamePackID = ParamOf(params, "packId");
  cabinet->_cabinetID = ParamOf(params, "cabinetId");
  cabinet->loader = std::move(loader);

  // The focus camera's rectangle takes the pack's resolution in focus.
  engine::SceneObject* focus = engine::SceneObject::CreateWith<engine::RectTransform>("FocusCamera", root.transform());
  focus->SetTag("MainCamera");
  // At z -0.94, looking at the monitor. A 60 degree view spans 2 x 0.52 x tan 30 = 0.6 units
  // there, the height of a 192 pixel screen at 16 pixels a unit and divisor 20.
  focus->transform()->SetLocalPosition(kMonitorAt + engine::Vector3(0.0f, 0.0f, -kFocusDistance));
  cabinet->_focusCamera = focus->AddComponent<engine::Camera>();
  focus->SetActive(false);

  // The virtual pad: a screen canvas of its own, shown while in focus.
  engine::SceneObject* pad = UiParts::Rect(root.transform(), "VirtualController");
  engine::Canvas* canvas = pad->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kPadSortingOrder);
  pad->AddComponent<engine::GraphicRaycaster>();
  cabinet->_virtualController = pad;
  cabinet->_virtualStick = Stick(*pad);
  // A reaches from 155 to 45 units off the right edge and B from 285 to 175, which leaves a gap of
  // 20 between them.
  cabinet->_virtualButtonA = Button(*pad, "buttonA", QvHostKey::KeyA, {1.0f, 0.0f}, {-100.0f, 120.0f}, {110.0f, 110.0f});
  cabinet->_virtualButtonB = Button(*pad, "buttonB", QvHostKey::KeyB, {1.0f, 0.0f}, {-230.0f, 80.0f}, {110.0f, 110.0f});
  cabinet->_virtualButtonSelect =
      Button(*pad, "buttonSelect", QvHostKey::Escape, {1.0f, 1.0f}, {-90.0f, -50.0f}, {140.0f, 56.0f});
  pad->SetActive(false);
}
