/*
 * Paints the icon with cairo in three layers, each over the last, and converts the surface to a
 * pixbuf that the caller owns and must unref. Coordinates are fractions of the size, so the
 * drawing scales: at 128 the disc's radius is 61.44 pixels.
 */
#include "app/window_icon.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include <cmath>

namespace app {

GdkPixbuf* makeWindowIcon(int size, std::string& error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  // Cairo reports failure through the status of a non-null surface, which still has to be
  // destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  double s = size;
  // A dark disc of night sky.
  cairo_arc(cr, s / 2, s / 2, s * 0.48, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.10, 0.09, 0.16);
  cairo_fill(cr);
  // The amber mound.
  cairo_move_to(cr, s * 0.10, s * 0.78);
  // The control points at 0.40 pull the curve up without being reached: its top is at 0.495 of the
  // height.
  cairo_curve_to(cr, s * 0.25, s * 0.40, s * 0.75, s * 0.40, s * 0.90, s * 0.78);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.91, 0.62, 0.16);
  cairo_fill(cr);
  // The old king's crown on top.
  cairo_move_to(cr, s * 0.36, s * 0.44);
  cairo_line_to(cr, s * 0.36, s * 0.26);
  cairo_line_to(cr, s * 0.43, s * 0.34);
  cairo_line_to(cr, s * 0.50, s * 0.22);
  cairo_line_to(cr, s * 0.57, s * 0.34);
  cairo_line_to(cr, s * 0.64, s * 0.26);
  cairo_line_to(cr, s * 0.64, s * 0.44);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.99, 0.85, 0.35);
  cairo_fill(cr);
  // A cairo context keeps its first error and ignores later drawing, so one check covers every
  // step above.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  GdkPixbuf* icon = nullptr;
  if (status == CAIRO_STATUS_SUCCESS) icon = gdk_pixbuf_get_from_surface(surface, 0, 0, size, size);
  if (icon == nullptr) error = status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : "the icon could not be drawn";
  cairo_surface_destroy(surface);
  return icon;
}

}  // namespace app
