/*
 * Takes the player from naming a hero to the first moment of a run, through a chain of menus in
 * which each handler opens the next. The hero being made is shared through the game's
 * characterInCreation: naming fills a default human, and choosing an ancestry replaces it with a
 * new actor that inherits the names. The voice menu is skipped when there are not two different
 * voices to hear. Choosing a job launches beginRun, which puts the hero at the head of the party,
 * runs the opening and only then marks the game active.
 */
#include "menus/character_creation.h"

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/fence.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "content/game_database.h"
#include "content/lookups.h"
#include "content/names.h"
#include "content/text_names.h"
#include "core/flow.h"
#include "game/constants.h"
#include "game/game.h"
#include "magic/ability_mold.h"
#include "menus/character_menus.h"
#include "menus/hero_names.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// Named, since a literal inside an awaited expression trips the compiler.
constexpr const char* kFirstNamePrompt = "game.newCharacter.firstName";
constexpr const char* kFamilyNamePrompt = "game.newCharacter.familyName";

using HeroPtr = std::shared_ptr<actors::Actor>;

void speak(const std::string& line) { speech::speechManager().speak(line); }

// The cue a voice is heard by: its attack, else its struck cue.
std::optional<std::string> voiceCue(const actors::EventSounds& sounds) {
  if (sounds.attack.hasCue()) return sounds.attack.peekCue();
  if (sounds.struck.hasCue()) return sounds.struck.peekCue();
  // No cue at all makes selectAncestry skip the voice menu.
  return std::nullopt;
}

// Rows that need no unlocking pass without asking the hook, and a debug build passes them all.
bool ancestryUnlocked(const CreationSteps& steps, const db::RaceMasterRow& row) {
  if (!row.must_unlock || game::DEBUG_BUILD) return true;
  return steps.ancestryUnlocked && steps.ancestryUnlocked(row.race_monster_type);
}

std::vector<MonsterType> playableAncestries(const CreationSteps& steps) {
  std::vector<MonsterType> out;
  for (const db::RaceMasterRow& row : db::gameDatabase().RaceMaster) {
    auto tmpl = actors::MonsterTemplate::templateOf(row.race_monster_type);
    // An ancestry needs a template that may be a player character, and the fence must allow it;
    // unlocking is tested only after that.
    if (!tmpl || !tmpl->canBePC || !actors::fenceAllowsAncestry(row.race_monster_type)) continue;
    if (!ancestryUnlocked(steps, row)) continue;
    out.push_back(row.race_monster_type);
  }
  return out;
}

// Changes the menu it is given and hands the same one back, so it can wrap the argument of
// openMenu.
std::shared_ptr<Menu> returning(std::shared_ptr<Menu> menu) {
  menu->returnToPrevious = true;
  menu->canCancel = true;
  return menu;
}

void openJobMenu(MenuController& c, const HeroPtr& hero) {
  c.game.say("menus.creation.chooseJob");
  // A hero without a race gets an empty job list.
  std::vector<JobType> jobs = hero->race ? offeredJobs(hero->race->monsterType()) : std::vector<JobType>{};
  auto menu = Menu::fromList(
      jobs,
      [](JobType job) {
        const db::JobMasterRow* row = db::jobRow(job);
        return row ? db::jobName(row->job_name) : std::string();
      },
      MenuType::CharacterCreationChooseJob);
  openMenu(c, returning(menu));
}

}  // namespace

