#include "core/ranges/byte_stream.h"

bool PdWriteToByteStream(const std::string& value, unsigned char* buffer, std::size_t size, std::size_t& position)
{
    for (char c : value)
        PdWriteToByteStream<char>(c, buffer, size, position);
    return PdWriteToByteStream<char>('\0', buffer, size, position);
}

std::string PdReadFromByteStream(const unsigned char* bytes, std::size_t size, std::size_t& position,
                                 const std::string& defaultValue)
{
    std::string text;
    for (;;)
    {
        if (bytes == nullptr || position >= size)
        {
            position += 1;
            return defaultValue;
        }
        const char c = PdReadFromByteStream<char>(bytes, size, position, '\0');
        if (c == '\0')
            return text;
        text.push_back(c);
    }
}
