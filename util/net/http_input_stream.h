#pragma once
// The body of an HTTP response as a stream: reads go to the client's current connection and stop
// at a declared Content-Length. A wxWidgets input stream wraps it in the settings dialog.

#include "util/base/shared_pointer.h"
#include "util/net/socket.h"

class TlHttpInputStream {
public:
    enum StreamError_e { StreamError_None = 0, StreamError_Eof = 1, StreamError_Read = 2 };
    static constexpr unsigned long long sc_unknownLength = ~0ull;

    // `socketHolder` is the client's holder and outlives the stream.
    TlHttpInputStream(const TlSharedPointer<TlSocket>* socketHolder, unsigned long long declaredLength);
    // Over a source of the caller's, which outlives the stream; may be null.
    TlHttpInputStream(const TlByteSource* source, unsigned long long declaredLength);

    // The declared length, or sc_unknownLength.
    unsigned long long GetSize() const { return m_declaredLength; }
    unsigned long long GetBytesRead() const { return m_bytesRead; }
    StreamError_e GetLastError() const { return m_lastError; }
    bool Eof() const { return m_lastError == StreamError_Eof; }

    // Waits until `size` bytes have come, the declared length is reached or the server ends the
    // stream; returns the number of bytes that came. End of stream when nothing more can come;
    // a failure is a read error, except that without a declared length it also ends the stream.
    unsigned long Read(void* buffer, unsigned long size);

private:
    const TlByteSource* Source() const;

    const TlSharedPointer<TlSocket>* m_socketHolder = nullptr;
    const TlByteSource* m_source = nullptr;
    unsigned long long m_declaredLength;
    unsigned long long m_bytesRead = 0;
    StreamError_e m_lastError = StreamError_None;
};
