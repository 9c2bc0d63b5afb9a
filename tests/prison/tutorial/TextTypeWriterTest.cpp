#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// A typewriter with its label and tick, and a record of every text the label showed, in order.
class TextTypeWriterTest : public AppTest {
 protected:
  TextTypeWriterTest() {
    Build([&](SceneObject& root) {
      SceneObject& board = root.AddChild("Board");
      board.SetActive(false);
      writer = board.Add<TextTypeWriter>();
      writer->objectiveText = board.Add<Label>();
      writer->audioSource = board.Add<AudioSource>();
      writer->onStartObjective.Subscribe(Owner(), [this] { ++started; });
      writer->onEndObjective.Subscribe(Owner(), [this] {
        endedAt = Time::Now();
        ++ended;
      });
    });
  }

  /// Shows the board, then plays until the end event and returns what appeared, each text once.
  std::vector<std::string> Type(const std::string& text) {
    writer->str = text;
    endedAt.reset();
    shownAt = Time::Now();
    writer->object.SetActive(false);
    writer->object.SetActive(true);
    std::vector<std::string> shown{writer->objectiveText->Text()};
    for (int frame = 0; frame < 60 * 10 && !endedAt; ++frame) {
      Frames();
      if (writer->objectiveText->Text() != shown.back()) shown.push_back(writer->objectiveText->Text());
    }
    EXPECT_TRUE(endedAt.has_value());
    return shown;
  }

  /// Each prefix of `text` that ends at one of `cuts`, after the empty text.
  static std::vector<std::string> Prefixes(const std::string& text, const std::vector<size_t>& cuts) {
    std::vector<std::string> prefixes{""};
    for (const size_t cut : cuts) prefixes.push_back(text.substr(0, cut));
    return prefixes;
  }

  static std::vector<size_t> OneByOne(size_t from, size_t to) {
    std::vector<size_t> cuts;
    for (size_t cut = from; cut <= to; ++cut) cuts.push_back(cut);
    return cuts;
  }

  Ref<TextTypeWriter> writer;
  int started = 0;
  int ended = 0;
  double shownAt = 0;
  std::optional<double> endedAt;
};

TEST_F(TextTypeWriterTest, WordsAppearLetterByLetterAndATaggedWordAtOnceWithBothItsTags) {
  const std::string text = "Backpack is <color=red>FULL</color>";
  std::vector<size_t> cuts = OneByOne(1, 12);
  cuts.push_back(text.size());
  EXPECT_EQ(Type(text), Prefixes(text, cuts));
  EXPECT_EQ(started, 1);
  // The start delay, a wait after each of the 12 letters before the tag, and the end delay.
  EXPECT_NEAR(*endedAt - shownAt, 1 + 12 * 0.05 + 0.5, 3 * kFrame);
  EXPECT_TRUE(writer->audioSource->isMuted) << "the tick ends with the text";
}

TEST_F(TextTypeWriterTest, ALoneTagShowsAllThatFollowsItAtOnceAndItsMarksCountInTheNextTyping) {
  const std::string lone = "Pay <sprite=0> 20 now";
  EXPECT_EQ(Type(lone), Prefixes(lone, {1, 2, 3, 4, lone.size()}));
  EXPECT_EQ(writer->skipIndex, 2);

  // Showing it again clears the tag but not its two marks: the next opening tag closes the run with the word's first
  // letter, and its closing tag then opens a run that takes in the rest.
  const std::string next = "<b>Go</b> on";
  EXPECT_EQ(Type(next), Prefixes(next, {4, 5, next.size()}));
  EXPECT_EQ(started, 2);
}

TEST_F(TextTypeWriterTest, ShowingItAgainMidwayStartsTheTextOverAndEndsOnce) {
  writer->str = "Dig deeper";
  writer->object.SetActive(true);
  Wait(1.2);
  EXPECT_FALSE(writer->objectiveText->Text().empty());
  ASSERT_FALSE(writer->audioSource->isMuted);
  writer->TypeText("Dig", 0.5f);
  Wait(0.5);
  EXPECT_TRUE(writer->audioSource->isMuted) << "no ticks over an empty label while the new text waits";
  EXPECT_EQ(writer->objectiveText->Text(), "");
  EXPECT_EQ(Type("Dig deeper"), Prefixes("Dig deeper", OneByOne(1, 10)));
  Wait(2);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace quillory
