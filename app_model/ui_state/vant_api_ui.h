#pragma once
// The device web service's description of the user interface, as far as the UI-state rules read it,
// and the manager that holds it with the gather status of the authentication settings. The
// description is kept in its stored image (20814 bytes, little-endian, a 64-bit format word first),
// so that it is saved and restored whole; the web-service client fills the rest when it is built.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The device's "Public" answer: 1 "true", 2 any other answer, 0 before any answer.
enum SoapPublicMode_e : int {
    SoapPublicMode_Unknown = 0,
    SoapPublicMode_Public = 1,
    SoapPublicMode_NotPublic = 2,
};

// The device's account-track answer; 0 before any answer and for an answer of no other name.
enum SoapTrackType_e : int {
    SoapTrackType_Unknown = 0,
    SoapTrackType_None = 1,
    SoapTrackType_AccountPassword = 2,
    SoapTrackType_Password = 3,
    SoapTrackType_OnWithUserAuthentication = 4,
};

class VantApiUi {
public:
    static constexpr std::size_t sc_imageSize = 20814;
    static constexpr std::uint64_t sc_formatWord = 1;
    using Image_t = std::array<unsigned char, sc_imageSize>;

    // A new description: format word 1, every other byte zero.
    VantApiUi();

    // A stored value outside the enumeration reads as unknown.
    SoapPublicMode_e GetPublicMode() const;
    SoapTrackType_e GetTrackType() const;
    std::uint64_t GetFormatWord() const;

    const Image_t& GetImage() const { return m_image; }
    // The image as the description, its last (reserved) byte set to 0.
    void SetImage(const Image_t& image);

    // Empties the value and device value of every string control shown masked (a password), so
    // that no password leaves memory with the stored description.
    void BlankMaskedControls();

private:
    friend class VantApiUiManager;

    std::uint32_t ReadU32(std::size_t offset) const;
    void WriteU32(std::size_t offset, std::uint32_t value);

    Image_t m_image;
};

class VantApiUiManager {
public:
    const VantApiUi& GetUi() const { return m_ui; }
    // Replace or renew the description; the gather status stays.
    void SetUi(const VantApiUi& ui) { m_ui = ui; }
    void ResetUi() { m_ui = VantApiUi(); }

    // Set when the device's authentication settings were gathered and saved (or restored when the
    // panel starts), cleared when they are removed.
    bool GetAuthGatherStatus() const { return m_authGathered; }
    void SetAuthGatherStatus(bool gathered) { m_authGathered = gathered; }

    // The device's answers, stored as they come when the authentication capability is gathered.
    void SetPublic(const std::string& answer);
    void SetTrackType(const std::string& answer);

private:
    VantApiUi m_ui;
    bool m_authGathered = false;
};
