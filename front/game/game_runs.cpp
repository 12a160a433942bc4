/*
 * Carries a run from its start to its score and back to the title. startNewGame builds the world,
 * unless one is already loaded, then the player's ids and the starting party. endGame settles the
 * score and hands over to the score menu, or without menus runs doScoreDetails, saveBones and
 * endGameFinalize itself. That order matters, since resetParameters inside endGameFinalize
 * replaces the party the first two read. The gameEnded flag joins the two ends: endGame sets it
 * and returns at once while it is set, and startNewGame clears it.
 */
#include "game/game_runs.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "actors/actor.h"
#include "actors/graves.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/race.h"
#include "actors/test_flags.h"
#include "actors/undeath.h"
#include "combat/ai.h"
#include "combat/encounter.h"
#include "content/calendar.h"
#include "core/flow.h"
#include "core/random.h"
#include "core/task.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/floors.h"
#include "dungeon/population.h"
#include "dungeon/standard_floors.h"
#include "dungeon/world_data.h"
#include "dungeon/world_scores.h"
#include "game/bones.h"
#include "game/game.h"
#include "game/game_music.h"
#include "menus/title_menus.h"
#include "page/wall_clock.h"
#include "saves/clipboard.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

constexpr size_t MAX_GRAVES = 20;
constexpr int32_t OUBLIETTE_SCORE_PER_FLOOR = 50;
constexpr int32_t CAMPAIGN_FLOORS = 25;

// Null when there is no player, no hero, or an empty first slot, so callers test the result before
// using it.
std::shared_ptr<actors::Actor> firstHero(const Game& g) {
  if (!g.player || g.player->hero.empty()) return nullptr;
  return g.player->hero.front();
}

core::Task<void> announceCopy(bool copied) {
  speech::speechManager().speak(text::text(copied ? "game.score.copied" : "game.score.notCopied"));
  co_return;
}

// The spoken line of the run's leader and how the run ended.
std::string leaderLine(const Game& g, const std::string& ending) {
  // A missing hero, race or job leaves its part of the line empty, so a score can still be
  // recorded.
  auto hero = firstHero(g);
  std::string job;
  if (hero && !hero->job.empty() && hero->job.front()) job = hero->job.front()->spokenName();
  return text::text("game.score.leader", {{"name", hero ? hero->name() : std::string()},
                                          {"race", hero && hero->race ? hero->race->name : std::string()},
                                          {"job", job},
                                          {"ending", ending}});
}

std::string endingOf(const Game& g, int32_t depth) {
  // The labyrinth's daily and climbed-out endings, and the Velmound's
  // titles, come with those runs.
  if (g.player->mode == GameMode::Oubliette) return text::text("game.score.descent", {{"floor", depth}});
  return text::text("game.score.campaignEnding");
}

}  // namespace

std::string randomGameId() {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int32_t i = 0; i < 32; ++i) {
    // A hyphen goes in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12
    // digits.
    if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
    int32_t digit = core::randomInt(0, 16);
    // Two places are fixed by the UUID format: digit 12 is the version, 4, and digit 16 the
    // variant, 8 to b. They replace the digit just drawn.
    if (i == 12) digit = 4;
    if (i == 16) digit = 8 + core::randomInt(0, 4);
    out += hex[digit];
  }
  return out;
}

std::string getNewGameID() {
  std::string id;
  // A thrown error and an empty answer both end in the id made by randomGameId, so the run has an
  // id either way.
  try {
    id = page::randomUuid();
  } catch (const std::exception&) {
    id.clear();
  }
  return id.empty() ? randomGameId() : id;
}

void setupStartingParty(Game& g) {
  actors::Player& p = *g.player;
  auto first = firstHero(g);
  if (!first) return;
  if (!first->job.empty() && first->job.front()) first->outfitForJob(first->job.front()->type);
  p.setGold(0);
  first->skillPoints = 1;
  first->finalizeAbilities();
  if (auto wolfTemplate = actors::monsterTemplate(MonsterType::Wolf)) {
    auto wolf = actors::newActor(*wolfTemplate, true);
    wolf->inUse = true;
    // The wolf fights under its AI yet counts as one of the party. saveBones sets targetNPC and
    // isPlayerCharacter_ the other way for a leader who rises as undead.
    wolf->aiOnly = true;
    wolf->isPlayerCharacter_ = true;
    if (!wolf->ai) wolf->ai = std::make_shared<combat::AI>();
    wolf->ai->targetNPC = true;
    wolf->setFirstName(text::text("game.newCharacter.pet", {{"name", first->firstName()}}));
    wolf->named = true;
    wolf->gainsExperience = true;
    wolf->controlledBy = g.player;
    p.hero.push_back(wolf);
  }
  first->gainsExperience = true;
  p.setGold(0);
}

