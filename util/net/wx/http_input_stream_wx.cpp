/*
 * Lets wxWidgets readers pull an HTTP body through the wxInputStream interface. Reads go to the
 * wrapped body, whose error state is then translated into the wx one; a null body reads as an
 * error and has an unknown size.
 */
#include "util/net/wx/http_input_stream_wx.h"

#include <limits>

TlHttpWxInputStream::TlHttpWxInputStream(TlHttpInputStream* body) : m_body(body)
{
}

size_t TlHttpWxInputStream::GetSize() const
{
    // A length too large for size_t is reported as unknown instead of being cut to a wrong,
    // smaller number.
    if (m_body == nullptr || m_body->GetSize() > std::numeric_limits<size_t>::max())
        return std::numeric_limits<size_t>::max();
    return static_cast<size_t>(m_body->GetSize());
}

size_t TlHttpWxInputStream::OnSysRead(void* buffer, size_t size)
{
    if (m_body == nullptr) {
        m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }
    // Where size_t is wider than unsigned long, a larger request is capped rather than wrapped;
    // OnSysRead may return fewer bytes than asked.
    const unsigned long wanted =
        size > std::numeric_limits<unsigned long>::max() ? std::numeric_limits<unsigned long>::max()
                                                         : static_cast<unsigned long>(size);
    const unsigned long received = m_body->Read(buffer, wanted);
    switch (m_body->GetLastError()) {
    case TlHttpInputStream::StreamError_None:
        m_lasterror = wxSTREAM_NO_ERROR;
        break;
    case TlHttpInputStream::StreamError_Eof:
        m_lasterror = wxSTREAM_EOF;
        break;
    case TlHttpInputStream::StreamError_Read:
        m_lasterror = wxSTREAM_READ_ERROR;
        break;
    }
    return received;
}

wxFileOffset TlHttpWxInputStream::OnSysSeek(wxFileOffset, wxSeekMode)
{
    return wxInvalidOffset;
}

wxFileOffset TlHttpWxInputStream::OnSysTell() const
{
    return wxInvalidOffset;
}
