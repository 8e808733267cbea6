// The stored user-data values: a choice that parses is a byte; a text is a prefix of the stored text
// that fits its member, never ends inside a character the text holds whole, and is zero-padded; an
// even-length text always gives bytes, and written bytes parse back to the same bytes.
#include "app_model/stored/stored_user_data_values.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

void CheckStoredUserData(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    unsigned char choice = 0;
    PdParseStoredChoice(text, choice);

    char value[9];
    PdParseStoredText(text, value, sizeof(value));
    const std::size_t length = std::strlen(value);
    PD_FUZZ_REQUIRE(length < sizeof(value));
    PD_FUZZ_REQUIRE(text.compare(0, length, value) == 0);
    for (std::size_t i = length; i < sizeof(value); ++i)
        PD_FUZZ_REQUIRE(value[i] == '\0');
    // A cut backs up to the start of a character; stray continuation bytes alone leave nothing.
    if (length > 0 && length < std::strlen(text.c_str()))
        PD_FUZZ_REQUIRE((static_cast<unsigned char>(text[length]) & 0xC0) != 0x80);

    unsigned char bytes[884];
    const bool parsed = PdParseStoredBytes(text, bytes, sizeof(bytes));
    PD_FUZZ_REQUIRE(parsed == (size % 2 == 0));
    if (!parsed)
        return;
    unsigned char again[884];
    PD_FUZZ_REQUIRE(PdParseStoredBytes(ConvertToStringWrapper(static_cast<const unsigned char*>(bytes), sizeof(bytes)), again, sizeof(again)));
    PD_FUZZ_REQUIRE(std::memcmp(bytes, again, sizeof(bytes)) == 0);
}
