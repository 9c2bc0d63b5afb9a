/*
 * Visits what shows on the showing canvases and gathers a line for each fault found. An Inspection
 * carries the list of controls met so far from one canvas to the next, so the order of visits
 * matters: a control is compared with those before it, and a graphic that catches touches takes
 * the ones it covers off the list.
 */
#include "support/LayoutFaults.h"

#include "engine/render/Screen.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Slider.h"

namespace quillory {
namespace {

constexpr float kLeastTouchSize = 0.09f * Canvas::kHeight;
constexpr float kRounding = 0.5f;  ///< Canvas units.

bool IsControl(const SceneObject& object) {
  return object.Find<Button>() || object.Find<Slider>() || object.Find<Joystick>() || object.Find<InputField>();
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

class Inspection {
 public:
  std::vector<std::string> faults;

  void Visit(const SceneObject& object, const Placement& placement) {
    const auto* label = object.Find<Label>();
    // Labels are checked before the return below, so those on canvases in the world count too.
    if (label && label->IsEnabled() && label->Overflows()) Report(object, "overflows: " + label->Text());
    if (placement.canvas->IsInWorld() || !Canvas::IsTouchable(object)) return;

    const Rect bounds = placement.CanvasBounds();
    // Without a clip the bounds are cut with themselves and stay whole. Size is judged by the full
    // bounds, place by the part that shows.
    const Rect shown = bounds.Intersection(placement.clip.value_or(bounds));
    const auto* graphic = object.Find<Graphic>();
    if (IsControl(object)) {
      if (std::min(bounds.Size().x, bounds.Size().y) < kLeastTouchSize) Report(object, "is too small");
      // Half a unit comes off each side so that neighbours sharing an edge do not overlap: 0 to
      // 100 and 100 to 200 become 0.5 to 99.5 and 100.5 to 199.5.
      CheckPlace({&object, {shown.min + kRounding, shown.max - kRounding}});
    } else if (graphic && graphic->IsEnabled() && graphic->catchesTouches) {
      // Controls wholly under this graphic are dropped, so a dialog's buttons are not reported
      // against those behind its dimmer. One that is partly covered stays.
      std::erase_if(reachable, [&](const Control& covered) { return Encloses(shown, covered.area); });
    }
  }

 private:
  struct Control {
    const SceneObject* object;
    Rect area;
  };

  void CheckPlace(const Control& control) {
    // A control that is clipped away entirely has no place to check and is not kept for later
    // comparisons.
    if (control.area.IsEmpty()) return;
    const Rect pixels{control.area.min * Canvas::PixelsPerUnit(), control.area.max * Canvas::PixelsPerUnit()};
    if (!Encloses(Screen::Current().SafeArea(), pixels)) Report(*control.object, "is off the safe area");
    for (const Control& other : reachable) {
      // A control inside another, such as a button within a larger one, may overlap it.
      if (control.object->IsWithin(*other.object) || control.area.Intersection(other.area).IsEmpty()) continue;
      Report(*control.object, "overlaps " + other.object->Path());
    }
    reachable.push_back(control);
  }

  void Report(const SceneObject& object, const std::string& fault) { faults.push_back(object.Path() + " " + fault); }

  std::vector<Control> reachable;  ///< Those so far that no dimmer has covered.
};

}  // namespace

std::vector<std::string> LayoutFaults() {
  Inspection inspection;
  for (const Canvas* canvas : Canvas::Showing()) {
    VisitShowing(*canvas,
                 [&](SceneObject& object, const Placement& placement) { inspection.Visit(object, placement); });
  }
  return inspection.faults;
}

}  // namespace quillory
