/*
 * Builds the game's object tree in code: physics, managers, floor, canvas and the first bird,
 * under one root. Build drives a short-lived Builder, which makes the pictures once, packs them
 * with the stage values into a shared Kit and then adds the parts in a fixed order. The free
 * functions Bird, Block and Hurt make objects from a Kit, and the GameManager gets them as
 * callbacks that hold the Kit, so it can make more after the Builder is gone. The canvas and the
 * first bird are tied to the GameManager, which must therefore exist before them.
 */
#include "features/minigames/skimlet/SkimletTemplate.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/BlockScore.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/EndPanel.h"
#include "features/minigames/skimlet/FloorMove.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Physics2DScene.h"
#include "features/minigames/skimlet/PlayerMove.h"
#include "features/minigames/skimlet/Rigidbody2D.h"
#include "features/minigames/skimlet/SkimletPictures.h"
#include "features/minigames/skimlet/SoundManager.h"

namespace {

constexpr int kPixelsPerUnit = 50;
constexpr int kUiLayer = 5;

// Drops the fraction but gives at least one pixel: 12 units become 600, while 0.01 units would
// come to 0 and is raised to 1.
int Pixels(float units) { return std::max(1, static_cast<int>(units * kPixelsPerUnit)); }

engine::SceneObject* Child(const char* name, engine::Transform* parent, engine::Vector3 at = {}) {
  engine::SceneObject* o = engine::SceneObject::Create(name, parent);
  o->transform()->SetLocalPosition(at);
  return o;
}

BoxCollider2D* Box(engine::SceneObject* o, engine::Vector2 size, bool trigger = false) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// The drawn size is in units and set apart from the picture's pixel size, so callers pass the same
// numbers here and to Box.
void Draw(engine::SceneObject* o, engine::Sprite* sprite, engine::Vector2 size) {
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(sprite);
  r->size = size;
}

engine::SceneObject* Panel(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
  // The object is created with a RectTransform as its transform; the static_cast below relies on
  // that.
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(o->transform());
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  o->SetLayer(kUiLayer);
  return o;
}

engine::Button* ButtonOn(const char* name, engine::Transform* parent, engine::Vector2 at) {
  engine::SceneObject* o = Panel(name, parent, at, {80, 30});
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 at) {
  auto* text = Panel(name, parent, at, {60, 20})->AddComponent<engine::Text>();
  return text;
}

// What the templates that the manager keeps need: the stage values and the
// pictures (owned by the pack's root, so they go with the pack).
struct Kit {
  SkimletStage stage;
  engine::Ref<engine::Sprite> bird;
  engine::Ref<engine::Sprite> hurt;
  engine::Ref<engine::Sprite> die;
  engine::Ref<engine::Sprite> block;
  engine::Ref<engine::Sprite> floor;
  engine::Ref<engine::Sprite> effect;
};

// Serves both the first bird in Build and the manager's playerTemplate, so a bird made later has
// the same collider, body and movement values. The position is relative to the given parent.
engine::SceneObject* Bird(const Kit& k, engine::Transform* parent) {
  const SkimletStage& s = k.stage;
  engine::SceneObject* bird = Child("Player", parent, {-0.46f, 1.8f, 10.0f});
  bird->SetTag("Player");
  Draw(bird, k.bird.Get(), {s.birdWidth, s.birdHeight});
  bird->AddComponent<Rigidbody2D>();
  Box(bird, {s.birdWidth, s.birdHeight});
  auto* move = bird->AddComponent<PlayerMove>();
  move->jumpPower = s.jumpPower;
  move->smooth = s.smooth;
  move->spriteIdle = k.bird;
  move->spriteHurt = k.hurt;
  move->spriteDie = k.die;
  return bird;
}

engine::SceneObject* Block(const Kit& k, engine::Transform* parent) {
  const SkimletStage& s = k.stage;
  engine::SceneObject* pair = Child("Block", parent);
  // Distance from the pair's origin to each column's centre. With a gap of 2 and columns of 6 it
  // is 1 + 3 = 4, so the inner edges lie at -1 and 1 and the gap is centred on the origin.
  const float half = s.gapHeight * 0.5f + s.columnHeight * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    engine::SceneObject* column = Child(side < 0 ? "Down" : "Up", pair->transform(), {0.0f, side * half, 0.0f});
    // The tag goes on the columns, which carry the solid colliders; the pair above them shares the
    // word only as its name.
    column->SetTag("Block");
    Box(column, {s.blockWidth, s.columnHeight});
    Draw(column, k.block.Get(), {s.blockWidth, s.columnHeight});
  }
  // The trigger strip fills the height of the gap and is centred on the columns' right edge, so
  // half of its 0.1 width reaches past them.
  engine::SceneObject* gap = Child("Score", pair->transform(), {s.blockWidth * 0.5f, 0.0f, 0.0f});
  Box(gap, {0.1f, s.gapHeight}, true);
  gap->AddComponent<BlockScore>();
  pair->AddComponent<BlockMove>();
  return pair;
}

