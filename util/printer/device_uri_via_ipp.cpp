/*
 * Asks the print server of a queue for that queue's device address with a single IPP request. The
 * queue address is split first: its host and port choose the connection, while its path goes into
 * the "printer-uri" attribute. A failure at any step gives an empty string, and a reply counts
 * only after its status, value type and scheme have been checked.
 */
#include "util/printer/device_uri_via_ipp.h"

#include "util/printer/device_uri.h"

#include <cups/cups.h>
#include <cups/language.h>

#include <memory>

namespace {

constexpr int sc_connectTimeoutMs = 10000;
constexpr double sc_readTimeoutSeconds = 10.0;

struct HttpRelease {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppRelease {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// Get-Printer-Attributes for the queue's device address, operation attributes in this order.
std::unique_ptr<ipp_t, IppRelease> NewDeviceUriRequest(const char* printerUri)
{
    std::unique_ptr<ipp_t, IppRelease> request(ippNew());
    ippSetOperation(request.get(), IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippSetRequestId(request.get(), 1);
    cups_lang_t* language = cupsLangDefault();
    const char* charset = language != nullptr ? cupsLangEncoding(language) : "utf-8";
    const char* naturalLanguage = language != nullptr ? language->language : "en";
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, charset);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr,
                 naturalLanguage);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "device-uri");
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    return request;
}

}  // namespace

const char* nopasswords(const char* /*prompt*/)
{
    return nullptr;
}

std::string GetDeviceUriViaIpp(const std::string& queueUri)
{
    TlUriParts queue;
    if (queueUri.empty() || !TlSplitUri(queueUri, queue) || queue.host.empty())
        return std::string();
    // The setting outlasts this call and replaces a callback the caller had installed.
    cupsSetPasswordCB(nopasswords);

    // The server names its own queue on "localhost".
    char printerUri[HTTP_MAX_URI];
    // The split decoded the path, so it is encoded again here: "/printers/My%20Office" became
    // "/printers/My Office" and goes out with "%20".
    if (httpAssembleURI(HTTP_URI_CODING_ALL, printerUri, sizeof printerUri, "ipp", nullptr, "localhost", 0,
                        queue.resource.c_str()) < HTTP_URI_STATUS_OK)
        return std::string();

    // Without a written port, queue.port holds the scheme's usual one, so hasPort decides whether
    // ippPort() is used instead.
    const int port = queue.hasPort ? queue.port : ippPort();
    std::unique_ptr<http_t, HttpRelease> http(httpConnect2(queue.host.c_str(), port, nullptr, AF_UNSPEC,
                                                           HTTP_ENCRYPTION_IF_REQUESTED, 1, sc_connectTimeoutMs,
                                                           nullptr));
    if (!http)
        return std::string();
    httpSetTimeout(http.get(), sc_readTimeoutSeconds, nullptr, nullptr);
    // cupsDoRequest takes the request over.
    std::unique_ptr<ipp_t, IppRelease> response(
        cupsDoRequest(http.get(), NewDeviceUriRequest(printerUri).release(), "/"));
    // The reply is a separate object with its own owner, so the connection can be closed before it
    // is read.
    http.reset();

    if (!response)
        return std::string();
    const ipp_status_t status = ippGetStatusCode(response.get());
    // Other success codes, such as IPP_STATUS_OK_CONFLICTING, are refused too.
    if (status != IPP_STATUS_OK && status != IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED)
        return std::string();
    // The tag is part of the search: a "device-uri" sent as plain text is not found.
    ipp_attribute_t* deviceUri = ippFindAttribute(response.get(), "device-uri", IPP_TAG_URI);
    const char* value = deviceUri != nullptr ? ippGetString(deviceUri, 0, nullptr) : nullptr;
    TlUriParts answer;
    // The split only checks the value; the caller gets the text as the server sent it. The value
    // points into the response, and the return copies it before the response is freed.
    if (value == nullptr || !TlSplitUri(value, answer) || answer.scheme == "rip")
        return std::string();
    return value;
}
