/*
 * Builds the roulette's object trees in code and registers the builders by name with the template
 * registry. BuildTable assembles the board and the wheel under a sleeping root, then hooks them
 * into the MirelRoulette component and the actor model's socket. The colliders of the number bets
 * are placed by averaging the positions of the numbers in the cell's name, so the names from
 * MirelRouletteBetCells determine the layout. The clip lengths in the header feed both the
 * animators and the wheel's own clip lists, which must agree.
 */
#include "features/minigames/roulette/MirelRouletteTemplates.h"

#include <optional>
#include <string>

#include "actor/presentation/MirelModelSocket.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChipModel.h"
#include "features/minigames/roulette/MirelChipStack.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteAnimation.h"
#include "features/minigames/roulette/MirelRouletteBetCells.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteBoardBetEffect.h"
#include "features/minigames/roulette/UIRouletteHUD.h"

namespace {

// Shared by the board and the wheel, so that both stand on the same level of the table.
constexpr float kBoardHeight = 1.0f;
constexpr float kCell = MirelRouletteTemplates::kCellSize;

engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::Vector3 local = {}) {
  engine::SceneObject* o = engine::SceneObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(local);
  return o;
}

// Numbers 1 to 36 stand in twelve streets of three along x; the street's
// first number is nearest (z 0). Zero lies before the first street.
engine::Vector3 NumberAt(int n) {
  // Zero sits level with the middle row: x -0.1, z 0.1.
  if (n == 0) return {-kCell, 0.0f, kCell};
  // For 17 the street is 16 / 3 = 5 and the row 16 % 3 = 1, which gives x 0.5 and z 0.1. The
  // subtraction makes 3 the last number of street 0 rather than the first of street 1.
  const int street = (n - 1) / 3;
  const int row = (n - 1) % 3;
  return {static_cast<float>(street) * kCell, 0.0f, static_cast<float>(row) * kCell};
}

// The centre of the numbers a cell covers. The name holds two-digit numbers with one character
// between them, hence the step of 3. A cell of 17 and 18 averages z 0.1 and 0.2 and lands at x
// 0.5, z 0.15. An empty name gives the origin. std::stoi throws on text that does not start with a
// number, so the outside bets must not come through here.
engine::Vector3 Mean(const std::string& cell) {
  engine::Vector3 sum;
  int count = 0;
  for (std::size_t at = 0; at < cell.size(); at += 3) {
    sum = sum + NumberAt(std::stoi(cell.substr(at, 2)));
    ++count;
  }
  return count ? sum * (1.0f / static_cast<float>(count)) : sum;
}

// The object carries the cell's name, and the tag and layer are the board's own constants for
// bets, so that the two sides cannot drift apart. The box is flat, 0.02 high.
void AddCollider(engine::Transform* root, const std::string& name, engine::Vector3 at, float size) {
  engine::SceneObject* cell = engine::SceneObject::Create(name, root);
  cell->transform()->SetLocalPosition(at);
  cell->SetTag(MirelRouletteBoard::kBetTag);
  cell->SetLayer(engine::Layers::NameToLayer(MirelRouletteBoard::kBetLayer));
  auto* box = cell->AddComponent<engine::BoxCollider>();
  box->size = {size, 0.02f, size};
}

void AddCellColliders(engine::Transform* root) {
  // A number's box is 0.05 wide and reaches 0.025 from its centre. Neighbouring numbers are 0.1
  // apart, so the split between them lies at 0.05 and its box of 0.02 covers 0.04 to 0.06. The
  // boxes stay apart and a point on the board meets one cell; larger factors would close that gap.
  for (const auto& name : MirelRouletteBetCells::StraightNumbers()) AddCollider(root, name, Mean(name), kCell * 0.5f);
  for (const auto* group : {&MirelRouletteBetCells::SplitsAcrossStreets(), &MirelRouletteBetCells::SplitsWithinStreets(),
                            &MirelRouletteBetCells::Corners()}) {
    for (const auto& name : *group) AddCollider(root, name, Mean(name), kCell * 0.2f);
  }
  // Streets and six lines on the board's near edge.
  for (const auto* group : {&MirelRouletteBetCells::Streets(), &MirelRouletteBetCells::SixLines()}) {
    for (const auto& name : *group) {
      engine::Vector3 at = Mean(name);
      // Only z is replaced, to -0.05; x keeps the mean. The street of 1 to 3 is therefore at x 0,
      // and the six line of 1 to 6 at x 0.05, between its two streets. Left at their mean, streets
      // would fall onto the middle number of the row.
      at.z = -kCell * 0.5f;
      AddCollider(root, name, at, kCell * 0.2f);
    }
  }
  const auto& outside = MirelRouletteBetCells::Outside();
  for (std::size_t i = 0; i < outside.size(); ++i) {
    // Outside bets have no numbers to average, so their order in the list sets their place: the
    // third is at x 0.2. The row lies at z -0.15 with boxes of 0.06, so it ends at -0.12, clear of
    // the street boxes that reach to -0.06.
    AddCollider(root, outside[i], {static_cast<float>(i) * kCell, 0.0f, -kCell * 1.5f}, kCell * 0.6f);
  }
}

