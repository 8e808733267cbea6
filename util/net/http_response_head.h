#pragma once
// Reading the head of an HTTP response off a socket: lines, the status line and the header
// lines with their continuations. Internal to the HTTP client.

#include <string>

#include "util/net/http_header_table.h"
#include "util/net/byte_source.h"

// Longest line and longest head taken from a server, so that an endless head cannot use up memory.
constexpr std::string::size_type sc_tlHttpMaxLineLength = 64 * 1024;
constexpr std::string::size_type sc_tlHttpMaxHeadLength = 1024 * 1024;

// Appends one line, its end included, to `line`. A carriage return ends the line one byte later;
// a line feed ends it when something precedes it; NUL bytes are dropped; the end of the stream
// ends the line. False, with what came appended, when a read fails or the line is too long.
bool TlHttpReadLine(const TlByteSource& socket, std::string& line);

// "HTTP" in any case, a blank, the code, a blank and the reason phrase. False when the line does
// not have this form; otherwise the code and the text after the second blank.
bool TlHttpParseStatusLine(const std::string& line, int& code, std::string& text);

// Reads header lines into the table up to the empty line; repeated names are joined with ",".
bool TlHttpReadHeaders(const TlByteSource& socket, TlHttpHeaderTable_t& headers);

// Appends the rest of the stream, NUL bytes included; false, with what came appended, when a read
// fails.
bool TlHttpReadToEnd(const TlByteSource& socket, std::string& text);
