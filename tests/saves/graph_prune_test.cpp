// Cutting the links to other creatures out of a body's graph: through
// lists, map keys and values, sets and fields, never from the start object
// itself, and never inside an object the rules do not enter.
#include <gtest/gtest.h>

#include "graph_fixtures.h"
#include "saves/graph_prune.h"
#include "support/sim_page.h"

namespace {

using namespace graph_fixtures;
using LinkPtr = std::shared_ptr<Link>;

class GraphPrune : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    registerFixtures();
  }
  // Links named "other" are the ones cut; "keeper" is never entered.
  static saves::PruneRules rules() {
    auto name = [](const saves::SaveClassEntry& cls, const void* o) -> const std::string* {
      return cls.name == "TestLink" ? &static_cast<const Link*>(o)->name : nullptr;
    };
    return {[name](const saves::SaveClassEntry& c, const void* o) {
              auto* n = name(c, o);
              return n && *n == "other";
            },
            [name](const saves::SaveClassEntry& c, const void* o) {
              auto* n = name(c, o);
              return !n || *n != "keeper";
            }};
  }
};

TEST_F(GraphPrune, CutsLinksThroughListsMapsSetsAndFields) {
  LinkPtr body = link("body"), item = link("item"), other = link("other"), keeper = link("keeper");
  body->list = {item, other, item};
  body->members = {other, item};
  body->byLink.set(other, "by key");
  body->byLink.set(item, "kept");
  item->next = other;   // reached through another object
  item->back = body;    // the body itself stays
  item->byLink.set(link("value holder"), "x");
  keeper->next = other;  // not entered: stays
  body->next = keeper;
  auto inner = link("inner");
  inner->list = {other};
  item->list = {inner};

  saves::pruneGraph(body, rules());

  EXPECT_EQ(body->list, (std::vector<LinkPtr>{item, item}));
  EXPECT_EQ(body->members.size(), 1u);
  EXPECT_EQ(body->members.count(item), 1u);
  ASSERT_EQ(body->byLink.size(), 1u);
  EXPECT_EQ(body->byLink.begin()->first, item);
  EXPECT_EQ(item->next, nullptr);
  EXPECT_EQ(item->back.lock(), body);
  EXPECT_TRUE(inner->list.empty());
  EXPECT_EQ(body->next, keeper);
  EXPECT_EQ(keeper->next, other);
  item->back.reset();
}

TEST_F(GraphPrune, ALongChainIsWalkedWithoutDeepening) {
  LinkPtr head = link("head");
  LinkPtr at = head;
  for (int i = 0; i < 100000; ++i) {
    at->next = link("n");
    at = at->next;
  }
  at->list = {link("other")};
  saves::pruneGraph(head, rules());
  EXPECT_TRUE(at->list.empty());
  // Let the chain go one link at a time.
  while (head) head = std::exchange(head->next, nullptr);
}

}  // namespace
