#pragma once
// The messages of the peer link, our stand-in for the platform's object proxies between the
// settings dialog and the program that started it. A message is a method id and a list of fields;
// on the wire a u32 body length, the u32 id and the fields, all integers little-endian. Records
// travel as raw bytes, texts as UTF-8, the plug-in values in their own byte form.

#include "platform/plix_values.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class PdPeerMethod_e : std::uint32_t {
#define PD_PEER_METHOD(id, name) name = id,
#include "platform/peer_methods.def"
#undef PD_PEER_METHOD
};

// The method's name; null for an id outside the table.
const char* PdPeerMethodName(std::uint32_t id);

enum class PdPeerFieldKind_e : std::uint8_t {
    Nil = 0,  // the platform's nil answer
    Bytes = 1,
    Text = 2,  // well-formed UTF-8
    Integer = 3,
    Bool = 4,
    Dictionary = 5,
    Array = 6,
};

struct PdPeerField {
    PdPeerFieldKind_e kind = PdPeerFieldKind_e::Nil;
    std::string bytes;  // Bytes and Text
    std::int64_t integer = 0;
    bool flag = false;
    PlixDictionary dictionary;
    PlixArray array;

    static PdPeerField Nil() { return {}; }
    static PdPeerField Bytes(const void* data, std::size_t size);
    static PdPeerField Text(const std::string& utf8);
    static PdPeerField Integer(std::int64_t value);
    static PdPeerField Bool(bool value);
    static PdPeerField Dictionary(const PlixDictionary& value);
    static PdPeerField Array(const PlixArray& value);
};

struct PdPeerMessage {
    PdPeerMethod_e method = PdPeerMethod_e::Reply;
    std::vector<PdPeerField> fields;

    // The field at `index` when it is of `kind`, else null.
    const PdPeerField* Field(std::size_t index, PdPeerFieldKind_e kind) const;
};

// The largest body a message may have; a longer one is refused on both sides.
constexpr std::uint32_t sc_peerMaxMessageBody = 64u * 1024u * 1024u;
constexpr std::size_t sc_peerFrameHeader = 4;
// No method has more fields; more is a malformed message.
constexpr std::size_t sc_peerMaxFields = 8;

// The whole frame, header included. A message over the bound gives an empty text.
std::string PdEncodePeerMessage(const PdPeerMessage& message);

enum class PdPeerDecode_e {
    Complete,    // `message` holds the frame's message; `used` its length
    NeedMore,    // the bytes end within a frame that may still be whole
    Malformed,   // a length beyond the bound, an unknown id or field kind, a field beyond the body,
                 // text that is not UTF-8, or bytes left over in the body
};
// Decodes the first frame (at most sc_peerMaxFields fields) of `data`; nothing is read past `size`.
PdPeerDecode_e PdDecodePeerMessage(const unsigned char* data, std::size_t size, PdPeerMessage& message,
                                   std::size_t& used);
