// The printing library's functions the settings dialog's libraries call, resolved when the library
// is first used. Linked in place of the library itself where a program does not link it anyway,
// it keeps the printing library and what it brings (its TLS, Kerberos and PKCS #11 libraries,
// whose initialisers run as they load) out of a start that never asks for a printer: the settings
// dialog started on its own shows its dialog without one.

#include <cups/cups.h>
#include <cups/ppd.h>

#define PD_LIBRARY_ID Printing
#define PD_LIBRARY_FUNCTIONS "util/printer/cups_functions.def"
#include "platform/library_forwarders.h"
