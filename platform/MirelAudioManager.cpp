/*
 * Loads the sound banks, plays one music event per layer, keeps bus volumes and mutes, starts
 * positioned sounds and moves the listener. Start launches a routine that loads banks, fetches the
 * buses, replays the levels set in the meantime and only then marks the manager ready. Layer music
 * lives in a map of shared clips; backup keeps a second reference to the same clip so that a
 * restore can resume it. Positioned sounds need an existing listener, which Update places each
 * frame.
 */
#include "platform/MirelAudioManager.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "sdk/audio/EventTimelineClips.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "util/SoundBankNames.h"
#include "engine/io/Prefs.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/Bus.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"
#include "sdk/audio/StudioListener.h"

namespace {

using sdk::audio::AudioStudio;
using sdk::audio::PlaybackState;
using sdk::audio::StopMode;

// Upper limit on the one-second checks FadeOutRelease makes before it unloads a clip anyway.
constexpr int kReleaseChecks = 10;

// A bus is null until FetchBuses has run, and also if its lookup gives none; the call is then
// skipped and the stored level is all that remains.
void SetVolume(sdk::audio::Bus* bus, float volume) {
  if (bus) bus->setVolume(volume);
}

void SetMute(sdk::audio::Bus* bus, bool mute) {
  if (bus) bus->setMute(mute);
}

}  // namespace

const std::vector<std::string> MirelAudioManager::banks(SoundBankNames::kAll.begin(), SoundBankNames::kAll.end());
// These load in one go before the first wait of PreloadBanks, so a bank added here lengthens that
// frame; those in restBanks load one per frame.
const std::vector<std::string> MirelAudioManager::bootBanks = {"_master", "_master.strings", "start",
                                                               "ui",      "ambience",        "bgm"};
const std::vector<std::string> MirelAudioManager::restBanks = {
    "effect", "emotion", "item", "mon_common", "mon_group00", "npc_group00", "party", "player", "player_common",
    "quest",  "boss001"};
const std::vector<std::string> MirelAudioManager::essentialEvents = {"event:/bgm/intro", "event:/ui/click",
                                                                     "event:/ui/confirm"};

// The folder is set only when none was chosen before. With isToolPreLoad the banks load here at
// once, and StartUp then skips its own gradual loading.
void MirelAudioManager::Start() {
  if (AudioStudio::BankFolder().empty()) AudioStudio::SetBankFolder(engine::Paths::DataDir());
  if (isToolPreLoad) LoadAllBanks();
  StartRoutine([this] { return StartUp(); });
}

void MirelAudioManager::OnEnable() {
  clipPlay_ = sdk::audio::EventTimelineClips::OnClipPlay().Add(this, &MirelAudioManager::OnCutScenePlay);
  clipStop_ = sdk::audio::EventTimelineClips::OnClipStop().Add(this, &MirelAudioManager::OnCutSceneStop);
}

void MirelAudioManager::OnDisable() {
  // Removes by the handles that OnEnable stored, so the two have to stay paired.
  sdk::audio::EventTimelineClips::OnClipPlay().Remove(clipPlay_);
  sdk::audio::EventTimelineClips::OnClipStop().Remove(clipStop_);
}

void MirelAudioManager::LoadAllBanks() {
  for (const auto* list : {&bootBanks, &restBanks}) {
    for (const std::string& bank : *list) {
      // Samples are requested only for a bank that did load.
      if (AudioStudio::LoadBank(bank)) AudioStudio::LoadBankSampleData(bank);
    }
  }
}

void MirelAudioManager::OnDestroy() {
  // The listener sits on a child object of its own, so that object is destroyed and not just the
  // component; Get gives null if it is already gone.
  if (auto* listener = listener_.Get()) engine::Object::Destroy(listener->sceneObject());
  listener_ = nullptr;
  Singleton<MirelAudioManager>::OnDestroy();
}

