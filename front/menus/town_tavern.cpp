// The tavern: quest notices posted by the party's deepest floor, offered
// one by one to be taken or passed.
#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/race.h"
#include "audio/sound_engine.h"
#include "core/global_reset.h"
#include "dungeon/dungeon.h"
#include "dungeon/floors.h"
#include "dungeon/quest.h"
#include "dungeon/shop.h"
#include "game/game.h"
#include "menus/busy_flow.h"
#include "menus/town_screens.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// Both hooks start empty and are assigned through the accessors at the end of the file; getQuest
// tests each one before calling it.
NoticeMaker gNoticeMaker;
NoticeWithdrawer gNoticeWithdrawer;
const core::ResetHook resetTavern([] {
  gNoticeMaker = nullptr;
  gNoticeWithdrawer = nullptr;
});

core::Task<void> sayAndWait(std::string line) { co_await speech::speechManager().speakAndWait(std::move(line)); }

// Gives nothing when the quest has no target or its target has no race, so callers add a kind only
// when there is one.
std::optional<MonsterType> kindOf(const dungeon::Quest& quest) {
  auto target = quest.target();
  if (!target || !target->race) return std::nullopt;
  return target->race->monsterType();
}

// Does nothing when dungeonFloor returns no floor.
void activateRoom(const dungeon::Quest& quest) {
  auto floor = dungeon::dungeonFloor(quest.floor);
  if (!floor) return;
  for (const auto& room : floor->rooms)
    if (room && room->id == quest.roomID) room->encounterActive = true;
}

// Must be owned by a shared_ptr, since show, leave and busyFlow call shared_from_this; showTavern
// creates it that way.
class TavernScreen : public ViewController, public ModalView, public std::enable_shared_from_this<TavernScreen> {
 public:
  TavernScreen(game::Game& game, std::shared_ptr<dungeon::TownInfo> town,
               std::function<std::optional<int32_t>(int32_t)> branchAt)
      : game_(game), town_(std::move(town)), branchAt_(std::move(branchAt)) {}

  // Ends only when the modal does: leave calls the stored close_, which completes the awaited
  // task. The bool result is not used.
  core::Task<void> show() {
    auto self = shared_from_this();
    audio::soundEngine().play("AngryMob");
    button_ = 0;
    core::Task<bool> showing = openModal<bool>(
        [self](std::function<void(bool)> close, ModalControls controls) -> std::shared_ptr<ViewController> {
          self->close_ = std::move(close);
          self->controls_ = std::move(controls);
          return self;
        },
        false);
    speakButton();
    co_await showing;
  }

  void onKey(ModalKeyEvent& event) override {
    if (skipWhileBusy(busy_, event)) return;
    const std::string& key = event.key;
    // Escape and OemOpenBrackets leave from either button, Enter and Space only from button 1. The
    // later Enter branch can therefore assume button 0, the quest button.
    if (key == "Escape" || key == "OemOpenBrackets" || ((key == "Enter" || key == "Space") && button_ == 1)) {
      event.preventDefault();
      return leave();
    }
    if (key == "Tab" || key == "Up" || key == "Down" || key == "Left" || key == "Right") {
      event.preventDefault();
      speech::speechManager().cancel();
      // With two buttons every direction is the same toggle: 1 - 0 gives 1 and 1 - 1 gives 0.
      button_ = 1 - button_;
      speakButton();
      refresh();
      return;
    }
    if (key == "Enter" || key == "Space") {
      event.preventDefault();
      auto self = shared_from_this();
      runBusy([self] { return getQuest(self->game_, self->town_, self->branchAt_); });
    }
  }
  ModalView* view() override { return this; }
  std::string title() override { return text::text("town.tavern.title"); }
  std::vector<ModalRow> items() override {
    // Rows hold the screen weakly, so a row kept by the page does not keep a closed screen alive.
    std::weak_ptr<TavernScreen> weak = weak_from_this();
    std::vector<ModalRow> rows;
    for (int32_t i = 0; i < 2; ++i) {
      ModalRow row;
      row.label = text::text(i == 0 ? "town.tavern.items.quest" : "town.tavern.items.leave");
      row.disabled = busy_;
      row.activate = [weak, i] {
        // Checked again on activation, because a row built while the screen was idle still carries
        // disabled as false.
        if (auto self = weak.lock(); self && !self->busy_) {
          self->button_ = i;
          // Activating a row selects it and replays Enter, so it takes the same path as the
          // keyboard: row 1 ends in leave, row 0 in getQuest.
          ModalKeyEvent enter;
          enter.key = "Enter";
          self->onKey(enter);
        }
      };
      rows.push_back(std::move(row));
    }
    return rows;
  }
  std::vector<ModalRow> actions() override {
    ModalRow silence;
    silence.label = text::text("town.silenceSpeech");
    silence.activate = [] { speech::speechManager().cancel(); };
    return {silence};
  }
  std::optional<int32_t> selectedIndex() override { return button_; }

 private:
  void speakButton() {
    speech::speechManager().speak(text::text(button_ == 0 ? "town.tavern.buttons.quest" : "town.tavern.buttons.leave"),
                                  speech::SpeakOptions::withoutHistory());
  }
  void refresh() {
    if (controls_.refresh) controls_.refresh();
  }
  void leave() {
    auto self = shared_from_this();
    // The farewell finishes before the modal closes. As the lambda is a coroutine, it reads self
    // from its closure, so the function object must outlive the task.
    runBusy([self]() -> core::Task<void> {
      co_await sayAndWait(text::text("town.tavern.leave"));
      if (self->close_) self->close_(true);
    });
  }
  void runBusy(std::function<core::Task<void>()> flow) {
    // A second flow requested while one is running is dropped, not queued.
    if (busy_) return;
    game_.startFlow(busyFlow(std::move(flow)));
  }
  core::Task<void> busyFlow(std::function<core::Task<void>()> flow) {
    // The screen passes itself along because busy_ and the refresh callback both point into it.
    return runWhileBusy(shared_from_this(), busy_, [this] { refresh(); }, std::move(flow));
  }

