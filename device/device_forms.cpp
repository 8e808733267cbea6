// The stored forms' CGI pages: the list, a page's thumbnail and the delete.

#include "device/device_forms.h"

#include <wx/string.h>

#include <algorithm>

#include "device/host_check_http.h"
#include "device/vant_api_client.h"

namespace {

const char sc_listPath[] = "wcd/cgi-bin/get_archive_jobs.cgi";
const char sc_thumbnailPath[] = "wcd/cgi-bin/get_bitmap.cgi";
const char sc_deletePath[] = "wcd/cgi-bin/delete_archive_job.cgi";
constexpr unsigned short sc_httpsPort = 443;

// An unsigned decimal number of 32 bits, nothing else in the text.
bool ReadNumber(const std::string& text, std::uint32_t& number)
{
    // Ten characters is the length of 4294967295, the largest value accepted, so the 64-bit sum
    // below cannot overflow. Leading zeros count towards the ten: "00000000007" is refused.
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can still exceed 32 bits: 4294967296 passes the length check and is refused here,
    // leaving the caller's number untouched.
    if (value > 0xFFFFFFFFu)
        return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

// The line's fields; a run of tabs counts as one separator.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t tab = line.find('\t', start);
        const std::size_t end = tab == std::string::npos ? line.size() : tab;
        // Empty pieces are dropped, so a column the printer leaves blank moves the later ones one
        // place to the left.
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

bool IsHexText(const std::string& text)
{
    // An empty text passes too, since no character fails the test.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

void PdParseFormsList(const std::string& text, std::vector<PdDeviceForm>& forms)
{
    forms.clear();
    std::size_t start = 0;
    // The limit counts kept forms, not lines, and applies before the sort: a longer list keeps its
    // first 1000 valid lines in page order, not the 1000 lowest ids.
    while (start < text.size() && forms.size() < sc_pdMaxDeviceForms) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::vector<std::string> fields = Fields(text.substr(start, end - start));
        // Between CR and LF this yields an empty line, which has no fields and is skipped below.
        // After the last line, start lands past the end and stops the loop.
        start = end + 1;
        PdDeviceForm form;
        if (fields.size() < 3 || !ReadNumber(fields[0], form.id) || !ReadNumber(fields[2], form.pageCount))
            continue;
        form.name = fields[1];
        if (fields.size() > 3)
            form.pageSize = fields[3];
        // Optional fields never reject a line: a missing or unknown text takes the default, here
        // 1200 dpi for anything but an exact "600".
        form.resolution = fields.size() > 4 && fields[4] == "600" ? PdDeviceForm::Resolution_e::Dpi600
                                                                  : PdDeviceForm::Resolution_e::Dpi1200;
        form.screening = fields.size() > 5 && fields[5] == "1" ? PdDeviceForm::Screening_e::Custom
                                                               : PdDeviceForm::Screening_e::Fixed;
        if (fields.size() > 6 && fields[6] == "Color")
            form.colorMode = PdDeviceForm::ColorMode_e::Color;
        else if (fields.size() > 6 && fields[6] == "Gray")
            form.colorMode = PdDeviceForm::ColorMode_e::GrayScale;
        forms.push_back(std::move(form));
    }
    std::stable_sort(forms.begin(), forms.end());
}

bool PdReadFormsList(const std::string& host, std::vector<PdDeviceForm>& forms)
{
    wxString text;
    // The page goes into a local text first, so a failed read leaves the caller's list as it was.
    if (!HostManager::GetHtmlDocument(text, host, sc_listPath))
        return false;
    PdParseFormsList(text.utf8_string(), forms);
    return true;
}

bool PdIsSameDeviceForm(const PdDeviceForm& a, const PdDeviceForm& b)
{
    // A field added to the struct has to be added here as well, or forms differing only in it
    // compare equal.
    return &a == &b || (a.id == b.id && a.name == b.name && a.pageSize == b.pageSize && a.resolution == b.resolution &&
                        a.colorMode == b.colorMode && a.screening == b.screening && a.pageCount == b.pageCount);
}

std::string PdFormThumbnailPath(std::uint32_t id, std::uint32_t page, PdFormThumbnailSize_e size)
{
    // Form 12, page 1 as a preview gives "wcd/cgi-bin/get_bitmap.cgi?job=12&page=1&type=M".
    return std::string(sc_thumbnailPath) + "?job=" + std::to_string(id) + "&page=" + std::to_string(page) +
           "&type=" + (size == PdFormThumbnailSize_e::Preview ? "M" : "S");
}

bool PdReadFormThumbnail(const std::string& host, std::uint32_t id, std::uint32_t page, PdFormThumbnailSize_e size,
                         PdDeviceImage& image)
{
    if (page == 0)
        return false;
    PdDeviceImage read;
    if (!HostManager::GetImage(read, host, PdFormThumbnailPath(id, page, size)))
        return false;
    image = std::move(read);
    return true;
}

std::string PdFormDeletePath(std::uint32_t id, const std::string& passwordHex)
{
    // The password text is joined in unescaped; PdDeleteForm checks that it is hexadecimal before
    // it calls this.
    return std::string(sc_deletePath) + "?id=" + std::to_string(id) + "&pwd=" + passwordHex;
}

bool PdDeleteForm(const std::string& host, std::uint32_t id, const std::string& passwordHex)
{
    // Only hexadecimal digits keep the query what it is meant to be.
    if (!IsHexText(passwordHex) || !HostManager::CanAccess(host))
        return false;
    unsigned short port = 80;
    bool tls = false;
    HostManager::GetVantApiConfiguration(host, port, tls);
    // TLS is always requested, so the constructor's refusal of credentials on a plain connection
    // does not trigger here. The described port counts only when tls is set; otherwise 443 is
    // used.
    HostManager::HostCheckHttp request(host, PdFormDeletePath(id, passwordHex), tls ? port : sc_httpsPort, true,
                                       HostManager::HostCheckHttp::Credentials_e::Carried);
    const bool answered = request.GetStream() != nullptr;
    request.SetValidState(request.IsConnectOk(), request.GetFailure());
    // Only a missing answer is reported; a status such as 403 gives false without a report.
    if (!answered)
        PdDeviceAccess::Report(request.GetFailure());
    return answered && request.GetHttpStatusCode() == 200;
}
