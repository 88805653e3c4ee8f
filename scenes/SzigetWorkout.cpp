// The hub's workout: the gesture component, the transition panel, the mini-game and its hint set,
// the workout selector, the places the workouts name, the gym's equipment, the head camera and the
// mount tables of the player's and the trainers' avatars.
#include <memory>
#include <string>

#include "appearance/AVMountObject.h"
#include "appearance/CameraToHead.h"
#include "appearance/Weight.h"
#include "hub/AtmenetPanel.h"
#include "hub/Character.h"
#include "hub/MenuController.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Mesh.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Widgets.h"
#include "progress/ContentCheck.h"
#include "scenes/SzigetScene.h"
#include "training/Bar.h"
#include "training/Bench.h"
#include "training/BuildingEffect.h"
#include "training/HandleController.h"
#include "training/MiniGame.h"
#include "training/MiniGameStartAnim.h"
#include "training/Pulley.h"
#include "training/SpinObj.h"
#include "training/Spinning.h"
#include "training/SymetricalRotation.h"
#include "training/TutorialSwipesClass.h"
#include "training/EdzesEndStatistics.h"
#include "training/NutritionSelector.h"
#include "training/WorkoutSelector.h"

using platform::Engine;
using platform::GameObject;
using platform::GestureManager;
using platform::LineRenderer;
using platform::Mesh;
using platform::MeshRenderer;
using platform::Quaternion;
namespace Widgets = platform::Widgets;
using platform::SkinnedMeshRenderer;
using platform::TemplateRef;
using platform::Vector3;
using platform::VirtualCamera;

