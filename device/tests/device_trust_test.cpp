#include "device/device_trust.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "device/host_check_http.h"
#include "device/tests/device_fixture.h"
#include "util/config/preference_folders.h"

namespace {

// The system store plus the file the driver preferences name: the test device's certificate, from
// an authority the system store does not hold, is trusted only through the setting.
class DeviceTrust : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        TlSocket::SetTrustedCertificates(std::string());  // the system store
        char folder[] = "/tmp/pd_device_trust_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        TlSetSystemPreferencesFolder(m_folder);
    }
    void TearDown() override
    {
        TlSetSystemPreferencesFolder(std::string());
        TlSocket::SetAdditionalTrustedCertificates(std::string());
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        DeviceTest::TearDown();
    }
    void WritePreferences(const std::string& contents)
    {
        std::ofstream(TlGetSystemDriverPreferencesFile()) << contents;
    }
    bool ReadOverTls()
    {
        HostManager::HostCheckHttp request("127.0.0.1", "page");
        request.SetValidState(request.IsConnectOk());
        return request.IsConnectOk() && request.IsTls();
    }

    std::string m_folder;
};

TEST_F(DeviceTrust, CertificateFileIsTrustedBesidesTheSystemStore)
{
    const std::string notCertificates = m_folder + "/notes.txt";
    std::ofstream(notCertificates) << "no certificate here\n";
    const struct {
        const char* name;
        std::string preferences;
        bool applied;
        bool tls;
    } cases[] = {
        {"absent", "", true, false},
        {"empty", std::string(sc_pdDeviceCertificateFileKey) + "=\n", true, false},
        {"the device's authority", std::string(sc_pdDeviceCertificateFileKey) + "=" + m_device->CaFile() + "\n", true,
         true},
        {"missing file", std::string(sc_pdDeviceCertificateFileKey) + "=" + m_folder + "/none.pem\n", false, false},
        {"no certificate", std::string(sc_pdDeviceCertificateFileKey) + "=" + notCertificates + "\n", false, false},
    };
    for (const auto& c : cases) {
        WritePreferences(c.preferences);
        EXPECT_EQ(PdApplyDeviceCertificateSetting(), c.applied) << c.name;
        // Without trust the request falls back to port 80.
        EXPECT_EQ(ReadOverTls(), c.tls) << c.name;
    }
}

// The file adds to the system store; it does not stand in for the check of the host name.
TEST_F(DeviceTrust, TrustedAuthorityStillChecksTheHostName)
{
    WritePreferences(std::string(sc_pdDeviceCertificateFileKey) + "=" + m_device->CaFile() + "\n");
    m_device->Web().SetCertificate(PdHttpResponder::Certificate::OtherHost);
    EXPECT_FALSE(ReadOverTls());
}

}  // namespace
