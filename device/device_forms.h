#pragma once
// The overlay forms the printer keeps (stored jobs a job can be printed over): the list read from
// its CGI page, the thumbnail of one page, and the delete. Every function reports failure by
// false and leaves what it was given untouched then.

#include <cstdint>
#include <string>
#include <vector>

#include "device/host_manager.h"

struct PdDeviceForm {
    enum class Resolution_e { Dpi600 = 0, Dpi1200 = 1 };
    enum class ColorMode_e { Auto = 0, Color = 1, GrayScale = 2 };
    enum class Screening_e { Fixed = 0, Custom = 1 };

    std::uint32_t id = 0;  // the printer's job number of the form
    std::string name;      // UTF-8
    std::string pageSize;  // the printer's page-size text, shown as it is
    Resolution_e resolution = Resolution_e::Dpi1200;
    ColorMode_e colorMode = ColorMode_e::Auto;
    Screening_e screening = Screening_e::Fixed;
    std::uint32_t pageCount = 0;

    // Lists are ordered by id alone.
    bool operator<(const PdDeviceForm& other) const { return id < other.id; }
};

// Every field equal, the texts compared exactly: the same form as the printer reported it.
bool PdIsSameDeviceForm(const PdDeviceForm& a, const PdDeviceForm& b);

// At most this many forms are kept from one list.
constexpr std::size_t sc_pdMaxDeviceForms = 1000;

// The list page's text: one form a line (CR and LF both end lines), fields separated by tabs with
// empty fields skipped: id, name, page count, then optionally page size, resolution ("600" or
// "1200"), screening ("8" fixed, "1" custom) and colour ("Color", "Gray"). A line with fewer than
// three fields, or whose id or page count is no unsigned decimal number, is left out. The list is
// replaced by the forms found, in ascending id order (equal ids keep their order).
void PdParseFormsList(const std::string& text, std::vector<PdDeviceForm>& forms);

// Reads the list from the printer; true when the page was read (the list is then replaced, maybe
// by an empty one).
bool PdReadFormsList(const std::string& host, std::vector<PdDeviceForm>& forms);

// The thumbnail sizes the printer offers: the preview's ("M") and the clipboard's ("S").
enum class PdFormThumbnailSize_e { Preview = 0, Small = 1 };
// The thumbnail of page `page` (from 1) of form `id`; page 0 asks nothing.
bool PdReadFormThumbnail(const std::string& host, std::uint32_t id, std::uint32_t page, PdFormThumbnailSize_e size,
                         PdDeviceImage& image);

// Deletes form `id`, authorised by the form password as the hexadecimal text of the driver's
// password cipher. The password travels only over verified TLS: to the web service's described
// TLS port, else to 443. True only when the printer answered with status 200; a password text
// that is not hexadecimal digits is refused before anything is sent.
bool PdDeleteForm(const std::string& host, std::uint32_t id, const std::string& passwordHex);

// The requests' paths, for the tests and the fuzz check.
std::string PdFormThumbnailPath(std::uint32_t id, std::uint32_t page, PdFormThumbnailSize_e size);
std::string PdFormDeletePath(std::uint32_t id, const std::string& passwordHex);
