#pragma once
// Immutable, reference-counted text of the platform's string interface, made from UTF-8. A string
// is created with one reference owned by the caller; CfRetain adds one, CfRelease gives one up and
// frees the string with the last. The counts are atomic, so references may cross threads.
// `TlCfReleaser<CfStringRef>` holds one reference for a scope.

struct CfString;
using CfStringRef = const CfString*;
using CfIndex = long;

// The constant empty string. Retaining and releasing it does nothing.
extern const CfString sc_cfEmptyString;

// Null for a null text or for bytes that are not well-formed UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included), as the platform refuses them.
CfStringRef CfStringCreateWithCString(const char* utf8);

// Length in UTF-16 code units, as the platform counts it; 0 for null.
CfIndex CfStringGetLength(CfStringRef string);

// The most UTF-8 bytes a string of `length` UTF-16 units can need, without the terminator.
CfIndex CfStringGetMaximumSizeForUtf8(CfIndex length);

// Copies the UTF-8 bytes and a terminator into `buffer`; false, with nothing written, when the
// string or buffer is null or the buffer is smaller than the bytes plus one.
bool CfStringGetCString(CfStringRef string, char* buffer, CfIndex bufferSize);

// The string's own NUL-terminated UTF-8 bytes, valid while a reference is held; null for null.
const char* CfStringGetCStringPtr(CfStringRef string);

// Null is ignored by both.
CfStringRef CfRetain(CfStringRef string);
void CfRelease(CfStringRef string);

// Current number of references; 0 for null, and 1 for the constant empty string.
CfIndex CfGetRetainCount(CfStringRef string);
