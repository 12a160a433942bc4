/*
 * Decides at each step what the interface section of the page shows: nothing in town, the old
 * content while it is held, the active menu, or the exploring commands. render() describes the
 * wanted content in a signature and rebuilds the buttons only when that differs from the last one,
 * so clearing lastSignature_ is the way to force a rebuild. The listeners set up in the
 * constructor outlast single renders, and dispose() puts the page and the menu driver back.
 */
#include "ui/game_interface.h"

#include <utility>

#include "core/enum_names.h"
#include "game/game.h"
#include "menus/modal_stack.h"
#include "page/focus.h"
#include "speech/speech_manager.h"
#include "text/inflection.h"
#include "text/languages.h"
#include "text/text.h"
#include "ui/interface_elements.h"
#include "ui/page_writes.h"

namespace ui {

GameInterface::GameInterface(game::Game& game, std::function<bool()> firstPersonMode,
                             std::function<bool()> keepSelectionInView)
    : game_(game),
      firstPersonMode_(std::move(firstPersonMode)),
      keepSelectionInView_(std::move(keepSelectionInView)),
      self_(std::make_shared<GameInterface*>(this)) {
  game_.menuDriver.usesDomFocus = true;
  if (auto section = pageElement(kInterfaceSection))
    sectionKeys_ = page::addElementKeyDownListener(
        *section, [this](const page::KeyEvent& e, page::KeyDecision& d) { sectionKey(e, d); });
  // Names and labels change with the language: the next render rebuilds.
  std::weak_ptr<GameInterface*> weak = self_;
  text::onLanguageChange([weak] {
    // An empty signature also lifts a hold, so the new language appears on the next render even
    // between the turns of a battle.
    if (auto self = weak.lock()) (*self)->lastSignature_.clear();
  });
}

GameInterface::~GameInterface() {
  // self_ is already null if dispose() ran before. After abandon() it is still set, and dispose()
  // then returns at once without touching the page.
  if (self_) *self_ = nullptr;
  dispose();
}

void GameInterface::render() {
  if (disposed_) return;
  auto section = pageElement(kInterfaceSection);
  if (!section) return;
  // 1. The town screens draw their own page.
  if (game_.inTown() && !game_.menuOpen()) {
    writeHidden(*section, true);
    // Forgetting the signature makes the first render after the town rebuild.
    lastSignature_.clear();
    return;
  }
  writeHidden(*section, false);
  // 2.
  held_ = !lastSignature_.empty() && betweenTurns();
  // The last menu, signature and selection stay untouched during a hold, so the first render after
  // it compares with what the page still shows.
  if (held_) return;
  // 3.
  bool native = speech::speechManager().nativeMenuSpeech();
  if (directSpeech_ != native) {
    setDirectSpeech(native);
    // Switching the speech mode also changes where the focus belongs; for a menu, the forced
    // rebuild moves it there.
    lastSignature_.clear();
  }
  // 4.
  if (game_.menuOpen()) {
    const std::shared_ptr<menus::Menu>& menu = game_.activeMenu();
    std::string signature = menuSignature();
    // The signature alone is not enough: a second menu with the same name and rows is another
    // object, and the old buttons would find theirs stale. lastMenu_ keeps the old menu alive, so
    // a new one cannot share its address.
    bool rebuild = menu != lastMenu_ || signature != lastSignature_;
    renderMenu(rebuild);
    lastMenu_ = menu;
    lastSignature_ = std::move(signature);
    return;
  }
  // 5.
  std::string signature = "idle";
  if (game_.playingIntro) {
    signature = "intro";
  } else if (game_.gameActive) {
    signature = std::string("exploration:") + (firstPersonMode_ && firstPersonMode_() ? "first-person" : "cardinal");
  }
  // A remembered menu means the menu view was drawn last, so the commands are built afresh.
  renderCommands(signature != lastSignature_ || lastMenu_ != nullptr);
  lastMenu_.reset();
  lastSignature_ = std::move(signature);
  lastSelection_ = -1;
}

bool GameInterface::betweenTurns() {
  speech::SpeechManager& speech = speech::speechManager();
  if (speech.blockingBusy()) return true;
  // An open menu settles the question even in battle: only a placeholder holds the page.
  if (game_.menuOpen()) return game_.activeMenu()->placeholder;
  if (game_.battleActive()) return true;
  // held_ still has the value of the step before here. Ordinary speech can therefore prolong a
  // hold but not begin one.
  return held_ && speech.speaking() && !speech.selfVoiced();
}

// Names are joined with a separator no name holds and followed by their
// count, so that ["A", "", "B"] and ["A", "B"] differ: joined bare they read
// alike and the stale third button would select the wrong row.
std::string GameInterface::menuSignature() const {
  // Needs an open menu. A menu "Bag" in category 0 with rows A and B gives "Bag|0|", A and B
  // around the separator, then "|2". The selection is left out, so moving it does not rebuild the
  // list.
  const menus::Menu& menu = *game_.activeMenu();
  std::string signature = menu.name + "|" + std::to_string(menu.categoryId) + "|";
  for (size_t i = 0; i < menu.items.size(); ++i) {
    if (i) signature += '\x1f';
    signature += menu.items[i].name;
  }
  return signature + "|" + std::to_string(menu.items.size());
}

std::string GameInterface::menuName() const {
  const menus::Menu& menu = *game_.activeMenu();
  std::string name(text::trimSpace(menu.name));
  if (!name.empty()) return name;
  // A menu with a blank name is titled by its type, and by a general text if the type has none.
  std::optional<std::string_view> member = enumName(menu.type);
  if (member)
    if (auto named = text::tryText("view.menuTypes", *member)) return *named;
  return text::text("view.menu.unknown");
}

bool GameInterface::stale(const std::shared_ptr<menus::Menu>& menu) const {
  // Buttons call this before they act, so one left from a closed or covered menu does nothing.
  return disposed_ || !menu || menu != game_.activeMenu() || !menu->active;
}

void GameInterface::setDirectSpeech(bool on) {
  directSpeech_ = on;
  for (std::string_view id : {kMenuSection, kCommandSection}) {
    auto section = pageElement(id);
    if (!section) continue;
    // With direct speech the section itself can take the focus and carries no label; otherwise it
    // is labelled by its title element, "active-menu" by "active-menu-title".
    if (on) {
      dropAttribute(*section, "aria-labelledby");
      writeAttribute(*section, "tabindex", "0");
    } else {
      dropAttribute(*section, "tabindex");
      writeAttribute(*section, "aria-labelledby", std::string(id) + "-title");
    }
  }
}

void GameInterface::focusSectionWhenOnBody(std::string_view id) {
  // Takes the focus only when nothing else has it, so a field in use is not interrupted.
  if (!directSpeech_ || !focusOnBody() || menus::modalOpen()) return;
  if (auto section = pageElement(id)) page::focusElement(*section, false);
}

// Keys on the sections themselves, in direct speech: the game's own speech
// reads them, so Tab moves the page's focus without reaching the game, and
// Home and End reach the ends of the menu.
void GameInterface::sectionKey(const page::KeyEvent& e, page::KeyDecision& d) {
  if (disposed_ || !directSpeech_ || !e.element) return;
  auto menuSection = pageElement(kMenuSection);
  auto commandSection = pageElement(kCommandSection);
  bool onSection = (menuSection && *e.element == *menuSection) || (commandSection && *e.element == *commandSection);
  if (!onSection) return;
  bool open = game_.menuOpen();
  if (e.key == "Tab") {
    // The default action is left alone, so the browser still moves the focus. Tab goes through to
    // the game only when it is bound to a category action of the open menu.
    if (!(open && game_.activeMenu()->hasCategories && isCategoryKey(game_, e))) d.stopPropagation = true;
    return;
  }
  if (open && (e.key == "Home" || e.key == "End")) {
    int32_t rows = static_cast<int32_t>(game_.activeMenu()->items.size());
    game_.menuDriver.select(e.key == "End" ? rows - 1 : 0);
    d.preventDefault = true;
    d.stopPropagation = true;
  }
}

void GameInterface::clearList(page::Element list) {
  for (page::Element child : list.children()) {
    // Releases two levels, which fits list entries holding a button each. Anything nested deeper
    // would have to be released here as well.
    for (page::Element inner : child.children()) page::releaseElement(inner);
    child.remove();
    page::releaseElement(child);
  }
}

void GameInterface::dispose() {
  if (disposed_) return;
  if (sectionKeys_) page::removeKeyListener(sectionKeys_);
  sectionKeys_ = 0;
  // Must come while the page elements can still be found, as it gives the sections their labels
  // back.
  setDirectSpeech(false);
  disposed_ = true;
  *self_ = nullptr;
  self_.reset();
  game_.menuDriver.usesDomFocus = false;
  if (auto section = pageElement(kInterfaceSection)) writeHidden(*section, true);
  for (std::string_view id : {kMenuItems, kMenuActions, kCommandItems})
    if (auto list = pageElement(id)) clearList(*list);
  itemButtons_.clear();
  lastMenu_.reset();
  lastSignature_.clear();
}

}  // namespace ui
