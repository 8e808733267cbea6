#pragma once
// The size choices of the features whose values are sizes taken from papers: the target paper size,
// the trim-line size and the perfect-binding cover size, each bound to its feature with one or two
// fixed items beside the listed papers, and the paper size of a page-specific entry, which the
// page-specific panel's list fills and reads itself. A listed custom paper is the item of the
// record's custom size when its size (and, where the feature keeps one, its name) matches.

#include "ui/controls/size_choice.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>

// Item values a paper of the page size takes in each choice.
std::uint64_t PageSizeToTargetPaperSize(PdPageSize_e pageSize);
std::uint64_t PageSizeToTrimLineSize(PdPageSize_e pageSize);
// Every listed paper is the cover size "2", a size no option names.
std::uint64_t PageSizeToPerfectBindPaperSize(PdPageSize_e pageSize);

// "Default" (0) and "Use Paper Profile" (1), then every paper; a selection sets the target paper
// size with its name, type and custom size in one recorded change.
class PdCcTargetPaperSizeChoice : public PdCcBoundSizeChoice<PdCcTargetPaperSizeChoice, DtTargetPaperSize> {
public:
    PdCcTargetPaperSizeChoice() = default;
    PdCcTargetPaperSizeChoice(wxWindow* parent, wxWindowID id) : PdCcBoundSizeChoice(parent, id) {}

    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;

    static std::list<PdDataTraitReference> SecondaryFeatures(const PdCoreData& record);
    void ShowSynchronizedValue(PdUiContext& app);
    void ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper);

    wxDECLARE_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice);
};

// The papers of the trim-line list with "Trim Line Custom Size" (26) after the standard sizes and
// before the custom ones; filling limits the record's custom trim-line size to what may be drawn.
// A selection sets the size, its name and, for a custom paper, its extents in one recorded change;
// a standard size keeps the record's custom extents.
class PdCcTrimLineSizeChoice : public PdCcBoundSizeChoice<PdCcTrimLineSizeChoice, DtTrimLineSize> {
public:
    PdCcTrimLineSizeChoice() = default;
    PdCcTrimLineSizeChoice(wxWindow* parent, wxWindowID id) : PdCcBoundSizeChoice(parent, id) {}

    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    // Every paper.
    bool ShouldAddPageSize(const PdPageSizeData* paper) const;
    // Inserts "Trim Line Custom Size" at the index (the end from the item count on), then brings the
    // record's custom trim-line size within the custom paper limits (in the plug-in mode, the
    // larger trim-line limits) as one recorded change. The item's index; -1 without application.
    int InsertTrimLineCustomSize(PdUiContext* app, int index);

    static std::list<PdDataTraitReference> SecondaryFeatures(const PdCoreData& record);
    void ShowSynchronizedValue(PdUiContext& app);
    void ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper);

protected:
    bool IsTrimLineSizeChoice() const override { return true; }

    wxDECLARE_DYNAMIC_CLASS(PdCcTrimLineSizeChoice);
};

// "Cover Custom Size" (0) and "Use Paper Profile" (1), then the custom papers a cover can have. A
// listed paper sets the cover size; a paper profile chosen elsewhere copies its size and switches
// the choice to "Use Paper Profile".
class PdCcPerfectBindPaperSizeChoice
    : public PdCcBoundSizeChoice<PdCcPerfectBindPaperSizeChoice, DtPerfectBindPaperSize> {
public:
    PdCcPerfectBindPaperSizeChoice() = default;
    PdCcPerfectBindPaperSizeChoice(wxWindow* parent, wxWindowID id) : PdCcBoundSizeChoice(parent, id) {}

    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    // Custom papers within the cover limits (139 x 279 to 330.2 x 472 mm, the limits included).
    bool ShouldAddPageSize(const PdPageSizeData* paper) const;

    static std::list<PdDataTraitReference> SecondaryFeatures(const PdCoreData& record);
    void ShowSynchronizedValue(PdUiContext& app);
    void ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper);
    void BindMoreSecondaries(PdUiContext* app);
    // A paper profile chosen for the cover: its size becomes the cover size, within the change that
    // chose it.
    void OnPerfectBindPaperProfileSelected(CoreDataUpdateFlags_t flags, Data_t& data);

    wxDECLARE_DYNAMIC_CLASS(PdCcPerfectBindPaperSizeChoice);
};

// The paper size of a page-specific entry, a cell editor of the page-specific panel's list, which
// reads the result itself: "Same as Body" (0), "Use Paper Profile" (1) while the printer has a
// visible paper profile, then every paper.
class PdCcPpsPaperSizeChoice : public PdCcSizeChoice {
public:
    PdCcPpsPaperSizeChoice() = default;
    PdCcPpsPaperSizeChoice(wxWindow* parent, wxWindowID id) : PdCcSizeChoice(parent, id) {}

    // The entry's paper before the fill: its name (or the code of "Same as Body" or "Use Paper
    // Profile") and its size in micrometres.
    void SetInitialPaperExtensions(const std::string& name, std::uint32_t width, std::uint32_t height);
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    std::pair<std::uint64_t, const PdPageSizeData*> GetPageSizeDataOfSelected() const
    {
        return ::GetPageSizeDataOfSelected(this);
    }

private:
    std::string m_initialName;
    std::uint32_t m_initialWidth = 0;
    std::uint32_t m_initialHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcPpsPaperSizeChoice);
};
