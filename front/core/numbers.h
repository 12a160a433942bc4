#pragma once
// Numbers as text, exactly as the page's JavaScript writes and reads them,
// in both builds: the shortest form that reads back to the same double.
#include <string>
#include <string_view>

namespace core {

// String(x) / Number.prototype.toString(): "0.1", "1e+21", "NaN", "-0" as "0".
std::string formatNumber(double x);
// Number(text): surrounding white space ignored, "" is 0, hex "0x1F",
// "Infinity"; anything else unreadable is NaN.
double parseNumber(std::string_view text);
// parseFloat(text): the longest leading decimal number, NaN when none.
double parseFloatPrefix(std::string_view text);
// Number.prototype.toFixed(digits), digits 0 to 100: "0.35", "-1.00",
// "NaN"; from 1e21 on the number as String(x) writes it.
std::string toFixed(double x, int digits);

}  // namespace core
