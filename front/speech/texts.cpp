#include "speech/texts.h"

namespace speech {

// Until the text lookup lands, a key stands for its own text.
std::string speechText(std::string_view key) { return std::string(key); }

std::string renderStatus(const StatusLine& line) { return line.key; }

}  // namespace speech
