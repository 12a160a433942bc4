/*
 * Turns the keys of one step into game operations. defaultDispatch builds the ordered table and
 * runDispatch walks it from the top: an entry's actions are tested first, then its gate, then its
 * operation runs. Gates are read as the walk reaches them, so an operation can change what later
 * gates see, and the order of the entries is part of the behaviour. Pass::End from an operation
 * cuts off the rest of the walk, the closing menu speech included. Several keys serve both
 * exploring and battle, and their operations choose by battleActive.
 */
#include "game/dispatch.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "menus/modal_stack.h"
#include "menus/navigation.h"
#include "saves/preferences.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

bool notIntro(Game& g) { return !g.playingIntro; }
bool duringIntro(Game& g) { return g.playingIntro; }
// Needs a run in progress and the game's input on. runActive leaves out the input test and
// inputOkGate leaves out the run, so entries behind that one can also answer at the title.
bool runInputOk(Game& g) { return notIntro(g) && g.gameActive && g.inputOk(); }
bool runActive(Game& g) { return notIntro(g) && g.gameActive; }
bool inputOkGate(Game& g) { return notIntro(g) && g.inputOk(); }

Pass go() { return Pass::Go; }

// Starts a flow through runBlocking, not awaited.
template <typename Flow>
void blocking(Game& g, Flow flow) {
  // The closure keeps g by reference and copies the member pointer, so the game must outlive the
  // started flow.
  g.startFlow(g.runBlocking([&g, flow] { return (g.*flow)(); }));
}

DispatchEntry entry(std::string_view name, std::vector<std::string_view> actions, bool (*gate)(Game&),
                    std::function<Pass(Game&)> operation, ActionKind kind = ActionKind::Pressed,
                    bool endsPass = false) {
  // The name and the action ids are stored as views, so the text they point to must outlive the
  // table. String literals do.
  return DispatchEntry{name, std::move(actions), kind, gate, std::move(operation), endsPass};
}

// A key pressed that is not one of those that keep auto-travel going.
bool stopsTravel(Game& g) {
  if (!notIntro(g) || !g.traveller->active()) return false;
  const auto& keys = g.input.pressedKeys();
  // One key outside the list is enough: a keeping key held with another key still stops the
  // journey, and no pressed key at all leaves it going.
  return std::any_of(keys.begin(), keys.end(), [](const std::string& k) {
    return std::find(TRAVEL_KEEPING_KEYS.begin(), TRAVEL_KEEPING_KEYS.end(), k) == TRAVEL_KEEPING_KEYS.end();
  });
}

// The screen reader's wait, one step longer or shorter, within 0..10.
Pass changeWait(Game& g, double by, std::string_view said) {
  // At 10 a step of 1 gives 11, which is cut back to 10; at 0 a step of -1 stays at 0. The phrase
  // is spoken either way.
  double wait = std::clamp(g.preferences.screenReaderWait() + by, 0.0, 10.0);
  g.preferences.set("screenReaderWait", wait);
  // The speech manager works from its own settings, so the new wait is set there as well as in the
  // preferences.
  speech::speechManager().settings.screenReaderWait = wait;
  saves::savePreferences(g.preferences);
  g.say(said);
  return go();
}

bool notSynth(Game& g) { return notIntro(g) && speech::speechManager().settings.mode != speech::SpeechMode::Synth; }

bool comparable(MenuType type) {
  return type == MenuType::Inventory || type == MenuType::PickUp || type == MenuType::ShopBuy ||
         type == MenuType::ShopSell || type == MenuType::EquipmentSelect;
}

}  // namespace

