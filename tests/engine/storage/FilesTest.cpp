/*
 * Replaces, reads, appends to and deletes files in the test's data folder, also while a simulated
 * full disk makes writing fail. Failures come back as a result with an error text and not as
 * exceptions. After a failure the old content must be intact and no helper file left behind.
 */
#include "engine/storage/Files.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/ScopedVariable.h"

namespace quillory {
namespace {

using testing::HasSubstr;

class FilesTest : public AppTest {
 protected:
  std::filesystem::path file = setup.dataFolder / "save.json";
};

TEST_F(FilesTest, AFileIsReplacedReadAndDeletedWhole) {
  // Zero bytes must not end the content early, and the double length written first would leave a
  // tail if the file were not replaced whole.
  const std::string content = std::string(40000, '\0') + "end";
  ASSERT_TRUE(Files::Replace(file, content + content));
  ASSERT_TRUE(Files::Replace(file, content));
  EXPECT_TRUE(Files::Read(file).content == content);

  EXPECT_TRUE(Files::Delete(file));
  // Deleting a file that is already gone counts as success.
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_TRUE(std::filesystem::is_empty(setup.dataFolder));
  EXPECT_THAT(Files::Read(file).error, HasSubstr("save.json"));
  EXPECT_FALSE(Files::Read(setup.dataFolder));
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldData) {
  ASSERT_TRUE(Files::Replace(file, "old\n"));
  // Lets writing begin and then fail.
  std::optional<FullDisk> fullDisk(6);
  const Files::Result replaced = Files::Replace(file, "much longer");
  const Files::Result appended = Files::AppendLine(file, "much longer", 100);
  // Ended before the checks, so that reading and reporting run under normal conditions.
  fullDisk.reset();

  EXPECT_THAT(replaced.error, HasSubstr("cannot write"));
  EXPECT_THAT(appended.error, HasSubstr("cannot write"));
  EXPECT_EQ(Files::Read(file).content, "old\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(setup.dataFolder), {}), 1);
}

TEST_F(FilesTest, ACappedFileKeepsItsNewestWholeLines) {
  // A line takes 4 bytes with its line break, so 18 bytes hold four lines, 16 bytes, and a fifth
  // would make 20. The oldest whole line has to go, never a part of one.
  for (int i = 100; i < 110; ++i) {
    ASSERT_TRUE(Files::AppendLine(file, std::to_string(i), 18));
    EXPECT_LE(std::filesystem::file_size(file), 18u);
  }
  EXPECT_EQ(Files::Read(file).content, "106\n107\n108\n109\n");
}

TEST_F(FilesTest, TheDataFolderFollowsTheEnvironment) {
  const ScopedVariable home("HOME", "/home/ann");
  // An empty or relative value is ignored, and the folder under HOME is used in its place.
  for (const auto& [dataHome, folder] : {std::pair{"/data", "/data/quillory"},
                                         {"", "/home/ann/.local/share/quillory"},
                                         {"relative", "/home/ann/.local/share/quillory"}}) {
    const ScopedVariable variable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(Files::DefaultDataFolder(), folder);
  }
}

TEST_F(FilesTest, PreparingAFolderMakesItOrSaysWhyItIsUnfit) {
  const std::filesystem::path folder = setup.dataFolder / "share/quillory";
  EXPECT_TRUE(Files::PrepareFolder(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  ASSERT_TRUE(Files::Replace(file, ""));
  // A plain file cannot have a folder below it.
  EXPECT_THAT(Files::PrepareFolder(file / "below").error, HasSubstr("cannot make the folder"));

  // The folder exists by now, so only an attempt to write in it can reveal that it is unfit.
  std::optional<FullDisk> fullDisk(0);
  const Files::Result prepared = Files::PrepareFolder(folder);
  fullDisk.reset();
  EXPECT_THAT(prepared.error, HasSubstr("cannot write in the folder"));
}

}  // namespace
}  // namespace quillory
