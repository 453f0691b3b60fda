/*
 * Runs the game's cycle from title to flight and back. Start shows the title, StartBtn brings out
 * the bird and clears isGameOver, StartGame begins the obstacle routine, and ReStartBtn clears the
 * field, builds a new bird and returns to the title. DataManager carries the shared state: the
 * obstacle routine ends itself on isGameOver, and Update redraws the score from it. Each routine
 * handle is stopped before it is started again, so no two copies of one routine run.
 */
#include "features/minigames/skimlet/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/PlayerMove.h"
#include "features/minigames/skimlet/SoundManager.h"

namespace {

constexpr const char* kTag = "skimlet";

void Sound(const char* name) {
  if (auto* s = SoundManager::Instance()) s->PlaySound(name);
}

void Show(engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ForEachChild(engine::SceneObject* object, const std::function<void(engine::SceneObject*)>& fn) {
  engine::Transform* t = object->transform();
  for (int i = 0; i < t->childCount(); ++i) fn(t->GetChild(i)->sceneObject());
}

}  // namespace

void GameManager::Start() {
  if (!gameMainObject) {
    gameMainObject = engine::SceneObject::Find(gameMainObjectName);
    if (!gameMainObject) gameMainObject = engine::SceneObject::Find(gameMainObjectName + "(Clone)");
    // Without a root nothing below runs: no layer change, no music and no title.
    if (!gameMainObject) {
      engine::Log::Error(kTag, "can't find gameMainObject");
      return;
    }
  }
  ChangeLayerRecursively(sceneObject(), _targetLayer);
  DataManager* data = DataManager::Instance();
  // ReStartBtn leaves this mark set, so a manager that starts later with the same DataManager
  // skips the title and goes straight to the flight.
  if (data && data->isRestart) {
    StartBtn();
    return;
  }
  Sound("LongBGM");
  if (data) data->isGameOver = true;
  ShowTitle();
}

void GameManager::ShowTitle() {
  Show(startPanel, true);
  Show(scorePanel, false);
  Show(tap, true);
  StopRoutine(blink_);
  blink_ = StartRoutine(BlinkTap());
}

engine::Routine GameManager::BlinkTap() {
  for (;;) {
    if (tap) tap->SetActive(!tap->activeSelf());
    co_await engine::Seconds(0.5);
  }
}

void GameManager::StartBtnWithPlayBtnSound() {
  Sound("Btn");
  StartBtn();
}

void GameManager::StartBtn() {
  // An obstacle routine looks at isGameOver only after its wait. One left over from the last game
  // would find it false again and go on making pairs in the new game.
  StopRoutine(blocks_);
  if (auto* s = SoundManager::Instance()) s->StopSound("LongBGM");
  StopRoutine(music_);
  music_ = StartRoutine(PlayFlightMusic());
  engine::Time::SetTimeScale(1.0f);
  Show(player, true);
  if (auto* data = DataManager::Instance()) data->isGameOver = false;
  Show(startPanel, false);
  // Stopped before the hint is hidden: the routine toggles the hint and would bring it back within
  // half a second.
  StopRoutine(blink_);
  Show(tap, false);
}

engine::Routine GameManager::PlayFlightMusic() {
  co_await engine::Seconds(1.0);
  Sound("ShortBGM");
}

void GameManager::StartGame() {
  Show(scorePanel, true);
  StopRoutine(blocks_);
  blocks_ = StartRoutine(MakeBlocks());
}

engine::Routine GameManager::MakeBlocks() {
  for (;;) {
    if (blockTemplate && gameMainObject) {
      engine::SceneObject* block = blockTemplate(gameMainObject->transform());
      if (block) {
        const float y = engine::Random::Range(blockMin, blockMax);
        block->transform()->SetLocalPosition({blockCreatePosition.x, y, blockCreatePosition.z});
        // BlockMove steps along the block's own rotated x axis, so a turn left over from the
        // template would bend its path away from the exit on the left.
        block->transform()->SetLocalRotation(engine::Quaternion::Identity());
        ChangeLayerRecursively(block, _targetLayer);
      }
    }
    // The first pair comes at once, the later ones after each wait. The state is checked after the
    // wait, so a game that ended meanwhile gets no further pair.
    co_await engine::Seconds(blockMakeTime);
    const DataManager* data = DataManager::Instance();
    if (!data || data->isGameOver) co_return;
  }
}

void GameManager::Update() {
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  // A negative score would give a negative index. Two digits are drawn, so 7 shows as 0 and 7.
  const int score = data->score < 0 ? 0 : data->score;
  const int digits[2] = {(score % 100) / 10, score % 10};
  for (int i = 0; i < 2; ++i)
    if (numberImg[i] && number[digits[i]]) numberImg[i]->SetSprite(number[digits[i]].Get());
}

void GameManager::ReStartBtn() {
  Sound("Btn");
  DataManager* data = DataManager::Instance();
  if (data) {
    data->score = 0;
    data->isRestart = true;
  }
  Sound("LongBGM");
  if (gameMainObject) {
    for (BlockMove* block : gameMainObject->GetComponentsInChildren<BlockMove>(true))
      engine::Object::Destroy(block->sceneObject());
  }
  if (player) engine::Object::Destroy(player.Get());
  // Cleared here because AdoptPlayer returns without setting the player when the template gives no
  // bird.
  player = nullptr;
  if (playerTemplate && gameMainObject) AdoptPlayer(playerTemplate(gameMainObject->transform()));
  Show(endPanel, false);
  Show(flashPanel, false);
  Show(scorePanel, false);
  ShowTitle();
}

void GameManager::AdoptPlayer(engine::SceneObject* bird) {
  if (!bird) return;
  ChangeLayerRecursively(bird, _targetLayer);
  bird->SetActive(false);
  if (auto* move = bird->GetComponent<PlayerMove>()) move->gameManager = this;
  player = bird;
}

void GameManager::ChangeLayerRecursively(engine::SceneObject* object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  ForEachChild(object, [layer](engine::SceneObject* child) { ChangeLayerRecursively(child, layer); });
}

void GameManager::ChangeLayerRecursivelyWithOutUILayer(engine::SceneObject* object, int layer) {
  if (!object) return;
  if (object->layer() != kUILayer) object->SetLayer(layer);
  ForEachChild(object, [layer](engine::SceneObject* child) { ChangeLayerRecursively(child, layer); });
}