// The coroutine holds only the pointer across its awaits, so the controller must outlive it.
core::Task<void> createNewCharacter(MenuController* c) {
  game::Game& g = c->game;
  // An empty menu takes the place of the active one while the world is reset and the names are
  // asked for.
  g.setActiveMenu(std::make_shared<Menu>());
  if (c->creation.resetWorld) c->creation.resetWorld();
  g.townEntered = game::TownEntered::None;
  g.say("game.newCharacter.title");
  // This human mainly carries the names; selectAncestry builds the actor that is actually played.
  HeroPtr hero = actors::defaultHuman();
  hero->named = true;
  g.characterInCreation = hero;
  while (true) {
    TextEntryResult first = co_await g.dialogs.textEntry(nameQuestion(kFirstNamePrompt, false));
    // Any result other than None abandons creation for the main menu. The family name prompt works
    // the same way.
    if (first.result != DialogResult::None) {
      g.openMainMenu();
      co_return;
    }
    std::string firstName = cleanName(first.text);
    std::string familyName;
    // A first name that is blank after cleaning gets a generated one, and the family name is not
    // asked for. Refusing the name and leaving it blank again draws another.
    if (firstName.empty()) {
      firstName = core::NameGenerator::getName();
    } else {
      TextEntryResult family = co_await g.dialogs.textEntry(nameQuestion(kFamilyNamePrompt, true));
      if (family.result != DialogResult::None) {
        g.openMainMenu();
        co_return;
      }
      familyName = cleanName(family.text);
    }
    // "Ann" and "Reed" give "Ann Reed"; with no family name it is just "Ann", without a trailing
    // space.
    std::string full = familyName.empty() ? firstName : firstName + " " + familyName;
    std::string question = text::text("game.newCharacter.confirmName", {{"name", full}});
    std::optional<bool> sure = co_await g.dialogs.yesNo(question);
    // The answer has three outcomes: none leaves for the main menu, no asks for the names again,
    // and yes stores them on the hero and ends the loop.
    if (!sure) {
      g.openMainMenu();
      co_return;
    }
    if (!*sure) continue;
    hero->firstName_ = firstName;
    hero->lastName = familyName;
    break;
  }
  g.say("game.newCharacter.chooseAncestry");
  std::vector<MonsterType> ancestries = playableAncestries(c->creation);
  auto menu = Menu::fromList(ancestries, [](MonsterType t) { return db::monsterDisplayName(t); },
                             MenuType::CharacterCreationChooseRace);
  // This is the first menu of the chain, so it does not return to the empty menu set at the start.
  menu->returnToPrevious = false;
  menu->canCancel = true;
  openMenu(*c, menu);
}

void selectAncestry(MenuController& c) {
  game::Game& g = c.game;
  auto ancestry = g.activeMenu()->getSelectionObject().get<MonsterType>();
  HeroPtr old = g.characterInCreation;
  if (!ancestry || !old) return;
  auto tmpl = actors::MonsterTemplate::templateOf(*ancestry);
  if (!tmpl) return;
  // Each choice builds a new actor, so nothing of a previously tried ancestry lingers; only the
  // names are carried over.
  HeroPtr hero = actors::newBareActor(*tmpl, true);
  hero->firstName_ = old->firstName_;
  hero->lastName = old->lastName;
  hero->named = true;
  hero->setGender(Gender::Neutral);
  hero->voiceSet = VoiceSet::Voice1;
  hero->takeSounds(*tmpl);
  // From here the voice and job handlers work on the new actor. If the player goes back and picks
  // again, the names are copied from this one.
  g.characterInCreation = hero;
  std::optional<std::string> male = voiceCue(tmpl->sounds);
  std::optional<std::string> female = voiceCue(tmpl->femaleSounds);
  // With a cue missing, or the same cue for both, there is nothing to choose between, and the hero
  // keeps the Voice1 set above.
  if (!male || !female || *male == *female) return openJobMenu(c, hero);
  std::vector<MenuItem> rows;
  const std::pair<const char*, std::string> voices[] = {{"menus.creation.voice1", *male},
                                                        {"menus.creation.voice2", *female}};
  for (const auto& [label, cue] : voices) {
    MenuItem row;
    row.id = static_cast<int32_t>(rows.size());
    row.name = text::text(label);
    // Relies on the order of the voices array: id 0 is Voice1 with the male cue, id 1 is Voice2
    // with the female one.
    row.element = MenuPayload::value(row.id == 0 ? VoiceSet::Voice1 : VoiceSet::Voice2);
    row.previewCue = cue;
    row.previewCount = 3;
    row.previewSizePitch = hero->sizePitch();
    rows.push_back(std::move(row));
  }
  auto menu = returning(std::make_shared<Menu>(std::move(rows), MenuType::CharacterCreationChooseVoice));
  std::string name = hero->name();
  // A name such as "James" takes the separate wording for names ending in s; an empty name takes
  // the usual one.
  bool endsInS = !name.empty() && (name.back() == 's' || name.back() == 'S');
  menu->name = text::text(endsInS ? "menus.creation.chooseVoiceAfterS" : "menus.creation.chooseVoice", {{"name", name}});
  menu->repeatName = true;
  openMenu(c, menu);
}

void selectVoice(MenuController& c) {
  HeroPtr hero = c.game.characterInCreation;
  auto voice = c.game.activeMenu()->getSelectionObject().get<VoiceSet>();
  if (!hero || !voice || !hero->race) return;
  hero->voiceSet = *voice;
  // Both choices assign the sounds, so going back from Voice2 to Voice1 restores the template's
  // first set.
  if (auto tmpl = actors::MonsterTemplate::templateOf(hero->race->monsterType()))
    hero->sounds = *voice == VoiceSet::Voice2 ? tmpl->femaleSounds : tmpl->sounds;
  openJobMenu(c, hero);
}

