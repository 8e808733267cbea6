#pragma once
// The device web service's description of the user interface (how users authenticate, the public
// user, account tracking, a relay server's screen and its up to six controls, the external
// servers to choose from) and the manager that holds it with the gather status of the
// authentication settings. The description is saved and restored whole as its stored image
// (20814 bytes, little-endian, a 64-bit format word first); what it holds is always exactly what
// that image can hold, so a description survives the round trip unchanged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"
#include "device/authentication_exchanges.h"  // the answers' enumerations and VantApiServer

class PdCoreData;

class VantApiUi {
public:
    static constexpr std::size_t sc_imageSize = 20814;
    static constexpr std::uint64_t sc_formatWord = 1;
    static constexpr std::size_t sc_maxControls = sc_maxRelayControls;
    static constexpr std::size_t sc_maxServers = sc_pdMaxAuthServers;
    static constexpr std::size_t sc_maxScreenIdBytes = 16;
    using Image_t = std::array<unsigned char, sc_imageSize>;

    // A new description: format word 1, every other byte of its image zero.
    VantApiUi();

    std::uint64_t GetFormatWord() const { return m_formatWord; }
    // A stored value outside the enumeration reads as unknown.
    SoapAuthType_e GetAuthType() const;
    SoapPublicMode_e GetPublicMode() const;
    SoapTrackType_e GetTrackType() const;
    void SetAuthType(SoapAuthType_e type) { m_authType = static_cast<std::uint32_t>(type); }
    void SetPublicMode(SoapPublicMode_e mode) { m_publicMode = static_cast<std::uint32_t>(mode); }
    void SetTrackType(SoapTrackType_e type) { m_trackType = static_cast<std::uint32_t>(type); }

    // The relay server's renewal value as the device last reported it.
    std::uint32_t GetRenewalValue() const { return m_renewalValue; }
    void SetRenewalValue(std::uint32_t value) { m_renewalValue = value; }

    // The relay server's screen id, cut at a whole character to 16 bytes.
    const std::string& GetScreenId() const { return m_screenId; }
    void SetScreenId(const std::string& screenId);

    // How many controls the device described: also more than the six held, which the panel, with
    // room for six, shows none of.
    std::size_t GetControlCount() const;
    // The held controls, in order: the first six at most.
    std::vector<VantApiControl> GetControls() const;
    // The held controls themselves, for editing in place; valid until the controls are set again.
    std::vector<VantApiControl*> GetControlRefs();
    // Holds the first six, each cut to what the image keeps of its kind; the count is that of the
    // list, or `describedCount` when the device described more than the list brings.
    void SetControls(const std::vector<VantApiControl>& controls, std::size_t describedCount = 0);

    // The held servers, in order; none when the stored count is above twenty.
    std::size_t GetServerCount() const;
    std::vector<VantApiServer> GetServers() const;
    // Holds the first twenty, names cut to 128 bytes.
    void SetServers(const std::vector<VantApiServer>& servers);

    Image_t GetImage() const;
    // Takes the image over as it stands, every text ended within its field, the reserved bytes
    // cleared; the format word is kept as stored, for the caller to judge.
    void SetImage(const Image_t& image);

    // Empties the value and device value of every string control shown masked (a password), in
    // every slot whatever the count says, so that no password leaves memory with the stored
    // description.
    void BlankMaskedControls();

private:
    friend class VantApiImageCodec;

    // The controls the slots hold: the count, at most six.
    std::size_t HeldControlCount() const;

    std::uint64_t m_formatWord = sc_formatWord;
    // Kept as stored, so that the image round-trips; the getters judge them.
    std::uint32_t m_authType = 0;
    std::uint32_t m_publicMode = 0;
    std::uint32_t m_trackType = 0;
    std::uint32_t m_renewalValue = 0;
    std::string m_screenId;
    std::uint64_t m_controlCount = 0;
    std::array<VantApiControl, sc_maxControls> m_controls;
    std::uint64_t m_serverCount = 0;
    std::array<VantApiServer, sc_maxServers> m_servers;
};

class VantApiUiManager {
public:
    const VantApiUi& GetUi() const { return m_ui; }
    // Replace or renew the description; the gather status and the must-renew flag stay.
    void SetUi(const VantApiUi& ui) { m_ui = ui; }
    void ResetUi() { m_ui = VantApiUi(); }

    // Set when the device's authentication settings were gathered and saved (or restored when the
    // panel starts), cleared when they are removed.
    bool GetAuthGatherStatus() const { return m_authGathered; }
    void SetAuthGatherStatus(bool gathered) { m_authGathered = gathered; }

    // The device's answers when the authentication capability is gathered, each taken by its
    // name whatever the letter case (MapSoapAuthType and the others, authentication_exchanges.h).
    void SetAuthType(const std::string& answer) { m_ui.SetAuthType(MapSoapAuthType(answer)); }
    void SetPublic(const std::string& answer) { m_ui.SetPublicMode(MapSoapPublicMode(answer)); }
    void SetTrackType(const std::string& answer) { m_ui.SetTrackType(MapSoapTrackType(answer)); }

    // Whether a relay server's fields are to be fetched again. A renewal value other than the one
    // held is kept and asks for them, and so does `force` (no value reported, or no fields held).
    void SetRelayServerRenewalFlag(std::uint32_t value, bool force);
    bool MustRenew() const { return m_mustRenew; }
    // The fields were asked for.
    void Renewed() { m_mustRenew = false; }
    // No relay server: nothing to renew, and the held value back to 0.
    void ResetRelayServerRenewalFlag();

    // The description's lists and screen id (see VantApiUi).
    void SetServerList(const std::vector<VantApiServer>& servers) { m_ui.SetServers(servers); }
    std::vector<VantApiServer> GetServers() const { return m_ui.GetServers(); }
    std::size_t GetServerCount() const { return m_ui.GetServerCount(); }
    void SetControlList(const std::vector<VantApiControl>& controls, std::size_t describedCount = 0)
    {
        m_ui.SetControls(controls, describedCount);
    }
    std::vector<VantApiControl> GetControls() const { return m_ui.GetControls(); }
    std::size_t GetControlCount() const { return m_ui.GetControlCount(); }
    std::vector<VantApiControl*> GetControlRefs() { return m_ui.GetControlRefs(); }
    void SetScreenId(const std::string& screenId) { m_ui.SetScreenId(screenId); }
    const std::string& GetScreenId() const { return m_ui.GetScreenId(); }

    // The record's stored values read back (app_model/device_data/vant_api_record_transfer.cpp,
    // which writes the description into the record too): with an external server, true when a held server has
    // the record's server index; with a relay server, the stored control values go into the held
    // controls when count and kinds match (true), else nothing changes (false); otherwise true.
    bool CoreDataToVantApi(const PdCoreData& record);

private:
    VantApiUi m_ui;
    bool m_mustRenew = false;
    bool m_authGathered = false;
};
