/*
 * Builds the debug helpers under one object, then the panel on the settings canvas, and hands the
 * panel a reference to each helper and to the inmates' name tags. The registry must already hold
 * the UI canvases and the prisoners manager with its list filled, since both are dereferenced here
 * without a check.
 */
#include "scenes/gameplay/wiring/DebugTools.h"

#include "art/ui/Icons.h"
#include "art/ui/Widgets.h"
#include "core/panels/UICanvases.h"
#include "engine/ui/WorldCanvas.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/panels/DebugToolsPanel.h"
#include "services/debug/BackgroundThreadCrash.h"
#include "services/debug/DebugToolsCanvas.h"
#include "services/debug/LayerChecker.h"
#include "services/debug/NameDisplay.h"
#include "services/debug/SimulateCrashExit.h"

namespace quillory {
namespace {

constexpr float kTagHeight = 2.25f;       ///< Metres over an inmate's feet, above his hair.
constexpr float kTagUnitsInAMetre = 130;  ///< Readable across the corridor.

// The tag is a child of the inmate, so it moves with him. The pill's label goes to NameDisplay
// before SetName is called, so that the text it writes to is already in place.
NameDisplay& AddNameTag(SceneObject& person) {
  auto& canvas = person.AddChild("NameTag", kUp * kTagHeight).Add<WorldCanvas>(Vec2(kFit), kTagUnitsInAMetre);
  canvas.facesCamera = true;
  canvas.showsThroughWalls = true;  // To find him wherever he is.
  const Caption pill = AddPill(canvas.object, Icons::Speech(), person.name, 300);
  auto& tag = canvas.object.Add<NameDisplay>();
  tag.nameTextMesh = pill.label;
  tag.SetName(person.name);
  return tag;
}

}  // namespace

void BuildDebugTools(SceneObject& root, ReferenceManager& registry) {
  SceneObject& tools = root.AddChild("DebugTools");
  tools.Add<BackgroundThreadCrash>();
  auto& crashExit = tools.Add<SimulateCrashExit>();
  auto& layers = tools.Add<LayerChecker>();
  layers.layerName = Layers::kClutter.Name();

  DebugToolsCanvas& panel = BuildDebugToolsPanel(root, *registry.UICanvases->settingsCanvas);
  panel.threadCrash = tools.Get<BackgroundThreadCrash>();
  panel.crashExit = crashExit;
  panel.layerChecker = layers;
  // The list is walked once, so an inmate added to it later gets no tag.
  for (const Ref<PrisonerController>& inmate : registry.PrisonersManager->allPrisonerControllers) {
    panel.names.emplace_back(AddNameTag(inmate->object));
  }
}

}  // namespace quillory
