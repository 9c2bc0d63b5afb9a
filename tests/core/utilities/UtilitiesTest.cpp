/*
 * Tries the small helper components one by one in a running app. Most tests add a component to a
 * hidden object, set its fields and then show the object, so that it starts with its settings in
 * place. They then let time pass and look at what is active, written or logged.
 */
#include "core/utilities/CustomUpdate.h"
#include "core/utilities/DotCommaCompare.h"
#include "core/utilities/FPSDisplay.h"
#include "core/utilities/InstantiateAtChildPositions.h"
#include "core/utilities/ObjectActivator.h"
#include "core/utilities/OffAfterTime.h"
#include "core/utilities/Rotate.h"
#include "core/utilities/ScrollVisibilityController.h"
#include "core/utilities/TurnOnOffOnEnableDisable.h"
#include "engine/platform/Device.h"
#include "engine/text/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using testing::HasSubstr;

class UtilitiesTest : public AppTest {
 protected:
  SceneObject& AddHidden() {
    SceneObject& object = Root().AddChild("Hidden");
    object.SetActive(false);
    return object;
  }

  // Hidden from the start, so that a test decides when its components become enabled.
  SceneObject& subject = AddHidden();
};

TEST_F(UtilitiesTest, EachShowingStartsANewWaitBeforeHiding) {
  subject.Add<OffAfterTime>().offTime = 2;
  // The two showings last 3 s together, longer than the 2 s wait, so a wait carried over from the
  // first would hide the object too early. The last one runs out at 1.5 + 0.6 = 2.1 s.
  for (int showing = 0; showing < 2; ++showing) {
    subject.SetActive(false);
    subject.SetActive(true);
    Wait(1.5);
    EXPECT_TRUE(subject.IsActive());
  }
  Wait(0.6);
  EXPECT_FALSE(subject.IsActive());
}

TEST_F(UtilitiesTest, ADelayedSwitchStillHappensAfterItsObjectIsHidden) {
  auto& link = subject.Add<TurnOnOffOnEnableDisable>();
  link.object_ = AddHidden();
  link.useOnEnable = link.onEnableState = link.useOnDisable = link.useDelay = true;
  // The delay is in milliseconds. Showing at 0 s switches the other object on at 0.5 s, and hiding
  // at 0.3 s switches it off at 0.8 s. The checks at 0.3, 0.6 and 0.9 s lie around both.
  link.delayTime = 500;
  subject.SetActive(true);
  Wait(0.3);
  subject.SetActive(false);
  EXPECT_FALSE(link.object_->IsActive());
  Wait(0.3);
  EXPECT_TRUE(link.object_->IsActive());
  Wait(0.3);
  EXPECT_FALSE(link.object_->IsActive());
}

TEST_F(UtilitiesTest, ObjectsAppearOneAfterTheOther) {
  auto& objects = subject.Add<ObjectActivator>().objectsToActivate = {AddHidden(), AddHidden()};
  subject.SetActive(true);
  Wait(0.9);
  EXPECT_TRUE(objects[0]->IsActive());
  EXPECT_FALSE(objects[1]->IsActive());
  Wait(2.2);
  EXPECT_TRUE(objects[1]->IsActive());
}

TEST_F(UtilitiesTest, ScrollingShowsAGroupOfFourAndHidesWhatFollows) {
  auto& view = subject.Add<ScrollView>();
  subject.Add<ScrollVisibilityController>().scrollRect = view;
  for (int i = 0; i < 10; ++i) view.content.AddChild("Entry");
  subject.SetActive(true);
  Frames();
  // The rows act on one view in turn, so their order matters. Ten entries make groups 0 to 3, 4 to
  // 7 and 8 to 9. Position 0.5 adds the last group, 0 changes nothing, and 0.25 shows the middle
  // group and hides the last.
  for (const auto& [position, expected] : {std::pair{0.1f, "1111000000"},
                                           {0.75f, "1111000000"},
                                           {0.5f, "1111000011"},
                                           {0.f, "1111000011"},
                                           {0.25f, "1111111100"}}) {
    view.onScroll.Raise(position);
    std::string shown;
    for (const SceneObject* entry : view.content.Children()) shown += entry->IsActive() ? '1' : '0';
    EXPECT_EQ(shown, expected) << position;
  }
}

