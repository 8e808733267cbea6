#include "filter/tests/test_byte_streams.h"

#include <cups/ppd.h>

#include <cstring>
#include <fstream>
#include <iterator>

long TestStringSource::Read(char* buffer, std::size_t size)
{
    if (m_failed)
        ++m_readsAfterTheError;
    else if (m_position == m_failAt) {
        m_failed = true;
        return -1;
    }
    std::size_t count = m_text.size() - m_position;
    if (!m_failed && m_failAt != sc_never && count > m_failAt - m_position)
        count = m_failAt - m_position;
    if (count == 0)
        return 0;
    if (m_piece != 0 && count > m_piece)
        count = m_piece;
    if (count > size)
        count = size;
    std::memcpy(buffer, m_text.data() + m_position, count);
    m_position += count;
    return static_cast<long>(count);
}

bool TestLimitedSink::Write(const char* data, std::size_t size)
{
    if (m_text.size() + size > m_limit)
        return false;
    m_text.append(data, size);
    return true;
}

bool TestGatheringSink::Write(const char* data, std::size_t size)
{
    const FilterSpan span{data, size};
    return WriteSpans(&span, 1);
}

bool TestGatheringSink::WriteSpans(const FilterSpan* spans, std::size_t count)
{
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i)
        size += spans[i].size;
    if (m_refusing || m_text.size() + size > m_limit) {
        m_refusing = true;
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        m_text.append(spans[i].data, spans[i].size);
    m_writes.push_back(count);
    return true;
}

std::string TestReadFixture(const std::string& name)
{
    std::ifstream file(std::string(PD_FILTER_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TestPpd::TestPpd() : m_ppd(ppdOpenFile(PD_FILTER_FIXTURES_DIR "/stream_test.ppd")) {}

TestPpd::~TestPpd()
{
    if (m_ppd != nullptr)
        ppdClose(m_ppd);
}
