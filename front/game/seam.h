#pragma once
// A call site whose work belongs to a subsystem that is not built yet: an
// empty member, named as the operation it will be, that does nothing (and
// answers the empty value) until that subsystem fills it. Every seam is
// registered with its owner, so that the list of seams still empty
// (unfilled_seams.h) can be checked against the tree: an empty seam is
// never taken for work done.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/task.h"

namespace game {

class SeamBase {
 public:
  virtual ~SeamBase() = default;
  virtual bool filled() const = 0;
  const std::string& name() const { return name_; }

 protected:
  explicit SeamBase(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

// The seams of one owner (the game, the wiring, the boot), by name.
class SeamRegistry {
 public:
  explicit SeamRegistry(std::string owner) : owner_(std::move(owner)) {}
  SeamRegistry(const SeamRegistry&) = delete;
  SeamRegistry& operator=(const SeamRegistry&) = delete;

  void add(const SeamBase* seam) { seams_.push_back(seam); }
  const std::vector<const SeamBase*>& seams() const { return seams_; }
  // "owner.name"
  std::string qualified(const SeamBase& seam) const { return owner_ + "." + seam.name(); }

 private:
  std::string owner_;
  std::vector<const SeamBase*> seams_;
};

namespace detail {
template <typename T>
struct IsTask : std::false_type {};
template <typename T>
struct IsTask<core::Task<T>> : std::true_type {
  using Value = T;
};

template <typename T>
core::Task<T> finished() {
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    co_return T{};
  }
}
}  // namespace detail

template <typename Signature>
class Seam;

template <typename R, typename... Args>
class Seam<R(Args...)> : public SeamBase {
 public:
  Seam(SeamRegistry& owner, std::string name) : SeamBase(std::move(name)) { owner.add(this); }
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  // Gives the seam its work; an empty function empties it again.
  void fill(std::function<R(Args...)> fn) { fn_ = std::move(fn); }
  bool filled() const override { return static_cast<bool>(fn_); }

  // The work, or while empty nothing: the empty value, a finished task.
  R operator()(Args... args) const {
    if (fn_) return fn_(std::forward<Args>(args)...);
    if constexpr (detail::IsTask<R>::value) {
      return detail::finished<typename detail::IsTask<R>::Value>();
    } else if constexpr (!std::is_void_v<R>) {
      return R{};
    }
  }

 private:
  std::function<R(Args...)> fn_;
};

}  // namespace game
