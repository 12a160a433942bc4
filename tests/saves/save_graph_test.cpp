// The object-graph save format: sharing, cycles, class entries, hooks,
// schemas and the first layout, and the errors of a broken document.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "graph_fixtures.h"
#include "saves/save_format_error.h"
#include "saves/save_graph.h"
#include "support/sim_page.h"

namespace {

using namespace graph_fixtures;
using Json = nlohmann::ordered_json;
using LinkPtr = std::shared_ptr<Link>;

// Registers the fixture classes for each test and empties unpackOrder, the shared list in which
// the unpack hooks leave their tags. Without the clearing, tags from an earlier test would spoil
// the exact comparisons.
class SaveGraph : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    registerFixtures();
    unpackOrder().clear();
  }
};

// The position of a field in a document's class entry.
size_t fieldAt(const Json& doc, const std::string& cls, const std::string& field) {
  // A class entry is [name, [field names]], and an instance is [tag, value, value...]. The tag
  // takes place 0, so the field at index i has its value at i + 1: "name", first in TestLink, is
  // at 1. The 0 returned for an unknown field would point at the tag, but by then the failure is
  // recorded.
  for (const Json& c : doc["classes"]) {
    if (c[0] != cls) continue;
    for (size_t i = 0; i < c[1].size(); ++i)
      if (c[1][i] == field) return i + 1;
  }
  ADD_FAILURE() << "no field " << field << " in " << cls;
  return 0;
}

TEST_F(SaveGraph, CycleThroughTheRootIsOneSharedObject) {
  LinkPtr a = link("a"), b = link("b");
  a->next = b;
  b->next = a;
  Json doc = saves::encodeGraph(a);
  EXPECT_EQ(doc["format"], "ambervault-graph");
  EXPECT_EQ(doc["version"], 2);
  EXPECT_FALSE(doc.contains("schema"));
  // Tag 0 is a reference, here to entry 0 of "objects". The root is reached twice, once as the
  // root and once through b, so it moves to that list and leaves a reference behind.
  EXPECT_EQ(doc["root"], Json::parse("[0,0]"));
  ASSERT_EQ(doc["objects"].size(), 1u);
  const size_t next = fieldAt(doc, "TestLink", "next");
  // b is reached once only, so it is written in place inside a and gets no entry of its own.
  const Json& inlineB = doc["objects"][0][next];
  EXPECT_EQ(inlineB[fieldAt(doc, "TestLink", "name")], "b");
  EXPECT_EQ(inlineB[next], Json::parse("[0,0]"));

  LinkPtr copy = saves::decodeGraph<LinkPtr>(doc);
  ASSERT_TRUE(copy && copy->next);
  EXPECT_EQ(copy->next->name, "b");
  EXPECT_EQ(copy->next->next, copy);
  // Both cycles are made of shared pointers, so the links would keep each other alive after the
  // test unless one pointer in each is reset.
  b->next.reset();  // let the fixture's cycle go
  copy->next->next.reset();
}

TEST_F(SaveGraph, SharingSurvivesAndTheTextRoundTrips) {
  // x is reached through a list twice, as a map key and as a set member, and points back at a
  // through a weak link. The copy must have one object for all of these, not one for each place.
  LinkPtr a = link("a"), x = link("x");
  a->list = {x, x, link("y")};
  a->byLink.set(x, "key is x");
  a->members = {x};
  x->back = a;
  Json doc = saves::encodeGraph(a);
  LinkPtr copy = saves::decodeGraph<LinkPtr>(doc);
  ASSERT_EQ(copy->list.size(), 3u);
  EXPECT_EQ(copy->list[0], copy->list[1]);
  EXPECT_NE(copy->list[0], copy->list[2]);
  EXPECT_EQ(copy->list[0]->back.lock(), copy);
  ASSERT_EQ(copy->byLink.size(), 1u);
  EXPECT_EQ(copy->byLink.begin()->first, copy->list[0]);
  EXPECT_EQ(copy->members.count(copy->list[0]), 1u);
  // Writing the copy again gives the same text, so the numbering of shared objects and the order
  // of fields depend on the graph alone and not on addresses.
  EXPECT_EQ(saves::encodeGraph(copy).dump(), doc.dump());
}

