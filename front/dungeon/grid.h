#pragma once
// A rectangle of values indexed [x][y], stored column by column (a floor
// saves its grids as columns), with a test for positions inside it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dungeon/point.h"

namespace dungeon {

template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int32_t width, int32_t height, const T& fill = T{})
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
        cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool empty() const { return cells_.empty(); }
  bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool contains(Point p) const { return contains(p.x, p.y); }

  T& operator()(int32_t x, int32_t y) { return cells_[index(x, y)]; }
  const T& operator()(int32_t x, int32_t y) const { return cells_[index(x, y)]; }
  T& operator()(Point p) { return cells_[index(p.x, p.y)]; }
  const T& operator()(Point p) const { return cells_[index(p.x, p.y)]; }

  // Every value, column by column (x outer, y inner): the scan order of the
  // floor's algorithms.
  typename std::vector<T>::iterator begin() { return cells_.begin(); }
  typename std::vector<T>::iterator end() { return cells_.end(); }
  typename std::vector<T>::const_iterator begin() const { return cells_.begin(); }
  typename std::vector<T>::const_iterator end() const { return cells_.end(); }

  bool operator==(const Grid&) const = default;

 private:
  size_t index(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<T> cells_;
};

}  // namespace dungeon
