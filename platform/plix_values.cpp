#include "platform/plix_values.h"

#include <cstring>

namespace {

void AppendU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendU64(std::string& out, std::uint64_t value)
{
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

bool ReadU32(const unsigned char*& data, std::size_t& size, std::uint32_t& value)
{
    if (size < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    data += 4;
    size -= 4;
    return true;
}

bool ReadU64(const unsigned char*& data, std::size_t& size, std::uint64_t& value)
{
    if (size < 8)
        return false;
    value = 0;
    for (int i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    data += 8;
    size -= 8;
    return true;
}

void AppendValue(std::string& out, const PlixValuePtr& value)
{
    if (!value) {
        out.push_back(0);
        AppendU32(out, 0);
        return;
    }
    out.push_back(static_cast<char>(value->kind));
    if (value->IsNumber()) {
        AppendU32(out, 8);
        AppendU64(out, value->number);
        return;
    }
    AppendU32(out, static_cast<std::uint32_t>(value->bytes.size()));
    out.append(reinterpret_cast<const char*>(value->bytes.data()), value->bytes.size());
}

bool ReadValue(const unsigned char*& data, std::size_t& size, PlixValuePtr& value)
{
    if (size < 1)
        return false;
    const unsigned char kind = data[0];
    ++data;
    --size;
    std::uint32_t length = 0;
    if (!ReadU32(data, size, length) || length > size)
        return false;
    switch (kind) {
    case 0:
        value.reset();
        return length == 0;
    case static_cast<unsigned char>(PlixValueKind_e::Number): {
        std::uint64_t number = 0;
        if (length != 8 || !ReadU64(data, size, number))
            return false;
        value = PlixMakeNumber(number);
        return true;
    }
    case static_cast<unsigned char>(PlixValueKind_e::Data):
    case static_cast<unsigned char>(PlixValueKind_e::MutableData):
    case static_cast<unsigned char>(PlixValueKind_e::String):
    case static_cast<unsigned char>(PlixValueKind_e::MutableString):
        value = std::make_shared<PlixValue>();
        value->kind = static_cast<PlixValueKind_e>(kind);
        value->bytes.assign(data, data + length);
        data += length;
        size -= length;
        return true;
    default:
        return false;
    }
}

}  // namespace

PlixValuePtr PlixMakeData(const void* data, std::size_t size, bool isMutable)
{
    auto value = std::make_shared<PlixValue>();
    value->kind = isMutable ? PlixValueKind_e::MutableData : PlixValueKind_e::Data;
    if (data != nullptr && size > 0) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        value->bytes.assign(bytes, bytes + size);
    }
    return value;
}

PlixValuePtr PlixMakeString(const std::string& utf8, bool isMutable)
{
    auto value = std::make_shared<PlixValue>();
    value->kind = isMutable ? PlixValueKind_e::MutableString : PlixValueKind_e::String;
    value->bytes.assign(utf8.begin(), utf8.end());
    return value;
}

PlixValuePtr PlixMakeNumber(std::uint64_t number)
{
    auto value = std::make_shared<PlixValue>();
    value->kind = PlixValueKind_e::Number;
    value->number = number;
    return value;
}

bool PlixSameValue(const PlixValuePtr& a, const PlixValuePtr& b)
{
    if (!a || !b)
        return !a && !b;
    return a->kind == b->kind && a->bytes == b->bytes && a->number == b->number;
}

bool PlixSameDictionary(const PlixDictionary& a, const PlixDictionary& b)
{
    if (a.size() != b.size())
        return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || !PlixSameValue(left->second, right->second))
            return false;
    }
    return true;
}

void PlixAppendDictionary(std::string& out, const PlixDictionary& dictionary)
{
    AppendU32(out, static_cast<std::uint32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        AppendU64(out, static_cast<std::uint64_t>(key));
        AppendValue(out, value);
    }
}

void PlixAppendArray(std::string& out, const PlixArray& array)
{
    AppendU32(out, static_cast<std::uint32_t>(array.size()));
    for (const PlixValuePtr& value : array)
        AppendValue(out, value);
}

bool PlixReadDictionary(const unsigned char*& data, std::size_t& size, PlixDictionary& dictionary)
{
    dictionary.clear();
    std::uint32_t count = 0;
    if (!ReadU32(data, size, count) || count > sc_plixMaxEntries)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t key = 0;
        PlixValuePtr value;
        if (!ReadU64(data, size, key) || !ReadValue(data, size, value))
            return false;
        dictionary[static_cast<std::int64_t>(key)] = std::move(value);
    }
    return true;
}

bool PlixReadArray(const unsigned char*& data, std::size_t& size, PlixArray& array)
{
    array.clear();
    std::uint32_t count = 0;
    if (!ReadU32(data, size, count) || count > sc_plixMaxEntries)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        PlixValuePtr value;
        if (!ReadValue(data, size, value))
            return false;
        array.push_back(std::move(value));
    }
    return true;
}
