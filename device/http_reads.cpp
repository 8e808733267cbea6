// The three HTTP reads of the device layer: a request whose answer is not read, a text page and an
// image. Each skips a printer that failed within the last 15 seconds and records its outcome.

#include <wx/stream.h>
#include <wx/string.h>

#include <cstring>

#include "device/host_check_http.h"

namespace {

// A decimal Content-Length from 1 to the largest image read; 0 for anything else.
unsigned long long ImageLength(const std::string& text)
{
    if (text.empty() || text.size() > 10)
        return 0;
    unsigned long long length = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        length = length * 10 + static_cast<unsigned long long>(c - '0');
    }
    return length <= HostManager::sc_maxImageBytes ? length : 0;
}

PdDeviceImage::Type_e ImageType(const std::vector<unsigned char>& bytes)
{
    const auto startsWith = [&bytes](const char* signature, std::size_t length) {
        return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
    };
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return PdDeviceImage::Type_e::Tiff;
    if (startsWith("\x89PNG\r\n\x1a\n", 8))
        return PdDeviceImage::Type_e::Png;
    if (startsWith("\xff\xd8\xff", 3))
        return PdDeviceImage::Type_e::Jpeg;
    return PdDeviceImage::Type_e::Other;
}

}  // namespace

namespace {

// The outcome of the request's connection and answer head, kept for the host: a failure marks the
// host, except one the deadline caused, which says nothing of the printer. The failure's reason
// goes to the open scopes.
bool RecordOutcome(HostManager::HostCheckHttp& request, bool ok)
{
    const PdDeviceFailure_e failure = ok ? PdDeviceFailure_e::None : request.GetFailure();
    PdDeviceAccess::Report(failure);
    request.SetValidState(ok || failure == PdDeviceFailure_e::Deadline, failure);
    return ok;
}

// A body whose read stopped before its end (a trickle cut at the deadline, a receive that timed
// out) is no answer: what came of it is not taken.
bool IsWhole(const HostManager::HostCheckHttp& request)
{
    if (!request.IsBodyCut())
        return true;
    PdDeviceAccess::Report(request.GetFailure());
    return false;
}

}  // namespace

bool HostManager::Get(const std::string& host, const std::string& path)
{
    if (!CanAccess(host))
        return false;
    HostCheckHttp request(host, path);
    return RecordOutcome(request, request.IsConnectOk());
}

bool HostManager::GetHtmlDocument(wxString& text, const std::string& host, const std::string& path)
{
    if (!CanAccess(host))
        return false;
    HostCheckHttp request(host, path);
    wxInputStream* body = request.GetStream();
    if (!RecordOutcome(request, request.IsConnectOk() && body != nullptr))
        return false;
    wxString read;
    if (!ReadHtmlStream(read, body, request.GetHeader("Content-Type"), request.GetHeader("charset")) ||
        !IsWhole(request))
        return false;
    text = read;
    return true;
}

bool HostManager::GetImage(PdDeviceImage& image, const std::string& host, const std::string& path)
{
    if (!CanAccess(host))
        return false;
    HostCheckHttp request(host, path);
    wxInputStream* body = request.GetStream();
    if (!RecordOutcome(request, request.IsConnectOk() && body != nullptr))
        return false;
    // The printer answered: an unusable length fails the read, not the printer.
    const unsigned long long length = ImageLength(request.GetHeader("Content-Length"));
    if (length == 0)
        return false;

    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    std::size_t received = 0;
    while (received < bytes.size() && !body->Eof() && body->IsOk()) {
        body->Read(bytes.data() + received, bytes.size() - received);
        if (body->LastRead() == 0)
            break;
        received += body->LastRead();
    }
    if (received == 0 || !IsWhole(request))
        return false;
    bytes.resize(received);
    image.type = ImageType(bytes);
    image.bytes = std::move(bytes);
    return true;
}