namespace torvaline {

namespace SzigetScene {

namespace {

constexpr int kTransitionCanvasOrder = 20;  // over the HUD: a transition takes every tap
constexpr int kDifficulties = 7;
constexpr int kCableMachines = 4;
constexpr float kBarBuildUpSeconds = 0.5f;  // between two fittings of the beach bar coming up
constexpr int kMachinePlates = kDifficulties;  // the highest difficulty loads all seven
// The places' folders under "World", by place index; the workouts' markers sit in them.
constexpr const char* kPlaceFolders[3] = {"Beach", "OutsideGym", "InsideGym"};

// Position and yaw are local to the parent. The gym equipment passes world-like numbers such as x
// 62, which hold because the gym objects are created under "World" without an offset.
GameObject* ChildAt(GameObject& parent, const std::string& name, Vector3 at, float yaw = 0) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = at;
  g->localRotation = Quaternion::Euler(0, yaw, 0);
  return g;
}

// The child at a path of names, made where missing.
GameObject* Path(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  size_t from = 0;
  // Walks one name per round: for "A/B" it finds or makes A, moves past the slash, then finds or
  // makes B under A and stops. An empty path would still run one round with an empty name, so
  // AddWorkoutPlaces filters those out before calling.
  while (from <= path.size()) {
    size_t slash = path.find('/', from);
    std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    GameObject* next = at->Find(part);
    // Reusing a found child means that two callers with the same path get the same object, not two
    // of them.
    at = next ? next : at->CreateChild(part);
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return at;
}

// Every workout's play and start markers, in a row in front of its place's anchor.
void AddWorkoutPlaces(MenuController& hub) {
  GameObject* anchors[3] = {hub.PlayerTransformStreetWorkout.get(), hub.PlayerTransformOutsideGym.get(),
                            hub.PlayerTransformInsideGym.get()};
  // The street anchor stands in for the world here: without it no place gets markers, even if the
  // other anchors exist.
  GameObject* world = anchors[0] ? anchors[0]->Parent() : nullptr;
  if (!world) return;
  // Stops at the shorter of the catalogue list and the three places, so an extra catalogue is
  // ignored instead of reading past the arrays.
  for (size_t place = 0; place < hub.databaseWorkout.size() && place < 3; ++place) {
    if (!hub.databaseWorkout[place] || !anchors[place]) continue;
    // Makes sure the folder exists even when no workout of this place names a marker in it.
    Path(*world, kPlaceFolders[place]);
    const Vector3 base = anchors[place]->Position();
    int i = 0;
    for (const auto& w : hub.databaseWorkout[place]->Items) {
      // Steps of 2 along x starting 6 to the left of the anchor: workout 0 is at -6, workout 3 at
      // 0, workout 6 at +6. For the outside gym, whose anchor is at x 30, the row begins at x 24.
      // The index advances for every workout, so one without paths leaves a gap.
      Vector3 at = base + Vector3{2.0f * static_cast<float>(i++) - 6, 0, 3};
      for (const std::string* path : {&w->workoutPositionPrefab, &w->workoutStartPositionPrefab}) {
        if (path->empty()) continue;
        GameObject* marker = Path(*world, *path);
        // The comparison is between addresses, not texts, and tells which of the two fields is
        // being handled. The start marker stands 1 nearer to the camera side than the play marker.
        // If both fields hold the same path they share one object, and the start position, written
        // last, wins. World setters are used because the marker may sit several folders deep.
        marker->SetPosition(path == &w->workoutPositionPrefab ? at : at + Vector3{0, 0, -1});
        marker->SetRotation(Quaternion::Euler(0, 180, 0));
      }
    }
  }
}

// A mesh whose blendshapes 2 and 104 follow the carrier's muscle tone and fat.
std::shared_ptr<Mesh> WeightMesh(const std::string& name) {
  auto mesh = std::make_shared<Mesh>(name);
  // Blendshapes are addressed by index, so the unused ones below the fat shape have to be added as
  // fillers to bring tone and fat to their numbers.
  for (int i = 0; i <= AVMountObject::kFatBlendshape; ++i)
    mesh->AddBlendShape(i == AVMountObject::kToneBlendshape ? "MuscleTone"
                        : i == AVMountObject::kFatBlendshape ? "Fat"
                                                             : "Shape" + std::to_string(i));
  return mesh;
}

// A prop with one weight per difficulty; a cable handle also carries its cable line.
TemplateRef WeightProp(const std::string& name, bool cableHandle) {
  // Created once per template and captured, so all seven parts of every instance share this mesh.
  auto mesh = WeightMesh(name + "Mesh");
  return platform::MakeTemplate(name, [mesh, cableHandle](GameObject& root) {
    Weight* weight = root.AddComponent<Weight>();
    for (int d = 0; d < kDifficulties; ++d) {
      GameObject* part = root.CreateChild("Weight" + std::to_string(d));
      SkinnedMeshRenderer* sm = part->AddComponent<SkinnedMeshRenderer>();
      sm->SetSharedMesh(mesh);
      // All parts start hidden, so a fresh prop shows no weight until one is switched on.
      part->SetActive(false);
      // The position in this vector is the difficulty, so parts must be added in rising order.
      weight->Weights.push_back({part, sm});
    }
    if (cableHandle) root.CreateChild("Cable")->AddComponent<LineRenderer>();
  });
}

// The mount table the workouts' `sulyzoNumber` index, the same on every avatar.
std::vector<AVMountObject::mountInfo> MountTable() {
  struct Entry {
    const char* prop;
    const char* bone;
    bool cable;
  };
  // The order is the index: 0 is DumbbellLeft, 2 is Barbell, 5 is CableHandleRight. Add new props
  // at the end, since inserting one would shift what the workouts' numbers point to. The bone
  // names have to match the avatar's skeleton.
  static const Entry kEntries[] = {{"DumbbellLeft", "lHand", false},    {"DumbbellRight", "rHand", false},
                                   {"Barbell", "rHand", false},         {"Kettlebell", "rHand", false},
                                   {"CableHandleLeft", "lHand", true},  {"CableHandleRight", "rHand", true}};
  std::vector<AVMountObject::mountInfo> table;
  for (const Entry& e : kEntries) {
    AVMountObject::mountInfo m;
    // Templates and meshes are made anew on each call, so the player and the trainers don't share
    // them.
    m.objPrefab = WeightProp(e.prop, e.cable);
    m.boneName = e.bone;
    m.position = {0, -0.05f, 0};
    table.push_back(std::move(m));
  }
  return table;
}

void AddCableMachines(GameObject& insideGym, HandleController& controller) {
  for (int k = 0; k < kCableMachines; ++k) {
    // The machines stand 2.5 apart from x 62 on: 62, 64.5, 67 and 69.5. Names count from 1 while
    // the index counts from 0, so Pulleys[0] is "CableMachine1".
    GameObject* machine = ChildAt(insideGym, "CableMachine" + std::to_string(k + 1), {62.0f + 2.5f * k, 0, 5});
    Pulley* p = machine->AddComponent<Pulley>();
    p->Handle_A = ChildAt(*machine, "HandleLine", {0, 1.2f, -0.8f})->AddComponent<LineRenderer>();
    p->AB = ChildAt(*machine, "PulleyTop", {0, 2.2f, 0})->AddComponent<LineRenderer>();
    p->BC = ChildAt(*machine, "PulleyBack", {0, 2.2f, 0.4f})->AddComponent<LineRenderer>();
    p->C = ChildAt(*machine, "CableEnd", {0, 1.0f, 0.4f});
    GameObject* frame = ChildAt(*machine, "Frame", {0, 0, 0.4f});
    GameObject* stack = ChildAt(*machine, "Stack", {0, 0.1f, 0.4f});
    p->MachineObject = frame;
    p->weightsObject = stack;
    for (int i = 0; i < kMachinePlates; ++i) {
      // Plate i and place i form a pair and are pushed together. Their heights agree although
      // their parents differ: plate 3 is at 0.1 + 0.15 = 0.25 in the frame, and place 3 is at 0.15
      // in a stack that itself stands 0.1 up. Changing one offset means changing the other.
      p->weights.push_back(ChildAt(*frame, "Plate" + std::to_string(i), {0, 0.1f + 0.05f * static_cast<float>(i), 0}));
      p->weightsInside.push_back(ChildAt(*stack, "Place" + std::to_string(i), {0, 0.05f * static_cast<float>(i), 0}));
    }
    controller.Pulleys.push_back(p);
  }
}

TemplateRef PlateTemplate(const std::string& name, float thickness) {
  // The four plates differ in thickness alone; the other two bounds are fixed. The mesh is
  // captured, so all copies of a plate share it.
  auto mesh = std::make_shared<Mesh>(name, platform::Bounds{{}, {0.45f, thickness, 0.45f}});
  return platform::MakeTemplate(name, [mesh](GameObject& root) { root.AddComponent<MeshRenderer>()->mesh = mesh; });
}

void AddOutsideGymEquipment(GameObject& outsideGym) {
  TemplateRef plates[4] = {PlateTemplate("Plate2_5", 0.02f), PlateTemplate("Plate5", 0.03f),
                           PlateTemplate("Plate10", 0.04f), PlateTemplate("Plate20", 0.06f)};
  // Works on the shared PlateLoader part, so the barbell and the rack are loaded by the same
  // steps.
  auto load = [&](PlateLoader& loader, GameObject& at, std::initializer_list<Weights> kinds) {
    loader.w2_5 = plates[0];
    loader.w5 = plates[1];
    loader.w10 = plates[2];
    loader.w20 = plates[3];
    loader.container = at.CreateChild("Plates");
    int i = 0;
    for (Weights w : kinds) {
      loader.weight.push_back(w);
      // The anchor is pushed right after its weight, which keeps both vectors in step. Anchors
      // start at z 0.6 and move out by 0.05, so the barbell's 20, 10 and 5 kg plates sit at 0.6,
      // 0.65 and 0.7, the heaviest innermost.
      loader.weightPosition.push_back(ChildAt(at, "Anchor" + std::to_string(i), {0, 0, 0.6f + 0.05f * static_cast<float>(i)}));
      ++i;
    }
  };
  // With yaw 90 the local z axis, along which the plates are lined up, runs along the world's x.
  GameObject* barbell = ChildAt(outsideGym, "BarbellRack", {32, 1.1f, 5}, 90);
  load(*barbell->AddComponent<Bar>(), *barbell, {Weights::kg20, Weights::kg10, Weights::kg5});
  GameObject* rack = ChildAt(outsideGym, "PlateRack", {35, 0.5f, 5});
  load(*rack->AddComponent<weightHolder>(), *rack, {Weights::kg20, Weights::kg20, Weights::kg10, Weights::kg10,
                                                    Weights::kg5, Weights::kg2_5});
  GameObject* bench = ChildAt(outsideGym, "Bench", {30, 0, 4});
  Bench* b = bench->AddComponent<Bench>();
  b->position = Position::flat;
  b->backSupport = bench->CreateChild("BackSupport");
  b->verticalSupport = bench->CreateChild("VerticalSupport")->AddComponent<MeshRenderer>();
}

// The workout cameras swing with the camera pivot, which the selector moves to each machine.
void AddWorkoutCameraPivot(MenuController& hub) {
  GameObject* pivot = hub.EdzesCameraKozepObject.get();
  if (!pivot) return;
  if (VirtualCamera* own = pivot->GetComponent<VirtualCamera>()) own->SetEnabled(false);  // a pivot, not a shot
  // AddWorld aimed this object at the beach point. Without the reset, the shots parented below
  // would inherit that tilt.
  pivot->localRotation = Quaternion::Identity();
  // AddWorld left it switched off, and children of an inactive object would stay inactive too.
  pivot->SetActive(true);
  for (GameObject* cam : {hub.ShotVcamEdzesSelector.get(), hub.ShotVcamEdzesSelectorInside.get()}) {
    if (!cam) continue;
    // The local position and rotation are set straight after, so both shots give up their own
    // places and share one offset from the pivot. Where they film then depends on where the pivot
    // stands.
    cam->SetParent(pivot, false);
    cam->localPosition = WorkoutSelector::kCameraOffset;
    cam->localRotation = Quaternion::Identity();
  }
}

}  // namespace

void AddWorkout(Engine& engine, MenuController& hub) {
  GameObject* mainCanvas = hub.MainCanvas.get();
  if (!mainCanvas) return;
  // Gestures report only during a workout: the hub switches them on at its start.
  mainCanvas->AddComponent<GestureManager>()->SetEnabled(false);

  GameObject* transitionCanvas = Widgets::AddCanvas(engine, "AtmenetCanvas", kTransitionCanvasOrder);
  hub.AtmenetManager = engine.Instantiate(AtmenetPanel::MakeTemplate(), transitionCanvas);

  MiniGame* game = MiniGame::Create(*mainCanvas, *mainCanvas, false, kMoveTiles);
  hub.MiniGameObject = &game->gameObject();
  hub.TutorialSwipesPrefab = TutorialSwipesClass::MakeTemplate();
  hub.menuWorkoutSelectorPrefab = WorkoutSelector::MakeTemplate();
  hub.NutritionSelectorPrefab = NutritionSelector::MakeTemplate();
  EdzesEndStatistics* results = EdzesEndStatistics::Create(*mainCanvas);
  game->EdzesEndStatisticsObject = results;
  game->edzesEndScreen = results->edzesEndScreen;
  AddWorkoutCameraPivot(hub);

  AddWorkoutPlaces(hub);
  if (GameObject* cables = hub.handleController.get()) {
    HandleController* controller = cables->AddComponent<HandleController>();
    if (GameObject* inside = hub.InsideGymObject.get()) AddCableMachines(*inside, *controller);
  }
  if (GameObject* outside = hub.OutsideGymObject.get()) AddOutsideGymEquipment(*outside);
  if (GameObject* beach = hub.PlayerTransformStreetWorkout.get(); beach && beach->Parent()) {
    GameObject* folder = Path(*beach->Parent(), kPlaceFolders[0]);
    GameObject* fan = ChildAt(*folder, "BeachBarFan", {-4, 3, 6});
    fan->AddComponent<Spinning>()->speed = 90;
    // The beach bar's trophy turns once round while the player holds the turn key.
    GameObject* trophy = ChildAt(*folder, "BeachBarTrophy", {-3, 1.2f, 6});
    trophy->AddComponent<SpinObj>();
    // The bar's fittings come up one by one each time the hub opens.
    fan->tag = trophy->tag = BuildingEffect::kTag;
    ChildAt(*folder, "BeachBarBuildUp", {-4, 0, 6})->AddComponent<BuildingEffect>()->activeSpeed = kBarBuildUpSeconds;
  }
  if (GameObject* mirror = hub.InsideGymMirror.get()) {
    GameObject* reflection = mirror->CreateChild("PlayerReflection");
    reflection->AddComponent<SymetricalRotation>()->objectiveToCopyRotation = hub.PlayerDCA;
  }

  // The start animation shows the player rig's head camera.
  // One table (its props are templates, shared) for every avatar.
  const std::vector<AVMountObject::mountInfo> mounts = MountTable();
  if (GameObject* player = hub.PlayerDCA.get()) {
    if (CameraToHead* head = player->GetComponent<CameraToHead>())
      if (MiniGameStartAnim* start = game->miniGameStartAnimObject.get()) start->HeadCamera = head->HeadCamera;
    player->AddComponent<AVMountObject>()->mountInfos = mounts;
  }
  for (const auto& trainer : hub.Trainers)
    if (Character* c = trainer.get())
      if (GameObject* dca = c->DCA.get()) dca->AddComponent<AVMountObject>()->mountInfos = mounts;
}

}  // namespace SzigetScene

}  // namespace torvaline