// The tilt of 30 degrees must survive the spin. A turn about the object's own tilted axis would
// change it.
TEST_F(UtilitiesTest, ATiltedObjectSpinsAboutTheVertical) {
  const Transform& spinner = Root().AddChild("Spinner", kZero, Euler(30, 0, 0)).Add<Rotate>().transform;
  Wait(1);
  EXPECT_THAT(spinner.EulerAngles().x, testing::FloatNear(30, 0.01f));
  EXPECT_THAT(spinner.EulerAngles().y, testing::FloatNear(100, 2));
}

TEST_F(UtilitiesTest, TicksTellTheTimeSinceTheLastOne) {
  std::vector<float> seconds;
  CustomUpdate::OnOneHz.Subscribe(Owner(), [&](float elapsed) { seconds.push_back(elapsed); });
  Root().Add<CustomUpdate>();
  Wait(2.5);
  // Each tick carries the time since the one before, not a running total, which would give 1 and
  // 2.
  EXPECT_THAT(seconds, testing::ElementsAre(testing::FloatNear(1, 0.02f), testing::FloatNear(1, 0.02f)));
}

TEST_F(UtilitiesTest, TheFrameRateReadsTrueAtAnyTimeScale) {
  auto& display = subject.Add<FPSDisplay>();
  display.fpsText = subject.AddChild("Rate").Add<Label>();
  display.timeScaleTxt = subject.AddChild("Scale").Add<Label>();
  display.wholeScaleLimit = 2;
  subject.SetActive(true);
  display.RaiseTimeScaleByOne();
  // At scale 2 a reading taken from scaled time would show 33.3 ms instead of 16.7. The scale is
  // at its limit of 2, so the next raise goes back to 1.
  Frames(120);
  EXPECT_EQ(display.fpsText->Text(), "16.7 ms (60 fps)");
  EXPECT_EQ(display.timeScaleTxt->Text(), "2");
  display.RaiseTimeScaleByOne();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UtilitiesTest, CopiesNeedATemplateAndLandOnTheMarkers) {
  auto& placer = subject.Add<InstantiateAtChildPositions>();
  SceneObject& markers = Root().AddChild("Markers", kUp);
  markers.AddChild("Marker", kRight).AddChild("Not a marker");
  placer.targetParentTransform = markers.transform;
  placer.InstantiateObjects();
  // Without a template the call logs and makes nothing, which the count of one child further down
  // confirms. The marker's own child gets no copy.
  EXPECT_THAT(logLines.back(), HasSubstr("is not set."));
  placer.objectToInstantiate = Template("Copy", [](SceneObject&) {});
  placer.InstantiateObjects();
  ASSERT_EQ(subject.Children().size(), 1);
  EXPECT_EQ(subject.Children()[0]->transform.Position(), kUp + kRight);
}

TEST_F(UtilitiesTest, ADecimalIsReadWithTheDevicesSeparator) {
  Device::Current().decimalSeparator = ",";
  auto& reader = subject.Add<DotCommaCompare>();
  reader.inputField = subject.Add<InputField>();
  // The whole text must be a number, so a trailing letter or an empty field is refused.
  for (const auto& [typed, logged] : {std::pair{"1,5", "Decimal Input: 1,5"}, {"1,5x", "Invalid"}, {"", "Invalid"}}) {
    reader.inputField->SetText(typed);
    reader.ReadDecimalInput();
    EXPECT_THAT(logLines.back(), HasSubstr(logged));
  }
}

}  // namespace
}  // namespace quillory
