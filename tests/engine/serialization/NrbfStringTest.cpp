/*
 * Checks the encoder and decoder for a single string in .NET's binary serialization format. A
 * stream is a header naming the root object, a string record with its id, length and UTF-8 bytes,
 * and an end marker. Encoding is compared byte for byte with a fixture, and decoding is tried on
 * good streams, on streams with one thing wrong, on each shorter cut and on random bytes. Damaged
 * input must give no value and a reason, so most cases are built by changing a valid stream at a
 * known offset.
 */
#include "engine/serialization/NrbfString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>

namespace {

// Takes ints because a value such as 0xFF in a list of char would be a narrowing error where char
// is signed.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

// Header (root 1, no headers, version 1.0) and the string record's type and id.
const std::string kPrefix = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});
const std::string kMessageEnd = Bytes({0x0B});

// What .NET's BinaryFormatter writes when serializing the string {"a":1}.
const std::string kDotNetFixture =
    Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
           0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x07, 0x7B, 0x22, 0x61, 0x22, 0x3A, 0x31, 0x7D, 0x0B});

TEST(NrbfStringTest, EncodesTheLayoutDotNetWrites) {
    EXPECT_EQ(engine::EncodeNrbfString("{\"a\":1}"), kDotNetFixture);
    // An empty string still has its length byte, 0, between the prefix and the end marker.
    EXPECT_EQ(engine::EncodeNrbfString(""), kPrefix + Bytes({0x00}) + kMessageEnd);

    const std::string text(200, 'x'); // 200 = 0x48 + 1 * 128: two length bytes
    // Lengths are stored seven bits at a time, lowest first, with the high bit set when more
    // follow: 200 gives 72 with the high bit, 0xC8, then 1.
    EXPECT_EQ(engine::EncodeNrbfString(text), kPrefix + Bytes({0xC8, 0x01}) + text + kMessageEnd);
}

TEST(NrbfStringTest, DecodesTheDotNetFixture) {
    std::string error;
    EXPECT_EQ(engine::DecodeNrbfString(kDotNetFixture, &error), "{\"a\":1}") << error;
}

TEST(NrbfStringTest, RoundTripsAnyLengthAndNonAscii) {
    // 127 is the longest length that fits one byte, 128 the first to need two and 16384 the first
    // to need three. The explicit count of 10 keeps the text after the NUL, which a plain literal
    // would lose.
    for (const std::string& text :
         {std::string(), std::string("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA6\xB7"), std::string(127, 'a'),
          std::string(128, 'b'), std::string(16384, 'c'), std::string("nul\0inside", 10)}) {
        std::string error;
        EXPECT_EQ(engine::DecodeNrbfString(engine::EncodeNrbfString(text), &error), text)
            << "length " << text.size() << ": " << error;
    }
}

TEST(NrbfStringTest, FindsTheRootAmongSeveralStrings) {
    std::string stream = engine::EncodeNrbfString("first");
    stream[1] = 0x02; // the root is object 2
    // Takes off the end marker so that another string record can follow; it is put back after the
    // second one.
    stream.pop_back();
    // The record type, the id 2 in four bytes with the lowest first, then the length 6 of
    // "second".
    stream += Bytes({0x06, 0x02, 0x00, 0x00, 0x00, 0x06}) + "second" + kMessageEnd;
    EXPECT_EQ(engine::DecodeNrbfString(stream), "second");
}

struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* expectedError;
};

// Works on its own copy, so the valid stream can be reused for the next case.
std::string WithByte(std::string bytes, std::size_t index, int value) {
    bytes[index] = static_cast<char>(value);
    return bytes;
}

// The length bytes are given separately from the body, so the two can disagree.
std::string StreamWithLength(std::initializer_list<int> lengthPrefix, const std::string& body) {
    return kPrefix + Bytes(lengthPrefix) + body + kMessageEnd;
}

