/*
 * Converts a version 1 save graph into the version 2 layout in one recursive walk. Marked records
 * become arrays led by a number for their kind, and typed objects become rows of values whose
 * field names move into a shared class table. One rewriter handles the root and then the objects,
 * so class numbers agree across the whole document, and the table is taken once both are done.
 */
#include "saves/legacy_graph.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "saves/graph_encoder.h"
#include "saves/save_format_error.h"

namespace saves {
namespace {

using Json = nlohmann::ordered_json;

class Rewriter {
 public:
  // Plain scalars pass through unchanged and cost no depth. A bare array is refused, because the
  // old layout wraps its lists in a record.
  Json value(const Json& v) {
    if (v.is_array()) badSaveValue(v);
    if (!v.is_object()) return v;
    Depth guard(depth_, v);
    if (v.size() == 1) {
      const std::string& key = v.begin().key();
      const Json& inner = v.begin().value();
      if (key == "$r") return Json::array({0, inner});
      if (key == "$special") {
        const char* which = inner == "NaN" ? "NaN" : inner == "Infinity" ? "Infinity" : "-Infinity";
        return Json::array({5, which});
      }
      if (key == "$d") return Json::array({4, inner});
      if (key == "$a" || key == "$s") {
        if (!inner.is_array()) badSaveValue(v);
        Json out = Json::array({key == "$a" ? 1 : 3});
        for (const Json& e : inner) out.push_back(value(e));
        return out;
      }
      if (key == "$m") {
        if (!inner.is_array()) badSaveValue(v);
        // Pairs are flattened into one array: {"$m": [["a", 1], ["b", 2]]} becomes [2, "a", 1,
        // "b", 2].
        Json out = Json::array({2});
        for (const Json& pair : inner) {
          if (!pair.is_array() || pair.size() != 2) badSaveValue(pair);
          out.push_back(value(pair[0]));
          out.push_back(value(pair[1]));
        }
        return out;
      }
    }
    auto t = v.find("$t");
    auto fields = v.find("v");
    if (t == v.end() || fields == v.end() || v.size() != 2 || !fields->is_object()) badSaveValue(v);
    if (t->is_null()) {
      Json out = Json::object();
      for (const auto& [k, f] : fields->items()) out[k] = value(f);
      return out;
    }
    if (!t->is_string()) badSaveValue(v);
    return instance(t->get<std::string>(), *fields);
  }

  Json classes() const {
    Json out = Json::array();
    for (const auto& c : classes_) out.push_back(Json::array({c.name, c.names}));
    return out;
  }

 private:
  struct Class {
    std::string name;
    std::vector<std::string> names;
    std::unordered_map<std::string, size_t> position;
  };

  // Fields are placed by the class's name list, not by their order in the record. If the first
  // class seen has x and y, its instance {x: 1, y: 2} becomes [7, 1, 2]; a later one with just y:
  // 5 becomes [7, [6], 5], where [6] fills the place of the absent field.
  Json instance(const std::string& name, const Json& fields) {
    auto [it, added] = number_.try_emplace(name, classes_.size());
    if (added) classes_.push_back({name, {}, {}});
    const size_t number = it->second;
    std::vector<std::pair<size_t, Json>> values;
    for (const auto& [k, f] : fields.items()) {
      // Looked up afresh for each field, because value() below can meet a new class and grow
      // classes_, which may move its elements.
      Class& cls = classes_[number];
      auto [p, isNew] = cls.position.try_emplace(k, cls.names.size());
      if (isNew) cls.names.push_back(k);
      const size_t at = p->second;
      values.emplace_back(at, value(f));
    }
    Json out = Json::array();
    // Sized after the loop, since a nested instance of the same class may have added names
    // meanwhile.
    out.get_ref<Json::array_t&>().assign(classes_[number].names.size() + 1, Json::array({6}));
    out[0] = 7 + number;
    for (auto& [at, f] : values) out[at + 1] = std::move(f);
    return out;
  }

  // Values nest no deeper than in a document of the present layout.
  struct Depth {
    Depth(int& d, const Json& v) : d_(d) {
      if (++d_ > kMaxGraphDepth) badSaveValue(v);
    }
    ~Depth() { --d_; }
    int& d_;
  };

  std::vector<Class> classes_;
  std::unordered_map<std::string, size_t> number_;
  int depth_ = 0;
};

}  // namespace

Json presentLayoutOf(const Json& legacy) {
  Rewriter r;
  Json out = Json::object();
  out["format"] = legacy["format"];
  out["version"] = 2;
  Json root = r.value(legacy.contains("root") ? legacy["root"] : Json());
  Json objects = Json::array();
  if (legacy.contains("objects")) {
    if (!legacy["objects"].is_array()) badSaveValue(legacy["objects"]);
    for (const Json& o : legacy["objects"]) objects.push_back(r.value(o));
  }
  // Must follow the rewriting of root and objects, which is what fills the class table.
  out["classes"] = r.classes();
  out["root"] = std::move(root);
  out["objects"] = std::move(objects);
  return out;
}

}  // namespace saves
