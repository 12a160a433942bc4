// Includes run one way between the layers; this reads the whole tree and
// fails on any include against the direction, naming the file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "layers/include_check.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives empty text. For the table that ends in an exception from
// parseLayers, so a missing table cannot pass as a tree without faults.
std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Puts each report on its own indented line for the failure message.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "  " + l + "\n";
  return out;
}

TEST(Layers, EveryIncludeOfTheTreeRunsDownTheLayers) {
  // A macro the build must define as the root of the source tree, since the test reads the sources
  // themselves.
  const fs::path root = AV_SOURCE_DIR;
  layers::LayerTable table = layers::parseLayers(readFile(root / "tests/layers/layers.txt"));
  ASSERT_TRUE(fs::is_directory(root / "front" / "page")) << root;  // not passing for want of a tree
  std::vector<std::string> found = layers::checkTree(root, table);
  // All reports are printed at once, so one run shows each include that has to change.
  EXPECT_TRUE(found.empty()) << "includes against the direction of the layers:\n" << joined(found);
}

// A small tree with one header in each of a few layers; each case adds one
// file and expects either nothing or one report naming its line.
class LayerFixture : public ::testing::Test {
 protected:
  fs::path root;

  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not write into each other's
    // trees.
    root = fs::temp_directory_path() /
           ("layers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short never reached TearDown; its leftovers would show up as extra
    // reports.
    fs::remove_all(root);
    // The headers have to exist: an include that resolves to no file is passed over, and a case
    // that expects a report would then find none.
    for (const char* header : {"front/page/page.h", "front/page/web/bridge.h", "front/core/core.h",
                               "front/speech/speech.h", "front/audio/audio.h", "front/items/items.h",
                               "front/actors/actors.h", "front/boot/boot.h", "host/speech/client.h",
                               "tests/support/fixture.h"})
      write(header, "#pragma once\n");
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // check reads it.
    std::ofstream(root / rel) << text;
  }

  // Gives page rank 0, core 1, speech and audio 2, items and actors 3 and boot 4. The comment and
  // the blank line are there to show that they take no rank.
  std::vector<std::string> check() {
    return layers::checkTree(root, layers::parseLayers("page\n"
                                                       "core  # foundations\n"
                                                       "\n"
                                                       "apart: speech audio\n"
                                                       "together: items actors\n"
                                                       "boot\n"));
  }
};

