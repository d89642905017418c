/*
 * Writes and reads a binary stream that carries one string. Encoding appends fixed header fields,
 * a string record and an end byte. Decoding runs a Decoder over a bounds-checked Reader: the
 * header gives the root id, string records are collected until the end record, and Finish picks
 * the one with that id. Each failing step stores its reason through Fail and returns nullopt,
 * which Run passes up, so the first problem found is the one reported. Text stays a view into the
 * caller's bytes until Finish copies it.
 */
#include "engine/serialization/NrbfString.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

enum RecordType : std::uint8_t {
    kSerializationHeader = 0,
    kBinaryObjectString = 6,
    kMessageEnd = 11,
};

// Record types the format defines; any of them other than the three above means the stream holds
// something richer than a lone string.
bool IsDefinedRecordType(std::uint8_t type) {
    // Affects just the wording of the error: 18, 19, 20 and anything above 22 are reported as
    // unknown types.
    return type <= 17 || type == 21 || type == 22;
}

// Written both in the header and in the string record; the decoder finds the root by matching the
// two.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::size_t kMaxLengthPrefixBytes = 5;

// Least significant byte first, whatever the machine's own order: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// The inverse of ReadLength. 300 becomes AC 02: the low seven bits, 0x2C, with the high bit set,
// then 300 >> 7 = 2. Length 0 still writes one zero byte.
void AppendLength(std::string& out, std::size_t length) {
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// Bounds-checked little-endian cursor over the stream.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // Cannot wrap, because m_position advances only after a check against this value.
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    std::optional<std::uint8_t> Byte() {
        if (Remaining() < 1) return std::nullopt;
        return static_cast<std::uint8_t>(m_bytes[m_position++]);
    }

    std::optional<std::int32_t> Int32() {
        // Checked before any byte is taken, so a failed read leaves the position where it was.
        if (Remaining() < 4) return std::nullopt;
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t{static_cast<std::uint8_t>(m_bytes[m_position++])} << shift;
        return static_cast<std::int32_t>(bits);
    }

    std::optional<std::string_view> Take(std::size_t count) {
        // Comparing with what remains avoids the overflow that adding a huge count to the position
        // could cause.
        if (Remaining() < count) return std::nullopt;
        const std::string_view taken = m_bytes.substr(m_position, count);
        m_position += count;
        return taken;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// Offset of the first byte that breaks well-formed UTF-8 (no overlongs, surrogates or values past
// U+10FFFF), or nullopt when the whole text is valid.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    // char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t lead = at(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t continuationCount = 0;
        // The second byte's usual range; some leads below narrow it, and later bytes always use
        // the full range.
        std::uint8_t secondMin = 0x80;
        std::uint8_t secondMax = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuationCount = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuationCount = 2;
            // E0 followed by less than A0 would be an overlong form of a two-byte character.
            if (lead == 0xE0) secondMin = 0xA0;
            // ED followed by A0 or more would encode a surrogate, U+D800 to U+DFFF.
            if (lead == 0xED) secondMax = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuationCount = 3;
            // F0 followed by less than 90 would be overlong; F4 followed by 90 or more would pass
            // U+10FFFF.
            if (lead == 0xF0) secondMin = 0x90;
            if (lead == 0xF4) secondMax = 0x8F;
        } else {
            // A stray continuation byte, C0 or C1 (overlong by nature), or F5 and above.
            return i;
        }
        // The text ends inside the character: a three-byte lead with two bytes left, itself
        // included, gives 2 <= 2. Checking here keeps the reads below in range.
        if (text.size() - i <= continuationCount) return i;
        if (at(i + 1) < secondMin || at(i + 1) > secondMax) return i;
        for (std::size_t k = 2; k <= continuationCount; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return i;
        i += continuationCount + 1;
    }
    return std::nullopt;
}

// `text` points into the decoder's input, which must outlive the record.
struct StringRecord {
    std::int32_t id;
    std::string_view text;
};

// Good for one run: Run() consumes the reader, and Error() has meaning once Run() has returned
// nullopt.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_in(bytes) {}

    std::optional<std::string> Run() {
        const auto rootId = ReadHeader();
        if (!rootId) return std::nullopt;
        std::vector<StringRecord> strings;
        // Every pass consumes at least the type byte, so the loop ends by the end of the data at
        // the latest.
        for (;;) {
            const auto type = m_in.Byte();
            if (!type) return Fail("truncated stream: no message end record");
            switch (*type) {
            case kBinaryObjectString: {
                auto record = ReadString();
                if (!record) return std::nullopt;
                // Ids must be unique, or the root id could name two different strings.
                for (const StringRecord& seen : strings)
                    if (seen.id == record->id) return Fail("duplicate object id " + std::to_string(seen.id));
                strings.push_back(*record);
                break;
            }
            case kMessageEnd:
                return Finish(*rootId, strings);
            case kSerializationHeader:
                return Fail("unexpected second serialization header");
            default:
                if (IsDefinedRecordType(*type))
                    return Fail("root object is not a string (record type " + std::to_string(*type) + ")");
                return Fail("unknown record type " + std::to_string(*type));
            }
        }
    }

    const std::string& Error() const { return m_error; }

