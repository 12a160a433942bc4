// The picture's panels: the battle box, the automap, the status panel, the
// title screen over the title picture and the title card.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "dungeon/code_points.h"
#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "game/game.h"
#include "saves/edition.h"
#include "text/text.h"
#include "ui/dungeon_view.h"

namespace ui {
namespace {

// The fonts name classic system faces first and end in a generic family, so text still draws where
// those faces are absent.
constexpr const char* kTitleFont = "bold 12px \"Chicago\", \"Charcoal\", \"Geneva\", sans-serif";
constexpr const char* kTextFont = "11px \"Geneva\", \"Monaco\", monospace";
constexpr const char* kSmallFont = "9px \"Geneva\", \"Monaco\", monospace";
constexpr const char* kStairsFont = "bold 8px sans-serif";
constexpr const char* kCardFont = "bold 28px \"Chicago\", \"Charcoal\", \"Geneva\", sans-serif";
// Side of one automap cell in pixels. The door mark (3 wide at offset 2) and the item dot (1 wide
// at offset 3) are centred for exactly 7, so those offsets must change with it.
constexpr int kCell = 7;

// At most limit code points: longer names keep limit - 1 and an ellipsis.
std::string trimmed(const std::string& name, size_t limit) {
  // Counting code points instead of bytes keeps the cut from splitting a UTF-8 sequence. With
  // limit 22 a name of 30 points keeps 21 and gains the ellipsis. The limit must be at least 1,
  // because limit - 1 is unsigned.
  std::u32string points = dungeon::decodeUtf8(name);
  if (points.size() <= limit) return name;
  return dungeon::encodeUtf8(std::u32string_view(points).substr(0, limit - 1)) + "\u2026";
}

std::string withoutFullStop(std::string s) {
  // Takes off one full stop at most, so "..." would become "..".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string points(double hp, double max) {
  // Rounded hit points are held at 0 or more and the maximum at 1 or more: -3 of 0 reads "0/1".
  // Points above the maximum are shown as they are.
  return std::to_string(static_cast<long long>(std::max(0.0, roundHalfUp(hp)))) + "/" +
         std::to_string(static_cast<long long>(std::max(1.0, roundHalfUp(max))));
}

}  // namespace

// Needs a current encounter, since the pointer is used unchecked. The box takes 22 pixels for the
// title and 26 for each row, with room for one row even when there are no foes: three foes give 22
// + 78 = 100.
void DungeonView::battleBox(game::Game& g) {
  const auto& foes = g.encounter->foes;
  double height = 22 + 26 * std::max<size_t>(1, foes.size());
  pen_.setFillStyle("#fff");
  pen_.fillRect(8, 8, 324, height);
  pen_.setLineWidth(2);
  pen_.strokeRect(9, 9, 322, height - 2);
  pen_.setLineWidth(1);
  pen_.setFillStyle("#000");
  pen_.setTextAlign("start");
  pen_.setFont(kTitleFont);
  pen_.fillText(text::text("view.dungeon.encounter"), 16, 22);
  if (foes.empty()) {
    pen_.setFont(kTextFont);
    pen_.fillText("...", 16, 36);
    return;
  }
  double y = 36;
  for (const auto& foe : foes) {
    // An empty slot is skipped without moving y, so the rows below close up. The height above
    // still counts the slot.
    if (!foe) continue;
    pen_.setFillStyle("#000");
    pen_.setFont(kTextFont);
    pen_.fillText(trimmed(foe->name(), 22), 16, y);
    pen_.setFont(kSmallFont);
    pen_.fillText(foe->dead ? text::text("view.dungeon.dead") : withoutFullStop(foe->healthCondition()), 16, y + 11);
    pen_.strokeRect(224.5, y - 8.5, 92, 10);
    if (foe->dead) {
      pen_.beginPath();
      pen_.moveTo(224.5, y - 8.5);
      pen_.lineTo(316.5, y + 1.5);
      pen_.stroke();
    } else {
      // Both values are rounded and bounded as in points(), so the bar agrees with the figures
      // under it, and a maximum of at least 1 rules out a division by zero. For 7 of 20 the width
      // is 31.5, rounded to 32; 30 of 20 would give 135 and is clamped to 90.
      double hp = std::max(0.0, roundHalfUp(foe->hp)), max = std::max(1.0, roundHalfUp(foe->maxHP));
      double width = std::clamp(roundHalfUp(90 * hp / max), 0.0, 90.0);
      setPattern(patterns_.dark, "#333");
      pen_.fillRect(225, y - 7, width, 8);
      // Back to black, or the figures below would be painted with the bar's pattern.
      pen_.setFillStyle("#000");
    }
    pen_.setTextAlign("right");
    pen_.fillText(foe->dead ? "\u2014" : points(foe->hp, foe->maxHP), 316, y + 11);
    pen_.setTextAlign("start");
    y += 26;
  }
}

void DungeonView::automap(const dungeon::Dungeon& floor, dungeon::Point at) {
  const ViewLayout& l = *layout_;
  // The clip lasts until restore(), so the map's contents are cut at its edge while the frame,
  // stroked after restore(), is drawn whole.
  pen_.save();
  pen_.beginPath();
  pen_.rect(l.mapX, l.mapY, l.mapWidth, l.mapHeight);
  pen_.clip();
  pen_.setFillStyle("#fff");
  pen_.fillRect(l.mapX, l.mapY, l.mapWidth, l.mapHeight);
  // Screen position of cell (0, 0), chosen so that the middle of the player's cell lands in the
  // middle of the map. With a map 140 wide and at.x 10 it lies 3.5 left of mapX; cell 10 then
  // starts at 66.5 and its centre is at 70.
  double originX = l.mapX + l.mapWidth / 2.0 - kCell / 2.0 - at.x * kCell;
  double originY = l.mapY + l.mapHeight / 2.0 - kCell / 2.0 - at.y * kCell;
  const auto& grid = floor.inflatedGrid;
  // A neighbour counts as open only once visited, and not while hidden or sealed. Until then the
  // cell beside it keeps its wall line, so the map does not give the passage away.
  auto open = [&](int x, int y) {
    if (!grid.contains(x, y)) return false;
    const dungeon::Cell& c = grid(x, y);
    return c.visited && !c.hidden && !c.sealed;
  };
  // Half the map in whole cells plus one, so cells partly in view at the rim are drawn too: 140
  // pixels give 11 each way. The clip cuts off the excess and the loops stay within the grid.
  int reachX = l.mapWidth / (2 * kCell) + 1, reachY = l.mapHeight / (2 * kCell) + 1;
  for (int y = std::max(0, at.y - reachY); y <= std::min(grid.height() - 1, at.y + reachY); ++y) {
    for (int x = std::max(0, at.x - reachX); x <= std::min(grid.width() - 1, at.x + reachX); ++x) {
      const dungeon::Cell& c = grid(x, y);
      if (!c.visited || !floor.explored.contains(x, y) || !floor.explored(x, y)) continue;
      double cx = originX + x * kCell, cy = originY + y * kCell;
      if (c.room) {
        setPattern(patterns_.light, "#ddd");
      } else {
        pen_.setFillStyle("#fff");
      }
      pen_.fillRect(cx, cy, kCell, kCell);
      pen_.setFillStyle("#000");
      if (!open(x, y - 1)) pen_.fillRect(cx, cy, kCell, 1);
      if (!open(x, y + 1)) pen_.fillRect(cx, cy + kCell - 1, kCell, 1);
      if (!open(x - 1, y)) pen_.fillRect(cx, cy, 1, kCell);
      if (!open(x + 1, y)) pen_.fillRect(cx + kCell - 1, cy, 1, kCell);
      if (c.door) pen_.fillRect(cx + 2, cy + 2, 3, 3);
      // The dot falls inside the door mark, so an item on a door cell does not show separately.
      if (!floor.itemsAt({x, y}).empty()) pen_.fillRect(cx + 3, cy + 3, 1, 1);
    }
  }
  pen_.setFont(kStairsFont);
  pen_.setTextAlign("center");
  pen_.setFillStyle("#000");
  // A second pass, so that the fill of a neighbouring cell cannot cover a stair sign. A room's
  // signs stand on its first tile and appear once that tile is explored.
  for (const auto& room : floor.rooms) {
    if (!room) continue;
    dungeon::Point t = room->firstTile();
    if (!grid.contains(t) || !floor.explored.contains(t.x, t.y) || !floor.explored(t.x, t.y)) continue;
    double cx = originX + t.x * kCell + kCell / 2.0, cy = originY + t.y * kCell + kCell;
    if (room->downstair) pen_.fillText("\u25BC", cx, cy);
    if (room->upstair && !stairsUpAreRubble_) pen_.fillText("\u25B2", cx, cy);
  }
  pen_.setTextAlign("start");
  // The player is a dot in the cell's centre with a line along facing_: (0, -1) ends it in the
  // centre of the cell above.
  double px = originX + at.x * kCell + kCell / 2.0, py = originY + at.y * kCell + kCell / 2.0;
  pen_.beginPath();
  pen_.arc(px, py, 2.5, 0, 2 * std::numbers::pi, false);
  pen_.fill();
  pen_.beginPath();
  pen_.moveTo(px, py);
  pen_.lineTo(px + facing_.x * kCell, py + facing_.y * kCell);
  pen_.stroke();
  pen_.restore();
  pen_.strokeRect(l.mapX + 0.5, l.mapY + 0.5, l.mapWidth - 1, l.mapHeight - 1);
}

void DungeonView::statusPanel(game::Game& g, bool town) {
  const ViewLayout& l = *layout_;
  actors::Player& p = *g.player;
  double y = l.statusY;
  pen_.setFillStyle("#000");
  pen_.setTextAlign("start");
  pen_.setFont(kTitleFont);
  // Floors are counted from 0 and shown from 1.
  pen_.fillText(town ? text::text("view.dungeon.town") : text::text("view.dungeon.floor", {{"floor", p.floor() + 1}}),
                l.statusX, y);
  y += 16;
  pen_.setFont(kTextFont);
  if (!town) {
    // The result of facingName() is the last part of the text key, so the two must change
    // together.
    std::string facing = text::text("view.dungeon.facings." + facingName());
    pen_.fillText(text::text("view.dungeon.facing", {{"facing", facing}}), l.statusX, y);
    y += 14;
  }
  pen_.fillText(text::text("view.dungeon.gold", {{"gold", p.gold()}}), l.statusX, y);
  int shown = 0;
  for (const auto& hero : p.hero) {
    if (!hero || hero->dead) continue;
    // Only living heroes are counted, so the dead and empty slots take no place in the list. The
    // fifth living hero ends it.
    if (++shown > 4) break;
    y += 14;
    pen_.setTextAlign("start");
    pen_.fillText(trimmed(hero->name(), 16), l.statusX, y);
    pen_.setTextAlign("right");
    pen_.fillText(points(hero->hp, hero->maxHP), l.statusRight, y);
  }
  pen_.setTextAlign("start");
}

void DungeonView::titleScreen(const std::string& caption) {
  const ViewLayout& l = *layout_;
  page::canvas::Size size = titleArt_ ? page::canvas::imageSize(titleArt_) : page::canvas::Size{};
  // Without a picture, or while its size is not positive, the drawn card stands in. This also
  // keeps the division by size.width below from meeting zero.
  if (size.width <= 0 || size.height <= 0) {
    titleCard(std::string(saves::editionTitle("")), caption);
    return;
  }
  pen_.setFillStyle("#000");
  pen_.fillRect(0, 0, l.width, l.height);
  // Shrinks a picture wider than the view and never enlarges one: 640 pixels in a view of 512 give
  // 0.8. The height plays no part in the scale.
  double s = std::min(1.0, static_cast<double>(l.width) / size.width);
  double w = size.width * s, h = size.height * s;
  double x = roundHalfUp((l.width - w) / 2), y = roundHalfUp((l.height - h) / 2);
  if (s == 1) {
    pen_.drawImage(titleArt_, x, y);
  } else {
    pen_.drawImage(titleArt_, 0, 0, size.width, size.height, x, y, w, h);
  }
  double fontSize = roundHalfUp(11 * s);
  pen_.setFont(std::to_string(static_cast<int>(fontSize)) + "px \"Geneva\", \"Monaco\", monospace");
  pen_.setTextAlign("center");
  // The caption is centred on a strip given in the picture's own pixels, 303 by 15 from (35, 131),
  // and scaled with it. At full size its centre is 186.5 from the picture's left edge. A quarter
  // of the font size lowers the baseline to centre the letters roughly, and the width limit leaves
  // 4 pixels free on either side.
  pen_.fillText(caption, x + (35 + 303 / 2.0) * s, y + (131 + 15 / 2.0) * s + fontSize / 4, (303 - 8) * s);
  pen_.setTextAlign("start");
}

void DungeonView::titleCard(const std::string& title, const std::string& subtitle) {
  const ViewLayout& l = *layout_;
  setPattern(patterns_.light, "#ddd");
  pen_.fillRect(0, 0, l.width, l.height);
  double left = l.titleInset, width = l.width - 2.0 * l.titleInset;
  // The card is 90 high, so starting 51 above the middle sets it 6 pixels higher than centre.
  // Rounding first keeps its edges on whole pixels when the view's height is odd.
  double top = roundHalfUp(l.height / 2.0) - 51;
  pen_.setFillStyle("#fff");
  pen_.fillRect(left, top, width, 90);
  pen_.setLineWidth(2);
  pen_.strokeRect(left + 1, top + 1, width - 2, 88);
  pen_.setLineWidth(1);
  pen_.setFillStyle("#000");
  pen_.setTextAlign("center");
  pen_.setFont(kCardFont);
  // The width limit squeezes a long title into the card; the subtitle below has no such limit.
  pen_.fillText(title, l.width / 2.0, top + 42, width - 20);
  pen_.setFont(kTextFont);
  pen_.fillText(subtitle, l.width / 2.0, top + 70);
  pen_.setTextAlign("start");
}

}  // namespace ui