// The order matters: buses are fetched after the banks are loaded, stored levels need the buses,
// and ready_ is set last so that it stands for all of this.
engine::Routine MirelAudioManager::StartUp() {
  engine::SceneObject* child = engine::SceneObject::Create("StudioListener");
  child->transform()->SetParent(transform(), false);
  listener_ = child->AddComponent<sdk::audio::StudioListener>();
  if (!isToolPreLoad) co_await PreloadBanks();
  FetchBuses();
  ApplyStoredVolumes();
  ready_ = true;
  engine::Log::Info("MirelAudioManager", "{} sound banks loaded; the buses are ready", AudioStudio::GetBankList().size());
}

engine::Routine MirelAudioManager::PreloadBanks() {
  // A bank that fails to load is passed over; its events do not resolve.
  for (const std::string& bank : bootBanks) AudioStudio::LoadBank(bank);
  // The first screen's and the interface's samples come ahead.
  for (const std::string& bank : AudioStudio::GetBankList()) {
    // Compared by ending, so a name with something in front still matches; "_master.strings" does
    // not, as it ends in none of the three.
    if (bank.ends_with("start") || bank.ends_with("ui") || bank.ends_with("_master")) {
      AudioStudio::LoadBankSampleData(bank);
    }
  }
  co_await WaitForSamples();
  for (const std::string& bank : restBanks) {
    AudioStudio::LoadBank(bank);
    // One bank per frame spreads the loading cost instead of stopping the game for the whole list.
    co_await engine::NextFrame();
  }
  PreloadEssentialEvents();
}

// Polls once a frame until no bank in the list taken at the start is still Loading. There is no
// time limit, so a bank that stays in that state holds up StartUp.
engine::Routine MirelAudioManager::WaitForSamples() {
  const std::vector<std::string> loaded = AudioStudio::GetBankList();
  while (true) {
    bool waiting = false;
    for (const std::string& bank : loaded) {
      const sdk::audio::LoadingState state = AudioStudio::GetBankSampleLoadingState(bank);
      if (state == sdk::audio::LoadingState::Loading) {
        waiting = true;
        break;
      }
      // Unread (gone) or failed samples are passed over.
    }
    if (!waiting) co_return;
    co_await engine::NextFrame();
  }
}

void MirelAudioManager::PreloadEssentialEvents() {
  for (const std::string& path : essentialEvents) {
    if (!EventExists(path)) continue;
    // The instance serves only to reach the description that loads the samples; it is released
    // without being started.
    std::shared_ptr<sdk::audio::EventInstance> instance = AudioStudio::CreateInstance(path);
    if (!instance) continue;
    instance->description()->loadSampleData();
    instance->release();
  }
}

void MirelAudioManager::FetchBuses() {
  buses_.bgm = AudioStudio::GetBus("bus:/bgm");
  buses_.music = AudioStudio::GetBus("bus:/bgm/music");
  buses_.cutscene = AudioStudio::GetBus("bus:/bgm/cutscene");
  buses_.sfx = AudioStudio::GetBus("bus:/sfx");
  buses_.ambience = AudioStudio::GetBus("bus:/sfx/ambience");
  buses_.effect = AudioStudio::GetBus("bus:/sfx/effect");
}

void MirelAudioManager::ApplyStoredVolumes() {
  // The settings set their levels while the main scene starts, before the
  // buses are here: those levels reach the buses now.
  if (bgmVolumeSet_) SetBGMMasterVolume(_bgmvolume);
  // The flags tell a level that was really set from a mere initial value, so buses nobody touched
  // keep their own level.
  if (fxVolumeSet_) SetFXVolume(_fxvolume);
  if (layerVolumeSet_[MainBGM]) SetBGMLayerVolume(MainBGM, _bgmmusicvolume);
  if (layerVolumeSet_[MainSE]) SetBGMLayerVolume(MainSE, _sfxambiencevolume);
  if (layerVolumeSet_[CutScene]) SetBGMLayerVolume(CutScene, _bgmcutscenevolume);
  for (int layer = 0; layer < Count; ++layer) {
    // A negative entry means no mute was chosen. Mutes follow the volumes, and for CutScene the
    // mute call also sets the volume, so there it has the last word.
    if (layerMute_[layer] >= 0) SetBGMLayerMute(static_cast<PlayLayer>(layer), layerMute_[layer] == 1);
  }
}

