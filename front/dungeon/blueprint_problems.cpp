/*
 * Builds the English sentences that report what is wrong with a map or with the JSON it came in.
 * Nothing is checked here: a caller that has found a problem passes the positions, names and
 * sizes, and gets back a finished string. Small helpers supply the pieces that recur, such as
 * positions, quoted glyphs and lists of rooms, and the last function wraps a whole list of such
 * sentences into one message. No state is kept, so the calls can come in any order.
 */
#include "dungeon/blueprint_problems.h"

namespace dungeon::blueprint_problems {
namespace {

// Takes int64_t so that the int32_t coordinates and sizes widen without loss.
std::string n(int64_t v) { return std::to_string(v); }
// Makes an owned copy, since the views have to become strings before + can join them to the text
// around them.
std::string s(std::string_view v) { return std::string(v); }

}  // namespace

// The arguments are x then y, but the text puts the row first: position(3, 7) gives "row 7, column
// 3". Both are int32_t, so the compiler won't notice a swapped pair.
std::string position(int32_t x, int32_t y) { return "row " + n(y) + ", column " + n(x); }

// The text goes in unescaped, and may be longer than one glyph: field names and blueprint names
// pass through here too.
std::string quoted(std::string_view glyph) { return "\"" + s(glyph) + "\""; }

// The separator goes before a key once there is text to separate it from, so one key stands alone
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

std::string mapEmpty() { return "The map is empty."; }

// The width has to be that of the widest row, as the sentence says so: rowLength(2, 24, 25) reads
// "Row 2 is 24 characters long; the widest row is 25."
std::string rowLength(int32_t row, int32_t length, int32_t width) {
  return "Row " + n(row) + " is " + n(length) + " characters long; the widest row is " + n(width) +
         ". Every row must be the same length.";
}

// The example in the text is (25 - 1) / 2 = 12.
std::string widthNotOdd(int32_t width) {
  return "The map is " + n(width) + " characters wide. It must be odd: 25 makes a floor of 12 cells.";
}

std::string heightNotOdd(int32_t height) {
  return "The map is " + n(height) + " rows tall. It must be odd: 25 makes a floor of 12 cells.";
}

std::string mapTooLarge(int32_t width, int32_t height, int32_t largest) {
  return "The map is " + n(width) + " characters wide and " + n(height) + " rows tall. A map is at most " +
         n(largest) + " by " + n(largest) + ".";
}

std::string notAGlyph(int32_t x, int32_t y, std::string_view character) {
  return position(x, y) + ": " + quoted(character) + " is not a map glyph.";
}

std::string notFramed(int32_t x, int32_t y) { return position(x, y) + ": the map must be framed in rock (#)."; }

// x and y are the tile that breaks the rectangle; x0, y0 and x1, y1 are its corners. Both corners
// belong to the room, so the second is the last tile, not one past it: a 3 by 3 room starting at
// row 1, column 1 ends at row 3, column 3.
std::string notSolid(std::string_view room, int32_t x, int32_t y, std::string_view character, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1) {
  return "Room " + s(room) + " is not a solid rectangle: " + position(x, y) + " is " + quoted(character) +
         ". (A room's letters, and any spots among them, fill the rectangle from " + position(x0, y0) + " to " +
         position(x1, y1) + ".)";
}

// Either move mends it, since both neighbours of an even column are odd: from 4, to 3 or 5.
std::string evenColumn(std::string_view room, int32_t x) {
  return "Room " + s(room) + " starts at column " + n(x) +
         ". Rooms start on an odd column: move it one column left or right.";
}

std::string evenRow(std::string_view room, int32_t y) {
  return "Room " + s(room) + " starts at row " + n(y) + ". Rooms start on an odd row: move it one row up or down.";
}

// The sizes 1, 3 and 5 are written into this sentence and the one for height, and match
// kLargestRoom = 5. A change to that limit has to be made here by hand as well.
std::string evenWidth(std::string_view room, int32_t width) {
  return "Room " + s(room) + " is " + n(width) + " tiles wide. Rooms are an odd number of tiles wide (1, 3 or 5).";
}

std::string evenHeight(std::string_view room, int32_t height) {
  return "Room " + s(room) + " is " + n(height) + " tiles tall. Rooms are an odd number of tiles tall (1, 3 or 5).";
}

// Unlike the sentences on odd sizes, this one takes its limit as an argument and follows it.
std::string tooBig(std::string_view room, int32_t width, int32_t height, int32_t largest) {
  return "Room " + s(room) + " is " + n(width) + " by " + n(height) + " tiles. Rooms are at most " + n(largest) +
         " tiles across and down: in a bigger room the middle tiles all have wind on every side, and the party "
         "can't find its way about by ear. Keep rooms 3 by 3 where you can.";
}

std::string noDown() { return "No room is the stair down (down: true)."; }

// Worded for two rooms or more, as are the other sentences that list rooms.
std::string manyDown(const std::vector<std::string>& rooms) {
  return "Rooms " + joined(rooms) + " are all marked down; a floor has one stair down.";
}

std::string noArrival() {
  return "No room is where the party arrives: mark one start: true (a new game begins there) or up: true (the "
         "stair up).";
}

std::string manyArrivals(const std::vector<std::string>& rooms) {
  return "Rooms " + joined(rooms) + " are all marked start or up; the party arrives in one room.";
}

// For a single room that carries both marks; manyArrivals speaks of several rooms.
std::string startAndUp(std::string_view room) {
  return "Room " + s(room) + " is marked both start and up; a floor has one or the other.";
}

std::string wayInAndDown(std::string_view room) { return "Room " + s(room) + " is both the way in and the stair down."; }

std::string manyCaptives(const std::vector<std::string>& rooms) {
  return "Rooms " + joined(rooms) + " are all marked captive; a floor holds one captive.";
}

// The kind follows "a ", so it has to start with a consonant sound, as "door", "secret door" and
// "sealed door" do.
std::string doorShape(int32_t x, int32_t y, std::string_view kind) {
  return position(x, y) + ": a " + s(kind) + " needs floor on two opposite sides and rock on the other two.";
}

// The position is the corridor's tile, and the direction leads from there to the room.
std::string corridorIntoRoom(int32_t x, int32_t y, std::string_view room, std::string_view direction) {
  return position(x, y) + ": this corridor runs into room " + s(room) + " (to the " + s(direction) +
         ") without a door. Put a + between them, or rock.";
}

std::string spotNotInLegend(int32_t x, int32_t y, std::string_view glyph) {
  return position(x, y) + ": spot " + quoted(glyph) + " is not in the legend.";
}

std::string opensNoSecretDoor(int32_t x, int32_t y, std::string_view glyph) {
  return position(x, y) + ": spot " + quoted(glyph) + " opens a secret door, but there is no secret door (=) beside it.";
}

// The value comes already formatted and is shown without quotes. Reading the JSON keeps any finite
// number and any text as a chest's lock, so 2.5 or -1 gets past that stage without this sentence.
std::string chestLock(int32_t x, int32_t y, std::string_view glyph, std::string_view value) {
  return position(x, y) + ": spot " + quoted(glyph) + " has a chest with lock " + s(value) +
         "; a lock is a whole number from 0 (unlocked) up, or 'random'.";
}

std::string roomNotOnMap(std::string_view room) {
  return "The legend describes room " + s(room) + ", which is not on the map.";
}

std::string spotNotOnMap(std::string_view glyph) {
  return "The legend describes spot " + quoted(glyph) + ", which is not on the map.";
}

std::string noDoor(std::string_view room) { return "Room " + s(room) + " has no door."; }

// This opens the sentence, so it needs its capital letter.
std::string unreachable(std::string_view what) { return s(what) + " cannot be reached from where the party arrives."; }

std::string secretWayDown(std::string_view room) {
  return "The way to the stair down (room " + s(room) +
         ") passes a secret door. Only a Thief or a scroll could find it: give that door a spot that opens it, or "
         "another way round.";
}

std::string notJson(std::string_view why) { return "The blueprint is not readable JSON: " + s(why); }

// The sizes go straight to std::to_string, which takes size_t without a cast to a signed type.
std::string tooLong(size_t bytes, size_t largest) {
  return "The blueprint is " + std::to_string(bytes) + " bytes long; a blueprint is at most " +
         std::to_string(largest) + ".";
}

// The expected part is a phrase with its own article: "Room A", "name" and "a text" give "Room A:
// name must be a text."
std::string fieldType(std::string_view owner, std::string_view field, std::string_view expected) {
  return s(owner) + ": " + s(field) + " must be " + s(expected) + ".";
}

// For an entry that is itself of the wrong type, where there is no field to name.
std::string entryType(std::string_view owner, std::string_view expected) {
  return s(owner) + " must be " + s(expected) + ".";
}

std::string fieldUnknown(std::string_view owner, std::string_view field, std::string_view kind) {
  return s(owner) + ": " + quoted(field) + " is not a field of a " + s(kind) + ".";
}

// Only a count of 1 takes the singular; an empty list would read "has 0 problems:" with nothing
// below.
std::string envelope(std::string_view blueprint, const std::vector<std::string>& problems) {
  std::string out = "Blueprint " + quoted(blueprint) + " has " + n(static_cast<int64_t>(problems.size())) +
                    (problems.size() == 1 ? " problem" : " problems") + ":";
  // The line break comes before each problem, so the message doesn't end in one.
  for (const std::string& p : problems) out += "\n  " + p;
  return out;
}

}  // namespace dungeon::blueprint_problems