std::vector<DispatchEntry> defaultDispatch() {
  std::vector<DispatchEntry> t;
  // Any key but a modifier stops auto-travel.
  t.push_back(entry("stopTravel", {}, stopsTravel, [](Game& g) {
    // First in the table, so the key that starts a journey further down cannot cancel it in the
    // same pass, while a journey already under way is stopped before the new key acts.
    g.traveller->stop("explore.travel.stopped");
    return go();
  }));

  // The keys of the main window: walking or moving in a menu, back, and the
  // category keys.
  const std::pair<std::string_view, Direction> moves[] = {{"move.west", Direction::West},
                                                          {"move.east", Direction::East},
                                                          {"move.south", Direction::South},
                                                          {"move.north", Direction::North}};
  for (const auto& [action, direction] : moves) {
    // Copied to a plain local because a lambda cannot capture a structured binding before C++20,
    // and captured by value because the table outlives this loop.
    Direction d = direction;
    t.push_back(entry(
        "moveKey", {action}, notIntro,
        [d](Game& g) {
          // On a list its items can be worn from, the sideways keys offer
          // the wear menu.
          bool sideways = d == Direction::West || d == Direction::East;
          // With input disabled, or with no wear menu on offer, the sideways key falls through to
          // moveKey like the other two directions.
          if (sideways && !g.inputDisabled && g.wearMenuApplies()) {
            g.wearMenu();
            return go();
          }
          menus::moveKey(g.menuContext(), d);
          return go();
        },
        ActionKind::Repeat));
  }
  t.push_back(entry(
      "escapeKey", {"system.back"}, notIntro,
      [](Game& g) {
        menus::escapeKey(g.menuContext());
        return go();
      },
      ActionKind::Repeat));
  t.push_back(entry(
      "tabKey", {"menu.nextCategory"}, notIntro,
      [](Game& g) {
        menus::tabKey(g.menuContext(), false);
        return go();
      },
      ActionKind::Repeat));
  t.push_back(entry(
      "tabKey", {"menu.previousCategory"}, notIntro,
      [](Game& g) {
        menus::tabKey(g.menuContext(), true);
        return go();
      },
      ActionKind::Repeat));

  // While the intro plays, selecting ends it and nothing else is heard.
  t.push_back(entry(
      "endIntro", {"system.select"}, duringIntro,
      [](Game& g) {
        // The entry ends the pass so that the same press cannot reach selectKey below, whose gate
        // holds as soon as playingIntro is off.
        g.endIntro();
        return go();
      },
      ActionKind::Pressed, true));

  t.push_back(entry("setSpeakMode", {"speech.modeSynth"}, notIntro, [](Game& g) {
    g.setSpeakMode(saves::kSpeakSynth);
    return go();
  }));
  t.push_back(entry("setSpeakMode", {"speech.modeScreenReader"}, notIntro, [](Game& g) {
    g.setSpeakMode(saves::kSpeakScreenReader);
    return go();
  }));
  t.push_back(entry("doKeyList", {"system.keyHelp"}, notIntro, [](Game& g) {
    g.startFlow(g.doKeyList());
    return go();
  }));
  t.push_back(entry("waitLonger", {"speech.waitLonger"}, notSynth,
                    [](Game& g) { return changeWait(g, 1, "game.speech.waitLonger"); }));
  t.push_back(entry("waitShorter", {"speech.waitShorter"}, notSynth,
                    [](Game& g) { return changeWait(g, -1, "game.speech.waitShorter"); }));
  t.push_back(entry("skipCurrent", {"speech.skip"}, notIntro, [](Game&) {
    speech::speechManager().skipCurrent();
    return go();
  }));

  // The exploring keys, during a run and with the game's input on.
  t.push_back(entry("contextMenu", {"menu.contextMenu"}, runInputOk, [](Game& g) {
    g.contextMenu();
    return go();
  }));
  t.push_back(entry("contextAction", {"explore.contextAction"}, runInputOk, [](Game& g) {
    g.contextAction();
    return go();
  }));
  t.push_back(entry("featureMenu", {"explore.interact"}, runInputOk, [](Game& g) {
    // The tests run left to right: featureMenu is called only with no menu open and no battle on,
    // and the phrase is heard only when it was called and returned false. Otherwise the key is
    // silent.
    if (!g.menuOpen() && !g.battleActive() && !g.featureMenu()) g.say("explore.feature.nothingToUse");
    return go();
  }));
  // Gated without the input test, so the refusal can be spoken even when input is off; the
  // operation checks inputOk itself before it opens the portal.
  t.push_back(entry("townPortal", {"explore.townPortal"}, runActive, [](Game& g) {
    bool menu = g.menuOpen();
    if (g.inputOk() && !g.battleActive() && !menu && (g.ownsTownPortal() || DEBUG_BUILD)) {
      blocking(g, &Game::townPortal);
    } else if (!menu && g.inVelmound()) {
      g.say("velmound.noTownPortal");
    }
    return go();
  }));
  t.push_back(entry("doShop", {"explore.shop"}, runInputOk, [](Game& g) {
    if (g.battleActive()) return Pass::End;
    if (std::optional<ShopHere> shop = g.shopHere()) {
      if (shop->hasItems) {
        g.doShop();
      } else {
        g.say("explore.shop.closed", {{"shop", shop->name}});
      }
    }
    return go();
  }));
  t.push_back(entry("directionsToSecret", {"explore.knownSecret"}, runInputOk, [](Game& g) {
    if (g.secretKnown()) {
      g.directionsToSecret(text::text("explore.directions.mysteriousArea"));
    } else {
      g.say("explore.directions.noSecret");
    }
    return go();
  }));
  t.push_back(entry(
      "doClosestUnexplored", {"explore.nearestUnexplored"},
      [](Game& g) { return runInputOk(g) && !g.pressed("explore.knownSecret"); },
      [](Game& g) {
        g.doClosestUnexplored();
        return go();
      }));
  t.push_back(entry("doLocation", {"explore.location"}, runInputOk, [](Game& g) {
    g.battleActive() ? g.turnOrder() : g.doLocation();
    return go();
  }));
  t.push_back(entry("doSave", {"explore.save"}, runInputOk, [](Game& g) {
    if (g.battleActive()) {
      g.say("game.save.inCombat");
      return Pass::End;
    }
    blocking(g, &Game::doSave);
    return go();
  }));
  t.push_back(entry("doDownstair", {"explore.stairsDown", "explore.travelDown"}, runInputOk, [](Game& g) {
    if (g.battleActive()) return Pass::End;
    // floorIndex counts from 0, so with a depth of 10 the last floor would have index 9. The
    // oubliette is exempt and goes on to the checks below.
    if (g.floorIndex() == MAX_DUNGEON_DEPTH - 1 && !g.inOubliette()) {
      g.say("explore.stairs.noneDown");
      return Pass::End;
    }
    // Travel wins when both actions are pressed. With a menu open the travel key acts as the plain
    // stairs key and reaches doDownstair.
    if (g.pressed("explore.travelDown") && !g.menuOpen()) {
      g.traveller->travelToDownstair();
      return Pass::End;
    }
    g.doDownstair(false);
    return go();
  }));
  t.push_back(entry("doUpstair", {"explore.stairsUp", "explore.travelUp"}, runInputOk, [](Game& g) {
    if (g.battleActive()) return Pass::End;
    if (g.floorIndex() == 0) {
      g.say(g.inVelmound() ? "velmound.sealedDoor" : "explore.stairs.noneUp");
      return Pass::End;
    }
    if (g.inOubliette()) {
      g.say("explore.stairs.oublietteNoWayUp");
      return Pass::End;
    }
    if (g.pressed("explore.travelUp") && !g.menuOpen()) {
      g.traveller->travelToUpstair();
      return Pass::End;
    }
    g.doUpstair(false);
    return go();
  }));
  t.push_back(entry("magicMenu", {"explore.magic"}, runInputOk, [](Game& g) {
    g.battleActive() ? g.battleMagicMenu() : g.magicMenu();
    return go();
  }));
  t.push_back(entry("doGet", {"explore.get"}, runInputOk, [](Game& g) {
    g.battleActive() ? g.battleGet() : g.doGet();
    return go();
  }));
  t.push_back(entry("doDrop", {"menu.drop"}, runInputOk, [](Game& g) {
    // menuOpen comes first because activeMenu is dereferenced after it. An open inventory wins
    // over the battle: the key drops there, and defends only in a battle without that menu.
    bool inventory = g.menuOpen() && g.activeMenu()->type == MenuType::Inventory;
    if (g.battleActive() && !inventory) {
      g.defend();
    } else if (inventory) {
      blocking(g, &Game::doDrop);
    }
    return go();
  }));
  t.push_back(entry("questList", {"explore.quests"}, runInputOk, [](Game& g) {
    if (g.menuOpen()) return Pass::End;
    g.questList();
    return go();
  }));
  t.push_back(entry(
      "itemPile", {"testing.itemPile"}, runInputOk,
      [](Game& g) {
        g.itemPile();
        return go();
      },
      ActionKind::Pressed, true));
  t.push_back(entry("inventoryMenu", {"explore.inventory"}, runInputOk, [](Game& g) {
    if (g.battleActive()) {
      g.battleInventory();
    } else if (!g.menuOpen()) {
      g.inventoryMenu();
    }
    return go();
  }));
  t.push_back(entry("equipmentMenu", {"explore.equipment"}, runInputOk, [](Game& g) {
    if (g.battleActive()) {
      g.battleEquip();
    } else if (g.menuOpen()) {
      if (g.wearMenuApplies()) g.wearMenu();
    } else {
      g.equipmentMenu();
    }
    return go();
  }));
  // Examining works at the title too, on the open menu's row.
  t.push_back(entry("examine", {"menu.examine"}, inputOkGate, [](Game& g) {
    // The gate does not ask for a run, so gameActive is tested before describing the surroundings.
    if (g.menuOpen()) {
      g.examineSelection();
    } else if (g.gameActive) {
      g.describeHere();
    }
    return go();
  }));
  t.push_back(entry("secretSearch", {"explore.search"}, runInputOk, [](Game& g) {
    if (g.menuOpen()) return Pass::End;
    g.secretSearch();
    return go();
  }));
  t.push_back(entry("fight", {"battle.fight", "battle.fightPickAmmo"}, runInputOk, [](Game& g) {
    if (g.battleActive()) g.fight(g.pressed("battle.fightPickAmmo"));
    return go();
  }));
  t.push_back(entry("statusMenu", {"explore.status"}, runInputOk, [](Game& g) {
    g.statusMenu();
    return go();
  }));
  t.push_back(entry("compare", {"menu.compare"}, runInputOk, [](Game& g) {
    // A list of items is compared even during a battle; throwing comes next, and the hero's
    // details are left for the rest.
    if (g.menuOpen() && comparable(g.activeMenu()->type)) {
      g.compareMenu();
    } else if (g.battleActive()) {
      g.throwAction();
    } else {
      g.heroDetails();
    }
    return go();
  }));
  t.push_back(entry("doConsole", {"system.console"}, runInputOk, [](Game& g) {
    blocking(g, &Game::doConsole);
    return go();
  }));
  t.push_back(entry("copyBugReport", {"system.bugReport"}, runInputOk, [](Game& g) {
    blocking(g, &Game::copyBugReport);
    return go();
  }));

  // Selecting in the active menu; a menu that holds its selection holds
  // the rest of the pass too.
  t.push_back(entry("selectKey", {"system.select"}, notIntro, [](Game& g) {
    if (g.inputDisabled || menus::modalOpen()) return Pass::End;
    // Read before selectKey, since selecting may replace the active menu.
    bool waiting = g.menuOpen() && g.activeMenu()->wait;
    menus::selectKey(g.menuContext());
    return waiting ? Pass::End : go();
  }));
  t.push_back(entry("skillPointKey", {"explore.skillPointUp"}, notIntro, [](Game& g) {
    g.skillPointKey(true);
    return go();
  }));
  t.push_back(entry("skillPointKey", {"explore.skillPointDown"}, notIntro, [](Game& g) {
    g.skillPointKey(false);
    return go();
  }));
  t.push_back(entry("travelMenu", {"explore.travelTo", "testing.floorDown", "testing.floorUp"}, inputOkGate,
                    [](Game& g) {
                      // Battle is tested first, so the testing keys do nothing of their own there.
                      // Outside it they call the stairs even with a menu open, while travelMenu
                      // needs all menus closed.
                      if (g.battleActive()) {
                        g.techniques();
                      } else if (g.pressed("testing.floorDown")) {
                        g.doDownstair(true);
                      } else if (g.pressed("testing.floorUp")) {
                        g.doUpstair(true);
                      } else if (!g.menuOpen()) {
                        g.travelMenu();
                      }
                      return go();
                    }));
  t.push_back(entry(
      "repeatKey", {"menu.repeatSelection"},
      [](Game& g) { return notIntro(g) && !g.pressed("speech.modeSynth") && !g.pressed("speech.modeScreenReader"); },
      [](Game& g) {
        menus::repeatKey(g.menuContext());
        return go();
      }));
  t.push_back(entry("doRest", {"explore.rest"}, inputOkGate, [](Game& g) {
    if (g.battleActive()) {
      g.retreat();
      return go();
    }
    if (g.menuOpen()) return Pass::End;
    blocking(g, &Game::doRest);
    return go();
  }));
  // Last: the active menu is spoken when it changed.
  t.push_back(entry("speakIfChanged", {}, notIntro, [](Game& g) {
    // Has no actions, so it runs in each pass that gets this far outside the intro, after the
    // operations that may have changed the menu.
    g.menuDriver.speakIfChanged();
    return go();
  }));
  return t;
}

void runDispatch(Game& game, const std::vector<DispatchEntry>& entries) {
  for (const DispatchEntry& e : entries) {
    if (!e.actions.empty()) {
      bool active = std::any_of(e.actions.begin(), e.actions.end(), [&](std::string_view id) {
        return e.kind == ActionKind::Repeat ? game.repeat(id) : game.pressed(id);
      });
      if (!active) continue;
    }
    // A missing gate lets the entry through. A failed one skips only this entry, even when it is
    // marked endsPass: system.select outside the intro matches endIntro, fails duringIntro, and
    // goes on to selectKey.
    if (e.gate && !e.gate(game)) continue;
    Pass pass = e.operation ? e.operation(game) : Pass::Go;
    if (pass == Pass::End || e.endsPass) return;
  }
}

}  // namespace game
