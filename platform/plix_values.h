#pragma once
// The values a plug-in host and the settings dialog exchange in a call: data and text, each
// immutable or mutable, in a dictionary keyed by number, and the numbers of the caller's
// description. In process the dictionaries are shared directly; over the peer link they travel in
// the byte form below. A mutable value is shared: whoever holds it sees every write.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class PlixValueKind_e : std::uint8_t {
    Data = 1,
    MutableData = 2,
    String = 3,         // UTF-8
    MutableString = 4,  // UTF-8
    Number = 5,         // an unsigned integer, only in the caller's description
};

struct PlixValue {
    PlixValueKind_e kind = PlixValueKind_e::Data;
    // The data, or the text's UTF-8 bytes. A vector's storage has the alignment of `new`, so a
    // number may be read and written in place.
    std::vector<unsigned char> bytes;
    std::uint64_t number = 0;

    bool IsData() const { return kind == PlixValueKind_e::Data || kind == PlixValueKind_e::MutableData; }
    bool IsString() const { return kind == PlixValueKind_e::String || kind == PlixValueKind_e::MutableString; }
    bool IsNumber() const { return kind == PlixValueKind_e::Number; }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};
using PlixValuePtr = std::shared_ptr<PlixValue>;

PlixValuePtr PlixMakeData(const void* data, std::size_t size, bool isMutable = false);
PlixValuePtr PlixMakeString(const std::string& utf8, bool isMutable = false);
PlixValuePtr PlixMakeNumber(std::uint64_t number);

// Parameters by number. A null value stands for none.
using PlixDictionary = std::map<std::int64_t, PlixValuePtr>;
// The caller's description, item by item; a null item is a missing one.
using PlixArray = std::vector<PlixValuePtr>;

// Equal kinds and contents, entry by entry (not the same objects).
bool PlixSameValue(const PlixValuePtr& a, const PlixValuePtr& b);
bool PlixSameDictionary(const PlixDictionary& a, const PlixDictionary& b);

// The byte form: a u32 count, then per entry (the dictionary's with an i64 key first) a kind byte
// (0 for none), a u32 length and the bytes (a number's 8); all integers little-endian.
void PlixAppendDictionary(std::string& out, const PlixDictionary& dictionary);
void PlixAppendArray(std::string& out, const PlixArray& array);
// Read from `data` (at most `size` bytes) and advance past what was read. False, with `data` and
// the output unspecified, for an unknown kind, a number not of 8 bytes, a length or count beyond
// the bytes left, or more than sc_plixMaxEntries entries; nothing is read past `size`.
constexpr std::uint32_t sc_plixMaxEntries = 4096;
bool PlixReadDictionary(const unsigned char*& data, std::size_t& size, PlixDictionary& dictionary);
bool PlixReadArray(const unsigned char*& data, std::size_t& size, PlixArray& array);
