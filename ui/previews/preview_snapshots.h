#pragma once
// The option snapshots of the preview pictures. A snapshot holds copies of exactly the features its
// picture depends on, in a fixed order, and keys that picture's cache; its static Usage names the
// same features of a given record, so that the panel showing the picture repaints it when one of
// them changes. Every snapshot is one list of members over the generic PdPreviewOptions.

#include <list>
#include <tuple>

#include "core/defaults/core_defaults.h"
#include "core/record/core_data.h"
#include "core/record/trait_reference.h"

// A member that keys the picture by its sign only (negative, zero or positive): the pictures show
// the direction of a shift or a length, not its amount, so amounts of one sign share a picture.
template <class Dt>
struct PdBySign {};

namespace pd_previews_detail {
template <class Member>
struct SnapshotMember {
    using Trait_t = Member;
    static bool Equal(const Member& a, const Member& b) { return a == b; }
};

template <class Dt>
struct SnapshotMember<PdBySign<Dt>> {
    using Trait_t = Dt;
    static bool Equal(const Dt& a, const Dt& b) { return Sign(a.Val()) == Sign(b.Val()); }

private:
    template <class T>
    static int Sign(T value)
    {
        return (value > T(0)) - (value < T(0));
    }
};
}  // namespace pd_previews_detail

// Members: feature traits of the record (or PdBySign<trait>), in member order.
template <class... Members>
class PdPreviewOptions {
public:
    // The values of the default record.
    PdPreviewOptions() : PdPreviewOptions(PdGetCoreDefaults()) {}
    explicit PdPreviewOptions(const PdCoreData& record) { *this = record; }

    PdPreviewOptions& operator=(const PdCoreData& record)
    {
        ((Value<Members>() = record.Member<Trait_t<Members>>()), ...);
        return *this;
    }

    // The snapshot's copy of a feature's value.
    template <class Dt>
    const Dt& Get() const
    {
        return std::get<Dt>(m_values);
    }

    bool operator==(const PdPreviewOptions& other) const
    {
        return this == &other ||
               (pd_previews_detail::SnapshotMember<Members>::Equal(Value<Members>(), other.Value<Members>()) && ...);
    }
    bool operator!=(const PdPreviewOptions& other) const { return !(*this == other); }

    // Appends a reference to each member's feature of `record`, in member order; entries already
    // in the list stay, duplicates included.
    static void Usage(const PdCoreData& record, std::list<PdDataTraitReference>& features)
    {
        AppendUsage<Trait_t<Members>...>(record, features);
    }

    // Appends references to the given features of `record`, in the order given.
    template <class... Dt>
    static void AppendUsage(const PdCoreData& record, std::list<PdDataTraitReference>& features)
    {
        (features.emplace_back(record.Member<Dt>()), ...);
    }

private:
    template <class Member>
    using Trait_t = typename pd_previews_detail::SnapshotMember<Member>::Trait_t;

    template <class Member>
    Trait_t<Member>& Value()
    {
        return std::get<Trait_t<Member>>(m_values);
    }
    template <class Member>
    const Trait_t<Member>& Value() const
    {
        return std::get<Trait_t<Member>>(m_values);
    }

    std::tuple<Trait_t<Members>...> m_values;
};

// Declares a snapshot class over its member list; it constructs and assigns as its base does.
#define PD_PREVIEW_OPTIONS_CLASS(Name, ...)             \
    class Name : public PdPreviewOptions<__VA_ARGS__> { \
    public:                                             \
        using PdPreviewOptions::PdPreviewOptions;       \
        using PdPreviewOptions::operator=;              \
    }

// The page preview: page arrangement, binding side, sheet orientation, second side, punch, staple
// and stitch marks, pages per sheet, grey output; n-to-1, the target paper and the page size only
// key the cache (the finishing marks follow the record's final page size).
PD_PREVIEW_OPTIONS_CLASS(PrintOptions, DtLayout, DtBinding, DtOrientation, DtDuplex, DtPunch, DtStaple, DtStitch,
                         DtNUpCount, DtNTo1, DtColorMode, DtTargetPaperSize, DtPageSize, DtCustomPageSizeWidth,
                         DtCustomPageSizeHeight);
// Trimming belongs to the fold snapshot but does not change the fold picture.
PD_PREVIEW_OPTIONS_CLASS(FoldOptions, DtFold, DtFoldDirection, DtStitch, DtTrim);
PD_PREVIEW_OPTIONS_CLASS(CollateOptions, DtCollate);
PD_PREVIEW_OPTIONS_CLASS(ShiftingOptions, DtImageShiftType, PdBySign<DtHorizontalShift>, PdBySign<DtVerticalShift>,
                         PdBySign<DtHorizontalShiftBack>, PdBySign<DtVerticalShiftBack>, DtDuplex, DtNUpCount,
                         DtLayout, DtOrientation, DtBinding);
PD_PREVIEW_OPTIONS_CLASS(PrintPositionOptions, DtPrintPosition);
// The form id all bits set (0xFFFFFFFF) means that no form is chosen.
PD_PREVIEW_OPTIONS_CLASS(FormsPatternOptions, DtFormPrintPattern, DtJobForm, DtJobFormPageCount);
PD_PREVIEW_OPTIONS_CLASS(CoverOptions, DtPIFrontCoverTray, DtFrontCoverTray, DtFrontCoverPrinted, DtPIBackCoverTray,
                         DtBackCoverTray, DtBackCoverPrinted, DtDuplex);
PD_PREVIEW_OPTIONS_CLASS(PerfectBindingOptions, DtPerfectBindMode, DtPerfectBindDuplex);
PD_PREVIEW_OPTIONS_CLASS(PosterPrintOptions, DtPosterPrint);

// The trim-line page size, the PDF trim box and the custom trim sizes do not change the cut-mark
// picture; they only key the cache and the repaint. Usage names the PDF trim box before the
// trim-line page size (their order in the record).
using PdCutMarkOptionsBase_t =
    PdPreviewOptions<DtCutMarks, DtCutMarkScope, DtCutMarkType, PdBySign<DtCutLength>, PdBySign<DtCutMarkHoriShift>,
                     PdBySign<DtCutMarkVertShift>, DtOrientation, DtLayout, DtNUpCount, DtTrimLine, DtTrimLineSize,
                     DtTrimUsePdfTrimBox, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight,
                     DtTrimLineColor, PdBySign<DtTrimLineMargin>>;
class CutMarkOptions : public PdCutMarkOptionsBase_t {
public:
    using PdCutMarkOptionsBase_t::PdCutMarkOptionsBase_t;
    using PdCutMarkOptionsBase_t::operator=;

    static void Usage(const PdCoreData& record, std::list<PdDataTraitReference>& features)
    {
        AppendUsage<DtCutMarks, DtCutMarkScope, DtCutMarkType, DtCutLength, DtCutMarkHoriShift,
                             DtCutMarkVertShift, DtOrientation, DtLayout, DtNUpCount, DtTrimLine, DtTrimUsePdfTrimBox,
                             DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight,
                             DtTrimLineColor, DtTrimLineMargin>(record, features);
    }
};
