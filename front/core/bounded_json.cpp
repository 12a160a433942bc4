#include "core/bounded_json.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/input_limits.h"

namespace core {
namespace {

using Json = nlohmann::ordered_json;
using Object = Json::object_t;
using Array = Json::array_t;

// Records up to this many keys look for a repeated key by scanning; larger
// ones keep a set, so that a record of many keys is read in linear time.
constexpr size_t kKeySetFrom = 8;

std::string tooDeep() {
  return "arrays and records nest too deeply (more than " + std::to_string(kMaxInputDepth) + " levels)";
}

std::string tooMany() { return "more than " + std::to_string(kMaxInputElements) + " values"; }

// Builds the value from the parser's events (nlohmann's parser itself is
// not recursive), counting values and levels as they arrive and refusing
// at the first one past a bound. Members are appended without the ordered
// map's own search for an existing key, which scans every earlier key.
class Builder {
 public:
  bool null() { return place(Json(nullptr)); }
  bool boolean(bool b) { return place(Json(b)); }
  bool number_integer(Json::number_integer_t n) { return place(Json(n)); }
  bool number_unsigned(Json::number_unsigned_t n) { return place(Json(n)); }
  bool number_float(Json::number_float_t n, const std::string&) { return place(Json(n)); }
  bool string(std::string& s) { return place(Json(std::move(s))); }
  bool binary(Json::binary_t&) { return refuse("a binary value"); }

  bool start_object(std::size_t) { return open(Json::value_t::object); }
  bool start_array(std::size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    if (repeats(stack_.back(), k)) {
      std::string path = recordPath();
      return refuse("the key \"" + k + "\" appears twice" + (path.empty() ? "" : " in " + path));
    }
    key_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
    return refuse(std::string("not valid JSON: ") + e.what());
  }

  Json take() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  struct Open {
    Json* value;
    std::unordered_set<std::string> keys;  // a large record's keys
  };

  bool refuse(std::string why) {
    error_ = std::move(why);
    return false;
  }

  Json* append(Json&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& top = *stack_.back().value;
    if (Array* a = top.get_ptr<Array*>()) {
      a->push_back(std::move(v));
      return &a->back();
    }
    Object& o = *top.get_ptr<Object*>();
    static_cast<Object::Container&>(o).emplace_back(std::move(key_), std::move(v));
    return &o.back().second;
  }

  bool place(Json&& v) {
    if (++count_ > kMaxInputElements) return refuse(tooMany());
    append(std::move(v));
    return true;
  }

  bool open(Json::value_t kind) {
    if (stack_.size() >= static_cast<size_t>(kMaxInputDepth)) return refuse(tooDeep());
    if (++count_ > kMaxInputElements) return refuse(tooMany());
    stack_.push_back({append(Json(kind)), {}});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  static bool repeats(Open& record, const std::string& key) {
    const Object& o = *record.value->get_ptr<const Object*>();
    if (o.size() < kKeySetFrom) {
      for (const auto& member : o)
        if (member.first == key) return true;
      return false;
    }
    if (record.keys.empty())
      for (const auto& member : o) record.keys.insert(member.first);
    return !record.keys.insert(key).second;
  }

  // Where the innermost open record sits, as "party.members[2]".
  std::string recordPath() const {
    std::string path;
    for (size_t i = 1; i < stack_.size(); ++i) {
      const Json& parent = *stack_[i - 1].value;
      if (parent.is_array()) {
        path += "[" + std::to_string(parent.size() - 1) + "]";
      } else {
        if (!path.empty()) path += '.';
        path += parent.get_ptr<const Object*>()->back().first;
      }
    }
    return path;
  }

  Json root_;
  std::vector<Open> stack_;
  std::string key_;
  std::uint32_t count_ = 0;
  std::string error_;
};

}  // namespace

nlohmann::ordered_json parseBoundedJson(std::string_view text) {
  Builder builder;
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) throw std::runtime_error(builder.error());
  return builder.take();
}

void checkBoundedJson(const nlohmann::ordered_json& value) {
  // Every value is counted once, either already seen or still waiting.
  std::vector<std::pair<const Json*, int>> waiting{{&value, 1}};
  std::uint64_t seen = 0;
  while (!waiting.empty()) {
    auto [v, level] = waiting.back();
    waiting.pop_back();
    ++seen;
    if (v->is_binary()) throw std::runtime_error("a binary value has no JSON text");
    if (v->is_discarded()) throw std::runtime_error("a discarded value has no JSON text");
    if (!v->is_structured()) continue;
    if (level > kMaxInputDepth) throw std::runtime_error(tooDeep());
    if (seen + waiting.size() + v->size() > kMaxInputElements) throw std::runtime_error(tooMany());
    for (const Json& member : *v) waiting.push_back({&member, level + 1});
  }
}

std::string dumpBoundedJson(const nlohmann::ordered_json& value) {
  checkBoundedJson(value);
  return value.dump();
}

}  // namespace core