bool MirelAudioManager::EventExists(std::string_view path) const {
  return !path.empty() && AudioStudio::GetEvent(path) != nullptr;
}

// ---- play layers ----

void MirelAudioManager::PlayBGMLayer(PlayLayer layer, std::string_view eventName, MirelSoundClip::Callback callback) {
  if (eventName.empty()) return;
  // The switch in the preferences silences the MainBGM layer alone; other layers still play.
  if (layer == MainBGM && engine::Prefs::Instance().GetInt("bBGMOff", 0) == 1) return;
  // Tested before the current clip is touched, so an unknown name leaves the present music
  // running.
  if (!EventExists(eventName)) return;
  if (auto it = _curActivatedMusic.find(layer); it != _curActivatedMusic.end()) {
    std::shared_ptr<MirelSoundClip> current = it->second;
    if (current->_eventName == eventName) {
      // Asking again for music that is already playing must not restart it.
      if (current->IsState(PlaybackState::Playing)) return;
      if (current->IsValid()) {
        // A start begins at the top: the seek comes after it, so that the
        // event resumes where it was.
        current->_instance->start();
        current->_instance->setTimelinePosition(current->_lastPosition);
        current->_lastPosition = 0;
        return;
      }
    } else if (current->IsState(PlaybackState::Playing)) {
      current->_instance->stop(StopMode::AllowFadeOut);
      // The routine gets its own reference to the old clip, because the layer's slot is about to
      // be given to the new one.
      StartRoutine([this, current] { return FadeOutRelease(current); });
    }
  }
  auto instance = AudioStudio::CreateInstance(eventName);
  if (!instance || !instance->isValid()) return;
  // Registered before the start so that it is in place from the first moment of playback.
  if (callback) instance->setCallback(callback);
  instance->start();
  _curActivatedMusic[layer] = std::make_shared<MirelSoundClip>(std::string(eventName), std::move(callback), instance);
}

// Takes the clip by value, which keeps it alive across the waits. It checks once a second: a clip
// that stops after 3 seconds is unloaded at about the third check, one that never reports Stopped
// at the tenth.
engine::Routine MirelAudioManager::FadeOutRelease(std::shared_ptr<MirelSoundClip> clip) {
  int checks = kReleaseChecks;
  while (true) {
    co_await engine::Seconds(1.0);
    if (clip->IsState(PlaybackState::Stopped) || --checks <= 0) break;
  }
  clip->Unload();
}

void MirelAudioManager::StopBGMLayer(PlayLayer layer) {
  auto it = _curActivatedMusic.find(layer);
  if (it == _curActivatedMusic.end()) return;
  // This copy keeps the clip alive after its map entry is erased on the next line.
  std::shared_ptr<MirelSoundClip> clip = it->second;
  _curActivatedMusic.erase(it);
  if (!clip->IsValid()) return;
  // Both callbacks are cleared before the stop, so the owner is not told of an ending that was
  // asked for.
  clip->_callback = nullptr;
  clip->_instance->setCallback(nullptr);
  clip->_lastPosition = 0;
  // Released once its fade-out ends, so that no instance is left behind.
  clip->_instance->stop(StopMode::AllowFadeOut);
  clip->_instance->release();
}

void MirelAudioManager::StopBGMAll() {
  for (int layer = MainBGM; layer < Count; ++layer) StopBGMLayer(static_cast<PlayLayer>(layer));
  _curActivatedMusic.clear();
}