engine::SceneObject* Hurt(const Kit& k, engine::Transform* parent) {
  engine::SceneObject* hurt = Child("HurtEffect", parent);
  Draw(hurt, k.effect.Get(), {0.3f, 0.3f});
  return hurt;
}

// Holds what the build steps share. It lives only as long as Build runs, so whatever the game
// needs later has to sit in the scene or in the Kit.
class Builder {
 public:
  Builder(const SkimletStage& stage, engine::SceneObject* root) : root_(root) {
    auto* p = root->AddComponent<SkimletPictures>();
    // The Kit is filled through a writable pointer and then kept as a pointer to const, so the
    // callbacks that share it cannot change it for one another.
    auto kit = std::make_shared<Kit>();
    kit->stage = stage;
    // The bird's three pictures have one pixel size, so PlayerMove can swap them without a change
    // of scale.
    kit->bird = p->Make("bird", Pixels(stage.birdWidth), Pixels(stage.birdHeight), 0xf0d020ffu);
    kit->hurt = p->Make("bird_hurt", Pixels(stage.birdWidth), Pixels(stage.birdHeight), 0xf08020ffu);
    kit->die = p->Make("bird_die", Pixels(stage.birdWidth), Pixels(stage.birdHeight), 0x806040ffu);
    kit->block = p->Make("block", Pixels(stage.blockWidth), Pixels(stage.columnHeight), 0x30b040ffu);
    // The 12 units are the width of one tile in Floor; change both together.
    kit->floor = p->Make("floor", Pixels(12.0f), Pixels(stage.floorHeight), 0xd0b070ffu);
    kit->effect = p->Make("hurt", 16, 16, 0xffffffffu);
    kit_ = std::move(kit);
    for (int d = 0; d < 10; ++d)
      digits_[d] = p->Make("number_" + std::to_string(d), 12, 18, 0xffffff00u | (25u * static_cast<unsigned>(d)));
    // The order is gold, silver, bronze, and End picks them by index.
    medals_ = {p->Make("gold", 24, 24, 0xffd700ffu), p->Make("silver", 24, 24, 0xc0c0c0ffu),
               p->Make("bronze", 24, 24, 0xcd7f32ffu)};
  }

  // This member hides the free function of the same name, so the leading :: is needed to reach it.
  engine::SceneObject* Bird(engine::Transform* parent) const { return ::Bird(*kit_, parent); }

  const SkimletStage& s() const { return kit_->stage; }

  void Managers() {
    auto* data = Child("DataManager", root_->transform())->AddComponent<DataManager>();
    data->moveSpeed = s().moveSpeed;
    engine::SceneObject* sounds = Child("SoundManager", root_->transform());
    // One child for each name, in the stage's order. The child carries the name as well as the
    // clip because SoundManager looks sounds up by object name.
    for (const std::string& name : s().sounds) {
      auto* source = Child(name.c_str(), sounds->transform())->AddComponent<engine::AudioSource>();
      source->clip = name;
    }
    // Added after the sources, because Awake collects the children's sources once and a source
    // made later would be missing from its list.
    sounds->AddComponent<SoundManager>();
  }

  GameManager* Manager() {
    engine::SceneObject* o = Child("GameManager", root_->transform());
    auto* gm = o->AddComponent<GameManager>();
    gm->gameMainObject = root_;
    gm->blockCreatePosition = {s().blockCreateX, 0.0f, s().blockCreateZ};
    gm->blockMakeTime = s().blockMakeTime;
    gm->blockMin = s().blockMin;
    gm->blockMax = s().blockMax;
    // Each callback copies the shared pointer and does not capture the Builder, which is gone by
    // the time the game makes new objects. The Kit lives as long as the last callback holding it.
    gm->playerTemplate = [kit = kit_](engine::Transform* parent) { return ::Bird(*kit, parent); };
    gm->blockTemplate = [kit = kit_](engine::Transform* parent) { return ::Block(*kit, parent); };
    gm->hurtTemplate = [kit = kit_](engine::Transform* parent) { return ::Hurt(*kit, parent); };
    for (int d = 0; d < 10; ++d) gm->number[d] = digits_[d];
    Floor(o->transform());
    return gm;
  }

