/*
 * Lets keys and pad tokens skip speech and step through its history. Three capture-phase key
 * listeners handle direct play, skipping and history; padSink does the last two for tokens. Each
 * looks up the running game when it is called and does nothing without one. Skipping and history
 * claim a key they use with take(), and a key they have no use for passes on.
 */
#include "boot/speech_keys.h"

#include "audio/sound_engine.h"
#include "boot/boot.h"
#include "input/action_catalogue.h"
#include "input/key_names.h"
#include "input/keymap.h"
#include "menus/modal_stack.h"
#include "page/keys.h"
#include "speech/speech_manager.h"

namespace boot {
namespace {

constexpr std::string_view kSkip = "speech.skip";

game::Game* runningGame() { return bootPage().currentGame.get(); }

input::Modifiers heldBy(const page::KeyEvent& e) { return input::Modifiers{e.ctrl, e.alt, e.shift}; }

void take(page::KeyDecision& d) {
  d.preventDefault = true;
  d.stopPropagation = true;
}

bool isControl(const page::KeyEvent& e) { return e.key == "Control"; }

// Direct play: the host's voice speaks and the player's screen reader must
// not act on the keys it knows.
void directPlayKeys(const page::KeyEvent& e, page::KeyDecision& d) {
  speech::SpeechManager& m = speech::speechManager();
  game::Game* g = runningGame();
  if (!g || !m.directPlay()) return;
  // Only the propagation is stopped, so the key's default action stays allowed.
  if (isControl(e) && m.usingVoiceOver() && !menus::activeModalCapturing()) {
    d.stopImmediatePropagation = true;
    return;
  }
  if (menus::modalOpen()) return;
  if (e.meta) {
    d.stopImmediatePropagation = true;
    return;
  }
  if ((e.code == "Home" || e.code == "End") && g->menuOpen()) {
    take(d);
    int32_t rows = static_cast<int32_t>(g->activeMenu()->items.size());
    g->menuDriver.select(e.code == "End" ? rows - 1 : 0);
  }
}

void skipKey(const page::KeyEvent& e, page::KeyDecision& d) {
  game::Game* g = runningGame();
  if (!g || e.repeat || menus::activeModalCapturing()) return;
  speech::SpeechManager& m = speech::speechManager();
  bool counts;
  bool lone = isControl(e) && !e.alt && !e.shift && !e.meta;
  // In direct play without VoiceOver a bare Control skips without asking the keymap, unless the
  // skip action is overridden there.
  if (m.directPlay() && !m.usingVoiceOver() && lone && !g->keymap->isOverridden(kSkip)) {
    counts = true;
  } else {
    // The name must outlive the call below, since the key is passed as a view into it.
    std::optional<std::string> name = input::keyNameOf(e);
    counts = g->keymap->matchesEvent(kSkip, name ? std::optional<std::string_view>(*name) : std::nullopt, heldBy(e));
  }
  // A key that skipped nothing goes on to the game.
  if (counts && m.skipCurrent()) take(d);
}

// The history action a key or token means, if any.
const speech::HistoryAction* historyAction(const game::Game& g, std::optional<std::string_view> key,
                                           input::Modifiers held) {
  for (const speech::HistoryAction& a : speech::SPEECH_HISTORY_ACTIONS)
    if (g.keymap->matchesEvent(a.action, key, held)) return &a;
  return nullptr;
}

void historyKeys(const page::KeyEvent& e, page::KeyDecision& d) {
  game::Game* g = runningGame();
  if (!g) return;
  // Keys pressed in a text field or list belong to it, so none is read as a history step there.
  switch (e.target) {
    case page::KeyTarget::TextField:
    case page::KeyTarget::ListBox:
    case page::KeyTarget::TextArea:
    case page::KeyTarget::Editable:
      return;
    default:
      break;
  }
  if (menus::modalOpen()) return;
  std::optional<std::string> name = input::keyNameOf(e);
  const speech::HistoryAction* a =
      historyAction(*g, name ? std::optional<std::string_view>(*name) : std::nullopt, heldBy(e));
  if (!a) return;
  take(d);
  const input::ActionDef* def = input::actionById(a->action);
  // The key is already taken, so a held key whose action is not of the Repeat kind, or has no
  // definition, is swallowed without a further step.
  if (e.repeat && !(def && def->kind == input::ActionKind::Repeat)) return;
  stepHistory(a->step);
}

}  // namespace

void stepHistory(speech::HistoryStep step) {
  if (speech::speechManager().reviewHistory(step) == speech::ReviewResult::Edge) audio::soundEngine().play("WalkWall");
}

void installSpeechKeys(Page& p) {
  // Clears earlier listeners first, so installing twice does not make one key press act twice.
  removeSpeechKeys(p);
  // Registered first so that its stopImmediatePropagation can keep a key from the two listeners
  // after it.
  p.keyListeners.push_back(page::addKeyDownListener(page::KeyPhase::Capture, directPlayKeys));
  p.keyListeners.push_back(page::addKeyDownListener(page::KeyPhase::Capture, skipKey));
  p.keyListeners.push_back(page::addKeyDownListener(page::KeyPhase::Capture, historyKeys));
}

void removeSpeechKeys(Page& p) {
  for (page::KeyListenerId id : p.keyListeners) page::removeKeyListener(id);
  p.keyListeners.clear();
}

// Tries the skip, then history, then the open modal, and returns whether the token was used. A
// capturing modal blocks the skip, while any open modal blocks history. A skip token with nothing
// to skip falls through to the later steps.
bool padSink(const std::string& token) {
  game::Game* g = runningGame();
  if (!g) return false;
  if (!menus::activeModalCapturing() && g->keymap->matchesEvent(kSkip, token, {}) &&
      speech::speechManager().skipCurrent())
    return true;
  if (!menus::modalOpen()) {
    if (const speech::HistoryAction* a = historyAction(*g, token, {})) {
      stepHistory(a->step);
      return true;
    }
  }
  return menus::deliverToModal(token);
}

}  // namespace boot