void MirelAudioManager::BackupBGMStatus(PlayLayer layer) {
  auto it = _curActivatedMusic.find(layer);
  // A layer holds one backup at a time. A second call must not replace it, since the music has
  // been stopped by then and the position worth keeping would be lost.
  if (it == _curActivatedMusic.end() || _backupMusic.count(layer)) return;
  std::shared_ptr<MirelSoundClip> clip = it->second;
  _backupMusic[layer] = clip;
  if (clip->IsState(PlaybackState::Playing)) {
    backupAudioBGMUse[layer] = true;
    // Read before the stop. The clip also remains the layer's current one, so with a position of
    // 42000 a later PlayBGMLayer of the same event starts it and seeks back to 42000.
    clip->_lastPosition = clip->_instance->getTimelinePosition();
    clip->_instance->stop(StopMode::AllowFadeOut);
  } else {
    backupAudioBGMUse[layer] = false;
  }
}

void MirelAudioManager::RestoreBGMStatus(PlayLayer layer) {
  if (!backupAudioBGMUse[layer]) {
    // The backup of a layer that was not playing is used up here as well:
    // left behind, it would refuse every later backup of the layer and its
    // restores would stop the music they should bring back.
    _backupMusic.erase(layer);
    StopBGMLayer(layer);
    return;
  }
  auto it = _backupMusic.find(layer);
  // A repeated restore finds the backup used up and leaves the music as it is.
  if (it == _backupMusic.end()) return;
  // Copied out because erasing the entry may destroy the clip that holds the name.
  const std::string eventName = it->second->_eventName;
  _backupMusic.erase(it);
  // If the layer has moved on to a different event by now, that one is faded out when playing and
  // the saved event starts from the top, as the kept position belongs to the old clip.
  PlayBGMLayer(layer, eventName);
}

const MirelSoundClip* MirelAudioManager::CurrentClip(PlayLayer layer) const {
  auto it = _curActivatedMusic.find(layer);
  return it == _curActivatedMusic.end() ? nullptr : it->second.get();
}

// Answers kNoParameter when the layer has no clip, its instance is invalid or the event does not
// know the name, so callers compare with that value before using the result.
float MirelAudioManager::GetBGMLayerParameter(PlayLayer layer, std::string_view paramName) {
  auto it = _curActivatedMusic.find(layer);
  if (it == _curActivatedMusic.end() || !it->second->IsValid()) return kNoParameter;
  float value = 0.0f;
  if (!it->second->_instance->getParameterByName(paramName, value)) return kNoParameter;
  return value;
}

void MirelAudioManager::SetBGMLayerParameter(PlayLayer layer, std::string_view paramName, float value) {
  const float current = GetBGMLayerParameter(layer, paramName);
  // Passing this test also proves that the layer has a valid clip, so the lookup below cannot
  // insert an empty entry.
  if (current == kNoParameter || current == value) return;
  _curActivatedMusic[layer]->_instance->setParameterByName(paramName, value);
}

// ---- volumes ----

void MirelAudioManager::SetBGMMasterVolume(float volume) {
  // Stored first, even when the bus is not there yet; ApplyStoredVolumes sends it once the buses
  // are fetched.
  _bgmvolume = volume;
  bgmVolumeSet_ = true;
  SetVolume(buses_.bgm, volume);
}

void MirelAudioManager::ResetBGMMasterVolume() {
  // The preference is a percentage: 35 gives 0.35, and an absent key gives full volume, 1.0.
  SetBGMMasterVolume(static_cast<float>(engine::Prefs::Instance().GetInt(kSoundLevelBGMKey, 100)) / 100.0f);
}

void MirelAudioManager::SetFXVolume(float volume) {
  _fxvolume = volume;
  fxVolumeSet_ = true;
  SetVolume(buses_.sfx, volume);
}

