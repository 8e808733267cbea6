#include "filter/byte_sink.h"

bool FilterFileSink::Write(const char* data, std::size_t size)
{
    if (size == 0)
        return true;
    if (m_file == nullptr || data == nullptr)
        return false;
    return std::fwrite(data, 1, size, m_file) == size;
}

bool FilterFileSink::Flush()
{
    if (m_file == nullptr)
        return false;
    return std::fflush(m_file) == 0 && std::ferror(m_file) == 0;
}

bool FilterStringSink::Write(const char* data, std::size_t size)
{
    if (size != 0 && data == nullptr)
        return false;
    m_text.append(data, size);
    return true;
}

void FilterOutput::Write(const char* data, std::size_t size)
{
    if (m_failed || size == 0)
        return;
    if (!m_sink.Write(data, size))
        m_failed = true;
}

bool FilterOutput::Finish()
{
    if (!m_failed && !m_sink.Flush())
        m_failed = true;
    return !m_failed;
}