private:
    // Returns nullopt so that `return Fail(...)` fits each method here, whatever its optional
    // holds.
    std::nullopt_t Fail(std::string reason) {
        m_error = std::move(reason);
        return std::nullopt;
    }

    // The root object id.
    std::optional<std::int32_t> ReadHeader() {
        const auto type = m_in.Byte();
        if (!type) return Fail("empty data");
        if (*type != kSerializationHeader)
            return Fail("not a serialization stream (first record type " + std::to_string(*type) + ")");
        const auto rootId = m_in.Int32();
        const auto headerId = m_in.Int32();
        const auto major = m_in.Int32();
        const auto minor = m_in.Int32();
        // One check covers the four reads, since a short read consumes nothing and the later ones
        // then fail too. headerId has to be present, but its value is not examined.
        if (!rootId || !headerId || !major || !minor) return Fail("truncated serialization header");
        if (*major != kMajorVersion || *minor != kMinorVersion)
            return Fail("unsupported format version " + std::to_string(*major) + "." +
                        std::to_string(*minor));
        return rootId;
    }

    std::optional<StringRecord> ReadString() {
        const auto id = m_in.Int32();
        if (!id) return Fail("truncated string record");
        const auto length = ReadLength();
        // ReadLength has already stored the reason.
        if (!length) return std::nullopt;
        const auto text = m_in.Take(*length);
        if (!text) return Fail("string length " + std::to_string(*length) + " runs past the end of the data");
        return StringRecord{*id, *text};
    }

    // 7 bits per byte, least significant group first, high bit set on all but the last byte.
    std::optional<std::size_t> ReadLength() {
        // Five groups of seven bits make 35, more than 32 bits can hold, so the limit can be
        // tested without losing bits.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < kMaxLengthPrefixBytes; ++i) {
            const auto byte = m_in.Byte();
            if (!byte) return Fail("truncated string length");
            value |= std::uint64_t{*byte & 0x7Fu} << (7 * i);
            if ((*byte & 0x80) == 0) {
                // FF FF FF FF 07 is 2147483647 and passes; 80 80 80 80 08 is 2147483648 and is
                // refused.
                if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    return Fail("string length " + std::to_string(value) + " exceeds the format's limit");
                return static_cast<std::size_t>(value);
            }
        }
        return Fail("string length prefix longer than 5 bytes");
    }

    std::optional<std::string> Finish(std::int32_t rootId, const std::vector<StringRecord>& strings) {
        if (m_in.Remaining() != 0)
            return Fail(std::to_string(m_in.Remaining()) + " bytes of trailing data after the message end");
        // Other strings may stand before or after the root; they are ignored, and their text is
        // not checked for UTF-8.
        for (const StringRecord& record : strings) {
            if (record.id != rootId) continue;
            if (const auto bad = FirstInvalidUtf8(record.text))
                return Fail("invalid UTF-8 at byte " + std::to_string(*bad) + " of the root string");
            return std::string(record.text);
        }
        return Fail("root object is not a string (no string with id " + std::to_string(rootId) + ")");
    }

    Reader m_in;
    std::string m_error;
};

} // namespace

std::string EncodeNrbfString(std::string_view utf8) {
    std::string out;
    // Header 1 + 4 * 4 = 17, record type and id 5, the longest length prefix, the text, and the
    // end byte. "Hi" needs a one-byte prefix and takes 26 bytes in total.
    out.reserve(17 + 5 + kMaxLengthPrefixBytes + utf8.size() + 1);
    out.push_back(static_cast<char>(kSerializationHeader));
    AppendInt32(out, kRootId);
    AppendInt32(out, kNoHeaders);
    AppendInt32(out, kMajorVersion);
    AppendInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kBinaryObjectString));
    AppendInt32(out, kRootId);
    AppendLength(out, utf8.size());
    out.append(utf8);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::optional<std::string> DecodeNrbfString(std::string_view bytes, std::string* error) {
    Decoder decoder(bytes);
    auto text = decoder.Run();
    // `error` is written only on failure, so a caller's string keeps its old content after a
    // success.
    if (!text && error) *error = decoder.Error();
    return text;
}

} // namespace engine
