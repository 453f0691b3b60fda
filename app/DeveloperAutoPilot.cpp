/*
 * Drives the pilot's road from the frame loop and captures the screen after steps when asked to.
 * Create picks the steps, puts the pilot on an object that survives scene loads and gives the road
 * a callback into Capture; Update then advances the road by one Frame call per update. Capture
 * only numbers the picture, and a routine writes it at the end of the frame.
 */
#include "app/DeveloperAutoPilot.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/pilot/PilotMainRoad.h"
#include "app/pilot/PilotRoad.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/soft/ScreenCapture.h"

namespace {
constexpr const char* kTag = "AutoPilot";
}

DeveloperAutoPilot::~DeveloperAutoPilot() = default;

bool DeveloperAutoPilot::CheckRoad(const std::vector<std::string>& road, std::string& error) {
  // The steps are built only to match names against and are dropped on return, so no account id is
  // needed.
  PilotRoad::Steps steps = PilotMainRoad::Steps({});
  return PilotRoad::Choose(steps, road, error);
}

DeveloperAutoPilot* DeveloperAutoPilot::Create(std::string accountId, bool screenshots,
                                               const std::optional<std::vector<std::string>>& road) {
  PilotRoad::Steps steps = PilotMainRoad::Steps(accountId);
  std::string error;
  // Chosen before the scene object is made, so an unknown step name returns null and leaves no
  // object behind.
  if (road && !PilotRoad::Choose(steps, *road, error)) {
    engine::Log::Error(kTag, "{}", error);
    return nullptr;
  }
  engine::SceneObject* object = engine::SceneObject::Create("DeveloperAutoPilot");
  engine::Object::DontDestroyOnLoad(object);
  DeveloperAutoPilot* pilot = object->AddComponent<DeveloperAutoPilot>();
  pilot->screenshots_ = screenshots;
  pilot->road_ = std::make_unique<PilotRoad>(std::move(steps), [pilot](std::string_view step) { pilot->Capture(step); });
  return pilot;
}

bool DeveloperAutoPilot::RoadEnded() const { return road_ && road_->Ended(); }

void DeveloperAutoPilot::Update() {
  if (road_) road_->Frame();
}

void DeveloperAutoPilot::Capture(std::string_view step) {
  if (!screenshots_) return;
  // Counted here and not in the routine, so the numbers follow the order of the steps. The name is
  // copied because the view may not last until the end of the frame.
  const int number = ++captures_;
  StartRoutine([this, number, name = std::string(step)]() { return CaptureAtEndOfFrame(number, name); });
}

engine::Routine DeveloperAutoPilot::CaptureAtEndOfFrame(int number, std::string step) {
  co_await engine::EndOfFrame();
  const std::filesystem::path folder = engine::Paths::DataDir() / "screenshots";
  std::string error;
  if (!engine::Files::MakeDirs(folder, &error)) {
    engine::Log::Warning(kTag, "no folder for screenshots at {}: {}", folder.string(), error);
    co_return;
  }
  const std::string file = (folder / fmt::format("pilot_{:02}_{}.png", number, step)).string();
  if (engine::ScreenCapture::CaptureScreenshot(file)) engine::Log::Info(kTag, "screenshot {}", file);
}
