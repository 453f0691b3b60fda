#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/soft/RgbaImage.h"
#include "features/minigames/arcade/ArcadeTexture.h"
#include "features/minigames/arcade/GamePackCore.h"
#include "features/minigames/cabinet/GamePackScreen.h"
#include "features/minigames/cabinet/GamePackSource.h"
#include "features/minigames/cabinet/GamePackSpeakers.h"

namespace engine {
class Camera;
class Canvas;
class Material;
class MeshRenderer;
class Sprite;
class Transform;
}  // namespace engine

class GameCabinet;
class PixelCameraLite;

// A loaded game pack in the scene ("gamepack_{id}" under its cabinet): its
// core (identity, resolution, camera and world root, main program), the
// files and main program it owns, and the monitor picture its game camera
// draws into. Once turned on, each frame runs the main program's update,
// composes the game screen into that picture and lets the program's sound
// channels play through host audio sources at its sound position. A pack
// of plain scene objects builds them under this object; its canvas is drawn
// by the game camera only, and each frame its camera's view is drawn into
// the picture.
class GamePackInstance : public engine::Behaviour {
 public:
  // Builds the pack's game camera and world root under this object and
  // makes its main program; the pack's files are shared with whoever
  // keeps the source.
  void Adopt(std::shared_ptr<const GamePackSource> source, const std::string& packId);

  // The monitor shows the game: a copy of the cabinet's screen material
  // with a picture of the pack's resolution in its texture property (a
  // monitor with a UI rectangle sets that resolution to its size); false
  // (logged) when the cabinet, the material or its property is missing.
  bool SwitchToRenderTextureMode(GameCabinet* cabinet, engine::MeshRenderer* monitor);
  // The main program runs on this pack's files; its sounds play at
  // soundPosition.
  void BindMainRom(engine::SceneObject* soundPosition);
  bool OnTurnON();
  bool OnTurnOFF();

  GamePackCore& core() { return core_; }
  CMainCore* mainRom() const { return program_.mainRom.get(); }
  std::function<void()>* leaveFocus() const { return program_.leaveFocus; }
  engine::Camera* gameCamera() const { return gameCamera_.Get(); }
  // The pack's own canvas (of its scene objects), or none.
  engine::Canvas* gameCanvas() const { return canvas_.Get(); }
  // The root of the pack's scene objects, or none.
  engine::SceneObject* sceneRoot() const { return sceneRoot_.Get(); }
  const GamePackSpeakers& speakers() const { return speakers_; }
  // The picture the monitor shows; null before the render-texture mode.
  engine::Sprite* picture() const { return picture_.get(); }
  bool started() const { return started_; }
  GameCabinet* _gameCabinet = nullptr;

 private:
  void Update() override;
  void OnDestroy() override;
  void BuildScene();
  void DrawScene();
  // The picture takes the frame when it differs from the one it shows.
  void ShowFrame(const engine::RgbaImage& frame);

  // The program reads the source's files: it goes first.
  std::shared_ptr<const GamePackSource> source_;
  GamePackProgram program_;
  GamePackCore core_;
  GamePackCamera cameraState_;
  GamePackMachine machineState_;
  engine::Ref<engine::Camera> gameCamera_;
  engine::Ref<PixelCameraLite> pixelCamera_;
  // The game world's root, a child of this object.
  engine::Transform* machine_ = nullptr;
  std::shared_ptr<engine::Material> material_;
  std::shared_ptr<engine::Sprite> picture_;
  std::unique_ptr<ArcadeTexture> screen_;
  // The main program's composed screen, rows from the top.
  engine::RgbaImage frame_;
  bool started_ = false;
  engine::Ref<engine::SceneObject> sceneRoot_;
  engine::Ref<engine::Canvas> canvas_;
  std::unique_ptr<GamePackScreen> sceneScreen_;
  engine::Ref<engine::SceneObject> soundPosition_;
  GamePackSpeakers speakers_;
};
