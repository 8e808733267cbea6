// The printing library's functions the settings dialog's libraries call, each resolved from the
// library the first time it is called. Linked in place of the library itself, it keeps the
// printing library and what it brings (its TLS, Kerberos and PKCS #11 libraries, whose
// initialisers run as they load) out of a start that never asks for a printer: the settings dialog
// started on its own shows its dialog without one. A program that also links the library finds
// these first and they pass on to the library's own.

#include "platform/library_on_demand.h"

#include <cups/cups.h>
#include <cups/ppd.h>

namespace {

// The library's file name of its ABI version 2, which every CUPS 2 installation has.
PdLibraryOnDemand s_library("libcups.so.2", "the printing library");

}  // namespace

// Each definition must match the library's declaration (a C function of another type does not
// compile), and is resolved once, thread-safely.
#define PD_CUPS_FORWARD(Result, name, parameters, arguments) \
    PD_FORWARD_ON_DEMAND(s_library, Result, name, parameters, arguments)

PD_CUPS_FORWARD(ipp_t*, cupsDoRequest, (http_t * http, ipp_t* request, const char* resource),
                (http, request, resource))
PD_CUPS_FORWARD(void, cupsFreeDests, (int num_dests, cups_dest_t* dests), (num_dests, dests))
PD_CUPS_FORWARD(cups_dest_t*, cupsGetNamedDest, (http_t * http, const char* name, const char* instance),
                (http, name, instance))
PD_CUPS_FORWARD(const char*, cupsGetOption, (const char* name, int num_options, cups_option_t* options),
                (name, num_options, options))
PD_CUPS_FORWARD(const char*, cupsGetPPD, (const char* name), (name))
PD_CUPS_FORWARD(cups_lang_t*, cupsLangDefault, (void), ())
PD_CUPS_FORWARD(const char*, cupsLangEncoding, (cups_lang_t * lang), (lang))
PD_CUPS_FORWARD(void, cupsSetPasswordCB, (cups_password_cb_t cb), (cb))
PD_CUPS_FORWARD(http_uri_status_t, httpAssembleURI,
                (http_uri_coding_t encoding, char* uri, int urilen, const char* scheme, const char* username,
                 const char* host, int port, const char* resource),
                (encoding, uri, urilen, scheme, username, host, port, resource))
PD_CUPS_FORWARD(void, httpClose, (http_t * http), (http))
PD_CUPS_FORWARD(http_t*, httpConnect2,
                (const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption,
                 int blocking, int msec, int* cancel),
                (host, port, addrlist, family, encryption, blocking, msec, cancel))
PD_CUPS_FORWARD(http_uri_status_t, httpSeparateURI,
                (http_uri_coding_t decoding, const char* uri, char* scheme, int schemelen, char* username,
                 int usernamelen, char* host, int hostlen, int* port, char* resource, int resourcelen),
                (decoding, uri, scheme, schemelen, username, usernamelen, host, hostlen, port, resource, resourcelen))
PD_CUPS_FORWARD(void, httpSetTimeout, (http_t * http, double timeout, http_timeout_cb_t cb, void* user_data),
                (http, timeout, cb, user_data))
PD_CUPS_FORWARD(ipp_attribute_t*, ippAddString,
                (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language,
                 const char* value),
                (ipp, group, value_tag, name, language, value))
PD_CUPS_FORWARD(void, ippDelete, (ipp_t * ipp), (ipp))
PD_CUPS_FORWARD(ipp_attribute_t*, ippFindAttribute, (ipp_t * ipp, const char* name, ipp_tag_t value_tag),
                (ipp, name, value_tag))
PD_CUPS_FORWARD(ipp_status_t, ippGetStatusCode, (ipp_t * ipp), (ipp))
PD_CUPS_FORWARD(const char*, ippGetString, (ipp_attribute_t * attr, int element, const char** language),
                (attr, element, language))
PD_CUPS_FORWARD(ipp_t*, ippNew, (void), ())
PD_CUPS_FORWARD(int, ippPort, (void), ())
PD_CUPS_FORWARD(int, ippSetOperation, (ipp_t * ipp, ipp_op_t op), (ipp, op))
PD_CUPS_FORWARD(int, ippSetRequestId, (ipp_t * ipp, int request_id), (ipp, request_id))
PD_CUPS_FORWARD(void, ppdClose, (ppd_file_t * ppd), (ppd))
PD_CUPS_FORWARD(int, ppdIsMarked, (ppd_file_t * ppd, const char* keyword, const char* option), (ppd, keyword, option))
PD_CUPS_FORWARD(void, ppdMarkDefaults, (ppd_file_t * ppd), (ppd))
PD_CUPS_FORWARD(ppd_file_t*, ppdOpenFile, (const char* filename), (filename))
