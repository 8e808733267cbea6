#pragma once
// Which certificates a printer's TLS connection is checked against: the system store, plus the
// CA or certificate file that the system-wide driver preferences name under "DeviceCertificateFile"
// (for printers with a certificate of the site's own authority). There is no switch that accepts
// any certificate.

// The preferences key.
constexpr char sc_pdDeviceCertificateFileKey[] = "DeviceCertificateFile";

// Reads the setting and hands the file's certificates to the socket layer, added to the system
// store. False when the setting names a file that cannot be read or holds no certificate; the
// system store alone is used then, as for an empty or absent setting.
bool PdApplyDeviceCertificateSetting();
