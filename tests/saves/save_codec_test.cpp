/*
 * Checks the packed text form of a JSON value, which is its dump, compressed as a raw DEFLATE
 * stream and then written in Base64. Round trips go through packJson and unpackJson, while the
 * refusal tests use deflateRaw and encodeBase64 to build by hand texts that packJson would not
 * produce. Both directions keep the same bounds on depth, so a value that packs can be read again.
 * The last tests take the inflate limit and the Base64 functions on their own.
 */
#include "saves/save_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/input_limits.h"
#include "saves/base64.h"
#include "saves/deflate.h"

namespace {

using nlohmann::ordered_json;

TEST(SaveCodec, UnpackingGivesBackWhatWasPacked) {
  ordered_json big = ordered_json::array();
  for (int i = 0; i < 5000; ++i) big.push_back({{"id", i}, {"name", "Kara \xE2\x80\x94 the " + std::to_string(i % 7)}});
  // The control string is given its length, 4, because a string made from the literal alone would
  // end at the NUL after "a".
  const ordered_json values[] = {
      ordered_json::object(),
      "",
      {{"zeta", 1}, {"alpha", {{"nested", {true, false, nullptr}}}}},
      {{"text", "caf\xC3\xA9 \xF0\x9F\x8E\xB2 \xE6\x97\xA5\xE6\x9C\xAC"}, {"control", std::string("a\0\n\x1F", 4)}},
      {{"big", 1.3e10}, {"neg", -0.5}, {"int", 9007199254740991LL}},
      big,
  };
  for (const auto& v : values) {
    std::string packed = saves::packJson(v);
    EXPECT_EQ(saves::unpackJson(packed), v) << v.dump().substr(0, 80);
    // Comparing the dumps also tells 1 from 1.0, which the equality of JSON values does not.
    EXPECT_EQ(saves::unpackJson(packed).dump(), v.dump()) << "key order kept";
  }
  // The 5000 names repeat with a period of 7, so the text compresses well. Without compression
  // Base64 alone would make it a third longer.
  EXPECT_LT(saves::packJson(big).size(), big.dump().size() / 4);
}

TEST(SaveCodec, PacksARawStreamWithoutAWrapper) {
  ordered_json v = {{"format", 5}, {"data", std::string(1000, 'x')}};
  std::string bytes = *saves::decodeBase64(saves::packJson(v));
  EXPECT_EQ(saves::inflateRaw(bytes, 1 << 20), v.dump());
  // The same bytes are not a zlib stream: no header, no checksum.
  std::string out(4096, '\0');
  // The dump is 1022 bytes long, so 4096 bytes are enough and the failure cannot come from a full
  // buffer.
  uLongf outSize = out.size();
  EXPECT_NE(uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize, reinterpret_cast<const Bytef*>(bytes.data()),
                       bytes.size()),
            Z_OK);
}

TEST(SaveCodec, UnpackRefusesWhatIsNotAPackedValue) {
  std::string packed = saves::packJson({{"a", std::string(500, 'y')}});
  const std::string bad[] = {
      "not base64!",
      "",
      "aGVsbG8=",                               // Base64 of "hello", not DEFLATE
      packed.substr(0, packed.size() / 2),      // cut short
      saves::encodeBase64(saves::deflateRaw("{\"a\":", 6)),       // not whole JSON
      saves::encodeBase64(saves::deflateRaw("\"\xC0\xAF\"", 6)),  // not UTF-8
      saves::encodeBase64(saves::deflateRaw("[1]", 6) + "tail"),  // bytes after the stream
  };
  for (const auto& text : bad) EXPECT_ANY_THROW(saves::unpackJson(text)) << text.substr(0, 40);
}

std::string packedText(const std::string& json) { return saves::encodeBase64(saves::deflateRaw(json, 6)); }

// Gives the message of the refusal. If nothing is thrown, "(unpacked)" holds none of the phrases
// searched for, so the expectation fails. An exception that is not a runtime_error, such as a
// parse error of the JSON library, escapes and fails the test.
std::string unpackRefusal(const std::string& packed) {
  try {
    saves::unpackJson(packed);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(unpacked)";
}

TEST(SaveCodec, UnpackRefusesWhatNestsOrHoldsPastTheBounds) {
  // A few kilobytes packed that would take a second and gigabytes to build.
  std::string zeros = "[";
  // Exactly kMaxInputElements zeros inside one array are expected to be too many already.
  for (uint32_t i = 0; i < core::kMaxInputElements; ++i) zeros += i ? ",0" : "0";
  zeros += "]";
  std::string deep = std::string(75000, '[') + std::string(75000, ']');
  EXPECT_NE(unpackRefusal(packedText(zeros)).find("more than"), std::string::npos);
  EXPECT_NE(unpackRefusal(packedText(deep)).find("nest too deeply"), std::string::npos);
  // The JSON library's own parser accepts a repeated key, so this refusal has to come from the
  // codec's checks.
  EXPECT_NE(unpackRefusal(packedText(R"({"a":1,"a":2})")).find("the key \"a\" appears twice"), std::string::npos);
}

TEST(SaveCodec, PackRefusesWhatUnpackWouldRefuse) {
  // 75,000 arrays deep, built without recursion: writing it out recursively
  // would exhaust the stack.
  nlohmann::ordered_json deep = nlohmann::ordered_json::array();
  // The pointer stays valid because each push goes into the innermost array, which is still empty,
  // and no outer array grows again. One array before the loop and 74,999 in it make 75,000.
  nlohmann::ordered_json* at = &deep;
  for (int i = 1; i < 75000; ++i) {
    at->push_back(nlohmann::ordered_json::array());
    at = &at->back();
  }
  EXPECT_THROW(saves::packJson(deep), std::runtime_error);

  nlohmann::ordered_json deepest = nlohmann::ordered_json::parse(std::string(core::kMaxInputDepth, '[') +
                                                                 std::string(core::kMaxInputDepth, ']'));
  EXPECT_EQ(saves::unpackJson(saves::packJson(deepest)), deepest);
  // One more array around the deepest value that packs gives kMaxInputDepth + 1, which pins the
  // bound from both sides.
  EXPECT_THROW(saves::packJson(nlohmann::ordered_json::array({deepest})), std::runtime_error);
}

TEST(SaveCodec, RefusesAValueThatWouldInflatePastTheLimit) {
  std::string zeros = saves::deflateRaw(std::string(4 << 20, '0'), 6);
  EXPECT_ANY_THROW(saves::inflateRaw(zeros, 1 << 20));
  // The limit is inclusive: 4,194,304 bytes pass a limit of 4,194,304, while the same stream fails
  // at 1,048,576.
  EXPECT_EQ(saves::inflateRaw(zeros, 4 << 20).size(), 4u << 20);
}

TEST(Base64, MatchesTheStandardVectors) {
  const std::pair<std::string, std::string> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(saves::encodeBase64(bytes), text);
    EXPECT_EQ(saves::decodeBase64(text), bytes);
  }
  EXPECT_EQ(saves::decodeBase64("Zm9v\nYg"), "foob") << "white space and missing padding, as atob allows";
  // In turn: 6 bits that make no byte, one padding sign where two belong, padding after a full
  // group, a sign outside the alphabet, and too much padding.
  for (const char* text : {"Z", "Zg=", "Zm9v=", "Zm9v!", "Zg==="}) EXPECT_EQ(saves::decodeBase64(text), std::nullopt) << text;
}

}  // namespace
