/*
 * Builds the HTTP answers of a simulated device from a scenario, keeping no state between
 * requests. PdAnswerDeviceRequest picks the answer by path: the scenario's own documents first,
 * then the device description, the SOAP endpoint and the CGI pages, and 404 for the rest. For
 * SOAP, the action name found in the request body is both the key into the scenario's answers and
 * part of the answer's element name. PdHttpScenario::Default fills in a usual set of answers, and
 * the thumbnail is a PNG put together here with zlib.
 */
#include "tests/support/test_device/device_pages.h"

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <strings.h>

namespace {

const char sc_soapEnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";

// Adds no length header and leaves addContentLength at its default, so that Thumbnail can alter
// either afterwards.
PdHttpAnswer Text(int status, const std::string& reason, const std::string& contentType, const std::string& body)
{
    PdHttpAnswer answer;
    answer.status = status;
    answer.reason = reason;
    answer.headers.push_back({"Content-Type", contentType});
    answer.body = body;
    return answer;
}

PdHttpAnswer NotFound()
{
    return Text(404, "Not Found", "text/plain", "not found\n");
}

PdHttpAnswer Description(const PdHttpScenario& scenario)
{
    if (!scenario.description)
        return NotFound();
    // The port follows the same flag as the Ssl element below, so the two always agree.
    const unsigned short port =
        scenario.descriptionTls ? PdHttpScenario::kAnnouncedTlsPort : PdHttpScenario::kAnnouncedPlainPort;
    return Text(200, "OK", "text/xml; charset=UTF-8",
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceDescription><VantApiConfiguration>"
                            "<Version><Major>5</Major><Minor>2</Minor></Version><Ssl>") +
                    (scenario.descriptionTls ? "true" : "false") + "</Ssl><PortNo>" + std::to_string(port) +
                    "</PortNo></VantApiConfiguration></DeviceDescription>\n");
}

// The namespace URI the action's request element declares; answers use the same.
std::string RequestNamespace(const std::string& body, const std::string& action)
{
    // Starting at the action's element passes over prefixes declared earlier, on the envelope for
    // instance; without that element the whole body is searched.
    const std::size_t element = body.find("AppReq" + action);
    std::size_t at = body.find("xmlns:", element == std::string::npos ? 0 : element);
    while (at != std::string::npos) {
        // Either quote character may open the value, and the same one must close it:
        // xmlns:m='urn:x' gives urn:x.
        const std::size_t quote = body.find_first_of("\"'", at);
        if (quote == std::string::npos)
            break;
        const std::size_t end = body.find(body[quote], quote + 1);
        if (end == std::string::npos)
            break;
        const std::string uri = body.substr(quote + 1, end - quote - 1);
        // The envelope's own namespace may be declared here too and says nothing about the action,
        // so the search goes on behind it.
        if (uri != sc_soapEnvelopeNamespace)
            return uri;
        at = body.find("xmlns:", end);
    }
    return "urn:test-device";
}

PdHttpAnswer Soap(const PdRecordedRequest& request, const PdHttpScenario& scenario)
{
    const std::string action = PdSoapActionOf(request.body);
    const auto found = scenario.soap.find(action);
    // An action the scenario has no entry for is answered with a fault.
    const PdSoapAnswer answer = found != scenario.soap.end() ? found->second : PdSoapAnswer::Fault("Failure");
    // Raw content goes out without an envelope, for answers that are not SOAP at all.
    if (answer.kind == PdSoapAnswer::Kind::Raw)
        return Text(200, "OK", "text/plain", answer.content);
    // The prefix must not be empty, as it is written before a colon in each envelope tag: "e"
    // gives <e:Envelope xmlns:e=...>.
    const std::string& p = answer.envelopePrefix;
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + p + ":Envelope xmlns:" + p + "=\"" +
                       sc_soapEnvelopeNamespace + "\"><" + p + ":Body>";
    // A fault also leaves with status 200, so a client can tell it from a response only by reading
    // the body.
    if (answer.kind == PdSoapAnswer::Kind::Fault) {
        body += "<" + p + ":Fault><faultcode>" + p + ":Client</faultcode><faultstring>Client Error</faultstring>" +
                "<detail><ErrorDetails>" + answer.content + "</ErrorDetails></detail></" + p + ":Fault>";
    } else {
        // Login is answered by m:AppResLogin. The prefix is m whatever the request used; what ties
        // the two together is the namespace URI.
        const std::string element = "m:AppRes" + action;
        body += "<" + element + " xmlns:m=\"" + RequestNamespace(request.body, action) + "\">" + answer.content + "</" +
                element + ">";
    }
    body += "</" + p + ":Body></" + p + ":Envelope>\n";
    return Text(200, "OK", "text/xml; charset=\"utf-8\"", body);
}