void speakIntroduction(Game& g) {
  auto first = firstHero(g);
  if (first) g.say("game.intro.name", {{"name", first->name()}, {"crime", first->crime}});
  switch (g.player->mode) {
    case GameMode::Oubliette:
      g.say("game.intro.oubliette");
      g.say("game.intro.descentBegun");
      break;
    case GameMode::Velmound:
      g.say("velmound.sentence");
      break;
    default:
      g.say("game.intro.campaign");
      g.say("game.intro.adventureBegun");
      break;
  }
}

void startNewGame(Game& g) {
  if (!g.player) return;
  // The two other modes return here before anything is changed, gameEnded included.
  actors::Player& p = *g.player;
  // The labyrinth's and the Velmound's own starts come with those runs.
  if (p.mode == GameMode::Oubliette || p.mode == GameMode::Velmound) return;
  // A loaded world keeps its date, floors and population. endGameFinalize clears the loaded flag,
  // so the run after it gets a new world.
  if (!g.worldData || !g.worldData->loaded) {
    core::Calendar::setDate(core::GameDate(1, 0, 1));
    core::Calendar::randomizeMonthDay();
    dungeon::setDungeonFloors(dungeon::createStandardDungeonFloors(CAMPAIGN_FLOORS));
    dungeon::WorldPopulation::population().clear();
    if (!g.worldData) g.worldData = std::make_shared<dungeon::WorldData>();
    g.worldData->worldPopulation = dungeon::WorldPopulation::create();
  }
  p.questSeed = core::randomInt(-10000000, 10000000);
  p.gameID = getNewGameID();
  p.saveVersion = SAVE_VERSION;
  // Lets endGame run again; it ignores calls while this is set.
  g.gameEnded = false;

  const auto& floors = dungeon::gDungeon();
  // The cache is emptied before it is filled, so nothing from an earlier run stays in it. The
  // floors must already be in place, since distribute works from them.
  dungeon::dungeonCache() = dungeon::DungeonCache();
  dungeon::dungeonCache().distribute(floors);
  // A new campaign's one roaming dragon waits in its lair on floor index 6.
  dungeon::DungeonPopulation::createNew();
  if (auto lairFloor = dungeon::dungeonFloor(DRAGON_LAIR_FLOOR)) dungeon::createMajorEncounter(*lairFloor, DRAGON_LAIR_FLOOR);

  auto floor0 = dungeon::dungeonFloor(0);
  if (floor0) g.pathFinder = dungeon::PathFinder(floor0->walkmap);
  // Comes before enterDungeon, so that the outfitted leader and the wolf are both in the party
  // when it enters the first floor.
  setupStartingParty(g);
  p.dateStartedAdventure = core::Calendar::today();
  if (floor0) p.enterDungeon(floor0);
  g.stockFloorLoot(0);
  g.setMajorEncounterDistances();
  g.loadGraves();
  if (p.hardMode) p.exploits.push_back(text::text("game.exploits.hardMode") + " ");
}

void resetParameters(Game& g) {
  actors::resetTestFlags();
  if (g.player) {
    actors::Player& p = *g.player;
    p.quests.clear();
    p.lastPosition = {0, 0};
    // The party becomes one blank actor rather than an empty list, so firstHero still finds
    // somebody.
    p.hero = {std::make_shared<actors::Actor>()};
    p.stepsSinceLastEncounter = 0;
    p.setFloor(0);
  }
  g.encounter = std::make_shared<combat::Encounter>();
  dungeon::WorldPopulation::population().clear();
  // Each list is emptied in place, and the cache keeps its number of lists.
  for (auto& list : dungeon::dungeonCache().cache) list.clear();
}

void saveBones(Game& g) {
  if (!g.player) return;
  actors::Player& p = *g.player;
  auto bones = std::make_shared<Bones>();
  // The labyrinth buries its whole party, which comes with that run.
  if (p.mode == GameMode::Oubliette) {
    bones->save();
    return;
  }
  auto first = firstHero(g);
  // A leader already in a grave is not buried twice, even if this runs again for the same run.
  const bool alreadyBuried =
      first && std::any_of(actors::graves().begin(), actors::graves().end(),
                           [&](const auto& grave) { return grave && actors::graveHolds(*grave, *first); });
  const bool trained = first && std::any_of(first->job.begin(), first->job.end(),
                                            [](const auto& job) { return job && job->trained; });
  if (first && first->dead && !alreadyBuried && !trained) {
    auto grave = std::make_shared<actors::Grave>();
    // The grave shares the leader's own actor and takes no copy, so the changes below also show on
    // the hero still in the party.
    grave->body = first;
    grave->level = p.floor();
    grave->mode = p.mode;
    const bool turned = actors::turnIntoUndead(first, UndeadType::Zombie, false);
    first->aiOnly = true;
    if (first->ai) first->ai->targetNPC = false;
    first->isPlayerCharacter_ = false;
    first->controlledBy.reset();
    // The grave joins the list when the leader was really turned; otherwise it is dropped here.
    if (turned) {
      auto& list = actors::graves();
      list.push_back(grave);
      // Drops the oldest graves from the front and keeps the newest 20: with 21 in the list, the
      // first one goes.
      if (list.size() > MAX_GRAVES) list.erase(list.begin(), list.end() - MAX_GRAVES);
      bones->save();
    }
  }
  bones->save();
}

