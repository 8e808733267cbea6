#include "core/record/crc32.h"

#include <array>
#include <limits>
#include <string>

#include "util/base/byte_order.h"
#include "util/text/text_helpers.h"

namespace {
constexpr std::array<unsigned int, 256> MakeCrcTable()
{
    std::array<unsigned int, 256> table{};
    for (unsigned int i = 0; i < 256; ++i) {
        unsigned int r = i;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        table[i] = r;
    }
    return table;
}

constexpr std::array<unsigned int, 256> pCRCtable = MakeCrcTable();
static_assert(pCRCtable[1] == 0x77073096u, "the table of the reflected polynomial");

template <class T>
void AddBigEndian(unsigned int& state, T value)
{
    const T networkOrder = TlHostToNetwork(value);
    crc32(state, reinterpret_cast<const unsigned char*>(&networkOrder), sizeof networkOrder);
}
}  // namespace

void crc32(unsigned int& state, const unsigned char* data, unsigned long length)
{
    unsigned int r = ~state;
    for (unsigned long i = 0; i < length; ++i)
        r = pCRCtable[(r ^ data[i]) & 0xFFu] ^ (r >> 8);
    state = ~r;
}

void crc32(unsigned int& state, const char& byte) { crc32ex(state, byte); }
void crc32(unsigned int& state, const unsigned char& byte) { crc32ex(state, byte); }

void crc32ex(unsigned int& state, const char& value) { AddBigEndian(state, value); }
void crc32ex(unsigned int& state, const unsigned char& value) { AddBigEndian(state, value); }
void crc32ex(unsigned int& state, const unsigned short& value) { AddBigEndian(state, value); }
void crc32ex(unsigned int& state, const unsigned int& value) { AddBigEndian(state, value); }
void crc32ex(unsigned int& state, const unsigned long long& value) { AddBigEndian(state, value); }

void crc32(unsigned int& state, const unsigned long long& value)
{
    if (value <= 0xFFFFu)
        crc32ex(state, static_cast<unsigned short>(value));
    else if (value <= 0xFFFFFFFFull)
        crc32ex(state, static_cast<unsigned int>(value));
    else
        crc32ex(state, value);
}

void crc32(unsigned int& state, const unsigned int& value)
{
    crc32(state, static_cast<unsigned long long>(value));
}

void PdCalcCrc32(unsigned int& state, const unsigned char* data, unsigned long length)
{
    if (data != nullptr && length != 0)
        crc32(state, data, length);
}

void PdCalcCrcLowerCase(unsigned int& state, const char* name)
{
    if (name == nullptr)
        return;
    const std::string identifier = TlIdentifierToLower(name, std::numeric_limits<unsigned long>::max());
    PdCalcCrc32(state, reinterpret_cast<const unsigned char*>(identifier.c_str()), identifier.size() + 1);
}

void PdCalcCrcHtoN(unsigned int& state, unsigned int value)
{
    crc32(state, value);
}

void PdCalcCrcHtoN(unsigned int& state, const PdEnumFeature& definition)
{
    PdCalcCrcHtoN(state, definition.optionCount);
    for (unsigned int i = 0; i < definition.optionCount && i < PdEnumFeature::sc_maxOptions; ++i)
        PdCalcCrcLowerCase(state, definition.options[i].name);
}

void PdCalcCrcHtoN(unsigned int& state, const PdRangeFeature<unsigned int>& definition)
{
    PdCalcCrcHtoN(state, definition.unitValue);
}

void PdCalcCrcHtoN(unsigned int& state, const PdRangeFeature<int>& definition)
{
    PdCalcCrcHtoN(state, definition.unitValue);
}

void PdCalcCrcHtoN(unsigned int&, const PdStringFeature&)
{
}
