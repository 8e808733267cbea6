/*
 * Serves body bytes from a source looked up anew at each fetch, cutting the request to what is
 * left of the declared length, counting what came and keeping the outcome as the last error.
 */
#include "util/net/http_input_stream.h"

TlHttpInputStream::TlHttpInputStream(const TlSharedPointer<TlSocket>* socketHolder, unsigned long long declaredLength)
    : m_socketHolder(socketHolder), m_declaredLength(declaredLength)
{
}

TlHttpInputStream::TlHttpInputStream(const TlByteSource* source, unsigned long long declaredLength)
    : m_source(source), m_declaredLength(declaredLength)
{
}

const TlByteSource* TlHttpInputStream::Source() const
{
    if (m_socketHolder != nullptr)
        return m_socketHolder->get();
    return m_source;
}

unsigned long TlHttpInputStream::Read(void* buffer, unsigned long size)
{
    if (size == 0)
        return 0;
    const bool lengthKnown = m_declaredLength != sc_unknownLength;
    if (lengthKnown) {
        if (m_bytesRead >= m_declaredLength) {
            m_lastError = StreamError_Eof;
            return 0;
        }
        // What follows the declared body is not ours to read.
        const unsigned long long left = m_declaredLength - m_bytesRead;
        // With 10 bytes declared and 8 read, a request for 4 becomes 2.
        if (left < size)
            size = static_cast<unsigned long>(left);
    }
    // Without a declared length the end of the connection marks the end of the body, so a failure
    // there counts as the end.
    const StreamError_e failure = lengthKnown ? StreamError_Read : StreamError_Eof;
    const TlByteSource* source = Source();
    if (source == nullptr) {
        m_lastError = failure;
        return 0;
    }
    unsigned long received = 0;
    const bool ok = source->Read(buffer, size, &received);
    // Counted before the result is looked at, so bytes of a failed read also use up the declared
    // length.
    m_bytesRead += received;
    if (!ok)
        m_lastError = failure;
    else
        m_lastError = received == 0 ? StreamError_Eof : StreamError_None;
    return received;
}
