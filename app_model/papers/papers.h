#pragma once
// The paper lists of the queue as the model keeps them, and what the papers give without the
// model: the built-in papers, the queue's papers with the user's custom papers, the values a
// paper sets of the page size and target paper size groups, and the preview's description of a
// record's final page size. The model holds the lists and forwards its paper calls here; it reads
// the lists at their first use, sets the groups and tells the paper features.

#include <functional>
#include <list>
#include <optional>
#include <string>

#include <wx/string.h>

#include "core/definitions/definition_enums.h"
#include "core/paper/page_size_data.h"
#include "core/record/core_data.h"
#include "core/record/trait_reference.h"

// A base of the model, so that callers keep naming them PdAppModel::PageSizeDescription_Name and
// so on.
struct PdPageSizeDescriptionFormats {
    // 0 name, a line feed, then the size; 1 the name; 2 the size; any other value nothing.
    enum PageSizeDescriptionFormat_e : int {
        PageSizeDescription_NameAndSize = 0,
        PageSizeDescription_Name = 1,
        PageSizeDescription_Size = 2,
    };
};

struct PdPaperLists {
    std::list<PdPageSizeData> normal;  // the queue's papers and the user's custom papers
    std::list<PdPageSizeData> trimLine;
    // Whether a list holds the built-in papers, named in the language it was read in.
    bool normalBuiltIn = false;
    bool trimLineBuiltIn = false;
};

// Appends one entry per page size of the definition, in id order, named in `language`.
void PdGetBuiltInPapers(PdLanguage_e language, std::list<PdPageSizeData>& papers);
// The queue's papers (the built-in ones when the queue cannot be asked), then the user's custom
// papers, sorted; the list is emptied first. True when the built-in papers were taken.
bool PdReadPapers(const wxString& printerName, PdLanguage_e language, std::list<PdPageSizeData>& papers);

// What a paper sets of a size group (name, type, custom width and height in the features' units,
// size), as the value set of a page size or target paper size group.
struct PdPaperSizeValues {
    std::string name;
    unsigned char type = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned char size = 0;

    // The value set points into `name`: it must not outlive these values.
    template <class MV>
    MV Group() const
    {
        return MV(name.c_str(), type, width, height, size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    }
};
// The page size group of a paper; the extents only for a custom paper.
PdPaperSizeValues PdPageSizeValuesOf(const PdPageSizeData& paper);
// The target paper size group: 0 and 1 without a paper, every other value with a paper of its
// page size (28: a custom one); none for any other combination, which changes nothing.
std::optional<PdPaperSizeValues> PdTargetPaperSizeValuesOf(PdTargetPaperSize_e value, const PdPageSizeData* paper);

// The final page size of the record in words, for the preview, in `language` and the measure unit
// (0 millimetres, 1 inches, any other no size). `papers` gives the normal paper list, asked only
// when the name of a listed page size is wanted.
wxString PdPreviewPageSizeDescription(const PdCoreData& record,
                                      PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                      PdLanguage_e language, unsigned int measureUnit,
                                      const std::function<const std::list<PdPageSizeData>&()>& papers);
// Appends the features the description depends on.
void PdPreviewPageSizeDescriptionUsage(const PdCoreData& record, std::list<PdDataTraitReference>& traits);

// The trim-line size in words, for the marks panel's preview and the summary, in the formats of the
// page-size description: the size's option text ("Custom" for a custom paper of the list) and the
// record's custom trim-line size, or for a standard size that of the first paper of `papers` with
// its page size (the custom size when the list has none).
wxString PdTrimLineSizeDescription(const PdCoreData& record,
                                   PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                   PdLanguage_e language, unsigned int measureUnit,
                                   const std::function<const std::list<PdPageSizeData>&()>& papers);
// The perfect-binding cover size in words, likewise: "Cover Size" and the record's cover size;
// empty while perfect binding is off.
wxString PdPerfectBindingCoverSizeDescription(const PdCoreData& record,
                                              PdPageSizeDescriptionFormats::PageSizeDescriptionFormat_e format,
                                              PdLanguage_e language, unsigned int measureUnit);
