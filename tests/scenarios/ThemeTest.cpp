/*
 * Builds sheets of the theme's widgets, icons and portraits, and checks that they are laid out and
 * drawn without faults. Most tests add widgets to a canvas, let a frame pass so that the layout is
 * worked out, and then expect LayoutFaults to find nothing. That empty result means something only
 * because the last test builds faulty widgets on purpose and expects each fault to be named. The
 * icon test instead reads the painted pixels.
 */
#include "art/furniture/Clutter.h"
#include "art/furniture/Washroom.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Portrait.h"
#include "support/LayoutFaults.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ThemeTest : public PlayTest {
 public:
  SceneObject& AddCanvas() {
    SceneObject& canvas = Root().AddChild("Sheet").Add<Canvas>().object;
    canvas.AddChild("Backdrop").Add<Image>(Color::Hex(0x79b5b0)).rect.CoverScreen();
    return canvas;
  }
};

// Fills all four corners, as during play. The offsets point inwards from each anchor, with y
// upwards: {34, -20} from the top left is 34 to the right and 20 down.
void AddHud(SceneObject& canvas) {
  AddPill(canvas, Icons::Tissue(), "1,250").rect.At(Anchor::kTopLeft, {34, -20}, {190, 52});
  AddRoundButton(canvas, Icons::Gear()).button.rect.At(Anchor::kTopRight, {-16, -12}, {84, 84});
  AddJoystick(canvas).rect.At(Anchor::kBottomLeft, {20, 10}, {260, 260});
  AddRoundButton(canvas, Icons::Shovel(), Role::Reward).button.rect.At(Anchor::kBottomRight, {-50, 50}, {160, 160});
}

TEST_F(ThemeTest, APanelOfRichTextHoldsOnScreensOfEveryShape) {
  AddHud(AddCanvas());
  const Panel panel = AddPanel(Root(), "Offer", "Special Offer");
  Button& close = AddCloseButton(panel);
  SceneObject& goods = AddRow(panel.window);
  AddCard(goods, Portrait(Radio().ToModel()), "Radio");
  AddCard(goods, Portrait(Toilet().ToModel()), "Throne", Role::Ad);
  AddCard(goods, Portrait(Cactus().ToModel()), "Cactus", Role::Reward);
  // The texts mix what is hard to lay out: coloured and struck-out parts, a right-to-left script,
  // and sprites within a line.
  AddText(panel.window, "Dig <color=#e0322a>twice as fast</color> and carry <color=#1f8f2a>more loot</color>!");
  AddText(panel.window, "احفر نفقك واهرب قبل أن يعود الحارس");
  AddHeading(panel.window, "<color=#ff8d85><s>250</s></color>  <color=#ffd52e>180</color> <sprite=0>  or  5 <sprite=1>",
             42);
  SceneObject& choices = AddRow(panel.window);
  AddButton(choices, Icons::VideoAd(), "Free", Role::Ad);
  AddButton(choices, Icons::Tissue(), "Buy");
  int closings = 0;
  // Counts the presses, which shows that the close button can be reached at each size: three sizes
  // must give three closings.
  close.onClick.Subscribe(Owner(), [&] { ++closings; });

  // The first pair is spelled out because it gives the list its element type; the other two are
  // converted to it.
  for (const auto& [name, size] : {std::pair{"4x3", Int2(1024, 768)}, {"16x9", {1280, 720}}, {"21x9", {1680, 720}}}) {
    SetScreenSize(size);
    Frames();
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << name;
    Screenshot(std::string("theme-panel-") + name);
    Press(close);
  }
  EXPECT_EQ(closings, 3);
}

