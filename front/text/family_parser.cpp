/*
 * Parses the JSON of a string-table family in one forward pass and builds it into a tree of nodes.
 * The entry point makes a short-lived Parser whose methods call one another by recursive descent,
 * sharing one cursor that each leaves just past what it read. A stack of the enclosing keys runs
 * alongside, so that an error can name its place. Each fault throws, so the caller gets a whole
 * tree or none.
 */
#include "text/family_parser.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace text {
namespace {

constexpr std::array<std::string_view, 6> kPluralForms = {"zero", "one", "two", "few", "many", "other"};
// Bounds the recursion through parseValue, so that deeply nested input ends in an error and not in
// a stack overflow. The root is depth 0, so 65 records may stand inside one another.
constexpr int kMaxDepth = 64;

bool isPluralForm(std::string_view key) {
  for (std::string_view f : kPluralForms)
    if (f == key) return true;
  return false;
}

// U+00E9 is below 0x800, so it becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9. Surrogates must
// not reach this function; parseString pairs or refuses them first.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class Parser {
 public:
  Parser(std::string_view json, std::string_view where) : s_(json), where_(where) {}

  Node parseFile() {
    skipSpace();
    if (peek() != '{') {
      if (peek() == '[') fail("the file must hold a record");
      syntax("a record");
    }
    Node root = parseRecord(0);
    skipSpace();
    if (i_ != s_.size()) syntax("the end of the file");
    return root;
  }

