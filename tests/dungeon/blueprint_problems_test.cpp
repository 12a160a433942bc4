// Every problem a map can have, each shown by a small map, with its exact
// wording; the error's message around them; and definitions of the wrong
// shape, reported with the map's problems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dungeon/blueprint_reader.h"
#include "dungeon/blueprint_registry.h"
#include "support/sim_page.h"

namespace {

using Json = nlohmann::ordered_json;

// The problems of a blueprint document; empty when it parses.
std::vector<std::string> problemsOf(const Json& doc) {
  try {
    // The document goes through text and back, so the JSON reading is tested together with the map
    // checks.
    dungeon::readBlueprint(doc.dump(), "test");
  } catch (const dungeon::BlueprintError& e) {
    return e.problems();
  }
  // Reaching this line means the reader accepted the document, so an empty list in a case stands
  // for a valid map.
  return {};
}

// The default legend has just the one arrival and one stair down that every floor needs, so a case
// that draws A and B shows only the problem it is about. A case with other marks passes its own
// rooms.
Json blueprint(std::vector<std::string> map, Json rooms = Json{{"A", {{"start", true}}}, {"B", {{"down", true}}}},
               Json spots = Json::object()) {
  // Error messages use the name, "Test"; the registry test further down looks for the id, "t".
  return Json{{"id", "t"}, {"name", "Test"}, {"map", map}, {"rooms", rooms}, {"spots", spots}};
}

// Equal to the default rooms above. It is named because a case that passes spots, the third
// argument, has to give the second as well.
const Json kStartDown = Json{{"A", {{"start", true}}}, {"B", {{"down", true}}}};

// A document and the full list of problems expected from it, in order. An empty list means that
// the document must parse.
struct Case {
  const char* what;
  Json doc;
  std::vector<std::string> problems;
};

// Rows and columns in the messages count from 0, so "row 1, column 3" is the fourth character of
// the second row. Blanks at the end of a row are dropped before it is measured: "#A+.+B  " has
// eight characters and is reported as 6 long. A blank inside a row stays and is refused as a
// glyph. Width counts characters, not bytes, so the two bytes of the accented letter fill one
// column and the row is still 7 wide.
TEST(BlueprintProblems, EachProblemInItsOwnWords) {
  // 3 + 95 + 5 = 103 characters: odd, so only the upper limit of 101 is broken. The corridor tile
  // after B is cut off by rock, yet the case expects no word of it, because a map of the wrong
  // size is not checked for reachability.
  const std::string wide = "#A+" + std::string(95, '.') + "+B#.#";
  // A room's rectangle is the box around all its letters, so the "." at row 2, column 2 is a hole
  // in A, not a corridor. Faults of one room are listed together: six tiles from column 2 break
  // the odd start, the odd width and the limit of 5. On the way to the stair down a secret door is
  // refused unless a spot beside it opens it; a text in opens serves as well as true. A bad chest
  // lock is quoted as it was given, while "random" and whole numbers from 0 pass.
  const std::vector<Case> cases = {
      {"a valid map", blueprint({"#######", "#A+.+B#", "#######"}), {}},
      {"empty", blueprint({"", "   ", ""}), {"The map is empty."}},
      {"short row",
       blueprint({"#######", "#A+.+B  ", "#######"}),
       {"Row 1 is 6 characters long; the widest row is 7. Every row must be the same length."}},
      {"even width",
       blueprint({"######", "#A++B#", "######"}),
       {"The map is 6 characters wide. It must be odd: 25 makes a floor of 12 cells."}},
      {"even height",
       blueprint({"#####", "#A+B#", "#####", "#####"}),
       {"The map is 4 rows tall. It must be odd: 25 makes a floor of 12 cells."}},
      {"over 101 wide",
       blueprint({std::string(103, '#'), wide, std::string(103, '#')}),
       {"The map is 103 characters wide and 3 rows tall. A map is at most 101 by 101."}},
      {"no glyph, one code point quoted whole",
       blueprint({"#######", "#A+\xC3\xA9+B#", "#######"}),
       {"row 1, column 3: \"\xC3\xA9\" is not a map glyph."}},
      {"a blank is a character", blueprint({"#######", "#A+ +B#", "#######"}),
       {"row 1, column 3: \" \" is not a map glyph."}},
      {"frame", blueprint({"###.###", "#A+.+B#", "#######"}), {"row 0, column 3: the map must be framed in rock (#)."}},
      {"hole in a room",
       blueprint({"#########", "#AAA+..B#", "#A.A#####", "#AAA#####", "#########"}),
       {"Room A is not a solid rectangle: row 2, column 2 is \".\". (A room's letters, and any spots among them, fill "
        "the rectangle from row 1, column 1 to row 3, column 3.)"}},
      {"even column",
       blueprint({"#######", "#.A+.B#", "#######"}),
       {"Room A starts at column 2. Rooms start on an odd column: move it one column left or right."}},
      {"even row",
       blueprint({"#####", "#..B#", "#A+.#", "#...#", "#####"}),
       {"Room A starts at row 2. Rooms start on an odd row: move it one row up or down."}},
      {"even width room",
       blueprint({"#########", "#AA+..+B#", "#########"}),
       {"Room A is 2 tiles wide. Rooms are an odd number of tiles wide (1, 3 or 5)."}},
      {"even height room",
       blueprint({"#####", "#A+B#", "#A###", "#####", "#####"}),
       {"Room A is 2 tiles tall. Rooms are an odd number of tiles tall (1, 3 or 5)."}},
      {"seven wide",
       blueprint({"###########", "#AAAAAAA+B#", "###########"}),
       {"Room A is 7 by 1 tiles. Rooms are at most 5 tiles across and down: in a bigger room the middle tiles all "
        "have wind on every side, and the party can't find its way about by ear. Keep rooms 3 by 3 where you can."}},
      {"six wide: both",
       blueprint({"###########", "#.AAAAAA+B#", "###########"}),
       {"Room A starts at column 2. Rooms start on an odd column: move it one column left or right.",
        "Room A is 6 tiles wide. Rooms are an odd number of tiles wide (1, 3 or 5).",
        "Room A is 6 by 1 tiles. Rooms are at most 5 tiles across and down: in a bigger room the middle tiles all "
        "have wind on every side, and the party can't find its way about by ear. Keep rooms 3 by 3 where you can."}},
      {"no down", blueprint({"#######", "#A+.+B#", "#######"}, {{"A", {{"start", true}}}}),
       {"No room is the stair down (down: true)."}},
      {"two downs",
       blueprint({"#######", "#A+B+C#", "#######"}, {{"A", {{"start", true}}}, {"B", {{"down", true}}}, {"C", {{"down", true}}}}),
       {"Rooms B, C are all marked down; a floor has one stair down."}},
      {"no arrival", blueprint({"#######", "#A+.+B#", "#######"}, {{"B", {{"down", true}}}}),
       {"No room is where the party arrives: mark one start: true (a new game begins there) or up: true (the stair "
        "up)."}},
      {"two arrivals",
       blueprint({"#######", "#A+B+C#", "#######"}, {{"A", {{"start", true}}}, {"B", {{"down", true}}}, {"C", {{"up", true}}}}),
       {"Rooms A, C are all marked start or up; the party arrives in one room."}},
      {"start and up",
       blueprint({"#######", "#A+.+B#", "#######"}, {{"A", {{"start", true}, {"up", true}}}, {"B", {{"down", true}}}}),
       {"Room A is marked both start and up; a floor has one or the other."}},
      {"way in and down", blueprint({"#######", "#A+.+B#", "#######"}, {{"A", {{"start", true}, {"down", true}}}}),
       {"Room A is both the way in and the stair down."}},
      {"two captives",
       blueprint({"#######", "#A+.+B#", "#######"},
                 {{"A", {{"start", true}, {"captive", true}}}, {"B", {{"down", true}, {"captive", true}}}}),
       {"Rooms A, B are all marked captive; a floor holds one captive."}},
      {"sealed door askew",
       blueprint({"#########", "#A+...+B#", "#####%###", "#########", "#########"}),
       {"row 2, column 5: a sealed door needs floor on two opposite sides and rock on the other two."}},
      {"corridor into a room",
       blueprint({"#######", "#A+..B#", "#######"}),
       {"row 1, column 4: this corridor runs into room B (to the east) without a door. Put a + between them, or rock."}},
      {"spot without an entry", blueprint({"#######", "#A+a+B#", "#######"}),
       {"row 1, column 3: spot \"a\" is not in the legend."}},
      {"opens with no secret door",
       blueprint({"#######", "#A+a+B#", "#######"}, kStartDown, {{"a", {{"opens", true}}}}),
       {"row 1, column 3: spot \"a\" opens a secret door, but there is no secret door (=) beside it."}},
      {"chest lock negative",
       blueprint({"#######", "#A+a+B#", "#######"}, kStartDown, {{"a", {{"chest", -1}}}}),
       {"row 1, column 3: spot \"a\" has a chest with lock -1; a lock is a whole number from 0 (unlocked) up, or "
        "'random'."}},
      {"chest lock a fraction",
       blueprint({"#######", "#A+a+B#", "#######"}, kStartDown, {{"a", {{"chest", 1.5}}}}),
       {"row 1, column 3: spot \"a\" has a chest with lock 1.5; a lock is a whole number from 0 (unlocked) up, or "
        "'random'."}},
      {"chest lock a word",
       blueprint({"#######", "#A+a+B#", "#######"}, kStartDown, {{"a", {{"chest", "big"}}}}),
       {"row 1, column 3: spot \"a\" has a chest with lock big; a lock is a whole number from 0 (unlocked) up, or "
        "'random'."}},
      {"chests that are fine",
       blueprint({"#########", "#A+a.b+B#", "#########"}, kStartDown,
                 {{"a", {{"chest", "random"}}}, {"b", {{"chest", 3}}}}),
       {}},
      {"legend room not drawn",
       blueprint({"#######", "#A+.+B#", "#######"}, {{"A", {{"start", true}}}, {"B", {{"down", true}}}, {"C", Json::object()}}),
       {"The legend describes room C, which is not on the map."}},
      {"legend spot not drawn",
       blueprint({"#######", "#A+.+B#", "#######"}, kStartDown, {{"b", Json::object()}}),
       {"The legend describes spot \"b\", which is not on the map."}},
      {"room without a door", blueprint({"#########", "#A+.+B#C#", "#########"}), {"Room C has no door."}},
      {"cut off",
       blueprint({"###########", "#A+.+B#C+.#", "###########"}),
       {"Room C cannot be reached from where the party arrives.",
        "The door at row 1, column 8 cannot be reached from where the party arrives.",
        "The corridor at row 1, column 9 cannot be reached from where the party arrives."}},
      {"secret way down",
       blueprint({"#######", "#A+.=B#", "#######"}),
       {"The way to the stair down (room B) passes a secret door. Only a Thief or a scroll could find it: give that "
        "door a spot that opens it, or another way round."}},
      {"secret way down with a spot that opens it",
       blueprint({"#######", "#A+a=B#", "#######"}, kStartDown, {{"a", {{"opens", "It grinds open."}}}}), {}},
  };
  // Whole lists are compared, so an extra problem, a missing one or a changed order fails the case
  // as much as a changed word does.
  for (const Case& c : cases) EXPECT_EQ(problemsOf(c.doc), c.problems) << c.what;
}

// At most six unreachable places are listed. Each loop step adds a room, a door and a corridor
// tile that nothing connects to A, so seven rooms make 21 such places. They are named in map
// order: C, its door, its corridor, then D, which is why D is at index 3.
TEST(BlueprintProblems, SevenUnreachableRoomsGiveSix) {
  std::string row = "#A+.+B#";
  Json rooms = kStartDown;
  // Each step adds four characters, so every new letter lands on an odd column (C on 7, D on 11)
  // and the row ends up 7 + 7 * 4 = 35 wide, which is odd as well. Either rule, if broken, would
  // add problems other than the ones counted here.
  for (char k = 'C'; k <= 'I'; ++k) row += std::string(1, k) + "+.#";
  // The rock rows are cut to the length of the finished row, which keeps the frame closed.
  auto problems = problemsOf(blueprint({std::string(row.size(), '#'), row, std::string(row.size(), '#')}, rooms));
  ASSERT_EQ(problems.size(), 6u);
  EXPECT_EQ(problems[0], "Room C cannot be reached from where the party arrives.");
  EXPECT_EQ(problems[3], "Room D cannot be reached from where the party arrives.");
}

TEST(BlueprintProblems, MessageCountsProblems) {
  try {
    // An empty list of rows counts as an empty map. The message calls the blueprint by its name,
    // "Test", not by its id or by the source "x" passed here, and says "problem" in the singular
    // for one.
    dungeon::readBlueprint(blueprint({}).dump(), "x");
    FAIL();
  } catch (const dungeon::BlueprintError& e) {
    EXPECT_STREQ(e.what(), "Blueprint \"Test\" has 1 problem:\n  The map is empty.");
    EXPECT_EQ(e.blueprint(), "Test");
    EXPECT_STREQ(dungeon::BlueprintError::name(), "BlueprintError");
  }
  try {
    // Both sides are 4, so each gets its own line, indented by two spaces. B also starts on the
    // even column 2 and touches A without a door, but rooms are not looked at while the size is
    // wrong, so the count is 2.
    dungeon::readBlueprint(blueprint({"####", "#AB#", "####", "####"}).dump(), "x");
    FAIL();
  } catch (const dungeon::BlueprintError& e) {
    EXPECT_STREQ(e.what(),
                 "Blueprint \"Test\" has 2 problems:\n"
                 "  The map is 4 characters wide. It must be odd: 25 makes a floor of 12 cells.\n"
                 "  The map is 4 rows tall. It must be odd: 25 makes a floor of 12 cells.");
  }
}

using BlueprintDocuments = SimPageTest;

// Outside input: a document's own faults come with the map's, all at once,
// and nothing is registered.
TEST_F(BlueprintDocuments, WrongTypesComeWithTheMapsProblems) {
  // Holds a wrong value for start and for lair, a misspelt field, a list where spots needs a
  // record, and a field that blueprints don't have; the blank in the map is the sixth fault.
  Json doc = {{"id", "t"},
              {"map", {"#######", "#A+ +B#", "#######"}},
              {"rooms", {{"A", {{"start", "yes"}, {"lair", 5}, {"lairs", true}}}, {"B", {{"down", true}}}}},
              {"spots", Json::array()},
              {"colour", "red"}};
  // The document's faults come first and the map's last. The start value of room A was refused,
  // but no message follows about a missing arrival room: the reader doesn't report the
  // consequences of a fault it has already named.
  EXPECT_EQ(problemsOf(doc), (std::vector<std::string>{
                                 "Room A: start must be true or false.",
                                 "Room A: lair must be true or a text.",
                                 "Room A: \"lairs\" is not a field of a room.",
                                 "The blueprint: spots must be a record of spot entries by glyph.",
                                 "The blueprint: \"colour\" is not a field of a blueprint.",
                                 "row 1, column 3: \" \" is not a map glyph.",
                             }));
  // A map of the wrong type is reported and then treated as having no rows, hence the third
  // message. The absent name, rooms and spots draw no message.
  Json noMap = {{"id", 5}, {"map", "#A#"}};
  EXPECT_EQ(problemsOf(noMap), (std::vector<std::string>{"The blueprint: id must be a text.",
                                                         "The blueprint: map must be a list of texts, one per row.",
                                                         "The map is empty."}));
  // The faults inside a sound record are collected too: cue is absent and every is a text. Each
  // message gives the path to the field, "sound: cue". The map itself is in order and adds
  // nothing.
  Json sounds = blueprint({"#######", "#A+a+B#", "#######"}, kStartDown,
                          {{"a", {{"sound", {{"every", "often"}}}}}});
  EXPECT_EQ(problemsOf(sounds), (std::vector<std::string>{"Spot \"a\": sound: cue must be a text.",
                                                          "Spot \"a\": sound: every must be a number."}));
  try {
    // The text breaks off, so neither a name nor an id can be read from it, and the error goes by
    // the source name given as the second argument.
    dungeon::readBlueprint("{\"id\": \"t\",", "data/blueprints/t.json");
    FAIL();
  } catch (const dungeon::BlueprintError& e) {
    EXPECT_EQ(e.blueprint(), "data/blueprints/t.json");
    ASSERT_EQ(e.problems().size(), 1u);
    // rfind with position 0 tests whether the text starts with this phrase. What follows comes
    // from the JSON parser, so its wording is left open.
    EXPECT_EQ(e.problems()[0].rfind("The blueprint is not readable JSON: ", 0), 0u) << e.problems()[0];
  }
  // Everything above went through readBlueprint, which only parses and checks; the registry stays
  // empty even for documents it might accept.
  EXPECT_TRUE(dungeon::allBlueprints().empty());
}

TEST_F(BlueprintDocuments, ABadFileIsReportedAndTheOthersRegister) {
  const std::string good = blueprint({"#######", "#A+.+B#", "#######"}).dump();
  // The bad file stands first, so its failure must not end the loop over the rest. The .txt file
  // is passed over without an error, which leaves one blueprint and one console line.
  dungeon::registerBlueprintFiles({{"blueprints/bad.json", "{\"id\": \"bad\", \"map\": []}"},
                                   {"blueprints/notes.txt", "not a blueprint"},
                                   {"blueprints/good.json", good}});
  ASSERT_EQ(dungeon::allBlueprints().size(), 1u);
  EXPECT_EQ(dungeon::allBlueprints()[0]->id, "t");
  const auto& console = page::sim::consoleLines();
  ASSERT_EQ(console.size(), 1u);
  EXPECT_EQ(console[0].level, "error");
  // The path is shown with "data/" in front of the name given above. This document has no name, so
  // the message falls back on its id, "bad".
  EXPECT_EQ(console[0].text, "data/blueprints/bad.json: Blueprint \"bad\" has 1 problem:\n  The map is empty.");
  // What the build embeds reads without a problem.
  dungeon::registerEmbeddedBlueprints();
  // Still one line, the one from bad.json: a fault in an embedded blueprint would have been logged
  // as a second.
  EXPECT_EQ(console.size(), 1u);
}

}  // namespace