TEST_F(SaveGraph, AClassEntryGrowsWithALaterInstancesFields) {
  LinkPtr first = link("first"), second = link("second");
  second->extra = 5;
  Json doc = saves::encodeGraph(std::vector<LinkPtr>{first, second});
  ASSERT_EQ(doc["classes"].size(), 1u);
  // "extra" is an optional that is empty in the first link, so the class entry starts without it
  // and gains it when the second is written. Adding it at the end keeps the positions in the rows
  // already written: the first row ends one value short, and the reader takes that as missing.
  const Json& names = doc["classes"][0][1];
  EXPECT_EQ(names.back(), "extra");
  EXPECT_EQ(doc["root"][1].size() + 1, doc["root"][2].size());
  auto back = saves::decodeGraph<std::vector<LinkPtr>>(doc);
  EXPECT_FALSE(back[0]->extra.has_value());
  EXPECT_EQ(back[1]->extra, 5);
  // [6] stands for a missing field as a short array does.
  doc["root"][1].push_back(Json::array({6}));
  EXPECT_FALSE(saves::decodeGraph<std::vector<LinkPtr>>(doc)[0]->extra.has_value());
}

TEST_F(SaveGraph, OnlyDeclaredNamesAreAssigned) {
  LinkPtr a = link("a");
  Json doc = saves::encodeGraph(a);
  // A name the class has only as a worked-out value, and one it never had.
  doc["classes"][0][1].push_back("fullName");
  doc["classes"][0][1].push_back("unknown");
  // Nothing shares the link, so the root is its row. These two values land under the two names
  // just added; the reader must pass over both, the array included, without refusing the document.
  doc["root"].push_back("Sir a");
  doc["root"].push_back(Json::array({1, 2, 3}));
  EXPECT_EQ(saves::decodeGraph<LinkPtr>(doc)->name, "a");
}

TEST_F(SaveGraph, ValuesOfEveryKind) {
  Plain p;
  p.count = -3;
  // JSON has no NaN and no infinities, so such numbers are written under tag 5 with their name as
  // text.
  p.ratio = std::nan("");
  p.numbers = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0.5, 2};
  p.first = link("f");
  auto square = std::make_shared<Square>();
  square->sides = 4;
  square->side = 1.5;
  p.shape = square;
  p.when = saves::SaveInstant(std::chrono::milliseconds(1709294400123));
  // "b" goes in before "a" to show that a map keeps the order of insertion, not of its keys.
  p.scores.set("b", 2);
  p.scores.set("a", 1);
  Json doc = saves::encodeGraph(p);
  const Json& root = doc["root"];
  // Plain is written as a record with its field names, not as a row with a class tag, and an empty
  // optional leaves no key at all.
  ASSERT_TRUE(root.is_object());
  EXPECT_FALSE(root.contains("note"));
  EXPECT_EQ(root["ratio"], Json::parse(R"([5,"NaN"])"));
  EXPECT_EQ(root["numbers"], Json::parse(R"([1,[5,"Infinity"],[5,"-Infinity"],0.5,2])"));
  EXPECT_EQ(root["when"], Json::parse(R"([4,"2024-03-01T12:00:00.123Z"])"));
  // A map is tag 2 followed by keys and values in turn, so the row holds two entries in four
  // values.
  EXPECT_EQ(root["scores"], Json::parse(R"([2,"b",2,"a",1])"));
  // The link came first and took class entry 0. The shape is held through a Shape pointer, yet its
  // entry names Square.
  EXPECT_EQ(doc["classes"][1][0], "TestSquare");  // by the object's own class

  Plain back = saves::decodeGraph<Plain>(doc);
  EXPECT_EQ(back.count, -3);
  EXPECT_TRUE(std::isnan(back.ratio));
  // Plain equality works here because the list holds infinities and no NaN, which would not equal
  // itself; the ratio needs isnan for that reason.
  EXPECT_EQ(back.numbers, p.numbers);
  EXPECT_EQ(back.when, p.when);
  EXPECT_FALSE(back.note.has_value());
  auto* sq = dynamic_cast<Square*>(back.shape.get());
  ASSERT_NE(sq, nullptr);
  EXPECT_EQ(sq->side, 1.5);
  EXPECT_EQ(sq->sides, 4);
  EXPECT_EQ(back.scores.begin()->first, "b");
  EXPECT_EQ(saves::encodeGraph(back).dump(), doc.dump());
}