// The body holds the image in each case; the cases differ only in what is said about its length.
PdHttpAnswer Thumbnail(const PdHttpScenario& scenario)
{
    PdHttpAnswer answer = Text(200, "OK", "image/png", PdTestPngImage());
    switch (scenario.thumbnail) {
    case PdHttpScenario::Thumbnail::Png: break;
    case PdHttpScenario::Thumbnail::LengthZero:
        answer.headers.push_back({"Content-Length", "0"});
        break;
    case PdHttpScenario::Thumbnail::LengthNotNumeric:
        answer.headers.push_back({"Content-Length", "many"});
        break;
    case PdHttpScenario::Thumbnail::LengthMissing: answer.addContentLength = false; break;
    }
    return answer;
}

// Codes without a case of their own fall into two groups: 503 gives "Server Error", 302 gives
// "Status".
std::string StatusReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    default: return status >= 500 ? "Server Error" : "Status";
    }
}

// A PNG chunk is length, type, data and CRC, with both numbers most significant byte first: a
// length of 13 is written 00 00 00 0D. The length counts the data alone, while the CRC covers type
// and data. The type must have at least four characters, since exactly four are read.
void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png += static_cast<char>((length >> shift) & 0xFF);
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png += static_cast<char>((crc >> shift) & 0xFF);
}

}  // namespace

