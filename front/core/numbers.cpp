#include "core/numbers.h"

#include <double-conversion/double-conversion.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace core {
namespace {

using double_conversion::StringToDoubleConverter;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isJsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isJsSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && isJsSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A run of at most 15 decimal digits, with a minus sign or none, is exactly
// representable: read it without the converter (most numbers in the data
// files are such).
std::optional<double> shortInteger(std::string_view s) {
  bool minus = !s.empty() && s[0] == '-';
  std::string_view digits = s.substr(minus ? 1 : 0);
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  double d = static_cast<double>(value);
  return minus ? -d : d;
}

}  // namespace

std::string formatNumber(double x) {
  char buffer[64];
  double_conversion::StringBuilder builder(buffer, sizeof buffer);
  double_conversion::DoubleToStringConverter::EcmaScriptConverter().ToShortest(x, &builder);
  return std::string(builder.Finalize());
}

std::string toFixed(double x, int digits) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e21) return formatNumber(x);
  if (digits < 0) digits = 0;
  if (digits > 100) digits = 100;
  // Like the page, -0 and a negative number that rounds to zero differ:
  // (-0).toFixed(2) is "0.00", (-0.001).toFixed(2) is "-0.00".
  if (x == 0) x = 0;
  char buffer[160];
  double_conversion::StringBuilder builder(buffer, sizeof buffer);
  double_conversion::DoubleToStringConverter::EcmaScriptConverter().ToFixed(x, digits, &builder);
  return std::string(builder.Finalize());
}

double parseNumber(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty()) return 0;
  if (auto d = shortInteger(s)) return *d;
  // Number() takes 0x, 0o and 0b prefixes without a sign.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'o' || s[1] == 'O' || s[1] == 'b' || s[1] == 'B')) {
    int base = (s[1] == 'o' || s[1] == 'O') ? 8 : 2;
    double value = 0;
    for (char c : s.substr(2)) {
      int d = c - '0';
      if (d < 0 || d >= base) return kNaN;
      value = value * base + d;
    }
    return value;
  }
  StringToDoubleConverter converter(StringToDoubleConverter::ALLOW_HEX,
                                    kNaN, kNaN, "Infinity", "NaN");
  int processed = 0;
  double value = converter.StringToDouble(s.data(), static_cast<int>(s.size()), &processed);
  if (processed != static_cast<int>(s.size())) return kNaN;
  // The converter reads a sign before hex; Number() does not.
  if ((s[0] == '-' || s[0] == '+') && s.size() > 2 && (s[2] == 'x' || s[2] == 'X')) return kNaN;
  return value;
}

double parseFloatPrefix(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && isJsSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  StringToDoubleConverter converter(StringToDoubleConverter::ALLOW_TRAILING_JUNK, kNaN, kNaN, "Infinity", "NaN");
  int processed = 0;
  double value = converter.StringToDouble(s.data(), static_cast<int>(s.size()), &processed);
  return processed == 0 ? kNaN : value;
}

}  // namespace core