void MirelAudioManager::SetBGMLayerVolume(PlayLayer layer, float volume) {
  switch (layer) {
    case MainBGM:
      _bgmmusicvolume = volume;
      SetVolume(buses_.music, volume);
      break;
    // This layer drives two buses but stores one level, so ambience and effect move together.
    case MainSE:
      _sfxambiencevolume = volume;
      SetVolume(buses_.ambience, volume);
      SetVolume(buses_.effect, volume);
      break;
    case CutScene:
      _bgmcutscenevolume = volume;
      SetVolume(buses_.cutscene, volume);
      break;
    default:
      // Leaves before the flag is set, because a value outside the three layers must not index the
      // array.
      return;
  }
  layerVolumeSet_[layer] = true;
}

float MirelAudioManager::GetBGMLayerVolume(PlayLayer layer) const {
  switch (layer) {
    case MainBGM:
      return _bgmmusicvolume;
    case MainSE:
      return _sfxambiencevolume;
    case CutScene:
      return _bgmcutscenevolume;
    default:
      return 0.0f;
  }
}

void MirelAudioManager::SetBGMLayerMute(PlayLayer layer, bool useMute) {
  // Guards the array index; anything outside the layers is ignored.
  if (layer < MainBGM || layer >= Count) return;
  layerMute_[layer] = useMute ? 1 : 0;
  switch (layer) {
    case MainBGM:
      SetMute(buses_.music, useMute);
      break;
    case MainSE:
      SetMute(buses_.ambience, useMute);
      SetMute(buses_.effect, useMute);
      break;
    case CutScene:
      // Here a mute also moves the volume: muting stores 0 and unmuting stores 1, whatever level
      // was set before. Until the bus exists only the mute choice is kept, and ApplyStoredVolumes
      // repeats it later.
      if (buses_.cutscene) {
        buses_.cutscene->setMute(useMute);
        SetBGMLayerVolume(CutScene, useMute ? 0.0f : 1.0f);
      }
      break;
    default:
      break;
  }
}

// ---- positioned sounds ----

sdk::audio::StudioListener* MirelAudioManager::GetListener() const { return listener_.Get(); }

// Shared gate of the positioned sounds: sound switched on, a known event and a living listener.
// Before StartUp has made the listener, such calls play nothing.
bool MirelAudioManager::CanPlayPositioned(std::string_view path) const {
  return bPlaySound && EventExists(path) && listener_;
}

// Resolves the path to an id and returns an instance that is placed but, despite the name, not
// started, so that callers can still set distances first. Null means no id or no valid instance.
std::shared_ptr<sdk::audio::EventInstance> MirelAudioManager::StartPositioned(std::string_view path,
                                                                             const engine::Vector3& position) {
  const std::string id = AudioStudio::LookupId(path);
  if (id.empty()) return nullptr;
  auto instance = AudioStudio::CreateInstance(id);
  if (!instance || !instance->isValid()) return nullptr;
  instance->set3DAttributes(position);
  return instance;
}

void MirelAudioManager::Play2dShot(std::string_view path) {
  // Plays a flat sound as a positioned one right at the listener; without a listener nothing
  // happens.
  if (auto* listener = listener_.Get()) Play3dShot(path, listener->transform()->position(), 100.0f, 100.0f);
}

bool MirelAudioManager::Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                                   float maxDistance) {
  if (!CanPlayPositioned(path)) return false;
  auto instance = StartPositioned(path, position);
  if (!instance) return false;
  // Set before the start so that the sound is never heard with the event's own distances.
  instance->setDistanceOverride(minDistance, maxDistance);
  instance->start();
  instance->release();
  return true;
}

bool MirelAudioManager::Play3dEvent(std::string_view path, const engine::Vector3& position) {
  if (!CanPlayPositioned(path)) return false;
  auto instance = StartPositioned(path, position);
  if (!instance) return false;
  instance->start();
  // Released at once because the caller gets no handle; stopping it early goes through StopEvent
  // with its path.
  instance->release();
  return true;
}

