#pragma once
// Named parameters of a text: each a string or a number. Numbers are spoken
// in the page's own shortest form ("3", "2.5", "0.1").
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace text {

class Value {
 public:
  Value(const char* s) : v_(std::string(s ? s : "")) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(double n) : v_(n) {}
  Value(float n) : v_(static_cast<double>(n)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Value(T n) : v_(static_cast<double>(n)) {}
  // A flag has no spoken form; say what it means with a word instead.
  Value(bool) = delete;

  bool isNumber() const { return std::holds_alternative<double>(v_); }
  // The value as it is spoken.
  std::string toText() const;
  // The value read as a number: a string as the page's Number() reads it,
  // so "3" is 3 and "many" is NaN.
  double toNumber() const;

 private:
  std::variant<std::string, double> v_;
};

struct Param {
  std::string name;
  Value value;
};

class Params {
 public:
  Params() = default;
  Params(std::initializer_list<Param> list) : items_(list) {}

  // The value of that name, or null. A name given twice keeps the last.
  const Value* find(std::string_view name) const;
  Params& set(std::string name, Value value);
  bool empty() const { return items_.empty(); }

 private:
  std::vector<Param> items_;
};

}  // namespace text
