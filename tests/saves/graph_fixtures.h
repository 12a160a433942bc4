#pragma once
// Small saved classes for the save graph's tests: a link that points at
// others (shared, weak, in lists and as map keys), a shape held through its
// base, a counter with save hooks and a field never saved, and a plain
// record.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "saves/graph_kinds.h"
#include "saves/register_save_class.h"
#include "saves/save_record.h"

namespace graph_fixtures {

struct Link {
  static constexpr const char* saveClass = "TestLink";
  std::string name;
  std::shared_ptr<Link> next;
  std::weak_ptr<Link> back;
  std::optional<int32_t> extra;
  std::vector<std::shared_ptr<Link>> list;
  core::OrderedMap<std::shared_ptr<Link>, std::string> byLink;
  std::set<std::shared_ptr<Link>> members;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("name", self.name);
    v("next", self.next);
    v("back", self.back);
    v("extra", self.extra);
    v("list", self.list);
    v("byLink", self.byLink);
    v("members", self.members);
  }
};

inline std::shared_ptr<Link> link(std::string name) {
  auto l = std::make_shared<Link>();
  l->name = std::move(name);
  return l;
}

struct Shape {
  static constexpr const char* saveClass = "TestShape";
  virtual ~Shape() = default;
  int32_t sides = 0;
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("sides", self.sides);
  }
};

struct Square : Shape {
  static constexpr const char* saveClass = "TestSquare";
  double side = 0;
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    Shape::fields(v, self);
    v("side", self.side);
  }
};

// A subclass nobody registered.
struct Circle : Shape {
  static constexpr const char* saveClass = "TestCircle";
};

// Remembers the order its unpack hooks ran in.
inline std::vector<std::string>& unpackOrder() {
  static std::vector<std::string> order;
  return order;
}

struct Counted {
  static constexpr const char* saveClass = "TestCounted";
  static constexpr std::array<std::string_view, 1> nonSerialized = {"derived"};
  std::string tag;
  int32_t n = 0;
  std::string derived;  // worked out on loading
  std::shared_ptr<Counted> inner;
  std::vector<std::shared_ptr<Link>> hidden;  // saved by the hooks only

  static void packSave(const Counted& c, saves::SaveRecord& r) {
    r.fields["doubled"] = c.n * 2;
    if (!c.hidden.empty()) r.fields["hidden"] = r.embed(c.hidden);
  }
  static void unpackSave(Counted& c, saves::SaveRecord& r) {
    c.derived = "n=" + std::to_string(c.n) + " doubled=" + r.fields.value("doubled", nlohmann::ordered_json()).dump();
    if (r.fields.contains("hidden")) c.hidden = r.extract<std::vector<std::shared_ptr<Link>>>(r.fields["hidden"]);
    unpackOrder().push_back(c.tag);
  }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("tag", self.tag);
    v("n", self.n);
    v("derived", self.derived);
    v("inner", self.inner);
  }
};

// No class name: written as a JSON object of its fields.
struct Plain {
  int32_t count = 0;
  double ratio = 0;
  std::optional<std::string> note;
  std::vector<double> numbers;
  std::shared_ptr<Link> first;
  std::shared_ptr<Shape> shape;
  saves::SaveInstant when{};
  core::OrderedMap<std::string, int32_t> scores;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("count", self.count);
    v("ratio", self.ratio);
    v("note", self.note);
    v("numbers", self.numbers);
    v("first", self.first);
    v("shape", self.shape);
    v("when", self.when);
    v("scores", self.scores);
  }
};

inline void registerFixtures() {
  saves::registerSaveClass<Link>();
  saves::registerSaveClass<Shape>();
  saves::registerSaveClass<Square, Shape>();
  saves::registerSaveClass<Counted>();
}

}  // namespace graph_fixtures
