/*
 * Binds the components found on the main camera in Awake, then works as a per-frame key handler
 * and a shared point of access to those components. Instance and Awake both register the object
 * with SingleInstance, so an object placed in the scene and one created on demand are reached the
 * same way. Touches go from the collector's onTouchedScreen callback straight to the touch
 * control. Init runs apart from Awake, and until it does the attack pause stays 0.
 */
#include "input/MirelPlay.h"

#include <string>
#include <vector>

#include "core/play/MirelPlayScene.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Prefs.h"
#include "input/camera/MirelCameraManager.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/MiniGamesFace.h"
#include "services/SettingsFace.h"
#include "util/ChatType.h"
#include "util/CompositeFormat.h"
#include "input/MirelPlayCursor.h"
#include "input/MirelPlayInput.h"
#include "input/MirelTouchInput.h"
#include "input/PlayToucheControl.h"
#include "util/SingleInstance.h"

namespace {

// The hit pause of an attack, in milliseconds.
constexpr int kAttackPauseValueId = 102;

// The emoticon panel's bookmark of an entry of its motion tab, and the
// emotion chat line a hot key sends.
constexpr const char* kEmoticonBookmark = "emoticon_bookmark_{0}_{1}_1";
constexpr int kEmoticonMotionTab = 1;
constexpr int kChatCategoryCommon = 1;

}  // namespace

MirelPlay* MirelPlay::Instance() {
  // The lookup goes from cheap to costly: the registered instance, then a scene search, then
  // creation. A found or created object is registered at once, so later calls stop here.
  if (MirelPlay* held = SingleInstance<MirelPlay>::Get()) return held;
  if (MirelPlay* found = engine::SceneManager::FindObjectOfType<MirelPlay>()) {
    SingleInstance<MirelPlay>::Set(found);
    return found;
  }
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (!scene) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("MirelPlay", scene->transform());
  MirelPlay* play = object->AddComponent<MirelPlay>();
  SingleInstance<MirelPlay>::Set(play);
  return play;
}

bool MirelPlay::IsInatance() { return SingleInstance<MirelPlay>::Has(); }

void MirelPlay::ClearVariables() {
  SingleInstance<MirelPlay>::Forget();
  // Static values outlive any one instance, so they are put back by hand; keep the three numbers
  // equal to the initialisers in the header.
  min_speed_ratio = 0.1f;
  runblend_start_speed_ratio = 0.3f;
  walkblend_start_anim_speed_ratio = 0.7f;
}

void MirelPlay::Init() {
  nextCapsuleHash = 0;
  // The table holds whole milliseconds and the field holds seconds, so a row value of 250 becomes
  // 0.25.
  attackPauseTime = static_cast<float>(GameSystemValueData::GetValueById(kAttackPauseValueId)) * 0.001f;
}

void MirelPlay::Awake() {
  SingleInstance<MirelPlay>::Set(this);
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* camera = scene ? scene->MainCamera() : engine::SceneObject::Find("Main Camera");
  if (camera) {
    _cameraMgr = camera->GetComponent<MirelCameraManager>();
    gameTouchInput = camera->GetComponent<MirelTouchInput>();
    gamePlayInput = camera->GetComponent<MirelPlayInput>();
    gamePlayCursor = camera->GetComponent<MirelPlayCursor>();
    playToucheControl = camera->GetComponent<Mirel::PlayToucheControl>();
  }
  MirelTouchInput* input = gameTouchInput.Get();
  // Linking needs both ends. If either component is missing, the handler is left as it was and the
  // rest of Awake still runs.
  if (Mirel::PlayToucheControl* control = playToucheControl.Get(); input && control) {
    control->SetTouchInput(input);
    RestorePlayTouchHandler();
  }
  SettingsFace::Get().SetCheatUsing(true);
}

void MirelPlay::Update() {
  // Only with left Shift held, cheats on and no photo HUD open.
  if (!engine::Input::GetKey(engine::KeyCode::LeftShift)) return;
  if (!SettingsFace::Get().CheatUsing() || MiniGamesFace::Get().IsPhotoShootHudOpen()) return;
  for (int digit = 0; digit <= 9; ++digit) {
    // Adding the digit relies on Alpha0 to Alpha9 being consecutive key codes.
    const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
    // Slots follow the keyboard row, not the digit's value: key 1 is slot 0, key 3 is slot 2, and
    // key 0 comes last as slot 9.
    if (engine::Input::GetKeyDown(key)) PlayEmoticonHotKey(digit == 0 ? 9 : digit - 1);
  }
}

void MirelPlay::PlayEmoticonHotKey(int slot) {
  const std::string bookmark = CompositeFormat::Format(kEmoticonBookmark, {kEmoticonMotionTab, slot});
  // Slot 2 reads the key emoticon_bookmark_1_2_1. A key that was never stored gives the default 0
  // and ends here, so nothing is sent.
  if (engine::Prefs::Instance().GetInt(bookmark, 0) < 1) return;
  KVNF::ChattingMessage message;
  message.set_type(static_cast<int>(ChatType::EMOTION));
  message.set_category(kChatCategoryCommon);
  message.set_emotion_key(slot);
  message.set_emotion_value(0);
  message.set_sender_id(ActorsFace::Get().ControlActorId());
  ChatFace::Get().SendChattingMessage(message, "");
}

void MirelPlay::RestorePlayTouchHandler() {
  MirelTouchInput* input = gameTouchInput.Get();
  if (!input) return;
  // The handler holds a Ref to the control instead of this object, and looks it up again on each
  // touch, so a control that no longer resolves is skipped.
  engine::Ref<Mirel::PlayToucheControl> target = playToucheControl;
  input->onTouchedScreen = [target](std::vector<MirelTouch>& touches, bool bediterMode) {
    if (Mirel::PlayToucheControl* c = target.Get()) c->OnTouchedScreen(touches, bediterMode);
  };
}

void MirelPlay::OnDestroy() { SingleInstance<MirelPlay>::Release(this); }
