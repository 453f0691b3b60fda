/*
 * Runs one game pack and puts its image into the sprite that the monitor's material shows. Adopt
 * comes first, as it stores the resolution, program and scene that the other steps read.
 * SwitchToRenderTextureMode then makes the picture and its buffers, BindMainRom gives the program
 * its files and sound position, and OnTurnON lets its updates begin. Each Update takes one of two
 * paths, both ending in ShowFrame: a main program's composed screen is copied pixel by pixel,
 * while a pack without a program has its scene drawn through the game camera.
 */
#include "features/minigames/cabinet/GamePackInstance.h"

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCenterMaterials.h"
#include "features/minigames/cabinet/PixelCameraLite.h"

namespace {
constexpr const char* kTag = "GameCenter";
// The packs' 8 x 8 font sheet, 96 glyphs from the space on.
constexpr const char* kFontSheet = "GameCenter/font_8x8";

// The host's keyboard and mouse as the game's default input reads them.
bool HostKeyHeld(QvHostKey key) {
  using engine::KeyCode;
  switch (key) {
    case QvHostKey::UpArrow: return engine::Input::GetKey(KeyCode::UpArrow);
    case QvHostKey::DownArrow: return engine::Input::GetKey(KeyCode::DownArrow);
    case QvHostKey::LeftArrow: return engine::Input::GetKey(KeyCode::LeftArrow);
    case QvHostKey::RightArrow: return engine::Input::GetKey(KeyCode::RightArrow);
    case QvHostKey::Space: return engine::Input::GetKey(KeyCode::Space);
    case QvHostKey::KeyA: return engine::Input::GetKey(KeyCode::A);
    case QvHostKey::Return: return engine::Input::GetKey(KeyCode::Return);
    case QvHostKey::KeyB: return engine::Input::GetKey(KeyCode::B);
    case QvHostKey::Escape: return engine::Input::GetKey(KeyCode::Escape);
    case QvHostKey::Tab: return engine::Input::GetKey(KeyCode::Tab);
    case QvHostKey::Mouse0: return engine::Input::GetMouseButton(0);
    case QvHostKey::Mouse1: return engine::Input::GetMouseButton(1);
  }
  // Reached only by a value outside the cases above, which counts as not held.
  return false;
}
}  // namespace

void GamePackInstance::Adopt(std::shared_ptr<const GamePackSource> source, const std::string& packId) {
  // An empty source stands in for a missing one, so later code can read source_ without a null
  // check.
  source_ = source ? std::move(source) : std::make_shared<const GamePackSource>();
  if (source_->mainRom) program_ = source_->mainRom();
  core_._gamePackID = packId;
  core_._gamePackMainRom = program_.mainRom.get();
  core_._gameResolutionWidth = source_->width;
  core_._gameResolutionHeight = source_->height;
  core_._gamePixelsPerUnit = source_->pixelsPerUnit;
  // The core gets plain pointers to members of this object; OnTurnON reads the same two states
  // back to place the camera and the world root.
  core_._gameCamera = &cameraState_;
  core_._gameMachine = &machineState_;
  engine::SceneObject* camera = engine::SceneObject::Create("GameCamera", transform());
  gameCamera_ = camera->AddComponent<engine::Camera>();
  gameCamera_->SetOrthographic(true);
  // The game camera draws only into the monitor's picture, never the screen.
  gameCamera_->SetEnabled(false);
  pixelCamera_ = camera->AddComponent<PixelCameraLite>();
  machine_ = engine::SceneObject::Create("GameMachine", transform())->transform();
  if (source_->buildScene) BuildScene();
}

// The pack's objects stand before its camera, which its template sizes
// to the pack's screen; the canvas shows on the monitor alone.
void GamePackInstance::BuildScene() {
  gameCamera_->SetClearFlags(engine::CameraClearFlags::SolidColor);
  gameCamera_->SetBackgroundColor(source_->background);
  // The height in pixels over the pixels per unit is the height in view: 192 at 32 a unit is 6
  // units, an orthographic size of 3.
  if (pixelCamera_) pixelCamera_->SetGameScreen(source_->pixelsPerUnit, static_cast<int>(source_->height));
  sceneRoot_ = source_->buildScene(transform());
  if (!sceneRoot_) return;
  // The true includes inactive objects, so a canvas that starts hidden is bound to the game camera
  // too.
  canvas_ = sceneRoot_->GetComponentInChildren<engine::Canvas>(true);
  if (canvas_) {
    canvas_->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas_->SetWorldCamera(gameCamera_.Get());
  }
}

