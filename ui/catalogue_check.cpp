#include "ui/catalogue_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zonaro {
namespace {

constexpr unsigned char Magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                     0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of a catalogue, by their tags.
enum Block : uint8_t { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69, Dependencies = 0x96 };

// The parts of a message, by their tags.
enum Part : uint8_t { End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8 };

// A run of bytes within the file.
struct Span {
    const unsigned char* data = nullptr;
    uint32_t size = 0;

    std::optional<uint32_t> read32(uint32_t at) const
    {
        if (size < 4 || at > size - 4)
            return std::nullopt;
        return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 |
            data[at + 3];
    }
    std::optional<uint16_t> read16(uint32_t at) const
    {
        if (size < 2 || at > size - 2)
            return std::nullopt;
        return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
    }
    // Whether a length-prefixed field at `at` lies wholly inside.
    bool holds(uint32_t at, uint32_t length) const { return at <= size && length <= size - at; }
};

// One message from `at` to its end mark (or to the end of the block, where
// the reader stops too): every part known and inside the block.
bool messageFits(const Span& messages, uint32_t at)
{
    while (at < messages.size) {
        const uint8_t part = messages.data[at++];
        switch (part) {
        case End:
            return true;
        case Obsolete1:
            if (!messages.holds(at, 4))
                return false;
            at += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            const auto length = messages.read32(at);
            if (!length)
                return false;
            at += 4;
            // A translation of no text is marked by an all-ones length.
            if (part == Translation && *length == 0xFFFFFFFFu)
                break;
            if ((part == Translation && *length % 2 != 0) || !messages.holds(at, *length))
                return false;
            at += *length;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// The context table: a count of slotCount, the slotCount, and lists of names that
// each end in an empty one.
bool contextsFit(const Span& contexts)
{
    const auto slotCount = contexts.read16(0);
    if (!slotCount || *slotCount == 0 || !contexts.holds(2, 2u * *slotCount))
        return false;
    const uint32_t pool = 2 + 2u * *slotCount;
    for (uint32_t slot = 0; slot < *slotCount; ++slot) {
        const uint16_t offset = *contexts.read16(2 + 2 * slot);
        if (offset == 0)
            continue;
        for (uint32_t at = pool + 2u * offset;;) {
            if (at >= contexts.size)
                return false;
            const uint8_t length = contexts.data[at++];
            if (length == 0)
                break;
            if (!contexts.holds(at, length))
                return false;
            at += length;
        }
    }
    return true;
}

}  // namespace

QString catalogueFault(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<uint64_t>(bytes.size());
    if (size < sizeof Magic || !std::equal(Magic, Magic + sizeof Magic, data))
        return QStringLiteral("it does not begin as a catalogue does");
    if (size > 0x7FFFFFFF)
        return QStringLiteral("it is larger than any catalogue");
    const Span file{data, static_cast<uint32_t>(size)};
    Span contexts, hashes, messages;
    // As the reader takes the blocks: a tag and a length each, up to a tag
    // or a length of zero or the last five bytes.
    for (uint32_t at = sizeof Magic; file.size >= 5 && at < file.size - 5;) {
        const uint8_t tag = file.data[at];
        const uint32_t length = *file.read32(at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (!file.holds(at, length))
            return QStringLiteral("a block runs past the end of the file");
        const Span block{file.data + at, length};
        switch (tag) {
        case Contexts:
            contexts = block;
            break;
        case Hashes:
            hashes = block;
            break;
        case Messages:
            messages = block;
            break;
        case Dependencies:
            return QStringLiteral("it names other catalogues to load with it");
        default:
            break;
        }
        at += length;
    }
    if (hashes.size % 8 != 0)
        return QStringLiteral("its table of messages is cut short");
    for (uint32_t at = 0; at < hashes.size; at += 8) {
        const uint32_t offset = *hashes.read32(at + 4);
        if (offset >= messages.size && !(offset == 0 && messages.size == 0))
            return QStringLiteral("its table of messages points past the messages");
        if (!messageFits(messages, offset))
            return QStringLiteral("a message runs past the end of the messages, or holds an unknown part");
    }
    if (contexts.size != 0 && !contextsFit(contexts))
        return QStringLiteral("its table of contexts points past its end");
    return {};
}

}  // namespace zonaro
