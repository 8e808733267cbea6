/*
 * Turns a message into one length-prefixed frame and back. Encoding appends the method id and then
 * each field as a kind byte followed by its payload; decoding walks the same layout with a cursor
 * and a count of bytes left, both of which ReadField moves along. The two directions must change
 * together. The method table is built from the same list as the enum, so an id that passes the
 * decoder's range check is a known method.
 */
#include "platform/peer_message.h"

#include "platform/utf8_scalar.h"

namespace {

struct MethodRow {
    std::uint32_t id;
    const char* name;
};
constexpr MethodRow sc_methods[] = {
#define PD_PEER_METHOD(id, name) {id, #name},
#include "platform/peer_methods.def"
#undef PD_PEER_METHOD
};
constexpr std::uint32_t sc_methodCount = sizeof(sc_methods) / sizeof(sc_methods[0]);

// Evaluated at compile time by the static_assert below. PdPeerMethodName uses the id as an index,
// so a gap or a swap in the list would give wrong names; the decoder's range check rests on the
// same order.
constexpr bool IdsInOrder()
{
    for (std::uint32_t i = 0; i < sc_methodCount; ++i) {
        if (sc_methods[i].id != i)
            return false;
    }
    return true;
}

// Lowest byte first: 258 goes out as 02 01 00 00.
void AppendU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t ReadU32(const unsigned char* data)
{
    std::uint32_t value = 0;
    // The cast comes before the shift, since a byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return value;
}

bool IsUtf8(const std::string& text)
{
    std::size_t position = 0;
    char32_t scalar = 0;
    while (position < text.size()) {
        if (!platform::NextUtf8Scalar(text.data(), text.size(), position, scalar))
            return false;
    }
    return true;
}

void AppendField(std::string& out, const PdPeerField& field)
{
    out.push_back(static_cast<char>(field.kind));
    switch (field.kind) {
    case PdPeerFieldKind_e::Nil:
        break;
    case PdPeerFieldKind_e::Bytes:
    case PdPeerFieldKind_e::Text:
        // A length that this cast would cut is far beyond the body bound, so PdEncodePeerMessage
        // refuses the message anyway. A text of three bytes takes eight: kind, length and content.
        AppendU32(out, static_cast<std::uint32_t>(field.bytes.size()));
        out.append(field.bytes);
        break;
    case PdPeerFieldKind_e::Integer:
        for (int shift = 0; shift < 64; shift += 8)
            out.push_back(static_cast<char>((static_cast<std::uint64_t>(field.integer) >> shift) & 0xFF));
        break;
    case PdPeerFieldKind_e::Bool:
        out.push_back(field.flag ? 1 : 0);
        break;
    case PdPeerFieldKind_e::Dictionary:
        PlixAppendDictionary(out, field.dictionary);
        break;
    case PdPeerFieldKind_e::Array:
        PlixAppendArray(out, field.array);
        break;
    }
}

// On failure the cursor may be half moved and the field half filled; the decoder then drops the
// whole message.
bool ReadField(const unsigned char*& data, std::size_t& size, PdPeerField& field)
{
    if (size < 1)
        return false;
    const unsigned char kind = *data++;
    --size;
    field = PdPeerField();
    switch (kind) {
    case static_cast<unsigned char>(PdPeerFieldKind_e::Nil):
        return true;
    case static_cast<unsigned char>(PdPeerFieldKind_e::Bytes):
    case static_cast<unsigned char>(PdPeerFieldKind_e::Text): {
        if (size < 4)
            return false;
        const std::uint32_t length = ReadU32(data);
        data += 4;
        size -= 4;
        // Compared with what is left after the length itself: with 10 bytes at hand a length of 7
        // fails, as 6 remain.
        if (length > size)
            return false;
        field.kind = static_cast<PdPeerFieldKind_e>(kind);
        field.bytes.assign(reinterpret_cast<const char*>(data), length);
        data += length;
        size -= length;
        return field.kind == PdPeerFieldKind_e::Bytes || IsUtf8(field.bytes);
    }
    case static_cast<unsigned char>(PdPeerFieldKind_e::Integer): {
        if (size < 8)
            return false;
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
        data += 8;
        size -= 8;
        field.kind = PdPeerFieldKind_e::Integer;
        field.integer = static_cast<std::int64_t>(value);
        return true;
    }
    case static_cast<unsigned char>(PdPeerFieldKind_e::Bool):
        // Bytes other than 0 and 1 are refused rather than read as true.
        if (size < 1 || data[0] > 1)
            return false;
        field.kind = PdPeerFieldKind_e::Bool;
        field.flag = data[0] == 1;
        ++data;
        --size;
        return true;
    case static_cast<unsigned char>(PdPeerFieldKind_e::Dictionary):
        field.kind = PdPeerFieldKind_e::Dictionary;
        return PlixReadDictionary(data, size, field.dictionary);
    case static_cast<unsigned char>(PdPeerFieldKind_e::Array):
        field.kind = PdPeerFieldKind_e::Array;
        return PlixReadArray(data, size, field.array);
    default:
        return false;
    }
}

}  // namespace