TEST_F(SaveGraph, AnExpiredWeakLinkIsNull) {
  LinkPtr a = link("a");
  // The link is owned by a temporary that ends with this statement, so the weak pointer has
  // expired before the graph is written.
  a->back = link("gone");
  Json doc = saves::encodeGraph(a);
  EXPECT_TRUE(doc["root"][fieldAt(doc, "TestLink", "back")].is_null());
  EXPECT_TRUE(saves::decodeGraph<LinkPtr>(doc)->back.expired());
}

TEST_F(SaveGraph, HooksPackAndUnpackInnerFirstAndKeepEveryObjectAlive) {
  auto outer = std::make_shared<Counted>();
  outer->tag = "outer";
  outer->n = 2;
  outer->derived = "stale";
  outer->inner = std::make_shared<Counted>();
  outer->inner->tag = "inner";
  outer->inner->n = 7;
  // Links reached only through the hook's record: nothing else holds them
  // while the graph is read.
  outer->hidden = {link("h"), link("h2")};
  // The back link is weak, so it can be restored only if the first hidden link is still alive when
  // the hook takes over the records.
  outer->hidden[1]->back = outer->hidden[0];
  Json doc = saves::encodeGraph(outer);
  // The first three names are fields of the class and the last two come from its pack hook.
  // "derived" is not among them, so "stale" is not saved and the unpack hook works the text out
  // anew.
  EXPECT_EQ(doc["classes"][0][1], Json::parse(R"(["tag","n","inner","doubled","hidden"])"));

  auto back = saves::decodeGraph<std::shared_ptr<Counted>>(doc);
  // The inner object is unpacked first, so the hook of the outer one can rely on finished members.
  EXPECT_EQ(unpackOrder(), (std::vector<std::string>{"inner", "outer"}));
  EXPECT_EQ(back->derived, "n=2 doubled=4");
  EXPECT_EQ(back->inner->derived, "n=7 doubled=14");
  ASSERT_EQ(back->hidden.size(), 2u);
  EXPECT_EQ(back->hidden[1]->back.lock(), back->hidden[0]);

  unpackOrder().clear();
  auto copy = saves::deepCopy(outer);
  // A deep copy runs the hooks too, once for each of the two objects.
  EXPECT_EQ(unpackOrder().size(), 2u);
  EXPECT_EQ(saves::encodeGraph(copy).dump(), doc.dump());
}

TEST_F(SaveGraph, DeepCopyKeepsObjectKeysShared) {
  LinkPtr a = link("a"), k = link("k");
  a->byLink.set(k, "one");
  a->list = {k};
  LinkPtr copy = saves::deepCopy(a);
  ASSERT_NE(copy, a);
  ASSERT_EQ(copy->list.size(), 1u);
  EXPECT_NE(copy->list[0], k);
  // The lookup goes by object identity: the key must be the very link in the copied list. A
  // missing key gives an empty text here, which fails the comparison instead of reading through
  // null.
  EXPECT_EQ(copy->byLink.get(copy->list[0]) ? *copy->byLink.get(copy->list[0]) : "", "one");
}