void selectCreationJob(MenuController& c) {
  auto job = c.game.activeMenu()->getSelectionObject().get<JobType>();
  if (!job) return;
  // The controller and job are copied into the lambda and passed on as arguments, so beginRun does
  // not depend on this function's locals.
  MenuController* controller = &c;
  JobType chosen = *job;
  c.blocking([controller, chosen] { return beginRun(controller, chosen); });
}

core::Task<void> beginRun(MenuController* c, JobType job) {
  game::Game& g = c->game;
  HeroPtr hero = g.characterInCreation;
  // The job menu is held from before the awaits, so it is the one closed at the end even if
  // another has become active meanwhile.
  std::shared_ptr<Menu> menu = g.activeMenu();
  if (!hero || !g.player) co_return;
  // Slot 0 must exist before it is assigned. An existing first job is replaced rather than pushed
  // along.
  if (hero->job.empty()) hero->job.push_back(nullptr);
  hero->job[0] = actors::makeJob(job, true, hero);
  hero->job[0]->loadJobAbilities(hero);
  hero->setIsPlayerCharacter(true);
  hero->gainsExperience = true;
  hero->controlledBy = g.player;
  // The hero takes the first place in the party: added when the party is empty, otherwise
  // replacing whoever stood there.
  if (g.player->hero.empty()) {
    g.player->hero.push_back(hero);
  } else {
    g.player->hero[0] = hero;
  }
  c->sounds.play("MainMenuSelect", std::nullopt);
  if (c->creation.stopMusic) c->creation.stopMusic();
  g.say("menus.creation.starting");
  c->sounds.rain(80);
  // Awaited to its end, so the opening chosen below depends on the state the new run has left.
  if (c->creation.startNewGame) co_await c->creation.startNewGame();
  if (g.inVelmound()) {
    if (c->creation.sealingScene) co_await c->creation.sealingScene();
  } else {
    c->sounds.play("chaindoorclose", std::nullopt);
    co_await core::sleep(600);
    c->sounds.play("chaindooropen", std::nullopt);
    c->sounds.rain(55);
    if (c->creation.introduction) c->creation.introduction();
  }
  // Set after the awaited opening steps, so the game is not marked active by this flow while they
  // are still running.
  g.gameActive = true;
  if (menu) menu->active = false;
  g.setUpperDungeonTheme();
  if (c->creation.playTheme) c->creation.playTheme();
}

void describeAncestry(MonsterType ancestry) {
  std::string key(enumName(ancestry).value_or(""));
  // An ancestry without a text of its own goes straight on to its skills.
  if (auto about = text::tryText("menus", "creation.ancestryAbout." + key)) speak(*about);
  const std::vector<std::shared_ptr<actors::Skill>>* skills = actors::loaderTables().raceSkills.get(ancestry);
  if (skills && !skills->empty()) {
    std::vector<std::string> names;
    for (const auto& s : *skills)
      if (s) names.push_back(s->spokenName());
    // The count is of the names gathered, so it agrees with the spoken list even when empty
    // entries were skipped.
    speak(text::text("menus.creation.ancestrySkills", {{"count", static_cast<int32_t>(names.size())},
                                                      {"skills", text::joinList(names)}}));
  }
  const std::vector<std::shared_ptr<magic::AbilityMold>>* abilities = actors::loaderTables().raceAbilities.get(ancestry);
  if (abilities && !abilities->empty()) {
    speak(text::text("menus.creation.ancestryAbilities", {{"count", static_cast<int32_t>(abilities->size())}}));
    for (const auto& a : *abilities) {
      if (!a) continue;
      std::string about = a->description();
      // An ability without a description is spoken by name alone.
      speak(about.empty() ? a->spokenName()
                          : text::text("explore.jobOffer.ability", {{"name", a->spokenName()}, {"description", about}}));
    }
  }
  std::vector<JobType> jobs = offeredJobs(ancestry);
  if (jobs.empty()) return speak(text::text("menus.creation.ancestryNoJobs"));
  std::vector<std::string> names;
  // Jobs without a table row are left out of both list and count: of three offered with one
  // lacking a row, two are announced.
  for (JobType j : jobs)
    if (const db::JobMasterRow* row = db::jobRow(j)) names.push_back(db::jobName(row->job_name));
  speak(text::text("menus.creation.ancestryJobs",
                   {{"count", static_cast<int32_t>(names.size())}, {"jobs", text::joinList(names)}}));
}

}  // namespace menus
