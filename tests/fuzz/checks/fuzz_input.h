#pragma once
// Splitting one fuzz input into the values a check needs: leading bytes as small numbers, the
// rest as text or bytes.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The next byte, or 0 when none is left.
    std::uint8_t Byte()
    {
        if (m_position >= m_size)
            return 0;
        return m_data[m_position++];
    }
    // Big-endian; the reads are sequenced, so every compiler splits an input alike.
    std::uint16_t Word()
    {
        const unsigned int high = Byte();
        return static_cast<std::uint16_t>((high << 8) | Byte());
    }

    const std::uint8_t* Rest() const { return m_data + m_position; }
    std::size_t RestSize() const { return m_size - m_position; }
    std::string RestText() const { return std::string(reinterpret_cast<const char*>(Rest()), RestSize()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
