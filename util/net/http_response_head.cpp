/*
 * Takes the head of a response off a socket one byte at a time, so that the body's first byte is
 * still unread when the head ends. The line reader feeds the header loop, which folds
 * continuations and repeated names into one table entry, while the status line is parsed from text
 * the caller already has. What remains can then be read in chunks until the stream ends.
 */
#include "util/net/http_response_head.h"

#include "util/conversions/string_conversions.h"
#include "util/text/text_helpers.h"

bool TlHttpReadLine(const TlByteSource& socket, std::string& line)
{
    // Collected apart from the caller's text, because the end test must see only bytes of this
    // line.
    std::string collected;
    collected.reserve(1000);
    for (;;) {
        unsigned char byte = 0;
        unsigned long received = 0;
        if (!socket.Read(&byte, 1, &received)) {
            line += collected;
            return false;
        }
        if (received == 0)
            break;
        if (byte != 0)
            collected += static_cast<char>(byte);
        const std::string::size_type size = collected.size();
        // For "A\r\n" the test fails at two bytes and succeeds at three, when the byte before the
        // last is the carriage return.
        if (size >= 2 && (collected[size - 2] == '\r' || collected[size - 1] == '\n'))
            break;
        if (size > sc_tlHttpMaxLineLength) {
            line += collected;
            return false;
        }
    }
    line += collected;
    return true;
}

// "HTTP/1.1 200 OK" has its blanks at 8 and 12, which gives 200 and "OK"; both outputs stay
// untouched on false.
bool TlHttpParseStatusLine(const std::string& line, int& code, std::string& text)
{
    if (line.size() < 4 || TlStricmp(line.substr(0, 4).c_str(), "HTTP") != 0)
        return false;
    const std::string::size_type first = line.find(' ', 4);
    if (first == std::string::npos)
        return false;
    const std::string::size_type second = line.find(' ', first + 1);
    if (second == std::string::npos)
        return false;
    std::string codeText = line.substr(first + 1, second - first - 1);
    TlTrim(codeText);
    int parsed = 0;
    if (codeText.empty() || !TlConvertFromString(codeText, parsed))
        return false;
    code = parsed;
    text = line.substr(second + 1);
    return true;
}

bool TlHttpReadHeaders(const TlByteSource& socket, TlHttpHeaderTable_t& headers)
{
    std::string rememberedName;
    bool haveRemembered = false;
    std::string::size_type headLength = 0;
    for (;;) {
        std::string line;
        // An empty line means that the stream ended inside the head, since the blank line that
        // closes it still carries its "\r\n".
        if (!TlHttpReadLine(socket, line) || line.empty())
            return false;
        headLength += line.size();
        if (headLength > sc_tlHttpMaxHeadLength)
            return false;
        if (line == "\r\n")
            return true;

        if (line[0] == ' ' || line[0] == '\t') {
            if (!haveRemembered)
                continue;
            const TlHttpHeaderTable_t::iterator entry = headers.find(rememberedName);
            if (entry == headers.end()) {
                haveRemembered = false;
                continue;
            }
            entry->second += ' ';
            entry->second += TlTrim(line);
            continue;
        }

        // Forgotten first, so that continuations of a line without a usable name are dropped
        // rather than added to the header before it.
        haveRemembered = false;
        const std::string::size_type colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        const std::string name = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        TlTrim(value);
        const TlHttpHeaderTable_t::iterator entry = headers.find(name);
        if (entry != headers.end())
            entry->second += "," + value;
        else
            headers.emplace(name, value);
        rememberedName = name;
        haveRemembered = true;
    }
}

bool TlHttpReadToEnd(const TlByteSource& socket, std::string& text)
{
    char chunk[4096];
    for (;;) {
        unsigned long received = 0;
        if (!socket.Read(chunk, sizeof chunk - 1, &received))
            return false;
        // Only a read of zero bytes ends the loop; a chunk that is not full does not.
        if (received == 0)
            return true;
        text.append(chunk, received);
    }
}