  game::Game& game_;
  std::shared_ptr<dungeon::TownInfo> town_;
  std::function<std::optional<int32_t>(int32_t)> branchAt_;
  std::function<void(bool)> close_;
  ModalControls controls_;
  int32_t button_ = 0;
  bool busy_ = false;
};

}  // namespace

NoticeMaker& tavernNoticeMaker() { return gNoticeMaker; }
NoticeWithdrawer& tavernNoticeWithdrawer() { return gNoticeWithdrawer; }

core::Task<void> getQuest(game::Game& g, std::shared_ptr<dungeon::TownInfo> town,
                          std::function<std::optional<int32_t>(int32_t)> branchAt) {
  if (!g.player || !town) co_return;
  actors::Player& player = *g.player;
  // 1.
  player.lowestLevel = std::max(player.lowestLevel, TOWN_LEVEL);
  const int32_t deepest = player.lowestLevel;
  const int32_t first = deepest + 1;
  // With deepest 5, first is 6 and last is 9 or MAX_NOTICE_FLOOR if that is smaller. Once deepest
  // reaches MAX_NOTICE_FLOOR the range is empty and no new notices are made.
  const int32_t last = std::min(deepest + 4, MAX_NOTICE_FLOOR);
  const bool rangeEmpty = first > last;
  // 2.
  auto open = [](const std::shared_ptr<dungeon::Quest>& q) { return q && !q->completed && !q->accepted; };
  std::vector<std::shared_ptr<dungeon::Quest>> notices;
  for (const auto& q : town->currentQuestNotices)
    if (open(q)) notices.push_back(q);
  co_await sayAndWait(text::text("town.tavern.checkNotices"));
  // 3.
  if ((rangeEmpty || deepest < town->lastQuestMaxDepth) && notices.empty()) {
    g.say("town.tavern.noNotices");
    co_return;
  }
  // 4. Going deeper takes down the notices nobody took; taken quests stay
  // with the party.
  if (deepest > town->lastQuestMaxDepth) {
    // The withdrawer sees only open notices, while the town's whole list is cleared. Accepted
    // quests survive because player.quests shares ownership of them.
    for (const auto& q : notices)
      if (gNoticeWithdrawer) gNoticeWithdrawer(q);
    notices.clear();
    town->currentQuestNotices.clear();
  }
  // 5.
  if (notices.empty() && !rangeEmpty) {
    // Stored before any quest is made, so a batch that comes out empty still counts and is not
    // retried until the party has gone deep enough.
    town->lastQuestMaxDepth = first + 3;
    // Kinds the maker is asked to avoid: those of the party's unfinished kill quests, then of each
    // notice made in this loop, so later floors know about earlier ones.
    std::vector<MonsterType> avoid;
    for (const auto& q : player.quests)
      if (q && !q->completed && q->type == QuestType::Kill && !q->foes.empty())
        if (auto kind = kindOf(*q)) avoid.push_back(*kind);
    // At most three floors, fewer near the limit: deepest 5 gives 6, 7 and 8, but only 6 and 7 if
    // MAX_NOTICE_FLOOR is 7.
    for (int32_t floor = first; floor <= std::min(first + 2, last); ++floor) {
      if (!gNoticeMaker) break;
      std::optional<int32_t> branch = branchAt ? branchAt(floor) : std::nullopt;
      auto quest = gNoticeMaker(floor, branch, avoid);
      if (!quest) continue;
      town->currentQuestNotices.push_back(quest);
      notices.push_back(quest);
      if (auto kind = kindOf(*quest)) avoid.push_back(*kind);
    }
  }
  // Reached when no maker is set, when it made nothing for any floor, or when old notices were
  // withdrawn with no floors left to post for.
  if (notices.empty()) {
    g.say("town.tavern.noNotices");
    co_return;
  }
  // 6.
  {
    std::string spoken = text::text("town.tavern.noticesFound", {{"count", static_cast<int32_t>(notices.size())}});
    co_await sayAndWait(std::move(spoken));
  }
  for (const auto& quest : notices) {
    co_await sayAndWait(quest->description);
    // Difficulty below 2 gets no warning; 2 and 3 have their own wording and 4 or more share the
    // last.
    if (quest->difficulty >= 2) {
      const char* word = quest->difficulty == 2   ? "town.tavern.dangerous"
                         : quest->difficulty == 3 ? "town.tavern.veryDangerous"
                                                  : "town.tavern.extremelyDangerous";
      co_await sayAndWait(text::text(word));
    }
    std::optional<bool> yes = co_await g.dialogs.yesNo(text::text("town.tavern.acceptQuest"));
    // 7.
    if (yes && *yes) {
      g.say("town.tavern.accepted");
      player.quests.push_back(quest);
      // The town's list shares this quest, so the flag alone keeps it from being offered again.
      quest->accepted = true;
      quest->active = true;
      activateRoom(*quest);
    } else {
      g.say("town.tavern.passed");
    }
  }
}

core::Task<void> showTavern(game::Game& game, std::shared_ptr<dungeon::TownInfo> town,
                            std::function<std::optional<int32_t>(int32_t)> branchAt) {
  auto screen = std::make_shared<TavernScreen>(game, std::move(town), std::move(branchAt));
  co_await screen->show();
}

}  // namespace menus
