// The game's music wiring: the intro once, then the title track; exit stops
// every sound.
#include "actors/player.h"
#include "audio/ambience.h"
#include "audio/sound_engine.h"
#include "dungeon/floors.h"
#include "audio/music_player.h"
#include "audio/soundscape.h"
#include "game/game_media.h"
#include "game/exploration.h"
#include "game/game_sound.h"
#include "page/sim/media.h"
#include "game_fixture.h"

namespace {

// Lengthens the intro to one second so that a test can look at the game while it plays. The base
// SetUp must run first, because it registers a much shorter intro under the same path, which would
// otherwise replace this one.
class GameSoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    page::sim::setMediaFile("audio/music/Intro.mp3", 1);
    page::sim::setMediaFile("audio/music/title.mp3", 60);
  }
};

TEST_F(GameSoundTest, TheIntroPlaysOnceThenTheTitleTrackLoops) {
  // The game is built by hand here because started() steps on until the intro is over.
  build();
  game->initialize();
  EXPECT_EQ(audio::musicPlayer().current, "Intro");
  // Thirty steps are half a second, which is the middle of the intro.
  step(30);
  EXPECT_TRUE(game->playingIntro) << "the intro is still playing";
  // At most two more seconds are stepped, so an intro that never ends fails the next check and
  // does not hang the test.
  for (int i = 0; i < 120 && game->playingIntro; ++i) step();
  EXPECT_FALSE(game->playingIntro);
  EXPECT_EQ(audio::musicPlayer().current, "title");
  step(5);
  EXPECT_TRUE(audio::musicPlayer().playing());
  EXPECT_NEAR(audio::musicPlayer().level, 0.2, 1e-12);
  const auto* el = page::sim::mediaElement(audio::musicPlayer().el);
  ASSERT_NE(el, nullptr);
  EXPECT_TRUE(el->loop);

  game->exit();
  EXPECT_FALSE(audio::musicPlayer().current);
  EXPECT_FALSE(game->gameMedia->currentSong);
}

TEST_F(GameSoundTest, TheReplayedIntroIsHeardWithMusicOffAndMutedAgainAfter) {
  saves::Preferences prefs;
  prefs.set("backgroundMusicOff", true);
  saves::LoadedPreferences loaded;
  loaded.prefs = prefs;
  loaded.loaded = true;
  game::GameOptions options;
  options.preferences = loaded;
  started(options);
  EXPECT_EQ(audio::musicPlayer().current, "title") << "no intro with music off; the title plays muted";
  EXPECT_TRUE(audio::musicPlayer().muted);
  game->replayIntroduction();
  // Three steps in, the one-second intro is still running, so the mute must be lifted by now
  // although the preference keeps music off.
  step(3);
  EXPECT_FALSE(audio::musicPlayer().muted);
  EXPECT_GT(audio::musicPlayer().level, 0);
  for (int i = 0; i < 120 && game->playingIntro; ++i) step();
  EXPECT_TRUE(audio::musicPlayer().muted);
  EXPECT_DOUBLE_EQ(audio::musicPlayer().level, 0);
}

// A hall tile (5,2) with a door to the west, the hall going on north, and
// rock east and south.
std::shared_ptr<dungeon::Dungeon> crossing() {
  auto f = std::make_shared<dungeon::Dungeon>();
  f->allocate(6, 3);
  for (dungeon::Point p : {dungeon::Point{5, 2}, dungeon::Point{4, 2}, dungeon::Point{5, 1}, dungeon::Point{3, 2}})
    f->inflatedGrid(p).visited = true;
  f->inflatedGrid(4, 2).door = true;
  // The walk map is filled last, once the visited and door flags are in place.
  f->fillWalkMap();
  return f;
}

TEST_F(GameSoundTest, EachExploringStepLetsThroughEachSidesSoundAndABattlePausesThem) {
  audio::soundEngine().unlock();
  started();
  auto floor = crossing();
  dungeon::setDungeonFloors({floor});
  game->gameActive = true;
  // Equal positions mean that no arrival is pending, so the step finds the player standing still
  // at the crossing.
  game->player->position = game->player->lastPosition = {5, 2};
  step();
  audio::Ambience& a = *game->ambience;
  using audio::Side;
  // A side without an instance and a side whose instance is paused both count as silent.
  auto heard = [](const std::shared_ptr<audio::CueInstance>& i) { return i && !i->isPaused(); };
  EXPECT_TRUE(heard(a.wind(Side::North)));
  EXPECT_TRUE(heard(a.door(Side::West)));
  for (Side s : {Side::South, Side::East}) EXPECT_FALSE(heard(a.wind(s)) || heard(a.door(s)));
  // A side gives one sound or the other: the door to the west brings no wind, and the open hall to
  // the north brings no door.
  EXPECT_FALSE(heard(a.wind(Side::West)) || heard(a.door(Side::North)));
  EXPECT_EQ(game->soundscape->floor(), floor.get());

  game->battleActive.fill([] { return true; });
  step();
  EXPECT_FALSE(heard(a.wind(Side::North)) || heard(a.door(Side::West)));
  EXPECT_EQ(game->soundscape->floor(), nullptr) << "the soundscape is built again after the battle";

  game->exit();
  // After the exit the instance itself is gone, where the battle had only paused it.
  EXPECT_FALSE(a.wind(Side::North));
}

TEST_F(GameSoundTest, RainOnTheTopFloorsAndTheTownLoopInTown) {
  audio::soundEngine().unlock();
  started();
  int32_t floor = 0;
  bool town = false;
  GameMode mode = GameMode::Campaign;
  // The hooks read these locals by reference, so the loop below changes floor, town and mode
  // without touching the player.
  game->floorIndex.fill([&] { return floor; });
  game->inTown.fill([&] { return town; });
  game->playerMode.fill([&] { return mode; });
  // The town case keeps floor 1's rain at 35 beside the town loop, so the two are independent. The
  // Velmound case comes right after it and therefore has both to end.
  struct Case {
    int32_t floor;
    bool town;
    GameMode mode;
    std::optional<double> rain;
  } cases[] = {
      {0, false, GameMode::Campaign, 55}, {1, false, GameMode::Campaign, 35}, {2, false, GameMode::Campaign, {}},
      {1, true, GameMode::Campaign, 35},  {0, false, GameMode::Velmound, {}},
  };
  for (const Case& c : cases) {
    floor = c.floor;
    town = c.town;
    mode = c.mode;
    game::setAmbienceLevel(*game);
    const auto& rain = game->ambience->rain();
    EXPECT_EQ(rain != nullptr, c.rain.has_value()) << c.floor;
    // The check above does not stop the test on a mismatch, so both values are tested before they
    // are read.
    if (rain && c.rain) {
      EXPECT_DOUBLE_EQ(rain->getVolume(), *c.rain) << c.floor;
    }
    EXPECT_EQ(game->ambience->townLoop() != nullptr, c.town) << c.floor;
  }
}

}  // namespace
