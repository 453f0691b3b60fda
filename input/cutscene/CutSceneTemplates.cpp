/*
 * Builds a cut-scene template from a table of text parameters. Register enters Build in the
 * template registry; Build makes the camera, the canvas with its dialogue box and jump buttons,
 * and the director, then fills in the timeline. The timeline comes last because its clips point at
 * objects made before it: the dialogue box, and the objects shown or hidden by name. Optional
 * pieces have keys of their own, and a missing or unreadable value generally drops that piece and
 * leaves the rest standing. Nothing is kept between calls, so what one template gets depends on
 * its parameters alone.
 */
#include "input/cutscene/CutSceneTemplates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/camera/MirelVirtualCameraCameraExtension.h"
#include "input/camera/MirelVirtualCameraCameraOffset.h"
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"
#include "input/cutscene/CutSceneSkipPlayableBehaviour.h"
#include "input/cutscene/FMODEventPlayableBehaviour.h"
#include "input/cutscene/FogControlPlayableBehaviour.h"
#include "input/cutscene/LightControlPlayableBehaviour.h"
#include "input/cutscene/MirelAnimationTrack.h"
#include "input/cutscene/MirelCutSceneAsyncLoad.h"
#include "input/cutscene/MirelFMODEventTrack.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "input/cutscene/DialoguePlayableBehaviour.h"
#include "input/cutscene/ExcuteActionMenuPlayableBehaviour.h"
#include "input/cutscene/PlayBossClearRewardPlayableBehaviour.h"
#include "input/cutscene/SceneObjectShowControlBehaviour.h"
#include "input/cutscene/PositionPlayableBehaviour.h"
#include "input/cutscene/TimeSettingPlayableBehaviour.h"
#include "input/cutscene/UICutsceneDialogue.h"
#include "input/cutscene/VirtualCameraInteraction.h"
#include "input/cutscene/VirtualCameraUICanvas.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/StringHelpers.h"

