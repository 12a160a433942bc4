/*
 * Turns an author's text map and legend into the grid, rooms and spots a floor is built from, or
 * throws one BlueprintError listing the problems. The parser works in stages over shared members:
 * the characters give letter boxes, the boxes give ordered rooms and a room index per tile, and
 * from these come the tile kinds that the door, corridor and reach checks read. Problems pile up
 * within a stage, and stop() throws them before a later stage relies on what they broke, so the
 * stages cannot be reordered freely.
 */
#include "dungeon/blueprint_parser.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

#include "core/numbers.h"
#include "dungeon/blueprint_problems.h"
#include "dungeon/code_points.h"

namespace dungeon {
namespace problems = blueprint_problems;

const char* tileKindName(TileKind kind) {
  switch (kind) {
    case TileKind::Rock: return "rock";
    case TileKind::Door: return "door";
    case TileKind::Secret: return "secret";
    case TileKind::Sealed: return "sealed";
    case TileKind::Room: return "room";
    case TileKind::Floor: return "floor";
  }
  return "rock";
}

// The base class is built before the members, so envelope reads both arguments before they are
// moved from.
BlueprintError::BlueprintError(std::string blueprint, std::vector<std::string> problemList)
    : std::runtime_error(problems::envelope(blueprint, problemList)),
      blueprint_(std::move(blueprint)), problems_(std::move(problemList)) {}

namespace {

bool isRoomLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool isSpot(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9'); }
bool isGlyph(char32_t c) {
  return c == U'#' || c == U'.' || c == U'+' || c == U'=' || c == U'%' || isRoomLetter(c) || isSpot(c);
}
// With the carriage return included, a map with CRLF line ends loses it as trailing white space.
// The line feed is absent because normalise splits on it.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\v' || c == U'\f'; }
bool isDoorKind(TileKind k) { return k == TileKind::Door || k == TileKind::Secret || k == TileKind::Sealed; }
bool isOpen(TileKind k) { return k == TileKind::Floor || k == TileKind::Room; }
// A lock difficulty: a whole number from 0 that a lock can hold.
bool isLock(double v) { return std::isfinite(v) && v >= 0 && v <= 2147483647.0 && v == std::floor(v); }

std::string glyph(char32_t c) { return encodeUtf8(c); }

const char* directionWord(Direction d) {
  switch (d) {
    case Direction::North: return "north";
    case Direction::South: return "south";
    case Direction::East: return "east";
    case Direction::West: return "west";
  }
  return "north";
}

// The rows as the author meant them: trailing white space dropped, empty
// rows at the top and bottom dropped, the common indentation removed.
std::vector<std::u32string> normalise(const std::vector<std::string>& map) {
  std::vector<std::u32string> rows;
  for (const std::string& text : map) {
    size_t start = 0;
    while (true) {
      size_t end = text.find('\n', start);
      rows.push_back(decodeUtf8(std::string_view(text).substr(start, end == std::string::npos ? end : end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  for (auto& row : rows)
    while (!row.empty() && isBlank(row.back())) row.pop_back();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  // Indentation is counted in characters, a tab being one like a space: rows indented by 4, 4 and
  // 6 lose 4 each. Empty rows inside the map are passed over, or one would bring the common
  // indentation down to 0; they stay in the list and readShape reports them as too short.
  size_t indent = std::u32string::npos;
  for (const auto& row : rows) {
    if (row.empty()) continue;
    size_t lead = 0;
    while (lead < row.size() && isBlank(row[lead])) ++lead;
    indent = std::min(indent, lead);
  }
  if (indent != std::u32string::npos && indent > 0)
    for (auto& row : rows) row.erase(0, std::min(indent, row.size()));
  return rows;
}

struct Box {
  int32_t x0, y0, x1, y1;
  int32_t width() const { return x1 - x0 + 1; }
  int32_t height() const { return y1 - y0 + 1; }
};

struct Letter {
  char32_t letter;
  Box box;
};

// Good for one run: run() moves the result out. The definition is held by reference and has to
// outlive the parser.
class Parser {
 public:
  Parser(const BlueprintDefinition& def, std::vector<std::string> earlier)
      : def_(def), earlier_(std::move(earlier)) {}

  ParsedBlueprint run() {
    std::vector<std::u32string> rows = normalise(def_.map);
    if (rows.empty()) {
      add(problems::mapEmpty());
      stop();
    }
    readShape(rows);
    stop();
    readGlyphs();
    stop();
    findRooms();
    stop();
    // From here to checkLegend problems are collected together, so the author sees those of marks,
    // doors, spots and legend at once. orderRooms comes first because checkMarks reads its rooms
    // and classify its roomAt.
    orderRooms();
    checkMarks();
    classify();
    checkDoorsAndCorridors();
    readSpots();
    checkLegend();
    stop();
    findDoors();
    stop();
    // The walk starts at rooms.front(), which exists by now: without an arrival room checkMarks
    // has added a problem and stop() has thrown.
    checkReach();
    stop();
    // Problems found before parsing are thrown even when the map adds none of its own; otherwise
    // stop() has already listed them ahead of the map's.
    if (!earlier_.empty()) throw BlueprintError(def_.name, earlier_);
    return std::move(out_);
  }

 private:
  void add(std::string problem) { problems_.push_back(std::move(problem)); }

  void stop() {
    if (problems_.empty()) return;
    std::vector<std::string> all = earlier_;
    all.insert(all.end(), problems_.begin(), problems_.end());
    throw BlueprintError(def_.name, std::move(all));
  }

  void readShape(const std::vector<std::u32string>& rows) {
    int32_t width = 0;
    for (const auto& row : rows) width = std::max(width, static_cast<int32_t>(row.size()));
    const auto height = static_cast<int32_t>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
      if (static_cast<int32_t>(rows[i].size()) < width)
        add(problems::rowLength(static_cast<int32_t>(i), static_cast<int32_t>(rows[i].size()), width));
    // Cells sit at odd positions, with the lines around and between them at even ones, so n cells
    // take 2n + 1 characters: a width of 7 gives 3 cells, and the smallest, 3, gives 1.
    if (width % 2 == 0 || width < 3) add(problems::widthNotOdd(width));
    if (height % 2 == 0 || height < 3) add(problems::heightNotOdd(height));
    if (width > kLargestMap || height > kLargestMap) add(problems::mapTooLarge(width, height, kLargestMap));
    out_.id = def_.id;
    out_.name = def_.name;
    out_.width = width;
    out_.height = height;
    out_.cellsX = (width - 1) / 2;
    out_.cellsY = (height - 1) / 2;
    out_.roomDefs = def_.rooms;
    out_.spotDefs = def_.spots;
    out_.text = def_.text;
    // Leaves before the grid is allocated, so an oversized map costs no memory for it. The stop()
    // that follows in run() keeps later stages from reading the unbuilt chars_.
    if (!problems_.empty()) return;
    // A position outside a row reads as rock.
    chars_ = Grid<char32_t>(width, height, U'#');
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < static_cast<int32_t>(rows[static_cast<size_t>(y)].size()); ++x)
        chars_(x, y) = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
  }

  int32_t w() const { return out_.width; }
  int32_t h() const { return out_.height; }

  void readGlyphs() {
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        char32_t c = chars_(x, y);
        // The outer ring has to be rock, which also keeps the room boxes inside the grid. An
        // unknown character on it is reported once, as not a glyph.
        bool frame = x == 0 || y == 0 || x == w() - 1 || y == h() - 1;
        if (!isGlyph(c)) {
          add(problems::notAGlyph(x, y, glyph(c)));
        } else if (frame && c != U'#') {
          add(problems::notFramed(x, y));
        }
      }
  }

  bool spotAt(int32_t x, int32_t y) const { return chars_.contains(x, y) && isSpot(chars_(x, y)); }

  bool spotInRow(int32_t y, const Box& b) const {
    for (int32_t x = b.x0; x <= b.x1; ++x)
      if (spotAt(x, y)) return true;
    return false;
  }

  bool spotInColumn(int32_t x, const Box& b) const {
    for (int32_t y = b.y0; y <= b.y1; ++y)
      if (spotAt(x, y)) return true;
    return false;
  }

  // Each letter's bounding box, grown over the spots beside it, checked
  // for a solid rectangle on odd positions of an odd size.
  void findRooms() {
    // One letter is one room: two separate patches of A share one box, and anything between them
    // but A or a spot is then reported as a hole.
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        char32_t c = chars_(x, y);
        if (!isRoomLetter(c)) continue;
        auto it = std::find_if(letters_.begin(), letters_.end(), [&](const Letter& l) { return l.letter == c; });
        if (it == letters_.end()) {
          letters_.push_back({c, {x, y, x, y}});
        } else {
          it->box.x0 = std::min(it->box.x0, x);
          it->box.x1 = std::max(it->box.x1, x);
          it->box.y0 = std::min(it->box.y0, y);
          it->box.y1 = std::max(it->box.y1, y);
        }
      }
    for (Letter& l : letters_) {
      Box& b = l.box;
      // Spots are not letters, so a room whose edge is made of spots starts with too small a box:
      // in the row "#aAA#" it covers columns 2 to 3 and grows to 1 to 3. Growing one side can
      // bring new spots beside another, hence the repeat until a pass changes nothing.
      for (bool grew = true; grew;) {
        grew = false;
        if (spotInRow(b.y0 - 1, b)) --b.y0, grew = true;
        if (spotInRow(b.y1 + 1, b)) ++b.y1, grew = true;
        if (spotInColumn(b.x0 - 1, b)) --b.x0, grew = true;
        if (spotInColumn(b.x1 + 1, b)) ++b.x1, grew = true;
      }
      const std::string key = glyph(l.letter);
      std::optional<std::pair<int32_t, int32_t>> hole;
      for (int32_t y = b.y0; y <= b.y1 && !hole; ++y)
        for (int32_t x = b.x0; x <= b.x1 && !hole; ++x)
          if (chars_(x, y) != l.letter && !isSpot(chars_(x, y))) hole = std::make_pair(x, y);
      if (hole) {
        add(problems::notSolid(key, hole->first, hole->second, glyph(chars_(hole->first, hole->second)), b.x0, b.y0,
                               b.x1, b.y1));
        continue;
      }
      // Cell centres are at odd tiles. A room from column 3 with width 5 covers centres 3, 5 and
      // 7, which fromBlueprint turns into cell 1 and width 3; an even start or size would put an
      // edge between cells.
      if (b.x0 % 2 == 0) add(problems::evenColumn(key, b.x0));
      if (b.y0 % 2 == 0) add(problems::evenRow(key, b.y0));
      if (b.width() % 2 == 0) add(problems::evenWidth(key, b.width()));
      if (b.height() % 2 == 0) add(problems::evenHeight(key, b.height()));
      if (b.width() > kLargestRoom || b.height() > kLargestRoom)
        add(problems::tooBig(key, b.width(), b.height(), kLargestRoom));
    }
  }

  // A letter without a legend entry is a plain room, not a problem, unlike a spot without one. The
  // static gives the returned reference something lasting to point to.
  const RoomEntry& entryOf(const std::string& key) const {
    static const RoomEntry empty;
    const RoomEntry* e = def_.rooms.get(key);
    return e ? *e : empty;
  }

  // By row, then column; the arrival rooms first, keeping their order.
  void orderRooms() {
    std::vector<Letter> order = letters_;
    std::stable_sort(order.begin(), order.end(), [](const Letter& a, const Letter& b) {
      return a.box.y0 != b.box.y0 ? a.box.y0 < b.box.y0 : a.box.x0 < b.box.x0;
    });
    // Index 0 must be the arrival room, because walk starts there. The index is also the value
    // stored in roomAt and becomes the room's id on the finished floor.
    std::stable_partition(order.begin(), order.end(), [&](const Letter& l) {
      const RoomEntry& e = entryOf(glyph(l.letter));
      return e.start || e.up;
    });
    out_.roomAt = Grid<int32_t>(w(), h(), -1);
    for (const Letter& l : order) {
      BlueprintRoom r;
      r.key = glyph(l.letter);
      r.x = l.box.x0;
      r.y = l.box.y0;
      r.width = l.box.width();
      r.height = l.box.height();
      r.def = entryOf(r.key);
      const auto index = static_cast<int32_t>(out_.rooms.size());
      for (int32_t x = l.box.x0; x <= l.box.x1; ++x)
        for (int32_t y = l.box.y0; y <= l.box.y1; ++y) out_.roomAt(x, y) = index;
      out_.rooms.push_back(std::move(r));
    }
  }

  void checkMarks() {
    std::vector<std::string> downs, arrivals, captives;
    for (const BlueprintRoom& r : out_.rooms) {
      if (r.def.down) downs.push_back(r.key);
      if (r.def.start || r.def.up) arrivals.push_back(r.key);
      if (r.def.captive) captives.push_back(r.key);
    }
    if (downs.empty()) add(problems::noDown());
    if (downs.size() > 1) add(problems::manyDown(downs));
    if (arrivals.empty()) add(problems::noArrival());
    if (arrivals.size() > 1) add(problems::manyArrivals(arrivals));
    for (const BlueprintRoom& r : out_.rooms) {
      if (r.def.start && r.def.up) add(problems::startAndUp(r.key));
      if ((r.def.start || r.def.up) && r.def.down) add(problems::wayInAndDown(r.key));
    }
    if (captives.size() > 1) add(problems::manyCaptives(captives));
  }

  // Once findRooms has passed, room boxes hold just letters and spots. A spot in a room therefore
  // becomes Room through roomAt, while a spot elsewhere falls to Floor along with the dots.
  void classify() {
    out_.kinds = Grid<TileKind>(w(), h(), TileKind::Rock);
    for (int32_t x = 0; x < w(); ++x)
      for (int32_t y = 0; y < h(); ++y) {
        char32_t c = chars_(x, y);
        TileKind k = TileKind::Floor;
        if (c == U'#') k = TileKind::Rock;
        else if (c == U'+') k = TileKind::Door;
        else if (c == U'=') k = TileKind::Secret;
        else if (c == U'%') k = TileKind::Sealed;
        else if (out_.roomAt(x, y) >= 0) k = TileKind::Room;
        out_.kinds(x, y) = k;
      }
  }

  TileKind kindAt(int32_t x, int32_t y) const {
    return out_.kinds.contains(x, y) ? out_.kinds(x, y) : TileKind::Rock;
  }

  void checkDoorsAndCorridors() {
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        TileKind k = out_.kinds(x, y);
        if (!isDoorKind(k)) continue;
        TileKind n = kindAt(x, y - 1), s = kindAt(x, y + 1), e = kindAt(x + 1, y), wk = kindAt(x - 1, y);
        // A door joins two open tiles in a straight line, with rock on its other two sides. Two
        // doors side by side fail both tests, since a door is neither open nor rock.
        bool across = isOpen(n) && isOpen(s) && e == TileKind::Rock && wk == TileKind::Rock;
        bool along = isOpen(e) && isOpen(wk) && n == TileKind::Rock && s == TileKind::Rock;
        if (across || along) continue;
        const char* kind = k == TileKind::Door ? "door" : k == TileKind::Secret ? "secret door" : "sealed door";
        add(problems::doorShape(x, y, kind));
      }
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        if (out_.kinds(x, y) != TileKind::Floor) continue;
        for (Direction d : kDirections) {
          Point n = step({x, y}, d);
          if (kindAt(n.x, n.y) != TileKind::Room) continue;
          add(problems::corridorIntoRoom(x, y, out_.rooms[static_cast<size_t>(out_.roomAt(n))].key, directionWord(d)));
        }
      }
  }

  bool secretBeside(int32_t x, int32_t y) const {
    for (Direction d : kDirections) {
      Point n = step({x, y}, d);
      if (kindAt(n.x, n.y) == TileKind::Secret) return true;
    }
    return false;
  }

  void readSpots() {
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        if (!isSpot(chars_(x, y))) continue;
        const std::string key = glyph(chars_(x, y));
        const SpotEntry* e = def_.spots.get(key);
        if (!e) {
          add(problems::spotNotInLegend(x, y, key));
          continue;
        }
        if (isYes(e->opens) && !secretBeside(x, y)) add(problems::opensNoSecretDoor(x, y, key));
        // The text form has one valid value. A number has to be whole and fit int32_t, so 0 and 12
        // pass, while 2.5 and -1 are reported.
        if (const auto* text = std::get_if<std::string>(&e->chest); text && *text != "random")
          add(problems::chestLock(x, y, key, *text));
        if (const auto* number = std::get_if<double>(&e->chest); number && !isLock(*number))
          add(problems::chestLock(x, y, key, core::formatNumber(*number)));
        out_.spots.push_back({key, x, y, *e});
      }
  }

  // The reverse of the lookup in readSpots: finds legend entries that are drawn nowhere. It
  // compares with the rooms and spots gathered so far, so it runs after both.
  void checkLegend() {
    for (const auto& entry : def_.rooms) {
      const std::string& key = entry.first;
      bool onMap = std::any_of(out_.rooms.begin(), out_.rooms.end(), [&](const BlueprintRoom& r) { return r.key == key; });
      if (!onMap) add(problems::roomNotOnMap(key));
    }
    for (const auto& entry : def_.spots) {
      const std::string& key = entry.first;
      bool onMap = std::any_of(out_.spots.begin(), out_.spots.end(), [&](const BlueprintSpot& s) { return s.key == key; });
      if (!onMap) add(problems::spotNotOnMap(key));
    }
  }

  // A room's doors lie in the rows just above and below it and the columns
  // just left and right of it; a room whose doors are all secret is secret.
  void findDoors() {
    for (BlueprintRoom& r : out_.rooms) {
      int32_t doors = 0, secrets = 0;
      auto count = [&](int32_t x, int32_t y) {
        TileKind k = kindAt(x, y);
        if (!isDoorKind(k)) return;
        ++doors;
        if (k == TileKind::Secret) ++secrets;
      };
      // Corners are not visited, as a door there would touch the room just diagonally. A door
      // between two rooms counts for both.
      for (int32_t x = r.x; x < r.x + r.width; ++x) {
        count(x, r.y - 1);
        count(x, r.y + r.height);
      }
      for (int32_t y = r.y; y < r.y + r.height; ++y) {
        count(r.x - 1, y);
        count(r.x + r.width, y);
      }
      if (doors == 0) add(problems::noDoor(r.key));
      // One ordinary door and one secret one give doors 2 and secrets 1, so the room is not
      // secret. A sealed door counts like an ordinary one here.
      r.secret = doors > 0 && secrets == doors;
    }
  }

  bool opensBeside(int32_t x, int32_t y) const {
    for (Direction d : kDirections) {
      Point n = step({x, y}, d);
      if (!spotAt(n.x, n.y)) continue;
      const SpotEntry* e = def_.spots.get(glyph(chars_(n)));
      if (e && isYes(e->opens)) return true;
    }
    return false;
  }

  // The tiles a walk from the arrival room's first tile reaches over every
  // tile but rock; with onlyOpenable, a secret door passes only with a spot
  // beside it that opens it.
  Grid<uint8_t> walk(bool onlyOpenable) const {
    Grid<uint8_t> reached(w(), h(), 0);
    const BlueprintRoom& arrival = out_.rooms.front();
    std::deque<Point> queue{{arrival.x, arrival.y}};
    reached(arrival.x, arrival.y) = 1;
    while (!queue.empty()) {
      Point p = queue.front();
      queue.pop_front();
      for (Direction d : kDirections) {
        Point n = step(p, d);
        if (!reached.contains(n) || reached(n)) continue;
        TileKind k = out_.kinds(n);
        if (k == TileKind::Rock) continue;
        if (onlyOpenable && k == TileKind::Secret && !opensBeside(n.x, n.y)) continue;
        // Marked when queued, not when taken out, so a tile enters the queue at most once and the
        // walk ends.
        reached(n) = 1;
        queue.push_back(n);
      }
    }
    return reached;
  }

  void checkReach() {
    Grid<uint8_t> reached = walk(false);
    std::vector<std::string> missed;
    for (int32_t y = 0; y < h(); ++y)
      for (int32_t x = 0; x < w(); ++x) {
        TileKind k = out_.kinds(x, y);
        if (k == TileKind::Rock || reached(x, y)) continue;
        std::string what = k == TileKind::Room    ? "Room " + out_.rooms[static_cast<size_t>(out_.roomAt(x, y))].key
                           : k == TileKind::Floor ? "The corridor at " + problems::position(x, y)
                                                  : "The door at " + problems::position(x, y);
        // The tiles of a room all yield the same words, so a cut-off room is listed once, while
        // corridor and door tiles are listed one by one. The limit of six below keeps a long
        // corridor from flooding the message.
        if (std::find(missed.begin(), missed.end(), what) == missed.end()) missed.push_back(what);
      }
    for (size_t i = 0; i < missed.size() && i < 6; ++i) add(problems::unreachable(missed[i]));
    // The second walk runs just when the first reached everything, so a failure there comes from a
    // secret door that no spot opens.
    if (!missed.empty()) return;
    auto down = std::find_if(out_.rooms.begin(), out_.rooms.end(), [](const BlueprintRoom& r) { return r.def.down; });
    if (down == out_.rooms.end()) return;
    // The room is a solid rectangle of open tiles, so its first tile stands for the whole. The
    // problem arises, for example, when the sole way to it is a "=" with no opening spot beside
    // it.
    if (!walk(true)(down->x, down->y)) add(problems::secretWayDown(down->key));
  }

  const BlueprintDefinition& def_;
  std::vector<std::string> earlier_;
  std::vector<std::string> problems_;
  Grid<char32_t> chars_;
  std::vector<Letter> letters_;
  ParsedBlueprint out_;
};

}  // namespace

ParsedBlueprint parseBlueprint(const BlueprintDefinition& definition, std::vector<std::string> earlierProblems) {
  return Parser(definition, std::move(earlierProblems)).run();
}

}  // namespace dungeon
