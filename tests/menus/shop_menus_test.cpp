// The floor shop's menus on the real game: a stack of five bought with
// each kind of answer, the fee at a markup of 1.4, the sell threshold
// checked after the count, emptied lists, and the welcome lines.
#include <gtest/gtest.h>

#include "scripted_dialogs.h"

#include <deque>

#include "../game/game_fixture.h"
#include "actors/actor.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "dungeon/shop.h"
#include "items/inventory.h"
#include "items/party_items.h"
#include "menus/menu_controller.h"
#include "menus/shop_menus.h"
#include "page/sim/sim.h"

namespace {

// Joins a running game with scripted answers. A test stocks the shop, queues its answers, calls
// open() and then choose() with a row's id, and reads the outcome from the inventory, the gold,
// the prompts, the spoken lines and the cues.
class ShopMenusTest : public GameTest, public ScriptedDialogs {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::GameOptions options;
    // Every question of a trade is put while a load is refused.
    onAsked = [this] { EXPECT_TRUE(game->inLoadMenu); };
    // The dialogs go into the options before the game is started with them. They read the queues
    // through this fixture, so answers queued later by a test are still found.
    options.dialogs = dialogs();
    started(options);
    game->gameActive = true;
    hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    hero->controlledBy = game->player;
    hero->named = true;
    hero->firstName_ = "Ann";
    game->player->hero = {hero};
    shop = std::make_shared<dungeon::Shop>();
    shop->name = "Mira's Armoury";
    shop->markup = 1.4;
    // Half the worth is paid for goods: a coin worth 2 sells for 1.
    shop->markDown = 0.5;
    shop->goldGivenThreshold = 100;
    shop->shopKeeper = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), false);
    shop->shopKeeper->firstName_ = "Mira";
    shop->shopKeeper->named = true;
    // Replaces the player of sounds, so that cues are kept by name and can be compared exactly.
    c().sounds.play = [this](const std::string& cue, std::optional<double>) { cues.push_back(cue); };
  }
  menus::MenuController& c() { return *game->menus; }
  std::shared_ptr<menus::Menu> menu() { return game->activeMenu(); }
  // A stack of 0 means a single item: neither the stackable flag nor the count is touched.
  static items::ItemPtr item(const std::string& name, double worth, int32_t stack = 0) {
    auto it = std::make_shared<items::Item>();
    it->setName(name);
    it->worth_ = worth;
    if (stack > 0) {
      it->stackable = true;
      it->inStack = stack;
    }
    return it;
  }
  // A trade waits on its questions and so goes on over later steps of the game. Stepping thirty
  // times and then running what is still pending brings it to its end before a test looks at the
  // result.
  void settle() {
    for (int i = 0; i < 30; ++i) step();
    page::sim::runPending();
  }
  void open() {
    menus::mainShopMenu(c(), shop);
    settle();
  }
  // Finds the row by its id, since ids need not follow the order on screen: the main shop menu
  // lists 0, 1, 3, 2. It returns right after the choice because doMenus may have put another menu
  // in front, and the loop reads the open menu anew at each turn.
  void choose(int32_t id) {
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (menu()->items[i].id == id) {
        menu()->setSelection(static_cast<int32_t>(i));
        game->doMenus();
        settle();
        return;
      }
    ADD_FAILURE() << "no row " << id;
  }
  // The result field keeps its default, unlike the Cancelled that the dialog gives when this queue
  // is empty.
  void answer(std::string text) {
    menus::TextEntryResult r;
    r.text = std::move(text);
    answers.push_back(r);
  }
  // Matches by name rather than by pointer, because part of a stack arrives as a new item. Stacks
  // count their pieces and other items count as one.
  int32_t held(const items::ItemPtr& like) {
    int32_t n = 0;
    for (const auto& it : items::playerInventory(*game->player).items)
      if (it && it->nameOnly() == like->nameOnly()) n += it->stackable ? it->inStack : 1;
    return n;
  }

  std::shared_ptr<actors::Actor> hero;
  std::shared_ptr<dungeon::Shop> shop;
  std::vector<std::string> cues;
};

// Text without a number gives no value, which keeps it apart from a typed 0: when buying, blank
// means one and 0 means cancel. A minus sign is kept, 2.7 becomes 2, and a number too long for the
// type is held at 1000000000.
TEST(ShopRules, CountsReadAsTypedAndTheFeeDropsItsFraction) {
  EXPECT_EQ(menus::typedCount(""), std::nullopt);
  EXPECT_EQ(menus::typedCount("abc"), std::nullopt);
  EXPECT_EQ(menus::typedCount(" 3 "), 3);
  EXPECT_EQ(menus::typedCount("-2"), -2);
  EXPECT_EQ(menus::typedCount("2.7"), 2);
  EXPECT_EQ(menus::typedCount("99999999999999999999"), 1000000000);
  dungeon::Shop shop;
  shop.markup = 1.4;
  EXPECT_EQ(menus::identifyFee(shop), 28);
}