TEST_F(ThemeTest, EveryWidgetFitsItsTextAndAFinger) {
  SceneObject& canvas = AddCanvas();
  const Panel panel = AddPanel(canvas, "Settings", "Settings", 640, Role::Neutral);
  // The settings window fills only the left part here, and the dimmer would lie over the sheet of
  // widgets beside it.
  panel.canvas.object.FindChild("Dimmer")->SetActive(false);
  panel.window.Get<UiRect>().At(Anchor::kLeft, {10, -18}, {640, kFit});
  AddCloseButton(panel);
  SceneObject& list = AddScrollView(panel.window, {kFill, 390}).content;
  // This switch is on and the next keeps its starting value.
  AddSwitch(AddListRow(list, Icons::Music(), "Music").rect.object).SetValue(1);
  AddSwitch(AddListRow(list, Icons::Vibration(), "Vibration").rect.object);
  AddSlider(AddListRow(list, Icons::Eye(), "Look speed").rect.object).SetValue(0.6f);
  SceneObject& graphics = AddListRow(list, Icons::Gear(), "Graphics").rect.object;
  AddSquareButton(graphics, Icons::GraphicsLow(), Role::Quiet);
  AddSquareButton(graphics, Icons::GraphicsHigh());
  AddListRow(list, Icons::Globe(), "Language");
  AddInputField(panel.window, "Your name");

  SceneObject& sheet = AddColumn(canvas, {}, 10);
  sheet.Get<UiRect>().At(Anchor::kRight, {}, {610, kFill});
  SceneObject& gauges = AddRow(sheet, {kFill, 64}, 30);
  AddPill(gauges, Icons::Cash(), "48");
  const Bar energy = AddBar(gauges, Icons::Energy(), Theme::kGold);
  // The bar's filling and its label are set separately, so the two have to be kept in step: 0.7
  // goes with 70 of 100.
  energy.filling.fillAmount = 0.7f;
  energy.label.SetText("70 / 100");
  AddToast(sheet, Icons::Warning(), "The guard is coming! Hide the hole under the carpet.", 560);
  // Each pair of roles makes one row; the first role also colours the round button at its end.
  for (const auto& roles : {std::array{Role::Confirm, Role::Danger}, {Role::Reward, Role::Quiet}}) {
    SceneObject& row = AddRow(sheet);
    AddButton(row, Icons::Tick(), "Accept", roles[0]);
    AddButton(row, Icons::Close(), "No, thank you", roles[1]);
    AddRoundButton(row, Icons::Hand(), roles[0], 72);
  }
  SceneObject& last = AddRow(sheet);
  AddJoystick(last);
  AddSpeechBubble(last, "Got anything for me? I pay in <sprite=0>", 300);

  Frames();
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("theme-widgets");
}

TEST_F(ThemeTest, NoIconIsCutOffByItsFrame) {
  using namespace Icons;
  SceneObject& sheet = AddBox(AddCanvas(), "Icons", Vec2(kFill));
  sheet.Add<Grid>(Vec2(112), 6.f, Margins(8));
  // Tells which icon failed, counting from 0 in the order of the list below.
  int index = 0;
  for (const auto icon :
       {Close,        Tick,        Plus,   Minus,       ArrowUp,  ArrowDown, ArrowLeft,   ArrowRight,
        RotateLeft,   RotateRight, Gear,   Music,       Speaker,  Vibration, GraphicsLow, GraphicsMedium,
        GraphicsHigh, Eye,         Globe,  Mail,        Shield,   Document,  Help,        VideoAd,
        Store,        Tissue,      Cash,   Energy,      Backpack, GoldStar,  Lock,        DoorKey,
        Warning,      Speech,      Sun,    SunAndCloud, Sunrise,  Sunset,    Moon,        AlarmClock,
        MoreTime,     Hand,        Shovel, Rope,        Bed,      GuardCap,  LunchTray,   Carpet,
        Toilet,       Dirt,        Depth,  Door}) {
    AddPicture(sheet, icon(), 0);
    const Bitmap picture = icon().texture->Paint();
    // Used for both width and height, so the icons have to be square.
    const int last = picture.width - 1;
    // Collects the highest alpha found on the picture's four edges. An icon that runs over its
    // frame leaves strong pixels there.
    uint8_t onFrame = 0;
    for (int i = 0; i <= last; ++i) {
      onFrame =
          std::max({onFrame, picture.At(i, 0).a, picture.At(i, last).a, picture.At(0, i).a, picture.At(last, i).a});
    }
    // Up to about a quarter of full alpha is let through, so a faint edge of 40 passes while a
    // solid one of 255 fails.
    EXPECT_LT(onFrame, 64) << "icon " << index;
    ++index;
  }
  // These portraits are added for the screenshot alone; their edges are not measured.
  for (const Shape& item :
       {Books(4, 1), Mug(Theme::kRed), Bucket(), CardboardBox(kOne), Slippers(Theme::kBlue), Sink()}) {
    AddPicture(sheet, Portrait(item.ToModel()), 0);
  }
  Screenshot("theme-icons");
}

// The button's text is too long for it, the round button is only 60 wide, the two are given no
// places of their own and so collide, and the slider is put out of bounds.
TEST_F(ThemeTest, TheLayoutCheckFindsEachKindOfFault) {
  SceneObject& canvas = AddCanvas();
  AddButton(canvas, Icons::Tick(), "Far too many words to go on so small a button as this one is");
  AddRoundButton(canvas, Icons::Plus(), Role::Neutral, 60);
  AddSlider(canvas).rect.SetPosition({600, 200});
  Frames();
  // The match is exact: these four faults, in this order, and no others. A round button of 72
  // passes in the widget test, so the smallest size allowed lies above 60 and no higher than 72.
  EXPECT_THAT(LayoutFaults(), ElementsAre(HasSubstr("overflows"), EndsWith("is too small"), HasSubstr("overlaps"),
                                          EndsWith("Slider is off the safe area")));
}

}  // namespace
}  // namespace quillory