TEST_F(SaveGraph, UpgradeStepSeesInstancesByClassAndSubclass) {
  std::vector<std::shared_ptr<Shape>> shapes = {std::make_shared<Shape>(), std::make_shared<Square>()};
  Json doc = saves::encodeGraph(shapes);
  saves::DecodeOptions options;
  size_t asShape = 0, asSquare = 0;
  // The step runs once the objects exist and before the result is handed over, so changes it makes
  // are in the returned graph. instances() counts subclasses: the Shape and the Square give 2 for
  // "TestShape", and only the Square counts for "TestSquare".
  options.upgrade = [&](const saves::GraphView& g) {
    asShape = g.instances("TestShape").size();
    asSquare = g.instances("TestSquare").size();
    for (auto* d : g.instances("TestShape")) d->as<Shape>()->sides = 9;
  };
  auto back = saves::decodeGraph<std::vector<std::shared_ptr<Shape>>>(doc, options);
  EXPECT_EQ(asShape, 2u);
  EXPECT_EQ(asSquare, 1u);
  EXPECT_EQ(back[1]->sides, 9);
}

TEST_F(SaveGraph, ClassAliasesNameRenamedClasses) {
  Json doc = saves::encodeGraph(link("a"));
  doc["classes"][0][0] = "OldLink";
  saves::DecodeOptions options;
  // The alias leads from the name in the document to the registered one. Without it "OldLink"
  // would be an unknown class.
  options.classAliases.set("OldLink", "TestLink");
  EXPECT_EQ(saves::decodeGraph<LinkPtr>(doc, options)->name, "a");
}

TEST_F(SaveGraph, FirstLayoutDocument) {
  // This layout marks values with keys instead of number tags: "$t" with "v" for an instance, or a
  // plain record when the class is null, "$r" for a reference into "objects", "$a", "$m" and "$s"
  // for list, map and set, "$d" for an instant and "$special" for numbers JSON lacks.
  Json legacy = Json::parse(R"({
    "format": "ambervault-graph", "version": 1,
    "root": {"$t": null, "v": {
      "count": 4, "ratio": {"$special": "-Infinity"}, "numbers": {"$a": [1, {"$special": "NaN"}]},
      "first": {"$r": 0},
      "when": {"$d": "2020-02-29T00:00:00.000Z"},
      "scores": {"$m": [["x", 1], ["y", 2]]}}},
    "objects": [
      {"$t": "TestLink", "v": {"name": "a", "next": {"$t": "TestLink", "v": {"name": "b", "next": {"$r": 0},
                               "members": {"$s": [{"$r": 0}]}}}}}
    ]})");
  Plain p = saves::decodeGraph<Plain>(legacy);
  EXPECT_EQ(p.count, 4);
  EXPECT_TRUE(std::isinf(p.ratio) && p.ratio < 0);
  ASSERT_EQ(p.numbers.size(), 2u);
  EXPECT_TRUE(std::isnan(p.numbers[1]));
  ASSERT_TRUE(p.first && p.first->next);
  EXPECT_EQ(p.first->next->next, p.first);
  EXPECT_EQ(p.first->next->members.count(p.first), 1u);
  EXPECT_EQ(saves::isoText(p.when), "2020-02-29T00:00:00.000Z");
  EXPECT_EQ(*p.scores.get("y"), 2);
  // The second link holds the first both as next and as a member, so both have to go before the
  // cycle is released.
  p.first->next->next.reset();
  p.first->next->members.clear();

  // No unpack hook runs for a document of the first layout.
  Json counted = Json::parse(R"({"format":"ambervault-graph","version":1,
    "root":{"$t":"TestCounted","v":{"tag":"t","n":3}},"objects":[]})");
  auto c = saves::decodeGraph<std::shared_ptr<Counted>>(counted);
  EXPECT_EQ(c->n, 3);
  EXPECT_TRUE(unpackOrder().empty());
}

