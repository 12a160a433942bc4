#pragma once
// The game's call sites into the subsystems that are not built yet, each
// named as the operation it will be and grouped by the subsystem that fills
// it. While empty a seam does nothing and answers the empty value, so the
// game runs as far as what is built. unfilled_seams.h lists the ones still
// empty, and a test keeps that list true.
#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "core/task.h"
#include "game/seam.h"

namespace game {

// The party's leader, as the leader notice compares it.
struct LeaderInfo {
  std::string gameId;    // the run's id
  std::string leaderId;  // the leading hero's id
  std::string name;
  bool fightsAlone = false;
};

// What the dispatch asks of the menu the keys act on.
struct ActiveMenuView {
  bool open = false;     // there is an active menu, and it is open
  bool waiting = false;  // its selection and speech are held
  MenuType type = MenuType::None;
  bool hasCategories = false;
};

// The shop of the room the party stands in.
struct ShopHere {
  std::string name;
  bool hasItems = false;
};

struct GameSeams {
  SeamRegistry registry{"Game"};

  // Start-up wiring: the game's own entries of the late-bound tables (the
  // actors' current encounter, the unlock list, the material predicate, the
  // combat, magic and item entries), the shared encounter, and the tables
  // loaded from the database.
  Seam<void()> wireGameTables{registry, "wireGameTables"};
  Seam<void()> takeSharedEncounter{registry, "takeSharedEncounter"};
  Seam<void()> loadDatabaseTables{registry, "loadDatabaseTables"};

  // The party and the player.
  Seam<void()> createPlayer{registry, "createPlayer"};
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

  // Exploring the floors: walking's arrival, auto-travel, the ambient
  // sounds and what the exploring keys do.
  Seam<void()> arrival{registry, "arrival"};
  Seam<bool()> autoTravelActive{registry, "autoTravelActive"};
  Seam<void()> stopAutoTravel{registry, "stopAutoTravel"};
  Seam<void()> travellerUpdate{registry, "travellerUpdate"};
  Seam<void(bool down)> travelToStair{registry, "travelToStair"};
  Seam<void()> ambientSounds{registry, "ambientSounds"};
  Seam<void()> contextMenu{registry, "contextMenu"};
  Seam<void()> contextAction{registry, "contextAction"};
  // Opens the room feature's menu; false when the room has none.
  Seam<bool()> featureMenu{registry, "featureMenu"};
  Seam<core::Task<void>()> townPortal{registry, "townPortal"};
  Seam<std::optional<ShopHere>()> shopHere{registry, "shopHere"};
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

  // The floors' populations: the roaming bosses' broadcasts.
  Seam<void()> bossBroadcasts{registry, "bossBroadcasts"};
  // The labyrinth run's boons and climb-out offer.
  Seam<void()> oublietteOffers{registry, "oublietteOffers"};
  // The town.
  Seam<bool()> inTown{registry, "inTown"};
  Seam<void()> doTownMenu{registry, "doTownMenu"};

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

  // The menus, their navigation rules and the modal stack.
  Seam<void()> buildMenuController{registry, "buildMenuController"};
  Seam<ActiveMenuView()> activeMenuView{registry, "activeMenuView"};
  Seam<bool()> modalOpen{registry, "modalOpen"};
  Seam<void(Direction direction)> moveKey{registry, "moveKey"};
  Seam<void()> escapeKey{registry, "escapeKey"};
  Seam<void(bool previous)> tabKey{registry, "tabKey"};
  Seam<void()> repeatKey{registry, "repeatKey"};
  Seam<void()> doMenus{registry, "doMenus"};
  Seam<void()> speakIfChanged{registry, "speakIfChanged"};
  Seam<void()> markMenuChanged{registry, "markMenuChanged"};
  Seam<void(int32_t id, std::string label)> relabelItem{registry, "relabelItem"};
  // The title menus: the main menu, the first screen.
  Seam<void()> openMainMenu{registry, "openMainMenu"};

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
  // Every ambience loop, the soundscape, the rain, the town loop and the music.
  Seam<void()> stopSounds{registry, "stopSounds"};

  // Diagnostics and the testing console.
  Seam<void()> startSpokenLineLog{registry, "startSpokenLineLog"};
  Seam<void(std::string message, std::string version, std::string edition)> crashLog{registry, "crashLog"};
  Seam<core::Task<void>()> doConsole{registry, "doConsole"};
  Seam<core::Task<void>()> copyBugReport{registry, "copyBugReport"};
};

}  // namespace game