// The text is taken by value so that the coroutine owns it while it waits; a reference could
// outlive the caller's string.
core::Task<bool> copyScoreToClipboard(std::string text) {
  bool copied = co_await saves::copyText(std::move(text));
  co_await announceCopy(copied);
  co_return copied;
}

core::Task<void> doScoreDetails(Game& g) {
  if (!g.player) co_return;
  actors::Player& p = *g.player;
  if (!g.highScoreList) g.highScoreList = dungeon::HighScoreList::fromStore();
  auto& items = g.highScoreList->items;
  // Entries are matched by run id, so a run scored more than once, as after a reload, replaces its
  // own entry instead of adding another.
  auto older = std::find_if(items.begin(), items.end(), [&](const auto& s) { return s && s->gameID == p.gameID; });
  const std::string details = p.getScoreDetails();
  const double score = p.finalScore();
  // An equal score keeps the older entry; a strictly higher one is needed to replace it.
  if (older == items.end() || score > (*older)->score) {
    // lowestLevel counts from zero: a lowestLevel of 4 is recorded as depth 5.
    const int32_t depth = p.lowestLevel + 1;
    auto entry = std::make_shared<dungeon::HighScore>();
    entry->leader = leaderLine(g, endingOf(g, depth));
    entry->score = score;
    entry->scoreDetails = details;
    entry->gameID = p.gameID;
    entry->mode = p.mode;
    entry->depth = depth;
    if (older != items.end()) {
      // The erase makes the iterator invalid, so the old score is compared before this and older
      // is not used after it.
      items.erase(older);
      g.say("game.score.replaced");
    }
    g.highScoreList->add(entry);
    g.highScoreList->save();
  } else {
    g.say("game.score.keptBest");
  }
  core::Task<bool> copying = saves::copyText(details);
  co_await core::sleep(1000);
  // A failure of speech is swallowed, so the result of the copy is still awaited and announced.
  try {
    co_await speech::speechManager().speakAndWait(details);
  } catch (const std::exception&) {
  }
  // Collected after the details have been spoken, so the word on the copy does not cut into them.
  const bool copied = co_await copying;
  co_await announceCopy(copied);
}

core::Task<void> endGameFinalize(Game& g) {
  if (g.player) g.player->quitGame = false;
  g.gameEnded = true;
  g.gameActive = false;
  g.stopSounds();
  resetParameters(g);
  // Input stays off while the title music fades in and speech finishes, so no key reaches the
  // half-reset game. It comes back on before the menu opens.
  g.inputDisabled = true;
  co_await titleAfterRunMusic(g);
  if (g.worldData) g.worldData->loaded = false;
  // An exception let through here would leave input disabled and the title menu unopened.
  try {
    co_await speech::speechManager().speakAndWait("");
  } catch (const std::exception&) {
  }
  g.inputDisabled = false;
  g.markMenuChanged();
  // The title's menu starts from a new player.
  g.createPlayer();
  g.openMainMenu();
}

core::Task<void> endGame(Game& g) {
  if (g.gameEnded || !g.player) co_return;
  // Set before the first wait, so a second call made while the music plays returns at once.
  g.gameEnded = true;
  if (g.inTown()) {
    g.setInTown(false);
    g.closeTownScreen();
    g.inputDisabled = false;
  }
  // Forgotten as well as stopped, so the next run's first floor starts it.
  if (g.explore.rainVolume) {
    g.stopRain();
    g.explore.rainVolume.reset();
  }
  // Set by a suspend-only save: the run is to be resumed, so it gets no score and no grave and
  // goes straight to the title.
  if (g.player->quitGame) {
    co_await endGameFinalize(g);
    co_return;
  }
  g.inputDisabled = true;
  co_await runEndMusic(g, g.velmoundEscaped());
  g.inputDisabled = false;
  actors::Player& p = *g.player;
  p.dateEndedAdventure = core::Calendar::today();
  // Fifty points for each floor reached: a lowestLevel of 4 adds (4 + 1) * 50 = 250. The cheat
  // rule comes after it, so the bonus is wiped as well.
  if (p.mode == GameMode::Oubliette) p.score += (p.lowestLevel + 1) * OUBLIETTE_SCORE_PER_FLOOR;
  if (p.usedCheats) p.score = 0;
  // The score menu finishes the run by the row chosen; without the menus
  // the run takes the score row at once.
  if (g.menus) {
    menus::viewScoreMenu(*g.menus);
    co_return;
  }
  co_await doScoreDetails(g);
  saveBones(g);
  co_await endGameFinalize(g);
}

void wireRuns(Game& g) {
  // Until these are filled, endGame and loadGraves are empty seams that do nothing, so
  // startNewGame would load no graves.
  g.endGame.fill([&g] { return endGame(g); });
  g.loadGraves.fill([] { std::make_shared<Bones>()->load(); });
}

}  // namespace game