static_assert(IdsInOrder(), "the method table lists ids 0, 1, 2, ... in order");

const char* PdPeerMethodName(std::uint32_t id)
{
    return id < sc_methodCount ? sc_methods[id].name : nullptr;
}

PdPeerField PdPeerField::Bytes(const void* data, std::size_t size)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Bytes;
    // Null data gives an empty Bytes field, not a nil one, whatever the size.
    if (data != nullptr)
        field.bytes.assign(static_cast<const char*>(data), size);
    return field;
}

// The text is not checked here; the receiver treats one that is not UTF-8 as malformed.
PdPeerField PdPeerField::Text(const std::string& utf8)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Text;
    field.bytes = utf8;
    return field;
}

PdPeerField PdPeerField::Integer(std::int64_t value)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Integer;
    field.integer = value;
    return field;
}

PdPeerField PdPeerField::Bool(bool value)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Bool;
    field.flag = value;
    return field;
}

PdPeerField PdPeerField::Dictionary(const PlixDictionary& value)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Dictionary;
    field.dictionary = value;
    return field;
}

PdPeerField PdPeerField::Array(const PlixArray& value)
{
    PdPeerField field;
    field.kind = PdPeerFieldKind_e::Array;
    field.array = value;
    return field;
}

// A missing field and one of another kind look the same to the caller. The pointer leads into
// `fields` and lasts until that vector changes.
const PdPeerField* PdPeerMessage::Field(std::size_t index, PdPeerFieldKind_e kind) const
{
    return index < fields.size() && fields[index].kind == kind ? &fields[index] : nullptr;
}

std::string PdEncodePeerMessage(const PdPeerMessage& message)
{
    std::string body;
    AppendU32(body, static_cast<std::uint32_t>(message.method));
    for (const PdPeerField& field : message.fields)
        AppendField(body, field);
    // The empty result cannot be mistaken for a frame, as the shortest one has eight bytes: length
    // and id.
    if (body.size() > sc_peerMaxMessageBody)
        return std::string();
    std::string frame;
    AppendU32(frame, static_cast<std::uint32_t>(body.size()));
    return frame + body;
}

PdPeerDecode_e PdDecodePeerMessage(const unsigned char* data, std::size_t size, PdPeerMessage& message,
                                   std::size_t& used)
{
    used = 0;
    if (size < sc_peerFrameHeader)
        return PdPeerDecode_e::NeedMore;
    const std::uint32_t length = ReadU32(data);
    // The length is judged before waiting for the body, so a bad one ends at once instead of
    // filling the buffer. At least 4 are needed for the id.
    if (length > sc_peerMaxMessageBody || length < 4)
        return PdPeerDecode_e::Malformed;
    if (size - sc_peerFrameHeader < length)
        return PdPeerDecode_e::NeedMore;
    const unsigned char* body = data + sc_peerFrameHeader;
    const std::uint32_t id = ReadU32(body);
    if (id >= sc_methodCount)
        return PdPeerDecode_e::Malformed;
    const unsigned char* cursor = body + 4;
    std::size_t left = length - 4;
    // Built aside, so `message` stays untouched unless the whole frame decodes.
    PdPeerMessage decoded;
    decoded.method = static_cast<PdPeerMethod_e>(id);
    while (left > 0) {
        PdPeerField field;
        // Eight fields pass; the start of a ninth makes the message malformed, even if its bytes
        // are sound.
        if (decoded.fields.size() == sc_peerMaxFields || !ReadField(cursor, left, field))
            return PdPeerDecode_e::Malformed;
        decoded.fields.push_back(std::move(field));
    }
    message = std::move(decoded);
    used = sc_peerFrameHeader + length;
    return PdPeerDecode_e::Complete;
}
