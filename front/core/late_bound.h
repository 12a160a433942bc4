#pragma once
// One entry of a late-bound service table. The actor, item, magic, dungeon
// and combat modules call each other only through such tables, which the
// start-up wiring fills once, so that no module includes one above it in a
// cycle. Calling an entry that was never filled throws with the table's and
// the entry's names, so the missing wire is named where it is first needed.
//
// A table is a plain struct of entries, one global per table, defined in a
// .cpp with its reset beside it:
//
//   struct ActorDeps {
//     core::LateBound<int(const Actor&)> partyLevel{"actorDeps", "partyLevel"};
//   };
//   ActorDeps& actorDeps();   // in actor_deps.cpp:
//   // ActorDeps& actorDeps() { static ActorDeps t; return t; }
//   // const core::ResetHook kReset([] { actorDeps() = ActorDeps{}; });
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace core {

// The failure of an entry that was never wired.
class NotWiredError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

inline constexpr const char* kNotWiredSuffix = " has not been wired up yet.";

template <typename Signature>
class LateBound;

template <typename R, typename... Args>
class LateBound<R(Args...)> {
 public:
  // table and entry are the names spoken in the error; suffix is its end
  // (one table words it differently).
  LateBound(const char* table, const char* entry, const char* suffix = kNotWiredSuffix)
      : table_(table), entry_(entry), suffix_(suffix) {}

  // Fills the entry (replacing what was there). An empty function unwires it.
  void set(std::function<R(Args...)> fn) { fn_ = std::move(fn); }
  LateBound& operator=(std::function<R(Args...)> fn) {
    set(std::move(fn));
    return *this;
  }
  bool wired() const { return static_cast<bool>(fn_); }

  R operator()(Args... args) const {
    if (!fn_) throw NotWiredError(std::string(table_) + "." + entry_ + suffix_);
    return fn_(std::forward<Args>(args)...);
  }

  const char* table() const { return table_; }
  const char* entry() const { return entry_; }

 private:
  const char* table_;
  const char* entry_;
  const char* suffix_;
  std::function<R(Args...)> fn_;
};

}  // namespace core
