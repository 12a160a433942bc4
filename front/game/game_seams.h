#pragma once
// The game's call sites into the subsystems that are not built yet, each
// named as the operation it will be and grouped by the subsystem that fills
// it. While empty a seam does nothing and answers the empty value, so the
// game runs as far as what is built. unfilled_seams.h lists the ones still
// empty, and a test keeps that list true.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "dungeon/point.h"
#include "dungeon/room.h"
#include "dungeon/travel_game.h"
#include "game/seam.h"
#include "menus/menu.h"

namespace items {
class Item;
}
namespace magic {
class AbilityMold;
}

namespace game {

// The party's leader, as the leader notice compares it.
struct LeaderInfo {
  std::string gameId;    // the run's id
  std::string leaderId;  // the leading hero's id
  std::string name;
  bool fightsAlone = false;
};

enum class TownEntered { None = 0, FromAbove = 1, FromBelow = 2, Left = 3 };

// A hand-drawn room's record: its name and text, either may be empty.
struct DrawnRoom {
  std::string name;
  std::string text;
};

// The shop of the room the party stands in.
struct ShopHere {
  std::string name;
  bool hasItems = false;
};

struct GameSeams {
  SeamRegistry registry{"Game"};

  // Start-up wiring: the game's own entries of the late-bound tables that
  // belong to subsystems not built yet (the unlock list, the material
  // predicate, the combat, magic and item entries), and the shared
  // encounter, which the game holds in `encounter`.
  Seam<void()> wireGameTables{registry, "wireGameTables"};
  Seam<void()> takeSharedEncounter{registry, "takeSharedEncounter"};

  // The party and the player.
  Seam<void()> createPlayer{registry, "createPlayer"};
  // Where the party stands, and stood before its last move.
  Seam<dungeon::Point()> partyPosition{registry, "partyPosition"};
  Seam<dungeon::Point()> lastPosition{registry, "lastPosition"};
  // What the party remembers of the floors.
  Seam<std::optional<dungeon::Point>(dungeon::Stair stair, int32_t floor)> knownStair{registry, "knownStair"};
  Seam<std::vector<dungeon::Point>(int32_t floor)> unexploredCells{registry, "unexploredCells"};
  Seam<std::optional<dungeon::FloorPoint>()> knownSecretLocation{registry, "knownSecretLocation"};
  Seam<std::optional<dungeon::FloorPoint>()> deepestPoint{registry, "deepestPoint"};
  // No hero both living and not driven by the game, none living and forced
  // to act by itself.
  Seam<bool()> partyDefeated{registry, "partyDefeated"};
  Seam<bool()> everyHeroDefeated{registry, "everyHeroDefeated"};
  Seam<std::optional<LeaderInfo>()> leader{registry, "leader"};
  Seam<GameMode()> playerMode{registry, "playerMode"};
  Seam<int32_t()> floorIndex{registry, "floorIndex"};
  Seam<bool()> ownsTownPortal{registry, "ownsTownPortal"};

  // The spell tracker: this game listens for actors dying of a condition.
  Seam<void()> listenToSpellTracker{registry, "listenToSpellTracker"};

  // The battle.
  Seam<bool()> battleActive{registry, "battleActive"};
  Seam<void()> markEncounterInactive{registry, "markEncounterInactive"};
  Seam<void(double seconds)> advanceEncounter{registry, "advanceEncounter"};
  Seam<void()> battleMenuHandOff{registry, "battleMenuHandOff"};
  // The aim moved one target back (-1) or on (+1): its text.
  Seam<std::string(int32_t step)> aimCycle{registry, "aimCycle"};
  Seam<void()> turnOrder{registry, "turnOrder"};
  Seam<void()> battleMagicMenu{registry, "battleMagicMenu"};
  Seam<void()> battleGet{registry, "battleGet"};
  Seam<void()> defend{registry, "defend"};
  Seam<void()> battleInventory{registry, "battleInventory"};
  Seam<void()> battleEquip{registry, "battleEquip"};
  Seam<void(bool pickAmmo)> fight{registry, "fight"};
  Seam<void()> throwAction{registry, "throwAction"};
  Seam<void()> techniques{registry, "techniques"};
  Seam<void()> retreat{registry, "retreat"};

  // Runs, saving and loading.
  Seam<core::Task<void>()> endGame{registry, "endGame"};
  Seam<core::Task<void>()> doSave{registry, "doSave"};
  Seam<core::Task<void>()> doAutoSave{registry, "doAutoSave"};
  Seam<core::Task<void>()> putAway{registry, "putAway"};
  Seam<void()> cameBack{registry, "cameBack"};
  Seam<void()> loadGraves{registry, "loadGraves"};
  // Whether the party walked out of the Velmound in this run.
  Seam<bool()> velmoundEscaped{registry, "velmoundEscaped"};

