#pragma once
// The game loop's constants, and the combat tuning it shares under the
// combat module's own names.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/enums.h"

namespace game {

// The build's debug switch: with it on the keymap binds the testing
// actions, the town portal works unowned and without recharge, and every
// ancestry and job is offered without unlocking.
inline constexpr bool DEBUG_BUILD = false;
inline constexpr std::string_view GAME_VERSION = "2.0.78";
// Written into new runs; an older run does not load.
inline constexpr int32_t SAVE_VERSION = 2;
// The campaign's town lies between floor index 1 and floor index 2.
inline constexpr int32_t TOWN_FLOOR = 2;
inline constexpr int32_t DAY_LENGTH = 2000;  // delay units per game day
inline constexpr double RAIN_VOLUME_FLOOR_0 = 55;
inline constexpr double RAIN_VOLUME_FLOOR_1 = 35;
inline constexpr double REST_HP_GAIN = 0.1;  // of each part's maximum per rest cycle
inline constexpr double REST_MP_GAIN = 0.1;
// The ids of the speech-output rows of the main and the options menu.
inline constexpr int32_t MAIN_MENU_SPEECH_ITEM = 14;
inline constexpr int32_t OPTIONS_SPEECH_ITEM = 9;

// Keys whose press does not stop auto-travel.
inline constexpr std::array<std::string_view, 4> TRAVEL_KEEPING_KEYS = {"LeftControl", "RightControl", "LeftAlt",
                                                                         "RightAlt"};

// A direction with its cell step (x grows east, y south) and the side its
// positional sounds come from.
struct StepDirection {
  Direction direction;
  int32_t dx, dy;
  std::string_view side;
};
inline constexpr std::array<StepDirection, 4> STEP_DIRECTIONS = {{
    {Direction::East, 1, 0, "east"},
    {Direction::West, -1, 0, "west"},
    {Direction::North, 0, -1, "north"},
    {Direction::South, 0, 1, "south"},
}};

// Menus whose rows may be aimed.
inline constexpr std::array<MenuType, 6> TARGET_MENU_TYPES = {MenuType::BattleEnemy, MenuType::ThrowTarget,
                                                              MenuType::TechUse,     MenuType::BattleCast,
                                                              MenuType::ChooseMagicTarget, MenuType::ItemUse};

// The actions whose keys each tutorial prompt names.
struct TutorialPromptActions {
  std::string_view prompt;
  std::array<std::string_view, 2> actions;  // unused places are empty
};
inline constexpr std::array<TutorialPromptActions, 4> TUTORIAL_PROMPT_ACTIONS = {{
    {"get", {"explore.get", ""}},
    {"pack", {"explore.inventory", "explore.equipment"}},
    {"examine", {"menu.examine", ""}},
    {"interact", {"explore.interact", ""}},
}};

// The combat module's tuning that the game loop uses.
inline constexpr int32_t GRACE_STEPS = 7;
inline constexpr double BASE_STEP_PERCENTAGE = 0.055;
inline constexpr int32_t BASE_REST_ITERATIONS = 10;
inline constexpr double BASE_REST_WAIT = 500;
inline constexpr double BASE_REST_PERCENTAGE = 0.02;
inline constexpr int32_t TOWN_PORTAL_THRESHOLD = 35;
inline constexpr int32_t BASE_ITEM_USE_DELAY_PENALTY = 100;
inline constexpr int32_t MAX_DUNGEON_DEPTH = 25;
// The floor index of a new campaign's dragon lair.
inline constexpr int32_t DRAGON_LAIR_FLOOR = 6;

}  // namespace game