namespace {

using Extension = MirelVirtualCameraCameraExtension;
constexpr double kDefaultDuration = 5.0;
constexpr double kDialogueMargin = 1.0;
constexpr std::string_view kGoToPointAssetType = "GoToPointPlaybleAsset";

// A missing key and an empty value give the same empty string, so callers can take emptiness to
// mean "not given".
std::string Text(const engine::TemplateParams& params, std::string_view key) {
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

// Reads more loosely than Numbers and Seconds: stod takes the leading number and ignores what
// follows, so "2.5s" gives 2.5. Text without a leading number, or one out of range, throws and
// gives the fallback. Several callers pass -1 as a fallback to tell "not given" from a real zero.
double Number(const engine::TemplateParams& params, std::string_view key, double fallback) {
  const std::string text = Text(params, key);
  if (text.empty()) return fallback;
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Names are matched exactly, case included; other text, the empty string of a missing key among
// it, selects ACTIVED_CAMERA.
Extension::CameraPositionType PositionType(const std::string& name) {
  if (name == "default") return Extension::CameraPositionType::DEFAULT;
  if (name == "ingame") return Extension::CameraPositionType::INGAME_CAMERA;
  if (name == "area") return Extension::CameraPositionType::AREA_CAMERA;
  return Extension::CameraPositionType::ACTIVED_CAMERA;
}

// Numbers separated by ';'; none when one does not read.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
  // Empty fields are dropped before the count, so "1;;2" passes as two numbers and a trailing ';'
  // does no harm.
  const std::vector<std::string> fields = StringHelpers::Split(text, ';', StringHelpers::Empty::Skip);
  if (fields.size() != count) return std::nullopt;
  std::vector<float> values;
  for (const std::string& field : fields) {
    try {
      std::size_t used = 0;
      const float value = std::stof(field, &used);
      // stof stops at the first character it cannot use, so "1.5x" reads 3 of 4 characters and is
      // refused. It also accepts "inf" and "nan", which the finite check keeps out of the clips.
      // One bad field rejects the whole list, so no caller sees a partly filled one.
      if (used != field.size() || !std::isfinite(value)) return std::nullopt;
      values.push_back(value);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return values;
}

void AddCamera(engine::SceneObject& root, const engine::TemplateParams& params) {
  engine::SceneObject* object = engine::SceneObject::Create("VirtualCamera", root.transform());
  auto* vcam = object->AddComponent<engine::VirtualCamera>();
  vcam->SetPriority(CutSceneTemplates::kCameraPriority);
  auto* extension = object->AddComponent<Extension>();
  extension->_positionType = PositionType(Text(params, "cameraPosition"));
  // A missing field of view becomes -1 and, like zero or a negative one, leaves isApplyFov off and
  // _fov at the component's own default.
  const double fov = Number(params, "fov", -1.0);
  extension->isApplyFov = fov > 0.0;
  if (fov > 0.0) extension->_fov = static_cast<float>(fov);
  // "3;1.5" gives a zoom distance of 3 and a highest offset of 1.5. Without two readable numbers
  // the offset component is not added at all.
  if (const auto zoom = Numbers(Text(params, "zoomOffset"), 2)) {
    auto* offset = object->AddComponent<MirelVirtualCameraCameraOffset>();
    offset->m_zoomDist = (*zoom)[0];
    offset->m_maxOffsetY = (*zoom)[1];
  }
}

// The canvas object is returned because Build hangs the dialogue box and the jump buttons on it.
engine::SceneObject* AddCanvas(engine::SceneObject& root) {
  engine::SceneObject* canvasObject = UiParts::Rect(root.transform(), "Canvas");
  // In front of the screens under it also outside the play scene (where
  // the component leaves the canvas as the template made it), so that its
  // buttons lie over the skip button's touch area.
  canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(VirtualCameraUICanvas::kSortingOrder);
  // Its jump buttons take taps through the canvas's own raycaster.
  UIRaycasters::AddTo(canvasObject, nullptr);
  canvasObject->AddComponent<VirtualCameraUICanvas>();
  return canvasObject;
}

// "point,...": a button per named jump point on the cut scene's canvas, one
// under the other around the screen's centre; a tap jumps the playing cut
// scene there once, then the button goes.
void AddJumpButtons(engine::SceneObject& canvas, const std::string& text) {
  const std::vector<std::string> points = StringHelpers::Split(text, ',', StringHelpers::Empty::Skip);
  const engine::Vector2 size(240.0f, 80.0f);
  constexpr float kStep = 100.0f;
  // Centres the column: three buttons start at 100 * 0.5 * 2 = 100 and then sit at 0 and -100.
  // With no points the size is taken as 0 directly, as size() - 1 would wrap round to a huge
  // unsigned number. A step of 100 leaves a gap of 20 between buttons 80 high.
  float y = kStep * 0.5f * static_cast<float>(points.empty() ? 0 : points.size() - 1);
  for (const std::string& point : points) {
    engine::Button* button = UiParts::ShadedButton(canvas.transform(), "Jump_" + point, size, engine::Vector2(0.0f, y));
    y -= kStep;
    auto* interaction = button->sceneObject()->AddComponent<VirtualCameraInteraction>();
    // The target is held as a name, in the same form that AddPoints gives to its clips.
    interaction->_parameter = point;
    interaction->_type = VirtualCameraInteraction::InteractionType::GOTO_POINT;
    // The listener may be called when the component is already gone, so it holds a Ref and asks
    // for the live object at each tap; a plain pointer captured here could dangle.
    const engine::Ref<VirtualCameraInteraction> target(interaction);
    EngineEventExtensions::AddListener(button, [target] {
      if (VirtualCameraInteraction* live = target.Get()) live->OnInteractionEvent();
    }, UISoundType::ButtonClick);
  }
}

// Gives a clip a track to itself, so clips that cover the same span, such as fog and light, do not
// share one.
engine::TimelineTrack Track(std::string name, engine::TimelineClip clip) {
  return engine::TimelineTrack{std::move(name), "PlayableTrack", false, {std::move(clip)}};
}

// Strict reading for times: the whole text must be a finite number of zero or more. "1.5" gives
// 1.5, while "1.5s", "-1" and an empty text give none, which callers take as a reason to leave the
// clip out.
std::optional<double> Seconds(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// "name:start:length,...": the named jump points, on one track; a point
// whose times do not read is left out.
void AddPoints(engine::TimelineAsset& asset, const std::string& text) {
  engine::TimelineTrack track{"Points", "PlayableTrack", false, {}};
  for (const std::string& point : StringHelpers::Split(text, ',', StringHelpers::Empty::Skip)) {
    const std::vector<std::string> fields = StringHelpers::Split(point, ':', StringHelpers::Empty::Skip);
    // "boss:2:1" makes a point named boss at 2 s, lasting 1 s. As empty fields are skipped,
    // "boss::1" has two fields and is left out.
    if (fields.size() != 3) continue;
    const std::optional<double> start = Seconds(fields[1]);
    const std::optional<double> length = Seconds(fields[2]);
    // A start of 0 is valid, but a length of 0 is not, since the clip would cover no time.
    if (!start || !length || *length <= 0.0) continue;
    // No behaviour goes with the clip: it does nothing when played over and serves as a named
    // span, told apart by its asset type.
    track.clips.push_back({fields[0], *start, *length, std::string(kGoToPointAssetType), nullptr});
  }
  // Added only when a point was read, so the asset gets no empty "Points" track.
  if (!track.clips.empty()) asset.tracks.push_back(std::move(track));
}

// The field's clips over the whole cut scene: "fog" (density;start;end;
// r;g;b), "light" (intensity;r;g;b), "show" (the actor show bits) and
// "audio" (the sound layer bits, "keepAudio" "1": past the stop).
void AddFieldClips(engine::TimelineAsset& asset, const engine::TemplateParams& params, double duration) {
  // All six numbers are needed: "0.02;10;80;0.5;0.5;0.6" gives density 0.02, fog from 10 to 80 and
  // a bluish grey, while five numbers add no fog track. Alpha is not a parameter and is set to 1.
  if (const auto fog = Numbers(Text(params, "fog"), 6)) {
    FogControlPlayableBehaviour::Asset clip;
    clip.fogDensity = (*fog)[0], clip.fogStartDistance = (*fog)[1], clip.fogEndDistance = (*fog)[2];
    clip.fogColor = engine::Color((*fog)[3], (*fog)[4], (*fog)[5], 1.0f);
    asset.tracks.push_back(Track("Fog", {"fog", 0.0, duration, FogControlPlayableBehaviour::kAssetType,
                                         std::make_shared<FogControlPlayableBehaviour>(clip)}));
  }
  if (const auto light = Numbers(Text(params, "light"), 4)) {
    const LightControlPlayableBehaviour::Asset clip{(*light)[0], engine::Color((*light)[1], (*light)[2], (*light)[3], 1.0f)};
    asset.tracks.push_back(Track("Light", {"light", 0.0, duration, LightControlPlayableBehaviour::kAssetType,
                                           std::make_shared<LightControlPlayableBehaviour>(clip)}));
  }
  // The bits are read as a float and cut to an int; a float holds whole numbers exactly up to
  // 16777216, which limits the bits that can be passed this way.
  if (const auto show = Numbers(Text(params, "show"), 1)) {
    // Read only together with "show". Whether it is given is passed on apart from its value, so
    // "0" differs from leaving the key out.
    const auto sub = Numbers(Text(params, "showSub"), 1);
    asset.tracks.push_back(Track("Show", {"show", 0.0, duration, ShowControlPlayableBehaviour::kAssetType,
                                          std::make_shared<ShowControlPlayableBehaviour>(
                                              static_cast<int>((*show)[0]), sub.has_value(),
                                              sub ? static_cast<int>((*sub)[0]) : 0)}));
  }
  // "keepAudio" counts only as exactly "1"; other text, "true" included, lets the layers go at the
  // stop.
  if (const auto audio = Numbers(Text(params, "audio"), 1)) {
    asset.tracks.push_back(Track("Audio", {"audio", 0.0, duration, AudioActiveControlPlayableBehaviour::kAssetType,
                                           std::make_shared<AudioActiveControlPlayableBehaviour>(
                                               static_cast<int>((*audio)[0]), Text(params, "keepAudio") == "1")}));
  }
}

// A clip from `start` to the cut scene's end; none when the start does not
// read or lies past the end.
std::optional<engine::TimelineClip> ClipFrom(const std::string& startText, double duration, std::string name,
                                             std::string_view assetType,
                                             std::shared_ptr<engine::ClipBehaviour> behaviour) {
  // In a cut scene of 5 s a start of 3 gives a clip of 2 s. A start of 5 is refused, as nothing
  // would be left to play. A missing key arrives as empty text and so gives no clip.
  const std::optional<double> start = Seconds(startText);
  if (!start || *start >= duration) return std::nullopt;
  return engine::TimelineClip{std::move(name), *start, duration - *start, std::string(assetType), std::move(behaviour)};
}

// "objects" ("name:show|hide:start,..."): from `start` on the template's
// object of that name is shown or hidden, and left so; an entry whose
// object, kind or time does not read is left out.
void AddObjectClips(engine::TimelineAsset& asset, engine::SceneObject& root, const std::string& text,
                    double duration) {
  using Type = SceneObjectShowControlBehaviour::ShowControlType;
  engine::TimelineTrack track{"Objects", "PlayableTrack", false, {}};
  for (const std::string& entry : StringHelpers::Split(text, ',', StringHelpers::Empty::Skip)) {
    const std::vector<std::string> fields = StringHelpers::Split(entry, ':', StringHelpers::Empty::Skip);
    if (fields.size() != 3 || (fields[1] != "show" && fields[1] != "hide")) continue;
    // Searches the tree as it stands at this moment, so an object has to be made before the
    // timeline is built for an entry to name it.
    engine::Transform* target = root.transform()->FindDeep(fields[0]);
    if (!target) continue;
    auto behaviour = std::make_shared<SceneObjectShowControlBehaviour>(
        engine::Ref<engine::SceneObject>(target->sceneObject()), fields[1] == "show" ? Type::SHOW : Type::HIDE);
    // The behaviour is made before the start time is checked; when the time is refused, it is
    // simply released with its last shared pointer.
    if (auto clip = ClipFrom(fields[2], duration, fields[0], SceneObjectShowControlBehaviour::kAssetType, behaviour)) {
      track.clips.push_back(std::move(*clip));
    }
  }
  if (!track.clips.empty()) asset.tracks.push_back(std::move(track));
}

// "rewardBox" (seconds): the story boss's upgraded reward box opens then.
// "actionMenu" ("key:ability:start"): the button of that ability in the
// menu of that action-menu row runs then.
void AddBossClearClips(engine::TimelineAsset& asset, const engine::TemplateParams& params, double duration) {
  // The key holds nothing but the start time, so ClipFrom alone decides whether the clip exists.
  if (auto clip = ClipFrom(Text(params, "rewardBox"), duration, "rewardBox",
                           PlayBossClearRewardPlayableBehaviour::kAssetType,
                           std::make_shared<PlayBossClearRewardPlayableBehaviour>())) {
    asset.tracks.push_back(Track("RewardBox", std::move(*clip)));
  }
  const std::vector<std::string> menu = StringHelpers::Split(Text(params, "actionMenu"), ':', StringHelpers::Empty::Skip);
  // Returning here skips nothing else, because the menu is the last piece of this function; a
  // piece added below would be skipped as well.
  if (menu.size() != 3) return;
  int key = 0;
  const char* end = menu[0].data() + menu[0].size();
  // The key must be a whole int with nothing after it: "12a" stops before the 'a' and is refused,
  // and a number too large for an int reports an error. Unlike stod, from_chars takes no leading
  // space or '+'.
  if (const auto [at, error] = std::from_chars(menu[0].data(), end, key); error != std::errc() || at != end) return;
  if (auto clip = ClipFrom(menu[2], duration, "actionMenu", ExcuteActionMenuPlayableBehaviour::kAssetType,
                           std::make_shared<ExcuteActionMenuPlayableBehaviour>(key, menu[1]))) {
    asset.tracks.push_back(Track("ActionMenu", std::move(*clip)));
  }
}

// "name,...": tracks without clips, bound by name by the play item.
void AddEmptyTracks(engine::TimelineAsset& asset, const std::string& text) {
  for (const std::string& name : StringHelpers::Split(text, ',', StringHelpers::Empty::Skip)) {
    // The name is the whole content here, so it has to match what the play item binds by.
    asset.tracks.push_back({name, std::string(MirelAnimationTrack::kTrackType), false, {}});
  }
}

// "sound": an event over the whole cut scene whose "klass" parameter
// follows the local player's class; "soundBossClear" (a count): it plays
// only with that many boss-clear players.
void AddSound(engine::TimelineAsset& asset, const engine::TemplateParams& params, double duration) {
  // Without an event name nothing is added, and "soundBossClear" has no effect on its own.
  const std::string event = Text(params, "sound");
  if (event.empty()) return;
  auto behaviour = std::make_shared<FMODEventPlayableBehaviour>();
  behaviour->eventName = event;
  // The parameter is entered with a starting value of 0 and named again in the links, which mark
  // it as one that follows the player.
  behaviour->parameters["klass"] = 0.0f;
  behaviour->parameterLinks = {"klass"};
  behaviour->track = std::make_shared<MirelFMODEventTrack>();
  // A count of 0 is a condition like another, so the test is for zero or more, with -1 standing
  // for "not given". Without the key the track object is still there, its condition left at the
  // default.
  if (const double players = Number(params, "soundBossClear", -1.0); players >= 0.0) {
    behaviour->track->conditionType = MirelFMODEventTrack::BOSS_CLEAR_SOUND;
    behaviour->track->conditionValue_Int = static_cast<int>(players);
  }
  asset.tracks.push_back({"Sound", std::string(MirelFMODEventTrack::kTrackType), false,
                          {{"sound", 0.0, duration, std::string(FMODEventPlayableBehaviour::kAssetType), behaviour}}});
}

// "asyncObjects" ("name,..."): placeholders whose templates load after the
// cut scene's own.
void AddAsyncLoad(engine::SceneObject& root, const std::string& text) {
  const std::vector<std::string> names = StringHelpers::Split(text, ',', StringHelpers::Empty::Skip);
  // Leaves before the holder is made, so a template without such objects carries no loader
  // component.
  if (names.empty()) return;
  engine::SceneObject* holder = engine::SceneObject::Create("AsyncObjects", root.transform());
  auto* load = holder->AddComponent<MirelCutSceneAsyncLoad>();
  load->isAsyncLoad = true;
  for (const std::string& name : names) {
    // Each placeholder bears the name from the list, which also lets an "objects" entry find it.
    load->asyncLoadObjets.emplace_back(engine::SceneObject::Create(name, holder->transform()));
  }
}

std::shared_ptr<engine::TimelineAsset> Timeline(const engine::TemplateParams& params, engine::SceneObject& root,
                                                UICutsceneDialogue* box) {
  const double duration = Number(params, "duration", kDefaultDuration);
  auto asset = std::make_shared<engine::TimelineAsset>();
  // Added whatever the parameters say, so a template with none of the optional keys still has one
  // clip over its whole duration.
  asset->tracks.push_back(engine::TimelineTrack{
      "VirtualCameraBrain", "VirtualCameraBrain", false, {{"shot", 0.0, duration, "VirtualCameraShot", nullptr}}});
  // The dialogue keeps a margin of 1 s at both ends: in 5 s it starts at 1 and lasts 3. At 2 s or
  // less its length would be zero or negative, so it is left out.
  if (const std::string key = Text(params, "dialogKey"); !key.empty() && duration > 2.0 * kDialogueMargin) {
    DialoguePlayableBehaviour::Asset dialogue;
    dialogue.uiDialogue = box;
    dialogue.dialogKey = key;
    dialogue.useTypingAnimation = Text(params, "typing") == "1";
    asset->tracks.push_back(Track("Dialogue", {"dialogue", kDialogueMargin, duration - 2.0 * kDialogueMargin,
                                               DialoguePlayableBehaviour::kAssetType,
                                               std::make_shared<DialoguePlayableBehaviour>(dialogue)}));
  }
  // A scale of 0 is accepted as a value of its own; -1, the fallback, means the time is left alone
  // and no track is made.
  if (const double scale = Number(params, "timeScale", -1.0); scale >= 0.0) {
    asset->tracks.push_back(Track("Time", {"time", 0.0, duration, TimeSettingPlayableBehaviour::kAssetType,
                                           std::make_shared<TimeSettingPlayableBehaviour>(static_cast<float>(scale))}));
  }
  // Only "me" and "pivot" are known; other text adds no anchor track, so the template is not moved
  // by one.
  if (const std::string anchor = Text(params, "anchor"); anchor == "me" || anchor == "pivot") {
    using Type = PositionPlayableBehaviour::VirtualCameraPositionType;
    asset->tracks.push_back(Track("Anchor", {"anchor", 0.0, duration, PositionPlayableBehaviour::kAssetType,
                                             std::make_shared<PositionPlayableBehaviour>(
                                                 anchor == "me" ? Type::INGAME_ME : Type::CAPSULE_PIVOT)}));
  }
  AddFieldClips(*asset, params, duration);
  // The one helper here that searches the template's objects, hence the root among its arguments.
  AddObjectClips(*asset, root, Text(params, "objects"), duration);
  AddBossClearClips(*asset, params, duration);
  AddPoints(*asset, Text(params, "points"));
  AddEmptyTracks(*asset, Text(params, "tracks"));
  AddSound(*asset, params, duration);
  if (Text(params, "skip") == "hide") {
    asset->tracks.push_back(Track("Skip", {"skip", 0.0, duration, CutSceneSkipPlayableBehaviour::kAssetType,
                                           std::make_shared<CutSceneSkipPlayableBehaviour>(
                                               CutSceneSkipPlayableBehaviour::ShowControl::HIDE)}));
  }
  return asset;
}

}  // namespace

// Hands over the function itself, so the registry can call Build afresh for each template it makes
// under this name.
void CutSceneTemplates::Register() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }

void CutSceneTemplates::Build(engine::SceneObject& root, const engine::TemplateParams& params) {
  engine::SceneObject* timeline = engine::SceneObject::Create("Timeline", root.transform());
  // Made empty, with no component or child added here.
  engine::SceneObject::Create("Characters", root.transform());
  AddCamera(root, params);
  engine::SceneObject* canvas = AddCanvas(root);
  // Made before the timeline, because the dialogue clip stores this pointer.
  UICutsceneDialogue* box = UICutsceneDialogue::Create(canvas->transform());
  AddJumpButtons(*canvas, Text(params, "jumpButtons"));
  auto* director = timeline->AddComponent<engine::PlayableDirector>();
  // A template in the scene plays by itself when shown; one the player
  // loads waits for it.
  director->SetPlayOnAwake(Text(params, "playOnAwake") == "1");
  director->SetExtrapolationMode(Text(params, "wrap") == "hold" ? engine::PlayableDirector::WrapMode::Hold
                                                                : engine::PlayableDirector::WrapMode::None);
  // The placeholders first, so that the object clips can name them.
  AddAsyncLoad(root, Text(params, "asyncObjects"));
  // Must stay after the canvas, the dialogue box and the placeholders: building the clips looks
  // objects up by name, and an entry whose object does not exist yet is dropped without a message.
  director->SetAsset(Timeline(params, root, box));
}