  // Exploring the floors: walking one cell and its arrival, the ambient
  // sounds and what the exploring keys do.
  Seam<void(Direction direction)> moveKey{registry, "moveKey"};
  Seam<void()> arrival{registry, "arrival"};
  Seam<void()> ambientSounds{registry, "ambientSounds"};
  Seam<void()> contextMenu{registry, "contextMenu"};
  Seam<void()> contextAction{registry, "contextAction"};
  // Opens the room feature's menu; false when the room has none.
  Seam<bool()> featureMenu{registry, "featureMenu"};
  Seam<core::Task<void>()> townPortal{registry, "townPortal"};
  Seam<std::optional<ShopHere>()> shopHere{registry, "shopHere"};
  Seam<std::string(const dungeon::Room& room)> shopName{registry, "shopName"};
  Seam<void()> doShop{registry, "doShop"};
  Seam<bool()> secretKnown{registry, "secretKnown"};
  Seam<void(std::string label)> directionsToSecret{registry, "directionsToSecret"};
  Seam<void()> doClosestUnexplored{registry, "doClosestUnexplored"};
  Seam<void()> doLocation{registry, "doLocation"};
  Seam<void(bool anywhere)> doDownstair{registry, "doDownstair"};
  Seam<void(bool anywhere)> doUpstair{registry, "doUpstair"};
  Seam<void()> doGet{registry, "doGet"};
  Seam<core::Task<void>()> doDrop{registry, "doDrop"};
  Seam<void()> describeHere{registry, "describeHere"};
  Seam<void()> secretSearch{registry, "secretSearch"};
  Seam<void()> travelMenu{registry, "travelMenu"};
  Seam<core::Task<void>()> doRest{registry, "doRest"};
  Seam<void()> itemPile{registry, "itemPile"};

  // What arriving on a cell hands to the subsystems that own it: the
  // battles waiting in lairs, rooms and at random, the battle clock's turn,
  // hand-drawn rooms and spots, room features, shops' keepers, tutorial
  // prompts, and the floor changes (the party's own floor move, the new
  // floor's loot, branches and themes, the town, the two runs' own stairs).
  Seam<void()> setMajorEncounterDistances{registry, "setMajorEncounterDistances"};
  // The battles waiting at the party's cell: one starter for each active
  // major encounter of this floor whose lair is there, in the floor's order.
  Seam<std::vector<std::function<void()>>()> lairBattlesHere{registry, "lairBattlesHere"};
  Seam<void(std::shared_ptr<dungeon::Room> room)> startRoomEncounter{registry, "startRoomEncounter"};
  Seam<void()> startRandomEncounter{registry, "startRandomEncounter"};
  Seam<void(double delay, bool advance)> nextTurn{registry, "nextTurn"};
  Seam<std::optional<DrawnRoom>(std::shared_ptr<dungeon::Room> room)> drawnRoom{registry, "drawnRoom"};
  Seam<void()> stepOnSpot{registry, "stepOnSpot"};
  Seam<std::string()> spotWords{registry, "spotWords"};
  Seam<bool(Direction direction)> pushSecretDoor{registry, "pushSecretDoor"};
  Seam<std::string(std::shared_ptr<dungeon::Room> room)> featureDescription{registry, "featureDescription"};
  Seam<bool(std::shared_ptr<dungeon::Room> room)> featureOffersActions{registry, "featureOffersActions"};
  Seam<void(std::shared_ptr<dungeon::Room> room)> firstVisitToFeature{registry, "firstVisitToFeature"};
  Seam<std::string(std::shared_ptr<dungeon::Room> room)> shopKeeperRace{registry, "shopKeeperRace"};
  Seam<int32_t(std::shared_ptr<dungeon::Room> room)> shopGold{registry, "shopGold"};
  Seam<void(std::string kind)> tutorialPrompt{registry, "tutorialPrompt"};
  Seam<bool()> atSunriseDoor{registry, "atSunriseDoor"};
  Seam<void()> sunriseDescent{registry, "sunriseDescent"};
  Seam<void()> oublietteDescent{registry, "oublietteDescent"};
  // A branch point at this floor took the stair down (chose, or asked).
  Seam<bool()> branchDescent{registry, "branchDescent"};
  Seam<void(TownEntered from)> openTown{registry, "openTown"};
  Seam<void()> playerDescend{registry, "playerDescend"};
  Seam<void()> playerAscend{registry, "playerAscend"};
  Seam<void(int32_t floor)> stockFloorLoot{registry, "stockFloorLoot"};
  Seam<void()> clearFloorEncounters{registry, "clearFloorEncounters"};
  Seam<void()> changeFloorDown{registry, "changeFloorDown"};
  Seam<void()> changeFloorUp{registry, "changeFloorUp"};
  // The active heroes' verdict on wearing an item, as a pick-up row says it.
  Seam<std::string(std::shared_ptr<items::Item> item)> wearVerdict{registry, "wearVerdict"};
  Seam<double()> branchEncounterRate{registry, "branchEncounterRate"};
  Seam<double()> branchRestInterrupt{registry, "branchRestInterrupt"};
  // How many uses a hero's locate-secret ability has left this run.
  Seam<int32_t(std::shared_ptr<magic::AbilityMold> ability)> locateSecretUsesLeft{registry,
                                                                                 "locateSecretUsesLeft"};