std::unique_ptr<MirelSoundClip> MirelAudioManager::Create3dEvent(std::string_view path,
                                                                 const engine::Vector3& position) {
  if (!CanPlayPositioned(path)) return nullptr;
  auto instance = StartPositioned(path, position);
  if (!instance) return nullptr;
  instance->start();
  // Not released here, unlike in Play3dEvent: the instance passes into the clip, which the caller
  // owns and can stop.
  return std::make_unique<MirelSoundClip>(std::string(path), nullptr, instance);
}

// The audio stand-in places an instance by position alone, so the target's
// orientation has nothing to reach.
bool MirelAudioManager::Play3dEvent(std::string_view path, const engine::Transform& target) {
  return Play3dEvent(path, target.position());
}

std::unique_ptr<MirelSoundClip> MirelAudioManager::Create3dEvent(std::string_view path,
                                                                 const engine::Transform& target) {
  return Create3dEvent(path, target.position());
}

void MirelAudioManager::StopEvent(std::string_view path, sdk::audio::StopMode mode) {
  sdk::audio::EventDescription* event = AudioStudio::GetEvent(path);
  if (!event) return;
  // Stops each instance in the event's list, no matter who started it, so one object's stop also
  // ends the same sound on others.
  for (const auto& instance : event->getInstanceList()) instance->stop(mode);
}

engine::SceneObject* MirelAudioManager::CreateAmbienceSound(const std::string& name, std::string_view path,
                                                         engine::Transform* parent, float minDistance,
                                                         float maxDistance) {
  const std::string id = AudioStudio::LookupId(path);
  // Checked before the object is created, so a failed lookup leaves nothing to clean up.
  if (id.empty()) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (parent) object->transform()->SetParent(parent, false);
  auto* emitter = object->AddComponent<sdk::audio::StudioEventEmitter>();
  // The emitter is given the resolved id, and all settings are made before Play so that the first
  // sound already uses them.
  emitter->eventPath = id;
  emitter->playOnStart = true;
  emitter->stopOnDestroy = true;
  emitter->overrideAttenuation = true;
  emitter->overrideMinDistance = minDistance;
  emitter->overrideMaxDistance = maxDistance;
  emitter->Play();
  if (emitter->IsPlaying()) return object;
  // An object whose emitter did not start would stay in the scene without a sound, so it is
  // removed and the caller gets null.
  engine::Object::Destroy(object);
  return nullptr;
}

// ---- the listener ----

void MirelAudioManager::Update() { PlaceListener(); }

// Places the listener in one of two ways: at the live virtual camera while the camera face reports
// playing, otherwise one unit from the controlled actor's head towards the game camera. Whenever
// something it needs is absent, the listener keeps its last place.
void MirelAudioManager::PlaceListener() {
  sdk::audio::StudioListener* listener = listener_.Get();
  if (!listener) return;
  engine::Transform* at = listener->transform();
  if (InputCameraFace::Get().IsPlaying()) {
    auto* brain = engine::SceneManager::FindObjectOfType<engine::CameraBrain>();
    engine::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    // Does not fall through to the player's position, so the listener holds still while no camera
    // is live.
    if (!live || !live->sceneObject()) return;
    at->SetPositionAndRotation(live->transform()->position(), live->transform()->rotation());
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<engine::Vector3> camera = InputCameraFace::Get().GameCameraPosition();
  if (!camera) return;
  const engine::Vector3 head = actors.Position(actors.ControlActorId()) + engine::Vector3(0.0f, 1.5f, 0.0f);
  // Height is left out, so the listener stays level with the head however high the camera is.
  engine::Vector3 toward(camera->x - head.x, 0.0f, camera->z - head.z);
  const float length = toward.Magnitude();
  // A camera straight above the player gives no direction: stay put.
  if (length <= 0.00001f) return;
  toward = toward / length;
  // With the head at (0, 1.5, 0) and the camera at (0, 5, -4), toward becomes (0, 0, -1): the
  // listener stands at (0, 1.5, -1) and faces (0, 0, 1), back to the player.
  at->SetPositionAndRotation(head + toward, engine::Quaternion::LookRotation(toward * -1.0f));
}
