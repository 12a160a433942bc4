#pragma once
// The page interface for players who use the mouse, touch or a screen
// reader's own reading of the page. While a menu is active it shows the
// menu as a titled list of buttons with a row of action buttons; otherwise
// a grid of exploring commands. A button injects an action that the next
// step handles as if its key were pressed, or runs a page operation; the
// interface itself never changes the game. Drawn once per step, after the
// game's update.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/menu.h"
#include "page/document.h"
#include "page/element_events.h"
#include "page/keys.h"

namespace game {
class Game;
}

namespace ui {

// A button of the action row or the command grid: its label and either the
// action it injects or what it runs.
struct CommandEntry {
  std::string label;
  std::string action;        // empty when run does the work
  std::function<void()> run;
};

class GameInterface {
 public:
  // firstPersonMode: the picture is shown and set to first-person moves;
  // keepSelectionInView: touch play is on. The game must outlive it, or
  // dispose be called first.
  GameInterface(game::Game& game, std::function<bool()> firstPersonMode, std::function<bool()> keepSelectionInView);
  ~GameInterface();
  GameInterface(const GameInterface&) = delete;
  GameInterface& operator=(const GameInterface&) = delete;

  void render();
  void dispose();
  // Lets go without touching the game or the page, which are gone already
  // (a reset of the whole page between tests).
  void abandon() { disposed_ = true; }

  void setDirectSpeech(bool on);
  std::string menuName() const;
  // What the shown menu's buttons were built from: a change rebuilds them.
  std::string menuSignature() const;
  void renderMenu(bool rebuild);
  void syncSelection(bool moveFocus);
  std::vector<CommandEntry> explorationCommands();
  std::vector<CommandEntry> menuActions();
  void renderCommands(bool rebuild);
  // Between the turns of a battle, or while a blocking line is spoken: the
  // page keeps what it shows.
  bool betweenTurns();
  // The menu is no longer the active one, or no longer open.
  bool stale(const std::shared_ptr<menus::Menu>& menu) const;

  bool directSpeech() const { return directSpeech_; }
  bool held() const { return held_; }
  const std::string& lastSignature() const { return lastSignature_; }

 private:
  void itemKey(const std::weak_ptr<menus::Menu>& menu, const page::KeyEvent& e, page::KeyDecision& d);
  void sectionKey(const page::KeyEvent& e, page::KeyDecision& d);
  void clearList(page::Element list);
  void fillButtons(page::Element container, const std::vector<CommandEntry>& entries,
                   std::function<bool()> live);
  void focusSectionWhenOnBody(std::string_view id);
  void openConsole();

  game::Game& game_;
  std::function<bool()> firstPersonMode_;
  std::function<bool()> keepSelectionInView_;
  std::shared_ptr<menus::Menu> lastMenu_;
  std::string lastSignature_;
  int32_t lastSelection_ = -1;
  bool directSpeech_ = false;
  bool held_ = false;
  bool disposed_ = false;
  std::vector<page::Element> itemButtons_;
  page::KeyListenerId sectionKeys_ = 0;
  // Shared with the language listener, which cannot be removed: it clears
  // the signature while the interface lives, and nothing afterwards.
  std::shared_ptr<GameInterface*> self_;
};

}  // namespace ui