  // Lays two tiles, each 12 wide, at x 0 and 12. They meet at 6 and together cover -6 to 18 in the
  // parent's space.
  void Floor(engine::Transform* parent) {
    engine::SceneObject* tiles[2];
    for (int i = 0; i < 2; ++i) {
      tiles[i] = Child(i == 0 ? "Floor0" : "Floor1", parent, {12.0f * static_cast<float>(i), s().floorY, 10.0f});
      tiles[i]->SetTag("Floor");
      Box(tiles[i], {12.0f, s().floorHeight});
      Draw(tiles[i], kit_->floor.Get(), {12.0f, s().floorHeight});
    }
    // A second loop, because each tile points to the other and both must exist first: tile 0 gets
    // tile 1, and tile 1 gets tile 0.
    for (int i = 0; i < 2; ++i) tiles[i]->AddComponent<FloorMove>()->backFloor = tiles[1 - i];
  }

  // Binds the buttons to the GameManager and stores the panels in it, so it needs a live manager.
  // The start panel and the tap hint are left active; the score, flash and end panels are left
  // switched off.
  void Canvas(GameManager* gm) {
    engine::SceneObject* canvas = Panel("Canvas", root_->transform(), {0, 0}, {256, 192});
    canvas->AddComponent<engine::Canvas>();
    engine::Transform* c = canvas->transform();
    engine::SceneObject* start = Panel("StartPanel", c, {0, 0}, {256, 192});
    ButtonOn("StartButton", start->transform(), {0, -30})->onClick.Add(gm, &GameManager::StartBtnWithPlayBtnSound);
    engine::SceneObject* score = Panel("ScorePanel", c, {0, 70}, {40, 24});
    // Index 0 is the tens digit and index 1 the units. At -7 and 7 with a width of 12, the images
    // span -13 to -1 and 1 to 13.
    for (int i = 0; i < 2; ++i)
      gm->numberImg[i] = Panel(i == 0 ? "Tens" : "Units", score->transform(), {i == 0 ? -7.0f : 7.0f, 0.0f}, {12, 18})
                             ->AddComponent<engine::Image>();
    engine::SceneObject* flash = Panel("FlashPanel", c, {0, 0}, {256, 192});
    flash->AddComponent<engine::Image>();
    flash->SetActive(false);
    engine::SceneObject* tap = Panel("Tap", c, {0, -60}, {40, 20});
    tap->AddComponent<engine::Image>();
    gm->startPanel = start;
    gm->scorePanel = score;
    gm->flashPanel = flash;
    gm->tap = tap;
    gm->endPanel = End(c, score, gm);
    score->SetActive(false);
  }

  engine::SceneObject* End(engine::Transform* c, engine::SceneObject* score, GameManager* gm) {
    engine::SceneObject* end = Panel("EndPanel", c, {0, 0}, {160, 120});
    // Switched off before EndPanel is added, so the component gets its labels, medals and score
    // panel while its object is inactive.
    end->SetActive(false);
    auto* panel = end->AddComponent<EndPanel>();
    panel->scoreText = Label("ScoreText", end->transform(), {30, 20});
    panel->bestScoreText = Label("BestScoreText", end->transform(), {30, -5});
    panel->newImg = Panel("New", end->transform(), {60, 20}, {20, 10});
    panel->medal = Panel("Medal", end->transform(), {-40, 5}, {24, 24})->AddComponent<engine::Image>();
    panel->goldMedal = medals_[0];
    panel->silverMedal = medals_[1];
    panel->bronzeMedal = medals_[2];
    panel->scorePanel = score;
    ButtonOn("RestartButton", end->transform(), {0, -40})->onClick.Add(gm, &GameManager::ReStartBtn);
    return end;
  }

 private:
  engine::SceneObject* root_;
  // Shared with the manager's three template callbacks.
  std::shared_ptr<const Kit> kit_;
  // These pointers own nothing; the pictures belong to the pack's root.
  engine::Sprite* digits_[10] = {};
  std::array<engine::Sprite*, 3> medals_{};
};

}  // namespace

engine::SceneObject* SkimletTemplate::Build(const SkimletStage& stage, engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::Create(kRootName, parent);
  root->AddComponent<Physics2DScene>()->gravity = stage.gravity;
  Builder b(stage, root);
  b.Managers();
  GameManager* gm = b.Manager();
  b.Canvas(gm);
  // The first bird is a child of the root and is handed over directly instead of being made
  // through playerTemplate.
  gm->AdoptPlayer(b.Bird(root->transform()));
  return root;
}