  // The floors' populations: the roaming bosses' broadcasts.
  Seam<void()> bossBroadcasts{registry, "bossBroadcasts"};
  // The labyrinth run's boons and climb-out offer.
  Seam<void()> oublietteOffers{registry, "oublietteOffers"};
  // The town and its shops.
  Seam<bool()> inTown{registry, "inTown"};
  // The party enters or leaves the town (the town square's flag), and the
  // square shown is closed without a leave.
  Seam<void(bool inTown)> setInTown{registry, "setInTown"};
  Seam<void()> closeTownScreen{registry, "closeTownScreen"};
  Seam<void()> doTownMenu{registry, "doTownMenu"};
  Seam<std::string()> currentShopName{registry, "currentShopName"};
  Seam<void()> suspendTownSquare{registry, "suspendTownSquare"};
  Seam<void()> resumeTownSquare{registry, "resumeTownSquare"};

  // The menu controller's handlers of the character and item menus.
  Seam<void()> magicMenu{registry, "magicMenu"};
  Seam<void()> questList{registry, "questList"};
  Seam<void()> inventoryMenu{registry, "inventoryMenu"};
  // Whether the active menu lists things that can be worn from it.
  Seam<bool()> wearMenuApplies{registry, "wearMenuApplies"};
  Seam<void()> wearMenu{registry, "wearMenu"};
  Seam<void()> equipmentMenu{registry, "equipmentMenu"};
  Seam<void()> examineSelection{registry, "examineSelection"};
  Seam<void()> statusMenu{registry, "statusMenu"};
  Seam<void()> compareMenu{registry, "compareMenu"};
  Seam<void()> heroDetails{registry, "heroDetails"};
  Seam<void(bool up)> skillPointKey{registry, "skillPointKey"};
  // The high-score list: copies the selected entry's score details, when
  // it has them, and says whether the copy worked.
  Seam<void()> copySelectedScore{registry, "copySelectedScore"};

  // The menu controller: the handler of each menu type.
  Seam<void()> buildMenuController{registry, "buildMenuController"};
  Seam<void()> doMenus{registry, "doMenus"};
  // A category key on a menu with categories: the handler of its type.
  Seam<void(menus::Menu& menu, bool previous)> changeCategory{registry, "changeCategory"};
  // The title menus: the main menu (the first screen), the options menu
  // over another, and the new game's hard-mode choice.
  Seam<void()> openMainMenu{registry, "openMainMenu"};
  Seam<void(std::shared_ptr<menus::Menu> from)> openOptionsMenu{registry, "openOptionsMenu"};
  Seam<void(Direction direction)> hardModeKey{registry, "hardModeKey"};

  // The settings screens the default dialogs open.
  Seam<core::Task<void>()> openPreferencesScreen{registry, "openPreferencesScreen"};
  Seam<core::Task<void>()> openKeymapEditor{registry, "openKeymapEditor"};
  // The key list, starting on the given group.
  Seam<core::Task<void>(std::optional<std::string> group)> openKeyList{registry, "openKeyList"};

  // Music and ambience.
  Seam<void(double doors, double north, double south, double east, double west)> startAmbience{registry,
                                                                                              "startAmbience"};
  Seam<void(double doors, double north, double south, double east, double west)> setLoopVolumes{registry,
                                                                                               "setLoopVolumes"};
  Seam<void(double offset, bool muted)> setMusicVolume{registry, "setMusicVolume"};
  Seam<void()> buildGameMedia{registry, "buildGameMedia"};
  Seam<void()> setUpperDungeonTheme{registry, "setUpperDungeonTheme"};
  Seam<void()> playIntroTrack{registry, "playIntroTrack"};
  Seam<void()> playTitleTrack{registry, "playTitleTrack"};
  Seam<bool()> musicPlaying{registry, "musicPlaying"};
  Seam<bool()> musicMuted{registry, "musicMuted"};
  Seam<void(bool muted)> setMusicMuted{registry, "setMusicMuted"};
  Seam<void()> refreshMusicVolume{registry, "refreshMusicVolume"};
  Seam<void()> resumeMusic{registry, "resumeMusic"};
  // The rain loop of the floors under the open sky, and the town's loop.
  Seam<void(double volume)> startRain{registry, "startRain"};
  Seam<void(double volume)> setRainVolume{registry, "setRainVolume"};
  Seam<void()> stopRain{registry, "stopRain"};
  Seam<void()> startTownAmbience{registry, "startTownAmbience"};
  Seam<void()> stopTownAmbience{registry, "stopTownAmbience"};
  // Every ambience loop, the soundscape, the rain, the town loop and the music.
  Seam<void()> stopSounds{registry, "stopSounds"};

  // Diagnostics and the testing console.
  Seam<void()> startSpokenLineLog{registry, "startSpokenLineLog"};
  Seam<void(std::string message, std::string version, std::string edition)> crashLog{registry, "crashLog"};
  Seam<core::Task<void>()> doConsole{registry, "doConsole"};
  Seam<core::Task<void>()> copyBugReport{registry, "copyBugReport"};
};

}  // namespace game