TEST_F(SaveGraph, BrokenDocumentsAreRefusedWithTheirReason) {
  const Json good = saves::encodeGraph(std::vector<LinkPtr>{link("a")});
  // Changes one place of a fresh copy, so each case differs from the good document in a single
  // value and the message can be laid to it.
  auto with = [&](const char* path, Json value) {
    Json d = good;
    d[Json::json_pointer(path)] = std::move(value);
    return d;
  };
  // 1,001 links each inside the one before.
  Json deep = good;
  // Position 2 of a row is "next". Each round puts a link there whose own next is [6], a missing
  // value, which the following round replaces.
  Json* at = &deep["root"][1];
  for (int i = 0; i < 1001; ++i) {
    (*at)[2] = Json::array({7, "deep", Json::array({6})});
    at = &(*at)[2];
  }
  struct Case {
    const char* what;
    Json doc;
    std::string message;
  };
  // Class tags start at 7, so with one class entry 7 is valid and 8 is not. The good row is
  // [7,"a",null,null,[1],[2],[3]], six values for six names, and a seventh is refused. The message
  // gives the tag of the offending array, or the value itself where there is no tag, as with 12
  // and [[7]].
  const std::vector<Case> cases = {
      {"another format", with("/format", "other"), "Not an Ambervault save document."},
      {"not a record", Json::array({1}), "Not an Ambervault save document."},
      {"unknown version", with("/version", 3), "Unknown save format 3."},
      {"unknown class", with("/classes/0/0", "Nobody"), "Save references unknown class \"Nobody\"."},
      {"tag without a class entry", with("/root/1/0", 8), "Bad value in save: tag 8."},
      {"reference out of range", with("/root/1", Json::parse("[0,4]")), "Bad value in save: tag 0."},
      {"untagged array", with("/root", Json::parse("[[7]]")), "Bad value in save: tag [[7]]."},
      {"too many values", with("/root/1", Json::parse(R"([7,"a",null,null,[1],[2],[3],9])")),
       "Bad value in save: tag 7."},
      {"wrong kind", with("/root/1/1", 12), "Bad value in save: tag 12."},
      {"a list where a map goes", with("/root/1/5", Json::parse("[1]")), "Bad value in save: tag 1."},
      {"nesting past 1,000", deep, "Bad value in save: tag 7."},
  };
  for (const Case& c : cases) {
    try {
      saves::decodeGraph<std::vector<LinkPtr>>(c.doc);
      ADD_FAILURE() << c.what << ": read";
    } catch (const saves::SaveFormatError& e) {
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
  }
}

TEST_F(SaveGraph, UnregisteredClassesCannotBeWritten) {
  // The vector's element class is registered and Circle is not. The writer goes by the object's
  // exact class and refuses, instead of saving it as a Shape and losing its own part.
  std::vector<std::shared_ptr<Shape>> shapes = {std::make_shared<Circle>()};
  try {
    saves::encodeGraph(shapes);
    ADD_FAILURE() << "written";
  } catch (const saves::SaveFormatError& e) {
    EXPECT_STREQ(e.what(), "Unregistered class in save graph: ?");
  }
  EXPECT_TRUE(saves::isSaveClassRegistered("TestLink"));
  EXPECT_FALSE(saves::isSaveClassRegistered("TestCircle"));
}

}  // namespace

namespace {

TEST_F(SaveGraph, TheRegistryByNameAndByExactClass) {
  auto square = std::make_shared<Square>();
  // The names are looked up by the object's own class even through a reference to its base, and
  // the base's fields come first.
  const Shape& asShape = *square;
  EXPECT_EQ(saves::savedFieldNames(asShape), (std::vector<std::string>{"sides", "side"}));
  Counted c;
  // Names that only the pack hook adds, "doubled" and "hidden", are not fields and do not appear.
  EXPECT_EQ(saves::savedFieldNames(c), (std::vector<std::string>{"tag", "n", "inner"}));
  Link l;
  EXPECT_EQ(saves::savedFieldNames(l).size(), 6u);  // the empty optional is left out
  EXPECT_TRUE(saves::savedFieldNames(Circle()).empty());

  // Registering a name again replaces its entry, here with a name never saved.
  saves::registerSaveClass<Link>({"members", "byLink"});
  EXPECT_EQ(saves::savedFieldNames(l), (std::vector<std::string>{"name", "next", "back", "list"}));
  // TestLink was registered last but is still listed first, and once: a new registration takes the
  // place of the old entry.
  EXPECT_EQ(saves::registeredSaveClasses(),
            (std::vector<std::string>{"TestLink", "TestShape", "TestSquare", "TestCounted"}));
}

}  // namespace
