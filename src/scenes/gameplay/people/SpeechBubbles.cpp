/*
 * Builds the speech bubbles of the people in the prison and hands their labels and pop-up panels
 * to the Dialog or BossDialogue on the speaker. Each speaker gets one world canvas, moved by a
 * BubbleFloat, and the bubbles are its children under a Column or a Row. Text bubbles register
 * their tails with the BubbleFloat, which aims them at the speaker while they are active. MakePop
 * comes last for each bubble, since it switches the object off.
 */
#include "scenes/gameplay/people/SpeechBubbles.h"

#include "art/ui/Icons.h"
#include "art/ui/Widgets.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WorldCanvas.h"
#include "prison/speech/BossDialogue.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "scenes/gameplay/people/BubbleFloat.h"

namespace quillory {
namespace {

// Added to the speaker's height in BubbleFloat, so a speaker of 1.8 m has his bubbles anchored at
// 1.9 m.
constexpr float kHatRoom = 0.1f;  ///< Metres.

BubbleFloat& AddBubbleCanvas(SceneObject& speaker, float height) {
  auto& canvas = speaker.AddChild("Speech", kUp * height).Add<WorldCanvas>(Vec2(kFit));
  canvas.facesCamera = true;
  // The origin is at the bottom so that the canvas grows upward from the speaker as bubbles
  // appear; BubbleFloat places its bottom middle.
  canvas.rect.origin = canvas.rect.pivot = Anchor::kBottom;
  auto& bubbles = canvas.object.Add<BubbleFloat>();
  bubbles.canvas = canvas;
  bubbles.height = height + kHatRoom;
  return bubbles;
}

// Use this for bubbles with a tail: one that is missing from `tails` would not slide to point at
// the speaker.
Bubble AddBubble(BubbleFloat& bubbles, std::string_view text, float widthLimit = 380) {
  const Bubble bubble = AddSpeechBubble(bubbles.object, text, widthLimit);
  bubbles.tails.push_back(bubble.tail);
  return bubble;
}

/// Dark, so that the green of his price stands out.
Bubble AddBossBubble(BubbleFloat& bubbles, std::string_view text) {
  const Bubble bubble = AddBubble(bubbles, text);
  bubble.rect.object.Get<Image>().color = bubble.tail.object.Get<Image>().color = Color::Hex(0x5a3a96);
  bubble.label.color = kWhite;
  return bubble;
}

// Leaves the bubble inactive, so it takes no part in tail aiming until it is shown.
PopPanel& MakePop(SceneObject& bubble) {
  auto& pop = bubble.Add<PopPanel>();
  pop.popInEase = Ease::OutBack;
  pop.popInTime = 0.25f;
  bubble.SetActive(false);
  return pop;
}

/// A figure, followed by a roll of tissue.
Label& AddTissues(SceneObject& parent, float size) {
  SceneObject& row = AddRow(parent, {kFit, kFit}, 6);
  Label& figure = AddText(row, "", size);
  figure.rect.Sized({kFit, kFit});
  figure.style.wraps = false;
  AddPicture(row, Icons::Tissue(), size * 1.2f);
  return figure;
}

// Shows a figure and nothing else: the bubble's own label is switched off, and the row of tissues
// takes its place.
void BuildSellBubble(BubbleFloat& bubbles, Dialog& dialog) {
  const Bubble bubble = AddBubble(bubbles, "");
  bubble.label.object.SetActive(false);
  dialog.sellValueTMP = AddTissues(bubble.rect.object, 52);
  dialog.sellBubble = MakePop(bubble.rect.object);
}

// Stacks title, description and price in one bubble; the bubble's own label serves as the title.
void BuildOfferBubble(BubbleFloat& bubbles, Dialog& dialog) {
  const Bubble bubble = AddBubble(bubbles, "", 360);
  bubble.label.style = Theme::Heading(34);
  bubble.label.color = Theme::kGold;
  bubble.rect.object.Get<Column>().spacing = 4;
  dialog.itemTitleTMP = bubble.label;
  dialog.itemDescTMP = AddText(bubble.rect.object, "", 25);
  dialog.itemPriceTMP = AddTissues(bubble.rect.object, 36);
  dialog.itemBubble = MakePop(bubble.rect.object);
}

}  // namespace

// The three bubbles share a column, in the order remark, sale, offer. `dialogPanel` is the canvas
// object that holds them all, while each PopPanel belongs to a single bubble.
Dialog& BuildDialog(SceneObject& speaker, float height) {
  BubbleFloat& bubbles = AddBubbleCanvas(speaker, height);
  bubbles.object.Add<Column>(24.f);
  auto& dialog = speaker.Add<Dialog>();
  dialog.dialogPanel = bubbles.object;

  const Bubble remark = AddBubble(bubbles, "");
  dialog.primaryInstTMP = remark.label;
  dialog.primaryBubble = MakePop(remark.rect.object);
  BuildSellBubble(bubbles, dialog);
  BuildOfferBubble(bubbles, dialog);
  return dialog;
}

// The request and the item card stand side by side in a row aligned to the bottom; the card is no
// speech bubble, so it adds no tail.
BossDialogue& BuildBossDialogue(SceneObject& speaker, float height) {
  BubbleFloat& bubbles = AddBubbleCanvas(speaker, height);
  bubbles.object.Add<Row>(8.f, Margins(), Anchor::kBottom).object.Get<UiRect>().Limit({260, 72}, Vec2(kInfinity));
  auto& dialogue = speaker.Add<BossDialogue>();
  dialogue.dialogPanel = bubbles.object;

  // Outside the row, so that it does not push the request aside while it pops out.
  UiRect& call = AddBossBubble(bubbles, "Psst! Come here.").rect;
  // It is anchored to the bottom of the canvas by hand, because IgnoreLayout leaves it without a
  // place from the row.
  dialogue.initDialogBubble = MakePop(call.At(Anchor::kBottom, {}, {kFit, kFit}).IgnoreLayout().object);

  const Bubble request = AddBossBubble(bubbles, "");
  dialogue.primaryTMP = request.label;
  dialogue.primaryBubble = MakePop(request.rect.object);

  const Caption card = AddCard(bubbles.object, {}, "", Role::Reward, {160, 160});
  dialogue.bossItemImg = card.picture;
  dialogue.itemNameTMP = card.label;
  dialogue.sellBubble = MakePop(card.rect.object);
  return dialogue;
}

}  // namespace quillory
