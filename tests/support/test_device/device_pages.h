#pragma once
// What the test device's web server answers: the device description, the web service's SOAP
// actions and the stored-forms CGI pages, each switchable by a test, plus documents of the test's
// own. The scenario is plain data; `PdAnswerDeviceRequest` turns a request into the answer.

#include <map>
#include <string>
#include <vector>

struct PdHttpHeader {
    std::string name;
    std::string value;
};

struct PdHttpAnswer {
    int status = 200;
    std::string reason = "OK";
    // Sent as given, in this order.
    std::vector<PdHttpHeader> headers;
    std::string body;
    // Adds "Content-Length" with the body's size, unless `headers` name one already.
    bool addContentLength = true;
};

// One request as the server received it.
struct PdRecordedRequest {
    std::string method;
    // As sent: the path with its query.
    std::string target;
    std::string version;
    std::vector<PdHttpHeader> headers;
    std::string body;
    bool tls = false;
    bool ipv6 = false;

    std::string Path() const { return target.substr(0, target.find('?')); }
    // The text after "?", empty without one.
    std::string Query() const;
    // The first header of that name, compared without regard to case; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

// The answer to one SOAP action.
struct PdSoapAnswer {
    enum class Kind {
        // The envelope with the action's response element ("AppRes" + action) holding `content`.
        Response,
        // A SOAP fault whose "ErrorDetails" element holds `content`.
        Fault,
        // `content` as the whole body, no XML around it.
        Raw,
    };
    Kind kind = Kind::Response;
    std::string content;
    // The envelope's prefix; the driver accepts "e" alone.
    std::string envelopePrefix = "e";

    // A response whose "Result" says Ack, followed by `elements`.
    static PdSoapAnswer Ack(const std::string& elements);
    static PdSoapAnswer Fault(const std::string& errorDetails) { return {Kind::Fault, errorDetails, "e"}; }
    static PdSoapAnswer Raw(const std::string& body) { return {Kind::Raw, body, "e"}; }
};

struct PdHttpScenario {
    // The device description ("Vantapi/DeviceDescription/"): present or answered with 404; when
    // present it announces the web service on kAnnouncedTlsPort with TLS or on
    // kAnnouncedPlainPort without.
    bool description = true;
    bool descriptionTls = true;
    static constexpr unsigned short kAnnouncedTlsPort = 50443;
    static constexpr unsigned short kAnnouncedPlainPort = 50080;

    // The web service ("Vantapi", POST), by action name: GetAuthCapability,
    // GetMiddleServerSetting, Login, Logout. An action without an entry gets a fault "Failure".
    std::map<std::string, PdSoapAnswer> soap;

    // The stored forms ("wcd/cgi-bin/get_archive_jobs.cgi"): the list document as sent.
    std::string formsList;
    // The thumbnail ("wcd/cgi-bin/get_bitmap.cgi"): a PNG with its Content-Length, or the same
    // picture announced with a length of 0, a length that is no number, or no length.
    enum class Thumbnail { Png, LengthZero, LengthNotNumeric, LengthMissing };
    Thumbnail thumbnail = Thumbnail::Png;
    // The delete page ("wcd/cgi-bin/delete_archive_job.cgi"): its status.
    int deleteStatus = 200;

    // Documents of the test's own by path ("/x/y", without query); they win over the pages above.
    std::map<std::string, PdHttpAnswer> documents;

    // Description on the TLS port, every action acknowledged (Login with `loginAuthKey`), three
    // forms, the PNG thumbnail, deletes accepted.
    static PdHttpScenario Default(const std::string& loginAuthKey);
};

PdHttpAnswer PdAnswerDeviceRequest(const PdRecordedRequest& request, const PdHttpScenario& scenario);

// The action a SOAP request names (the name after "AppReq" of its request element, whatever the
// prefix and namespace); empty when there is none.
std::string PdSoapActionOf(const std::string& body);

// A small valid PNG picture (4 x 3 pixels, RGB).
std::string PdTestPngImage();
