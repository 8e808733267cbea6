#pragma once
// The HTTP body stream as a wxWidgets input stream, for the readers of the settings dialog.

#include <wx/stream.h>

#include "util/net/http_input_stream.h"

class TlHttpWxInputStream : public wxInputStream {
public:
    // The body stream belongs to its HTTP client and must outlive this object.
    explicit TlHttpWxInputStream(TlHttpInputStream* body);

    // The declared length; all bits set when it is unknown.
    size_t GetSize() const override;

protected:
    size_t OnSysRead(void* buffer, size_t size) override;
    // The body cannot seek.
    wxFileOffset OnSysSeek(wxFileOffset seek, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    TlHttpInputStream* m_body;
};