// Makes one highlight with all its dividend labels, each asleep, and puts the highlight itself to
// sleep too. Showing a dividend therefore takes two steps: waking the highlight and waking the
// label. With `sparkle` it also gets a particle system.
MirelRouletteBoardBetEffect* AddEffect(engine::SceneObject& parent, const std::string& name, bool sparkle) {
  engine::SceneObject* object = engine::SceneObject::Create(name, parent.transform());
  auto* effect = object->AddComponent<MirelRouletteBoardBetEffect>();
  for (int i = 0; i < MirelRouletteBoardBetEffect::kDividendCount; ++i) {
    engine::SceneObject* label = Child(*object, ("dividend_" + std::to_string(i)).c_str());
    label->SetActive(false);
    effect->_dividend[static_cast<std::size_t>(i)] = label;
  }
  // Without sparkle the particle list stays empty, so code that plays it must accept zero entries.
  if (sparkle) {
    effect->_twincleEffect.emplace_back(Child(*object, "twincle")->AddComponent<engine::ParticleSystem>());
  }
  object->SetActive(false);
  return effect;
}

// Puts the board together and fills the references that MirelRouletteBoard works through. The
// board component is added after its colliders, but under BuildTable's sleeping root it wakes only
// once everything is set.
void BuildBoard(engine::SceneObject& table) {
  engine::SceneObject* boardObject = Child(table, "board", {0.0f, kBoardHeight, 0.0f});
  engine::SceneObject* colliders = Child(*boardObject, "buttonColliderRoot");
  AddCellColliders(colliders->transform());
  auto* board = boardObject->AddComponent<MirelRouletteBoard>();
  board->_buttonColliderRoot = colliders->transform();
  engine::SceneObject* effects = Child(*boardObject, "effects");
  for (int i = 0; i < MirelRouletteBoard::kEffectCount; ++i) {
    // Bet and result highlights come in pairs under the same index; only the result ones sparkle.
    board->_betEffect[static_cast<std::size_t>(i)] = AddEffect(*effects, "bet_" + std::to_string(i), false);
    board->_resultEffect[static_cast<std::size_t>(i)] = AddEffect(*effects, "result_" + std::to_string(i), true);
  }
  engine::SceneObject* plate = Child(*boardObject, "resultNumber", {0.6f, 0.3f, 0.4f});
  board->_resultNumber = plate;
  board->_resultNumberText = engine::SceneObject::CreateWith<engine::RectTransform>("text", plate->transform())
                                 ->AddComponent<engine::RichTextLabel>();
  board->_resultNumberBlack = Child(*plate, "black");
  board->_resultNumberRed = Child(*plate, "red");
  // The plate sleeps until a result is shown. Its text and the two colour children hang below it
  // and are hidden along with it.
  plate->SetActive(false);
  engine::SceneObject* piece = Child(*boardObject, "resultPiece");
  piece->SetActive(false);
  board->_resultPieceModel = piece->transform();
}

// The clip source of both the wheel's body and its ball. Any state besides idle and dead is taken
// for a launch of 6 seconds, so a launch state with another name also gets a length here.
std::optional<engine::Animator::ClipInfo> WheelClips(std::string_view state) {
  if (state == "idle") return engine::Animator::ClipInfo{MirelRouletteTemplates::kIdleSeconds, true};
  if (state == "dead") return engine::Animator::ClipInfo{1.0f, false};
  return engine::Animator::ClipInfo{MirelRouletteTemplates::kLaunchSeconds, false};
}