// Each answer meets a fresh stack of five and 1000 gold. A count of five or more takes the whole
// stack without a second question, so 9 buys 5. A smaller count above 0 has to be confirmed first.
TEST_F(ShopMenusTest, BuyingFromAStackOfFiveTakesEachAnswer) {
  struct Case {
    const char* what;
    // Left empty, nothing is queued, and the dialog then reports itself cancelled.
    std::optional<std::string> typed;  // nothing: the question cancelled
    std::optional<bool> confirm;       // the answer to the part-stack question
    int32_t bought;
    bool confirmAsked;
    const char* line;  // the key heard, if any
  };
  const std::vector<Case> cases = {
      {"blank buys one", "", true, 1, true, "menus.shop.bought"},
      {"one", "1", true, 1, true, "menus.shop.bought"},
      {"the whole stack", "5", std::nullopt, 5, false, "menus.shop.boughtStack"},
      {"more than the stack", "9", std::nullopt, 5, false, "menus.shop.boughtStack"},
      {"nought", "0", std::nullopt, 0, false, "menus.cancelled"},
      {"No to part of it", "2", false, 0, true, nullptr},
      {"cancelled", std::nullopt, std::nullopt, 0, false, "menus.cancelled"},
  };
  for (const auto& k : cases) {
    auto arrows = item("Arrow", 2, 5);
    shop->stock = {arrows};
    game->player->setGold(1000);
    // Without this, arrows from the case before would be counted in held().
    for (const auto& h : game->player->hero) h->inv->items.clear();
    open();
    choose(0);
    ASSERT_EQ(menu()->type, MenuType::ShopBuy) << k.what;
    if (k.typed) answer(*k.typed);
    if (k.confirm) confirms.push_back(*k.confirm);
    // Cleared after the buying list is open, so the counts below cover the purchase alone.
    prompts.clear();
    said.clear();
    cues.clear();
    // In the main menu id 0 opened the buying list; here it picks the first article in stock.
    choose(0);
    EXPECT_EQ(held(arrows), k.bought) << k.what;
    EXPECT_FALSE(game->inLoadMenu) << k.what;
    EXPECT_EQ(game->player->gold(), 1000 - k.bought * shop->unitBuyPrice(*arrows)) << k.what;
    // The count and the confirmation write to the same list of prompts: one entry means that only
    // the count was asked.
    EXPECT_EQ(prompts.size(), k.confirmAsked ? 2u : 1u) << k.what;
    items::ItemPtr copy;
    for (const auto& it : items::playerInventory(*game->player).items)
      if (it && it->nameOnly() == arrows->nameOnly()) copy = it;
    // A part leaves the shop its own item with the remainder, for example 4 after one is bought.
    // Were the two sides to share the object, changing one stack would change the other.
    if (k.bought > 0 && k.bought < 5) {
      EXPECT_EQ(arrows->inStack, 5 - k.bought) << k.what;
      EXPECT_EQ(shop->stock.size(), 1u) << k.what;
      // The part bought is an item of its own.
      EXPECT_NE(copy, arrows) << k.what;
    }
    // A whole stack is handed over as the same object and its row leaves the stock.
    if (k.bought == 5) {
      EXPECT_TRUE(shop->stock.empty()) << k.what;
      EXPECT_EQ(copy, arrows) << k.what;
    }
    // Built after the trade, so it holds the gold left. It is joined with a space because the
    // purchase and the balance are expected as one spoken line.
    const std::string gold = " " + line("menus.shop.goldRemaining", {{"gold", game->player->gold()}});
    if (k.line && std::string(k.line) == "menus.cancelled") {
      EXPECT_EQ(heard(line(k.line)), 1) << k.what;
    } else if (k.line) {
      // Asserted because the next line reads the name through this pointer.
      ASSERT_TRUE(copy) << k.what;
      EXPECT_EQ(heard(line(k.line, {{"item", copy->name()}}) + gold), 1) << k.what;
    }
    EXPECT_EQ(cues, k.bought > 0 ? std::vector<std::string>{"Coins"} : std::vector<std::string>{}) << k.what;
    // An answer left unused here would otherwise be given to a question of the next case.
    confirms.clear();
    answers.clear();
  }
}

// A refusal speaks two lines, the second giving the gold held and the price, and leaves the helm
// in stock.
TEST_F(ShopMenusTest, TooLittleGoldBuysNothingAndSaysWhatIsNeeded) {
  auto helm = item("Helm", 20);
  shop->stock = {helm};
  game->player->setGold(5);
  open();
  choose(0);
  said.clear();
  choose(0);
  EXPECT_EQ(heard(line("menus.shop.cannotAfford")), 1);
  EXPECT_EQ(heard(line("menus.shop.goldNeeded", {{"gold", 5}, {"needed", shop->unitBuyPrice(*helm)}})), 1);
  EXPECT_EQ(shop->stock.size(), 1u);
}