 private:
  // Gives NUL at the end of the input, which matches no token, so callers can compare without a
  // bounds check of their own.
  char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }

  void skipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }

  [[noreturn]] void fail(const std::string& what) const {
    std::string p;
    for (std::string_view k : path_) (p += p.empty() ? "" : ".") += k;
    throw std::runtime_error(std::string(where_) + (p.empty() ? "" : " at " + p) + ": " + what);
  }
  [[noreturn]] void syntax(const char* expected) const {
    fail("not valid JSON: " + std::string(expected) + " expected at byte " + std::to_string(i_));
  }

  Node parseValue(int depth) {
    skipSpace();
    switch (peek()) {
      case '"': return Node::makeText(parseString());
      case '{': return parseRecord(depth + 1);
      case '[': return parseList();
      case 'n': fail("null is not a text");
      case 't': case 'f': fail("a flag is not a text");
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) fail("a number is not a text (write it as a text)");
        syntax("a value");
    }
  }

  Node parseRecord(int depth) {
    if (depth > kMaxDepth) fail("records nest too deeply");
    ++i_;  // {
    std::vector<std::string> keys;
    std::vector<Node> members;
    skipSpace();
    if (peek() == '}') {
      ++i_;
      return Node::makeRecord(NodeKind::Family, {}, {});
    }
    while (true) {
      skipSpace();
      if (peek() != '"') syntax("a key");
      std::string key = parseString();
      // findPath splits its path at every dot, so it could not reach a member with a dot in its
      // key.
      if (key.find('.') != std::string::npos) fail("the key \"" + key + "\" holds a \".\"");
      for (const std::string& k : keys)
        if (k == key) fail("the key \"" + key + "\" appears twice");
      skipSpace();
      if (peek() != ':') syntax("\":\"");
      ++i_;
      // path_ holds a view of key, so key must stay in place until the pop; only then is it moved
      // into keys.
      path_.push_back(key);
      members.push_back(parseValue(depth));
      path_.pop_back();
      keys.push_back(std::move(key));
      skipSpace();
      if (peek() == ',') {
        ++i_;
        continue;
      }
      if (peek() == '}') {
        ++i_;
        break;
      }
      syntax("\",\" or \"}\"");
    }
    // A text under "other" makes the record a plural object: {"one": "coin", "other": "coins"} is
    // Plural, while {"one": "coin"} fails below, because a family may not use "one" as a key. The
    // test waits for the whole record, since "other" may come last.
    bool plural = false;
    for (size_t k = 0; k < keys.size(); ++k)
      if (keys[k] == "other" && members[k].kind() == NodeKind::Text) plural = true;
    for (size_t k = 0; k < keys.size(); ++k) {
      if (plural && (!isPluralForm(keys[k]) || members[k].kind() != NodeKind::Text))
        fail("the plural object has a member \"" + keys[k] + "\" that is not a plural form's text");
      if (!plural && isPluralForm(keys[k]))
        fail("the family member \"" + keys[k] + "\" is named like a plural form (such names are kept for plural objects)");
    }
    return Node::makeRecord(plural ? NodeKind::Plural : NodeKind::Family, std::move(keys), std::move(members));
  }

  Node parseList() {
    ++i_;  // [
    std::vector<std::string> items;
    skipSpace();
    if (peek() == ']') {
      ++i_;
      return Node::makeList({});
    }
    while (true) {
      skipSpace();
      if (peek() == '[' || peek() == '{') fail("lists hold texts only");
      if (peek() != '"') {
        // A quote and both opening brackets are ruled out by now, so each case left in parseValue
        // throws, with a message that tells a number, a flag or null apart.
        parseValue(0);  // reports what the item is
        syntax("a text");
      }
      items.push_back(parseString());
      skipSpace();
      if (peek() == ',') {
        ++i_;
        continue;
      }
      if (peek() == ']') {
        ++i_;
        break;
      }
      syntax("\",\" or \"]\"");
    }
    return Node::makeList(std::move(items));
  }

  uint32_t hex4() {
    if (i_ + 4 > s_.size()) syntax("four hex digits");
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s_[i_++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
      else syntax("a hex digit");
    }
    return v;
  }

  // Checks one UTF-8 sequence starting at a byte of 0x80 or above and
  // returns its length.
  size_t utf8Length() const {
    // Reads 0 past the end. As 0 is no continuation byte, a sequence cut off by the end of the
    // input is refused too.
    auto at = [&](size_t k) { return i_ + k < s_.size() ? static_cast<unsigned char>(s_[i_ + k]) : 0u; };
    unsigned char c = static_cast<unsigned char>(s_[i_]);
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    for (size_t k = 1; k < n; ++k)
      if ((at(k) & 0xC0) != 0x80) n = 0;
    // The second byte decides the edge cases: after E0 or F0 a low one means an overlong encoding,
    // after ED a high one means a surrogate, and after F4 a high one lies beyond U+10FFFF.
    if (n == 3 && ((c == 0xE0 && at(1) < 0xA0) || (c == 0xED && at(1) >= 0xA0))) n = 0;
    if (n == 4 && ((c == 0xF0 && at(1) < 0x90) || (c == 0xF4 && at(1) >= 0x90))) n = 0;
    if (n == 0) fail("not valid JSON: ill-formed UTF-8 at byte " + std::to_string(i_));
    return n;
  }

  std::string parseString() {
    ++i_;  // "
    std::string out;
    while (true) {
      size_t run = i_;
      while (i_ < s_.size()) {
        unsigned char c = static_cast<unsigned char>(s_[i_]);
        if (c == '"' || c == '\\' || c < 0x20) break;
        i_ += c < 0x80 ? 1 : utf8Length();
      }
      out.append(s_.data() + run, i_ - run);
      if (i_ >= s_.size()) syntax("the end of a text");
      char c = s_[i_];
      if (c == '"') {
        ++i_;
        return out;
      }
      if (c != '\\') syntax("an escaped control character");
      ++i_;
      // At the end of the input e is NUL and the cursor moves one past it; the default case steps
      // back, so the error names the byte after the backslash.
      char e = peek();
      ++i_;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (peek() != '\\' || i_ + 1 >= s_.size() || s_[i_ + 1] != 'u') syntax("a low surrogate");
            i_ += 2;
            uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) syntax("a low surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            syntax("a high surrogate before this one");
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          --i_;
          syntax("an escape");
      }
    }
  }

  std::string_view s_;
  std::string_view where_;
  size_t i_ = 0;
  // The keys of the records being read, for errors; each views the key
  // held by its parseRecord call.
  std::vector<std::string_view> path_;
};

}  // namespace

Node parseFamilyJson(std::string_view json, std::string_view where) { return Parser(json, where).parseFile(); }

}  // namespace text