// The wheel component controls two animators, one on the body and one on the ball, and is handed
// to the table at the end.
void BuildWheel(engine::SceneObject& table, MirelRoulette& roulette) {
  engine::SceneObject* wheelObject = Child(table, "wheel", {-0.8f, kBoardHeight, 0.1f});
  auto* wheel = wheelObject->AddComponent<MirelRouletteAnimation>();
  auto* body = wheelObject->AddComponent<engine::Animator>();
  body->SetClipSource(WheelClips);
  body->SetController(wheel);
  engine::SceneObject* holder = Child(*wheelObject, "ballRotation");
  // The ball sits 0.3 from the holder's centre, so turning the holder carries it round the wheel
  // on a circle of that radius while the ball's animator stays free for its own clip.
  engine::SceneObject* ballObject = Child(*holder, "ball", {0.3f, 0.02f, 0.0f});
  auto* ball = ballObject->AddComponent<engine::Animator>();
  ball->SetClipSource(WheelClips);
  ball->SetController(wheel);
  wheel->_rouletteBody = body;
  wheel->_rouletteBall = ball;
  wheel->_rouletteBallRatationTransform = holder->transform();
  // These lengths repeat what WheelClips answers for the same states: idle 4 seconds, dead 1, and
  // launch 6 below. A change to one place needs the same change in the other, or the wheel would
  // reckon with a length the animator does not play.
  wheel->_bodyControllerClips = {{"idle", MirelRouletteTemplates::kIdleSeconds}, {"dead", 1.0f}};
  wheel->_ballControllerClips = {{MirelRouletteTemplates::kLaunchState, MirelRouletteTemplates::kLaunchSeconds}};
  roulette._rouletteAnimation = wheel;
}

}  // namespace

void MirelRouletteTemplates::BuildTable(engine::SceneObject& root) {
  // Built asleep, so that the components wake with their parts set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::SceneObject* table = Child(root, "rouletteTable");
  auto* roulette = table->AddComponent<MirelRoulette>();
  BuildBoard(*table);
  roulette->_rouletteBoard = table->GetComponentInChildren<MirelRouletteBoard>(true);
  BuildWheel(*table, *roulette);
  // Both view points are children of the table, so they follow the model wherever the actor
  // stands. Readers want the world position.
  roulette->_bettingCameraView = Child(*table, "bettingCameraView", {0.6f, 2.2f, -1.6f})->transform();
  roulette->_playRouletteCameraView = Child(*table, "playRouletteCameraView", {-0.8f, 2.0f, -0.8f})->transform();
  // The actor model's socket points at the table, so that the model's load
  // registers it under the actor.
  if (auto* socket = root.GetComponent<MirelModelSocket>()) socket->roulette = roulette;
  // Restores the earlier state instead of waking the root outright, so a root handed over asleep
  // stays asleep for its owner to wake.
  root.SetActive(wasActive);
}

void MirelRouletteTemplates::BuildChip(engine::SceneObject& root) {
  auto* model = root.AddComponent<MirelChipModel>();
  model->_renderer = root.AddComponent<engine::MeshRenderer>();
}

void MirelRouletteTemplates::BuildChipStack(engine::SceneObject& root) {
  auto* stack = root.AddComponent<MirelChipStack>();
  stack->betAmountText = engine::SceneObject::CreateWith<engine::RectTransform>("betAmountText", root.transform())
                             ->AddComponent<engine::RichTextLabel>();
}

void MirelRouletteTemplates::BuildResultText(engine::SceneObject& root) {
  auto* text = engine::SceneObject::CreateWith<engine::RectTransform>("text", root.transform())
                   ->AddComponent<engine::RichTextLabel>();
  text->SetFontSize(60.0f);
  // Lifts the text half a unit above the point the effect is attached to.
  text->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
}

// Ties the builder names to the functions above; the MirelRouletteTables constructor calls it. The
// lambdas capture nothing, so they depend on no object's lifetime.
void MirelRouletteTemplates::Register() {
  engine::TemplateRegistry::Register(std::string(kTableBuilder),
                                     [](engine::SceneObject& root, const engine::TemplateParams& params) {
                                       // The actor model comes first because BuildTable looks for
                                       // its socket on the root; in the reverse order the table
                                       // would never be linked. The builder is looked up when a
                                       // table is made, so the order of registration does not
                                       // matter. Without it the table is still built, but with no
                                       // socket.
                                       if (auto model = engine::TemplateRegistry::Find("ActorModel")) model(root, params);
                                       BuildTable(root);
                                     });
  engine::TemplateRegistry::Register(std::string(kChipBuilder),
                                     [](engine::SceneObject& root, const engine::TemplateParams&) { BuildChip(root); });
  engine::TemplateRegistry::Register(std::string(kChipStackBuilder), [](engine::SceneObject& root,
                                                                        const engine::TemplateParams&) {
    BuildChipStack(root);
  });
  engine::TemplateRegistry::Register(std::string(kResultTextBuilder), [](engine::SceneObject& root,
                                                                         const engine::TemplateParams&) {
    BuildResultText(root);
  });
  engine::TemplateRegistry::Register(UIRouletteHUD::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       UIRouletteHUD::BuildTemplate(root);
                                     });
}
