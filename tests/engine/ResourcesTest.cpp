/*
 * Checks how resource paths become files and how registered templates become live object trees.
 * The path tests feed `Resources` from a list in memory, so the order of that list decides which
 * file a path without an extension names. The folder test sets up real directories and checks the
 * order of the roots and the refusal of paths that lead out of them. The template tests register a
 * factory, instantiate it into the fixture's scene, and read back the pose, the parent and the
 * shared `log` of creation steps.
 */
#include <map>

#include "engine/host/FolderFiles.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::Recorder;

namespace {

// Resource files held in memory, listed in the order given (built files first, as a host lists them).
class MemoryFiles : public FileSystem {
 public:
  explicit MemoryFiles(std::vector<std::pair<std::string, std::string>> files) : files_(std::move(files)) {}
  std::optional<std::string> ReadResource(const std::string& relativePath) override {
    // The whole name must match and the first match is returned, so a name given twice yields its
    // earlier bytes.
    for (const auto& [name, bytes] : files_)
      if (name == relativePath) return bytes;
    return std::nullopt;
  }
  std::vector<std::string> ListResources() override {
    std::vector<std::string> names;
    for (const auto& file : files_) names.push_back(file.first);
    return names;
  }
  std::string DataDir() override { return "."; }

 private:
  std::vector<std::pair<std::string, std::string>> files_;
};

TEST(ResourcesTest, PathsNameFilesWithoutTheirExtensionAndAMissingOneIsLoggedAndGivesNone) {
  MemoryFiles files({{"Tex/arrow.png", "built"},
                     {"table/story_table.csv", "\xEF\xBB\xBFid,ja,en\n1,矢,Arrow\n"},
                     {"Sound/BGM/title.ogg", std::string("Og\0gS", 5)},
                     {"Tex/arrow.svg", "<svg/>"},
                     {"v1.2/notes", "dot in a folder"},
                     {"table/broken.csv", "\xC3\x28"}});
  Resources resources(files);
  LogCapture logs;

  EXPECT_EQ(resources.FileOf("table/story_table"), "table/story_table.csv");
  EXPECT_EQ(resources.FileOf("Tex/arrow"), "Tex/arrow.png") << "the file listed first (the built one) wins";
  EXPECT_EQ(resources.FileOf("Tex/arrow.svg"), "Tex/arrow.svg") << "a path with its extension names that file";
  // The dot belongs to the folder, so it must not be taken for the start of an extension: cutting
  // there would leave "v1".
  EXPECT_EQ(resources.FileOf("v1.2/notes"), "v1.2/notes");
  EXPECT_EQ(resources.Text("table/story_table"), "id,ja,en\n1,矢,Arrow\n") << "text loses its byte-order mark";
  // The length 5 given above keeps the zero byte; built from the bare literal, the string would
  // end after "Og".
  EXPECT_EQ(resources.Bytes("Sound/BGM/title"), (std::vector<uint8_t>{'O', 'g', 0, 'g', 'S'}));
  // Checked before the failing lookups below, which add warnings of their own.
  EXPECT_TRUE(logs.warnings.empty());

  EXPECT_FALSE(resources.Exists("Sound/BGM/missing"));
  EXPECT_FALSE(resources.Text("Sound/BGM/missing").has_value());
  EXPECT_FALSE(resources.Bytes("table/story").has_value()) << "a path names a whole name, never a prefix";
  EXPECT_TRUE(logs.Saw("no text at \"Sound/BGM/missing\""));
  EXPECT_TRUE(logs.Saw("no file at \"table/story\""));
  // C3 opens a two-byte UTF-8 sequence, but 28 is no continuation byte, so the file exists and
  // still has no text.
  EXPECT_FALSE(resources.Text("table/broken").has_value());
  EXPECT_TRUE(logs.Saw("\"table/broken\" is not UTF-8 text"));
}

TEST(FolderFilesTest, ResourcesComeFromBuiltFilesFirstAndNeverFromOutsideTheRoots) {
  testsupport::TempDir dir;
  dir.Write("built/Tex/arrow.png", "png");
  dir.Write("source/Tex/arrow.png", "old png");
  dir.Write("source/Tex/arrow.svg", "<svg/>");
  dir.Write("source/table/story_table.csv", "id");
  dir.Write("secret.txt", "outside");
  // The order of the roots is their priority. The one that does not exist must be passed over
  // without hiding the root after it.
  FolderFiles files({dir / "built", dir / "missing", dir / "source"}, dir / "data");

  // The exact vector also shows that `Tex/arrow.png`, present in two roots, is listed once.
  EXPECT_EQ(files.ListResources(), (std::vector<std::string>{"Tex/arrow.png", "Tex/arrow.svg", "table/story_table.csv"}));
  EXPECT_EQ(files.ReadResource("Tex/arrow.png"), "png");
  EXPECT_EQ(files.ReadResource("table/story_table.csv"), "id");
  LogCapture logs;
  // From any of the roots this path reaches `secret.txt`, which does exist, so an empty result
  // means refusal and not absence. The next line tries the same file by its absolute path.
  EXPECT_FALSE(files.ReadResource("../secret.txt").has_value());
  EXPECT_FALSE(files.ReadResource((dir.Path() / "secret.txt").string()).has_value());
  EXPECT_TRUE(logs.Saw("is not a path inside the resources"));
}

class TemplatesTest : public testsupport::EngineTest {
 protected:
  Templates templates{scene};
};

// Records where its object stood, and whether its child was there, when its creation step ran.
struct PoseProbe : Component {
  // A start value unlike the expected pose, so a creation step that did not run fails the check.
  glm::vec3 createdAt{-1.0f};
  bool sawChild = false;
  void OnCreate() override {
    createdAt = GetObject().Position();
    sawChild = GetObject().Find("Head") != nullptr;
  }
};

TEST_F(TemplatesTest, InstantiateBuildsTheTreeAtItsPoseAndRunsEveryCreationStepInsideTheCall) {
  // The probe is added before the `Head` child exists. It can see the child only if creation steps
  // wait until the factory has returned the finished tree.
  templates.Register("Prefab/Archer", [this] {
    auto archer = Object::MakeDetached("Archer");
    archer->Add<PoseProbe>();
    archer->Add<Recorder>(log, "body");
    Object& head = archer->CreateChild("Head");
    head.Add<Recorder>(log, "head");
    head.SetLocalPosition({0, 1, 0});
    return archer;
  });
  Object& arena = scene.CreateObject("Arena");
  // The parent is moved and turned so that world and local poses differ. Taken as a local offset,
  // {12, 3, 0} would land at x = 10 and 12 units away along z, not at x = 12.
  arena.SetLocalPosition({10, 0, 0});
  arena.SetLocalEuler({0, 90, 0});

  const glm::quat facing = EulerToQuat({0, 180, 0});
  Object* archer = templates.Instantiate("Prefab/Archer", &arena, {12, 3, 0}, facing);
  ASSERT_NE(archer, nullptr);
  EXPECT_EQ(archer->Parent(), &arena);
  // Parents come before children, and each component is created and enabled before the next one
  // starts.
  EXPECT_EQ(log, (std::vector<std::string>{"body.create", "body.enable", "head.create", "head.enable"}));
  EXPECT_NEAR(glm::distance(archer->Position(), glm::vec3(12, 3, 0)), 0.0f, 1e-4f);
  // A quaternion and its negation are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(glm::abs(glm::dot(archer->Rotation(), facing)), 1.0f, 1e-5f);
  const PoseProbe& probe = *archer->Get<PoseProbe>();
  EXPECT_NEAR(glm::distance(probe.createdAt, glm::vec3(12, 3, 0)), 0.0f, 1e-4f) << "the creation step saw the final pose";
  EXPECT_TRUE(probe.sawChild);

  Object* second = templates.Instantiate("Prefab/Archer");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, archer) << "every call builds a new tree";
  EXPECT_EQ(second->Parent(), &scene.Root());
}

TEST_F(TemplatesTest, AMissingTemplateIsLoggedAndGivesNothing) {
  LogCapture logs;
  templates.Register("Prefab/Empty", [] { return std::unique_ptr<Object>(); });
  // Taken before both failures, so that a stray object left in the scene by either would show in
  // the count.
  const size_t before = scene.Root().ChildCount();
  EXPECT_EQ(templates.Instantiate("Prefab/Nowhere", nullptr, {1, 2, 3}, glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(templates.Instantiate("Prefab/Empty"), nullptr);
  EXPECT_EQ(scene.Root().ChildCount(), before);
  EXPECT_TRUE(logs.Saw("nothing is registered at \"Prefab/Nowhere\""));
  EXPECT_TRUE(logs.Saw("\"Prefab/Empty\" gave no object"));
}

}  // namespace