TEST(NrbfStringTest, RejectsDamagedStreamsWithAReason) {
    const std::string valid = kDotNetFixture;
    // Offsets into the valid stream: 0 is the header type, 1 the low byte of the root id, 9 and 13
    // the major and minor version, 17 the type of the first record after the header. Four 0xFF
    // length bytes carry 28 one bits; a fifth of 0x07 makes 2^31-1, and 0x0F makes 2^32-1, which
    // is over the limit.
    const DamagedCase cases[] = {
        {"empty", "", "empty data"},
        {"plain json", "{\"a\":1}", "not a serialization stream"},
        {"header type flipped", WithByte(valid, 0, 0x01), "not a serialization stream"},
        {"major version 2", WithByte(valid, 9, 0x02), "unsupported format version 2.0"},
        {"minor version 1", WithByte(valid, 13, 0x01), "unsupported format version 1.1"},
        {"class record as root", WithByte(valid, 17, 0x05), "root object is not a string"},
        {"library record first", WithByte(valid, 17, 0x0C), "root object is not a string"},
        {"undefined record type", WithByte(valid, 17, 0x13), "unknown record type 19"},
        {"second header", WithByte(valid, 17, 0x00), "unexpected second serialization header"},
        {"message end replaced", WithByte(valid, valid.size() - 1, 0x0A), "root object is not a string"},
        {"root id names nothing", WithByte(valid, 1, 0x02), "no string with id 2"},
        {"duplicate id", kPrefix + Bytes({0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00}) + kMessageEnd,
         "duplicate object id 1"},
        {"length past data", StreamWithLength({0x09}, "{\"a\":1}"), "runs past the end"},
        {"length 2^31-1 past data", StreamWithLength({0xFF, 0xFF, 0xFF, 0xFF, 0x07}, "x"),
         "runs past the end"},
        {"length above 2^31-1", StreamWithLength({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "x"),
         "exceeds the format's limit"},
        {"six length bytes", StreamWithLength({0x81, 0x80, 0x80, 0x80, 0x80, 0x00}, "x"),
         "longer than 5 bytes"},
        {"overlong utf-8", StreamWithLength({0x02}, "\xC0\x80"), "invalid UTF-8 at byte 0"},
        {"surrogate utf-8", StreamWithLength({0x04}, "a\xED\xA0\x80"), "invalid UTF-8 at byte 1"},
        {"beyond U+10FFFF", StreamWithLength({0x04}, "\xF4\x90\x80\x80"), "invalid UTF-8 at byte 0"},
        {"cut sequence", StreamWithLength({0x02}, "a\xE2"), "invalid UTF-8 at byte 1"},
        {"stray continuation", StreamWithLength({0x01}, "\x80"), "invalid UTF-8 at byte 0"},
        {"trailing garbage", valid + "x", "1 bytes of trailing data"},
        {"two streams", valid + valid, "bytes of trailing data"},
    };
    for (const DamagedCase& damaged : cases) {
        std::string error;
        EXPECT_EQ(engine::DecodeNrbfString(damaged.bytes, &error), std::nullopt) << damaged.name;
        // Only part of the message is compared, so its wording around the reason may change.
        EXPECT_NE(error.find(damaged.expectedError), std::string::npos) << damaged.name << ": " << error;
    }
}

TEST(NrbfStringTest, RejectsEveryTruncation) {
    // 300 takes two length bytes, so one of the cuts falls between them. The loop stops short of
    // the full size, where the stream is valid.
    const std::string valid = engine::EncodeNrbfString(std::string(300, 'z'));
    for (std::size_t length = 0; length < valid.size(); ++length) {
        std::string error;
        EXPECT_EQ(engine::DecodeNrbfString(valid.substr(0, length), &error), std::nullopt) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

// Whatever a damaged file holds, decoding stays inside the data (the sanitizers watch this).
TEST(NrbfStringTest, SurvivesRandomDamage) {
    const std::string valid = engine::EncodeNrbfString("{\"coins\":12,\"name\":\"\xC3\xA9t\xC3\xA9\"}");
    // A fixed seed repeats the same damage on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byteValue(0, 255);
    for (std::size_t index = 0; index < valid.size(); ++index) {
        for (int trial = 0; trial < 16; ++trial) {
            const std::string damaged = WithByte(valid, index, byteValue(random));
            // Decoding may still succeed: the drawn byte can equal the old one or turn a letter
            // into another. The text must then be shorter than the stream, which also holds the
            // header and the markers.
            if (const auto text = engine::DecodeNrbfString(damaged)) {
                EXPECT_LT(text->size(), damaged.size());
            }
        }
    }
    // The trial number is also the length, from 0 to 199. The shortest valid stream has 24 bytes,
    // and longer noise would have to match the whole header by chance.
    for (int trial = 0; trial < 200; ++trial) {
        std::string garbage(static_cast<std::size_t>(trial), '\0');
        for (char& c : garbage)
            c = static_cast<char>(byteValue(random));
        EXPECT_EQ(engine::DecodeNrbfString(garbage), std::nullopt);
    }
}

} // namespace
