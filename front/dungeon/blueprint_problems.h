#pragma once
// The wording of every problem a blueprint can have, for the author of the
// map: literal English, in one place. Positions are tile coordinates
// counted from 0, written "row <y>, column <x>".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dungeon::blueprint_problems {

std::string position(int32_t x, int32_t y);
// A character or glyph between double quotes.
std::string quoted(std::string_view glyph);
// "A, B, C".
std::string joined(const std::vector<std::string>& keys);

std::string mapEmpty();
std::string rowLength(int32_t row, int32_t length, int32_t width);
std::string widthNotOdd(int32_t width);
std::string heightNotOdd(int32_t height);
std::string mapTooLarge(int32_t width, int32_t height, int32_t largest);
std::string notAGlyph(int32_t x, int32_t y, std::string_view character);
std::string notFramed(int32_t x, int32_t y);
std::string notSolid(std::string_view room, int32_t x, int32_t y, std::string_view character, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1);
std::string evenColumn(std::string_view room, int32_t x);
std::string evenRow(std::string_view room, int32_t y);
std::string evenWidth(std::string_view room, int32_t width);
std::string evenHeight(std::string_view room, int32_t height);
std::string tooBig(std::string_view room, int32_t width, int32_t height, int32_t largest);
std::string noDown();
std::string manyDown(const std::vector<std::string>& rooms);
std::string noArrival();
std::string manyArrivals(const std::vector<std::string>& rooms);
std::string startAndUp(std::string_view room);
std::string wayInAndDown(std::string_view room);
std::string manyCaptives(const std::vector<std::string>& rooms);
// kind: "door", "secret door" or "sealed door".
std::string doorShape(int32_t x, int32_t y, std::string_view kind);
// direction: "north", "south", "east" or "west".
std::string corridorIntoRoom(int32_t x, int32_t y, std::string_view room, std::string_view direction);
std::string spotNotInLegend(int32_t x, int32_t y, std::string_view glyph);
std::string opensNoSecretDoor(int32_t x, int32_t y, std::string_view glyph);
std::string chestLock(int32_t x, int32_t y, std::string_view glyph, std::string_view value);
std::string roomNotOnMap(std::string_view room);
std::string spotNotOnMap(std::string_view glyph);
std::string noDoor(std::string_view room);
// what: "Room K", "The corridor at <position>" or "The door at <position>".
std::string unreachable(std::string_view what);
std::string secretWayDown(std::string_view room);

// The definition's own shape: a field of the wrong type or unknown.
std::string notJson(std::string_view why);
std::string tooLong(size_t bytes, size_t largest);
// owner: "The blueprint", "Room A", "Spot \"a\"" or "Spot \"a\": sound".
std::string fieldType(std::string_view owner, std::string_view field, std::string_view expected);
std::string entryType(std::string_view owner, std::string_view expected);
// kind: "blueprint", "room", "spot" or "sound".
std::string fieldUnknown(std::string_view owner, std::string_view field, std::string_view kind);

// The error's message: the blueprint's name, the count and each problem on
// a line of its own.
std::string envelope(std::string_view blueprint, const std::vector<std::string>& problems);

}  // namespace dungeon::blueprint_problems
