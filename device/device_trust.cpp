/*
 * Reads the certificate file named in the system-wide preferences and passes its text to the
 * socket layer as additional trusted certificates. The socket setting is replaced on every path,
 * so a file that fails the checks does not leave an earlier one in force.
 */
#include "device/device_trust.h"

#include <fstream>
#include <sstream>
#include <string>

#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "util/net/socket.h"

namespace {

// A CA bundle is small; a larger file is not a certificate file.
constexpr std::streamsize sc_maxCertificateFileBytes = 4 * 1024 * 1024;

}  // namespace

bool PdApplyDeviceCertificateSetting()
{
    std::string path;
    if (!GetValueFromIniFile(TlGetSystemDriverPreferencesFile(), sc_pdDeviceCertificateFileKey, path) ||
        path.empty()) {
        TlSocket::SetAdditionalTrustedCertificates(std::string());
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream pem;
    if (file) {
        std::string chunk(64 * 1024, '\0');
        // The last, short read fails but still delivers bytes; testing gcount keeps that tail.
        while (file.read(&chunk[0], static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
            pem.write(chunk.data(), file.gcount());
            if (pem.tellp() > sc_maxCertificateFileBytes)
                break;
        }
    }
    const std::string text = pem.str();
    // eof is set only when reading reached the end, so a file that did not open or broke off
    // midway is refused whole.
    const bool usable = file.eof() && text.find("-----BEGIN CERTIFICATE-----") != std::string::npos &&
                        static_cast<std::streamsize>(text.size()) <= sc_maxCertificateFileBytes;
    TlSocket::SetAdditionalTrustedCertificates(usable ? text : std::string());
    return usable;
}
