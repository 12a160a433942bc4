// The epitaph read at the end of a run: how the party began, how it ended,
// who fell, what it did, its gold and its score. Every sentence is
// followed by a blank.
#include "actors/actor.h"
#include "actors/epitaph_hooks.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "core/global_reset.h"
#include "text/text.h"

namespace actors {

namespace {

// One shared set of hooks, built on first use so that code running during static initialisation
// can already reach it. Each hook may be unset, so the callers below test it before calling.
EpitaphHooks& hooks() {
  static EpitaphHooks h;
  return h;
}
// Assigns over the object in place, so references handed out by epitaphHooks() stay valid. Hooks
// set earlier are gone after it runs and must be set again.
const core::ResetHook kReset([] { hooks() = EpitaphHooks(); });

// Strips blanks only, not tabs or line ends. "  ab " has its first letter at 2 and its last at 3,
// so 3 - 2 + 1 = 2 characters are kept.
std::string trimmed(const std::string& s) {
  size_t from = s.find_first_not_of(' ');
  // A string of blanks alone ends here; substr would throw if given npos as its start.
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// A sentence and its blank; nothing for an empty one.
std::string sentence(const std::string& s) {
  // Trimming comes first so that a text which already ends in a blank does not get two.
  std::string t = trimmed(s);
  return t.empty() ? std::string() : t + " ";
}

std::string line(std::string_view key, const text::Params& params = {}) { return sentence(text::text(key, params)); }

// The leader's name; the founder's when nobody leads any more.
std::string leaderName(const Player& p) {
  if (auto l = p.leader()) return l->name();
  return !p.hero.empty() && p.hero.front() ? p.hero.front()->name() : std::string();
}

bool anyDead(const Player& p) {
  for (const auto& h : p.hero)
    if (h && h->dead) return true;
  return false;
}

// One sentence for each dead hero, in party order. Without the hook the deaths go unmentioned, but
// the lines around them still appear.
std::string deathSentences(const Player& p) {
  std::string out;
  if (!hooks().deathSentence) return out;
  for (const auto& h : p.hero)
    if (h && h->dead) out += sentence(hooks().deathSentence(*h));
  return out;
}

std::string scoreLine(const Player& p) { return line("actors.epitaph.score", {{"score", p.finalScore()}}); }

}  // namespace

EpitaphHooks& epitaphHooks() { return hooks(); }

// Cheating outranks hard mode: a score of 150 gives 0 with cheats, 300 in hard mode and 150
// otherwise. The stored score is left as it is, so asking twice does not double it twice.
double Player::finalScore() const {
  if (usedCheats) return 0;
  return hardMode ? score * 2 : score;
}

// Speaks of the hero in the first slot, who need not be the present leader. An empty party or an
// empty first slot gives no opening, and the rest of the epitaph goes on without it.
std::string Player::epitaphOpening() const {
  if (hero.empty() || !hero.front()) return {};
  const Actor& founder = *hero.front();
  return line("actors.epitaph.opening", {{"name", founder.name()},
                                         {"race", founder.race ? founder.race->name : std::string()},
                                         {"jobs", jobListName(founder.job)},
                                         {"crime", founder.crime}});
}

// The heading line is added even when there are no quests or exploits to follow it.
std::string Player::questsAndExploits() const {
  std::string out = line("actors.epitaph.exploits");
  if (questsCompleted > 0) out += line("actors.epitaph.quests", {{"count", questsCompleted}});
  // Exploits are stored as finished text, so a blank is added only where one is missing. The empty
  // test must come first, because back() is undefined on an empty string.
  for (const std::string& e : exploits) out += !e.empty() && e.back() == ' ' ? e : e + " ";
  return out;
}

// The gold line of the two special modes, whether or not the party survived. The ordinary ending
// picks its own lines, since it words the gold differently for the dead.
std::string Player::goldFinished() const {
  if (totalGoldHandled <= 0) return {};
  if (gold_ > 0) return line("actors.epitaph.goldFinished", {{"total", totalGoldHandled}, {"gold", gold_}});
  return line("actors.epitaph.goldFinishedNone", {{"total", totalGoldHandled}});
}

std::string Player::getScoreDetails() const {
  // Both dates are needed; with either one missing the elapsed time is passed on as an empty
  // string.
  std::string elapsed = dateStartedAdventure && dateEndedAdventure
                            ? dateStartedAdventure->timeElapsed(*dateEndedAdventure)
                            : std::string();
  // The special modes build the whole epitaph themselves, opening and score included, so nothing
  // may be added before this branch.
  if (mode == GameMode::Oubliette) return getDescentDetails(elapsed);
  if (mode == GameMode::Velmound) return getVelmoundDetails(elapsed);

  std::string leader = leaderName(*this);
  std::string out = epitaphOpening();
  if (allHeroesDefeated()) {
    out += line("actors.epitaph.wandered", {{"leader", leader}, {"elapsed", elapsed}});
    out += deathSentences(*this);
    out += questsAndExploits();
    if (totalGoldHandled > 0)
      out += gold_ > 0 ? line("actors.epitaph.goldDied", {{"total", totalGoldHandled}, {"gold", gold_}})
                       : line("actors.epitaph.goldDiedNone", {{"total", totalGoldHandled}});
  } else {
    out += line("actors.epitaph.escaped", {{"leader", leader}, {"elapsed", elapsed}});
    if (anyDead(*this))
      out += line("actors.epitaph.casualties") + deathSentences(*this);
    else
      out += line("actors.epitaph.allSurvived", {{"leader", leader}});
    out += questsAndExploits();
    if (totalGoldHandled > 0)
      out += gold_ > 0 ? line("actors.epitaph.goldLeftOver", {{"total", totalGoldHandled}, {"gold", gold_}})
                       : line("actors.epitaph.goldFinishedNone", {{"total", totalGoldHandled}});
  }
  return out + scoreLine(*this);
}

std::string Player::getDescentDetails(const std::string& elapsed) const {
  std::optional<int32_t> deepest;
  if (oubliette && hooks().deepestFloor) deepest = hooks().deepestFloor(*oubliette);
  // Levels count from zero and are read out from one: a deepest level of 4 is told as floor 5. The
  // party's own lowestLevel stands in when there is no oubliette, no hook, or no answer from it.
  int32_t floor = deepest.value_or(lowestLevel) + 1;
  std::string leader = leaderName(*this);
  std::string out = epitaphOpening();
  if (allHeroesDefeated()) {
    out += line("actors.epitaph.descentEnded", {{"leader", leader}, {"floor", floor}, {"elapsed", elapsed}});
    out += deathSentences(*this);
  } else {
    out += line("actors.epitaph.descentClimbed", {{"leader", leader}, {"floor", floor}, {"elapsed", elapsed}});
    if (anyDead(*this))
      out += line("actors.epitaph.notEveryoneClimbed") + deathSentences(*this);
    else
      out += line("actors.epitaph.allCameBack", {{"leader", leader}});
  }
  return out + questsAndExploits() + goldFinished() + scoreLine(*this);
}

// Most of the wording comes from hooks, and each unset one just drops its sentence. Deaths are
// told after the journey in either outcome, but only survivors get the line that introduces the
// losses.
std::string Player::getVelmoundDetails(const std::string& elapsed) const {
  const EpitaphHooks& h = hooks();
  std::string leader = leaderName(*this);
  bool escaped = !allHeroesDefeated();
  std::string out = epitaphOpening();
  if (h.velmoundEpitaph) out += sentence(h.velmoundEpitaph(leader, escaped, lowestLevel + 1, elapsed));
  if (velmound && h.velmoundJourney) out += sentence(h.velmoundJourney(*velmound));
  if (escaped) {
    if (anyDead(*this))
      out += line("velmound.escapedWithLosses") + deathSentences(*this);
    else if (h.velmoundAllEscaped)
      out += sentence(h.velmoundAllEscaped(leader));
  } else {
    out += deathSentences(*this);
  }
  // Repeats the heading and the exploits of questsAndExploits() without its count of quests, which
  // is why that method is not called here.
  out += line("actors.epitaph.exploits");
  for (const std::string& e : exploits) out += !e.empty() && e.back() == ' ' ? e : e + " ";
  return out + goldFinished() + scoreLine(*this);
}

}  // namespace actors