// The checks come before the picture and buffers are made, so a failed call leaves those, the
// camera's target and the monitor's material as they were. The cabinet pointer and the monitor's
// size may already have changed by then.
bool GamePackInstance::SwitchToRenderTextureMode(GameCabinet* cabinet, engine::MeshRenderer* monitor) {
  if (!cabinet) {
    engine::Log::Error(kTag, "GamePack's target Console Box is NULL - {0}", core_._gamePackID);
    return false;
  }
  _gameCabinet = cabinet;
  const std::string& materialName = cabinet->_screenMaterialName;
  const std::string& textureName = cabinet->_mainTextureName;
  // A monitor laid out as a UI rectangle is sized to the game's resolution.
  if (engine::RectTransform* frame = monitor ? engine::RectTransform::Of(monitor) : nullptr) {
    frame->SetSizeDelta({core_._gameResolutionWidth, core_._gameResolutionHeight});
  }
  std::shared_ptr<engine::Material> material = GameCenterMaterials::Create(materialName);
  if (!material) {
    engine::Log::Error(kTag, "Material create failed ({0}) / ({1})", materialName, textureName);
    engine::Log::Error(kTag, "monitor material is null ({0})", cabinet->sceneObject()->name());
    return false;
  }
  if (!material->HasProperty(textureName)) {
    engine::Log::Error(kTag, "Material main texture name not found ({0}) / ({1})", materialName, textureName);
    engine::Log::Error(kTag, "monitor material is null ({0})", cabinet->sceneObject()->name());
    return false;
  }
  // The cast drops fractions, so a resolution below one pixel becomes 0 and is refused below.
  const int width = static_cast<int>(core_._gameResolutionWidth);
  const int height = static_cast<int>(core_._gameResolutionHeight);
  if (width <= 0 || height <= 0) {
    engine::Log::Error(kTag, "monitor render texture is null ({0})", cabinet->sceneObject()->name());
    return false;
  }
  picture_ = std::make_shared<engine::Sprite>("gamepack_" + core_._gamePackID, width, height);
  // Four zero bytes a pixel until the first frame arrives: 256 x 192 takes 196608 bytes. Casting
  // the width first makes the whole product a size_t.
  picture_->SetPixels(std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0));
  screen_ = std::make_unique<ArcadeTexture>(width, height);
  frame_ = engine::RgbaImage(width, height);
  // Only a pack with scene objects gets this renderer; without it DrawScene returns at once.
  if (sceneRoot_) {
    sceneScreen_ = std::make_unique<GamePackScreen>(width, height);
    if (source_->resources) sceneScreen_->SetFont(source_->resources->LoadAllPictures(kFontSheet));
  }
  // The material and the camera are handed plain pointers, while picture_ owns the sprite, so it
  // must stay set as long as they use it.
  material->SetTexture(textureName, picture_.get());
  material->SetFloat("Alpha_Clip", 1.0f);
  material_ = material;
  gameCamera_->SetTargetTexture(picture_.get());
  // A missing monitor is no failure: the picture is still made and kept up to date.
  if (monitor) monitor->SetSharedMaterial(material);
  return true;
}

void GamePackInstance::BindMainRom(engine::SceneObject* soundPosition) {
  // Without a sound position the pack's own object carries the sounds.
  if (!soundPosition) soundPosition = sceneObject();
  soundPosition_ = soundPosition;
  if (program_.mainRom) program_.mainRom->SetGamePack(source_->resources.get(), core_._gamePackID, soundPosition);
}

bool GamePackInstance::OnTurnON() {
  // The core starts first; if it refuses, started_ is not set and the input hook and the
  // placements below are skipped.
  if (!core_.OnTurnON()) return false;
  if (CMainCore* rom = program_.mainRom.get(); rom && rom->m_pInput) rom->m_pInput->hostKeys = HostKeyHeld;
  // The core has had pointers to both states since Adopt, so they are read after its start to take
  // in values set during it.
  if (pixelCamera_) pixelCamera_->SetGameScreen(cameraState_.pixelsPerUnit, cameraState_.screenHeight);
  if (machine_) machine_->SetLocalPosition(engine::Vector3(machineState_.x, machineState_.y, machineState_.z));
  started_ = true;
  return true;
}

bool GamePackInstance::OnTurnOFF() {
  // Cleared before the core is asked, so Update stops running the program even when the core
  // returns false.
  started_ = false;
  return core_.OnTurnOFF();
}

// The speakers' audio sources sit on the sound position's object, which can outlive this pack, so
// they are cleared here.
void GamePackInstance::OnDestroy() { speakers_.Clear(); }

void GamePackInstance::DrawScene() {
  if (!sceneScreen_ || !picture_ || !gameCamera_ || !sceneRoot_) return;
  sceneScreen_->Draw(*gameCamera_, *sceneRoot_, canvas_.Get());
  ShowFrame(sceneScreen_->image());
}

void GamePackInstance::ShowFrame(const engine::RgbaImage& frame) {
  // A frame like the last one leaves the picture as it is.
  if (picture_->pixels() != frame.bytes()) picture_->SetPixels(frame.bytes());
}

void GamePackInstance::Update() {
  CMainCore* rom = program_.mainRom.get();
  // A pack without a main program is drawn whether or not it was turned on; started_ holds back
  // only the program.
  if (!rom) return DrawScene();
  if (!started_) return;
  rom->Update(engine::Time::deltaTime());
  // Following the channels after the update lets a sound begun in it be picked up in the same
  // frame. It also stands before the return below, so sounds go on while there is no game or
  // picture to compose.
  if (rom->m_pSound) speakers_.Follow(*rom->m_pSound, soundPosition_.Get(), core_._gamePackID);
  if (!rom->m_pGame || !screen_ || !picture_) return;
  rom->m_pGame->Compose(*screen_);
  for (int y = 0; y < frame_.height(); ++y) {
    for (int x = 0; x < frame_.width(); ++x) {
      const ArcadeColor32 c = screen_->GetAppliedPixelTop(x, y);
      // Alpha is fixed at 255, so each game pixel is opaque whatever the composed colour carries.
      frame_.Set(x, y, {c.r, c.g, c.b, 255});
    }
  }
  ShowFrame(frame_);
}