TEST_F(LayerFixture, IncludesAreJudgedByTheLayersOfBothEnds) {
  struct Case {
    const char* file;
    const char* text;
    const char* report;  // a part of the one report, or nullptr for none
  };
  const Case cases[] = {
      {"front/core/a.cpp", "#include \"core/core.h\"\n#include \"page/page.h\"\n", nullptr},
      {"front/boot/a.cpp", "#include \"speech/speech.h\"\n#include \"items/items.h\"\n", nullptr},
      {"front/items/a.cpp", "#include \"actors/actors.h\"\n", nullptr},
      {"front/core/a.cpp", "// below\n#include \"boot/boot.h\"\n", "front/core/a.cpp:2: includes \"boot/boot.h\": core may not include boot, a layer above it"},
      {"front/core/a.cpp", "  #  include \"../speech/speech.h\"\n", "front/core/a.cpp:1: includes \"../speech/speech.h\": core may not include speech"},
      {"front/speech/a.cpp", "#include \"audio/audio.h\"\n", "front/speech/a.cpp:1: includes \"audio/audio.h\": speech may not include audio: they share a layer"},
      {"front/core/a.cpp", "#include \"support/fixture.h\"\n#include \"../../tests/support/fixture.h\"\n", "front/core/a.cpp:2: includes \"../../tests/support/fixture.h\": front/ includes nothing outside"},
      {"front/actors/a.cpp", "#include \"items/gone.h\"\n#include \"json.hpp\"\n", nullptr},
      {"front/core/a.cpp", "// #include \"boot/boot.h\"\n", nullptr},
      {"host/app/a.cpp", "#include \"speech/client.h\"\n", nullptr},
      {"host/app/a.cpp", "#include \"core/core.h\"\n", "host/app/a.cpp:1: includes \"core/core.h\": the host includes nothing of front/"},
      {"host/app/a.cpp", "#include \"../../front/page/page.h\"\n", "host/app/a.cpp:1: includes \"../../front/page/page.h\": the host includes nothing"},
      {"host/storage/tests/a_test.cpp", "#include \"core/core.h\"\n", nullptr},
      {"tests/boot/a_test.cpp", "#include \"boot/boot.h\"\n#include \"page/web/bridge.h\"\n", nullptr},
      {"front/page/web/a.cpp", "#include <emscripten/val.h>\n#include \"page/web/bridge.h\"\n", nullptr},
      {"front/page/a.cpp", "#include <emscripten/val.h>\n", "front/page/a.cpp:1: names emscripten"},
      {"front/boot/a.cpp", "#ifdef __EMSCRIPTEN__\n#endif\n", "front/boot/a.cpp:1: names emscripten"},
      {"tests/core/a_test.cpp", "#include <emscripten.h>\n", "tests/core/a_test.cpp:1: names emscripten"},
      {"host/app/a.cpp", "#include <emscripten/bind.h>\n", "host/app/a.cpp:1: names emscripten"},
      {"front/audio/a.cpp", "// on macOS\nbool m(const char* os) { return os == std::string(\"MacOS\"); }\n", "front/audio/a.cpp:2: names a system"},
      {"front/page/a.cpp", "const char* os = \"linux\";\n", nullptr},
      {"host/web/a.cpp", "const char* os = \"linux\";\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    // Several cases use the same path, so each one writes its file anew and removes it at the end
    // of the loop; a file left behind would add its report to the next case.
    write(c.file, c.text);
    std::vector<std::string> found = check();
    if (!c.report) {
      EXPECT_TRUE(found.empty()) << joined(found);
    } else {
      // Exactly one report: a rule that fires twice fails as surely as one that stays silent. It
      // has to be an ASSERT because found[0] is read next.
      ASSERT_EQ(found.size(), 1u) << joined(found);
      EXPECT_NE(found[0].find(c.report), std::string::npos) << found[0];
    }
    fs::remove(root / c.file);
  }
}

TEST_F(LayerFixture, AFolderInNoLayerFailsOnceAndAsksToBeAdded) {
  write("front/pads/a.h", "#include \"core/core.h\"\n");
  // Would point upwards if pads had a rank. It has none, so this include is not judged, and the
  // folder was already reported through a.h.
  write("front/pads/b.cpp", "#include \"boot/boot.h\"\n");
  // The other direction: core is in the table but its target is not, so this line adds no report
  // of its own.
  write("front/core/c.cpp", "#include \"pads/a.h\"\n");
  // Empty on purpose: where the file lies is the fault, not what it includes.
  write("front/stray.cpp", "");
  std::vector<std::string> found = check();
  // Four files give two reports, one for the folder and one for the stray file. Their order
  // follows the sorted paths, front/pads before front/stray.cpp.
  ASSERT_EQ(found.size(), 2u) << joined(found);
  EXPECT_EQ(found[0], "front/pads/a.h: front/pads is in no layer: add it to its layer in tests/layers/layers.txt");
  EXPECT_EQ(found[1], "front/stray.cpp: a file of front/ sits in the folder of its layer");
}

TEST(LayerTable, MalformedTablesAreRefusedNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"page\ncore text\n", "layers line 2: folders that share a layer follow"},
      {"page\n\napart: speech\n", "layers line 3: a shared layer names two folders or more"},
      {"page\ntogether: core page\n", "layers line 2: names page twice"},
      {"page\npage/web\n", "layers line 2: \"page/web\" is not a folder name"},
      {"# nothing\n\n", "the table names no layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      layers::parseLayers(c.text);
      // Reached only when the table was accepted, which would otherwise let the case pass without
      // a check.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(LayerTable, RanksRunBottomUpAndSharedLayersSayHowTheyShare) {
  // Four lines give ranks 0 to 3 for six folders: those on a shared line get the same rank, and
  // the layer after them moves up by one, not by the number of folders.
  layers::LayerTable t = layers::parseLayers("page\napart: speech audio\ntogether: items actors\nboot\n");
  EXPECT_EQ(t.at("page").rank, 0);
  EXPECT_EQ(t.at("speech").rank, 1);
  EXPECT_EQ(t.at("audio").rank, 1);
  // Equal ranks do not tell whether two folders may include each other; this flag does, false for
  // apart and true for together.
  EXPECT_FALSE(t.at("audio").together);
  EXPECT_EQ(t.at("actors").rank, 2);
  EXPECT_TRUE(t.at("actors").together);
  EXPECT_EQ(t.at("boot").rank, 3);
}

}  // namespace