TEST_F(ShopMenusTest, TheIdentifyFeeIsPaidOnlyInFullAndTheLastReturnsToTheShop) {
  auto ring = item(std::string(items::kUnidentifiedPrefix) + "Ring", 10);
  ring->identifiedName = "Ring of Wit";
  hero->inv->add(ring);
  shop->stock = {item("Helm", 20)};
  // The fee at this markup is 28, so the first round is one coin short and the second pays
  // exactly. The order matters: the refused ring must still be unidentified for the second round.
  for (int32_t gold : {27, 28}) {
    game->player->setGold(gold);
    open();
    choose(3);
    ASSERT_EQ(menu()->type, MenuType::ChooseItemToIdentify) << gold;
    said.clear();
    choose(0);
    if (gold == 27) {
      EXPECT_EQ(heard(line("menus.shop.cannotAffordIdentify")), 1);
      EXPECT_FALSE(ring->identified());
      EXPECT_EQ(game->player->gold(), 27);
    } else {
      EXPECT_TRUE(ring->identified());
      EXPECT_EQ(game->player->gold(), 0);
      // The ring was the only thing to identify, so the emptied list gives way to the main shop
      // menu.
      EXPECT_EQ(menu()->type, MenuType::ShopMain);
      EXPECT_TRUE(menu()->active);
    }
  }
}

TEST_F(ShopMenusTest, SellingChecksTheThresholdAfterTheCountAndEmptiesTheList) {
  auto gem = item("Gem", 40);
  auto coin = item("Coin", 2, 3);
  auto pebble = item("Pebble", 10);
  hero->inv->add(pebble);
  // The gem is added after the pebble, so the order found in the selling list cannot be mere order
  // of arrival.
  hero->inv->add(gem);
  hero->inv->add(coin);
  shop->stock = {item("Helm", 20)};
  open();
  choose(1);
  ASSERT_EQ(menu()->type, MenuType::ShopSell);
  // Highest sell price first: the gem, the pebble, then three coins at 1 each.
  ASSERT_EQ(menu()->items.size(), 3u);
  EXPECT_EQ(menu()->items[0].element.get<items::Item>(), gem);
  EXPECT_EQ(menu()->items[1].element.get<items::Item>(), pebble);

  // Already at the shop's threshold of 100, so the shop should buy nothing more.
  shop->goldGiven = 100;
  answer("3");
  menu()->setSelection(2);
  prompts.clear();
  game->doMenus();
  settle();
  // The one prompt shows that the count was asked before the refusal, although the shop could not
  // have bought even a single coin.
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_EQ(heard(line("menus.shop.notBuying", {{"keeper", shop->shopKeeper->name()}})), 1);
  EXPECT_TRUE(items::partyHolds(*game->player, *coin));

  // Both sums start from 0, so the gold gained can be compared directly with the gold given. The
  // goods come to 40 + 10 + 6 = 56 even at full worth, below the threshold of 100, so no sale here
  // is refused.
  shop->goldGiven = 0;
  game->player->setGold(0);
  // The list shrinks with each sale, so row 0 is first the gem and then the pebble. No answer is
  // queued for them: a question about the count would come back cancelled and the goods would stay
  // unsold.
  for (int i = 0; i < 2; ++i) {
    menu()->setSelection(0);
    game->doMenus();
    settle();
  }
  answer("3");
  menu()->setSelection(0);
  game->doMenus();
  settle();
  EXPECT_FALSE(items::partyHolds(*game->player, *gem));
  EXPECT_FALSE(items::partyHolds(*game->player, *coin));
  EXPECT_EQ(game->player->gold(), shop->goldGiven);
  // Goods sold to the shop do not join its stock: the helm is still its only article.
  EXPECT_EQ(shop->stock.size(), 1u);
  EXPECT_EQ(heard(line("menus.shop.nothingElseToSell")), 1);
  EXPECT_EQ(menu()->type, MenuType::ShopMain);
}

// The hero has no job given here, so the added thief is what should draw the keeper's line about
// watching. The welcome has to be the first line spoken, while the watching and gold lines are
// only counted.
TEST_F(ShopMenusTest, TheWelcomeWatchesAThiefAndSaysTheGold) {
  auto thief = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
  thief->job.push_back(actors::makeJob(JobType::Thief, true, thief));
  game->player->hero.push_back(thief);
  game->player->setGold(12);
  shop->stock = {item("Helm", 20)};
  said.clear();
  game->doShop.fill([] {});
  open();
  EXPECT_EQ(said.front(), line("explore.shop.welcome", {{"shop", shop->name}}));
  EXPECT_EQ(heard(line("explore.shop.keeperWatching", {{"keeper", "Mira"}})), 1);
  EXPECT_EQ(heard(line("explore.shop.gold", {{"gold", 12}})), 1);
  EXPECT_EQ(menu()->type, MenuType::ShopMain);
  std::vector<int32_t> codes;
  for (const auto& row : menu()->items) codes.push_back(row.id);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 1, 3, 2}));
  // Id 2 is the last row and leaves the shop.
  choose(2);
  EXPECT_FALSE(menu()->active);
  EXPECT_EQ(heard(line("menus.shop.leave", {{"shop", shop->name}})), 1);
}

}  // namespace