std::string PdRecordedRequest::Query() const
{
    // "/a?b=1" gives "b=1"; a target without a question mark and one ending in it both give an
    // empty text.
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// Names compare without regard to case and the first match wins. A missing header and one with an
// empty value both give an empty text; HasHeader tells them apart.
std::string PdRecordedRequest::Header(const std::string& name) const
{
    for (const PdHttpHeader& header : headers)
        if (strcasecmp(header.name.c_str(), name.c_str()) == 0)
            return header.value;
    return std::string();
}

bool PdRecordedRequest::HasHeader(const std::string& name) const
{
    for (const PdHttpHeader& header : headers)
        if (strcasecmp(header.name.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

PdSoapAnswer PdSoapAnswer::Ack(const std::string& elements)
{
    // The driver reads the text of Result's first child; the child's name is the device's.
    return {Kind::Response, "<Result><ResultInfo>Ack</ResultInfo></Result>" + elements, "e"};
}

// The key is put into the XML as it is, so it must already be valid element text.
PdHttpScenario PdHttpScenario::Default(const std::string& loginAuthKey)
{
    PdHttpScenario scenario;
    scenario.soap["GetAuthCapability"] =
        PdSoapAnswer::Ack("<AuthType>Device</AuthType><TrackType>None</TrackType><Public>true</Public>");
    scenario.soap["GetMiddleServerSetting"] = PdSoapAnswer::Ack(
        "<ControlList>"
        "<Control><CustomName>User name</CustomName><Message>Enter your name</Message><Id>UsrName</Id>"
        "<UsageType>1</UsageType><EditType>2</EditType><Icon><No>1</No></Icon><Type>1</Type>"
        "<StringControl><Value></Value><DisplayType>1</DisplayType><KeyBoardType>1</KeyBoardType>"
        "<Min>0</Min><Max>64</Max></StringControl></Control>"
        "<Control><CustomName>Colour</CustomName><Message>Print in colour</Message><Id>UseColor</Id>"
        "<UsageType>1</UsageType><EditType>1</EditType><Icon><No>2</No></Icon><Type>3</Type>"
        "<ToggleControl><TrueButtonName>Yes</TrueButtonName><FalseButtonName>No</FalseButtonName>"
        "<Value>true</Value></ToggleControl></Control>"
        "</ControlList><Screen><Id>Screen01</Id></Screen>");
    scenario.soap["Login"] = PdSoapAnswer::Ack("<AuthKey>" + loginAuthKey + "</AuthKey>");
    scenario.soap["Logout"] = PdSoapAnswer::Ack(std::string());
    // Fields are split by tabs and lines end in CRLF. The middle line has four fields, the second
    // of them empty, where the others have seven, so a reader also meets a short line.
    scenario.formsList = "12\tInvoice\t3\tA4\t600\t8\tColor\r\n"
                         "7\t\tLogo\t2\r\n"
                         "30\tLetterhead\t1\tLetter\t1200\t1\tGray\r\n";
    return scenario;
}

std::string PdSoapActionOf(const std::string& body)
{
    for (std::size_t at = body.find("AppReq"); at != std::string::npos; at = body.find("AppReq", at + 6)) {
        // Only an element's name counts: "<AppReq…" or "<prefix:AppReq…".
        std::size_t start = at;
        // Walks back over the prefix to the character before the name. In "<m:AppReqLogin>" that
        // is '<' and the action is Login; in the closing tag it is '/', so that one is passed
        // over. The cast is needed because isalnum is undefined for negative char values.
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(body[start - 1])) || body[start - 1] == ':' ||
                             body[start - 1] == '_' || body[start - 1] == '-'))
            --start;
        if (start == 0 || body[start - 1] != '<')
            continue;
        std::size_t end = at + 6;
        while (end < body.size() && std::isalnum(static_cast<unsigned char>(body[end])))
            ++end;
        const std::string name = body.substr(at + 6, end - at - 6);
        // AppReqHeader is an element too but names no action, so the search continues behind it.
        if (!name.empty() && name != "Header")
            return name;
    }
    return std::string();
}

PdHttpAnswer PdAnswerDeviceRequest(const PdRecordedRequest& request, const PdHttpScenario& scenario)
{
    const std::string path = request.Path();
    // Looked up before the built-in pages and for any method, so a scenario can replace one of
    // them by giving a document with its path.
    const auto document = scenario.documents.find(path);
    if (document != scenario.documents.end())
        return document->second;
    // Path and method must both match: a POST to this path ends in the 404 below. The CGI pages
    // further down take any method.
    if (path == "/Vantapi/DeviceDescription/" && request.method == "GET")
        return Description(scenario);
    if (path == "/Vantapi" && request.method == "POST")
        return Soap(request, scenario);
    if (path == "/wcd/cgi-bin/get_archive_jobs.cgi")
        return Text(200, "OK", "text/plain", scenario.formsList);
    if (path == "/wcd/cgi-bin/get_bitmap.cgi")
        return Thumbnail(scenario);
    // Only the status is played back; the forms list stays as it was and still names the job
    // afterwards.
    if (path == "/wcd/cgi-bin/delete_archive_job.cgi") {
        const std::string reason = StatusReason(scenario.deleteStatus);
        return Text(scenario.deleteStatus, reason, "text/plain", reason + "\n");
    }
    return NotFound();
}

std::string PdTestPngImage()
{
    constexpr std::uint32_t sc_width = 4;
    constexpr std::uint32_t sc_height = 3;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    for (const std::uint32_t value : {sc_width, sc_height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((value >> shift) & 0xFF);
    // The explicit length keeps the zero bytes, at which a plain C string would end. With width
    // and height the header comes to 13 bytes.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);
    std::string rows;
    for (std::uint32_t y = 0; y < sc_height; ++y) {
        // Each row starts with its filter byte, so the raw data is 3 * (1 + 4 * 3) = 39 bytes.
        rows += '\0';  // no filter
        for (std::uint32_t x = 0; x < sc_width; ++x) {
            // The largest values are 3 * 60 = 180 and 2 * 100 = 200, so each colour fits in a
            // byte.
            rows += static_cast<char>(x * 60);
            rows += static_cast<char>(y * 100);
            rows += static_cast<char>(200);
        }
    }
    // compressBound gives the worst case; compress then sets size to the bytes really written, and
    // the resize below cuts off the unused tail, which would otherwise end up in the chunk.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 static_cast<uLong>(rows.size())) != Z_OK)
        return std::string();
    compressed.resize(size);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", std::string());
    return png;
}
