// The decision lists of the UI state, their queries and the features the constraints mode makes
// permanently unusable.

#include "app_model/ui_state/ui_state.h"

#include <initializer_list>

#include "app_model/ui_state/ui_state_data.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// Hands out an iterator rather than a pointer because DecideAll erases through it; end() means no
// entry. The comparison goes through PdDataTraitReference, so the same member of a copied record
// finds nothing.
Entries_t::iterator FindEntry(Entries_t& entries, const PdDataTrait& feature)
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry->trait == PdDataTraitReference(feature))
            return entry;
    return entries.end();
}

// The lookup behind the queries. Null has to stay distinct from an entry without values: the first
// leaves the feature unrestricted, the second restricts it entirely.
const PdConstrainedEnums* FindEntry(const Entries_t& entries, const PdDataTrait& feature)
{
    for (const PdConstrainedEnums& entry : entries)
        if (entry.trait == PdDataTraitReference(feature))
            return &entry;
    return nullptr;
}

bool Lists(const PdConstrainedEnums::Values_t& values, unsigned long value)
{
    for (unsigned long listed : values)
        if (listed == value)
            return true;
    return false;
}

// Keeps the values unique and in first-come order: adding 3, 1, 3 to an empty list leaves 3, 1.
// Callers must first rule out an existing entry without values, because a value pushed there would
// narrow a whole-feature decision to that one value.
void AddOnce(PdConstrainedEnums::Values_t& values, unsigned long value)
{
    if (!Lists(values, value))
        values.push_back(value);
}

// Whole feature restricted (no entry: false); with a value, also that value restricted.
bool IsRestricted(const Entries_t& restricting, const PdDataTrait& feature)
{
    const PdConstrainedEnums* entry = FindEntry(restricting, feature);
    // An entry that lists values does not count here. With only value 2 listed this returns false,
    // while the overload below returns true for 2 and false for 3.
    return entry != nullptr && entry->values.empty();
}

bool IsRestricted(const Entries_t& restricting, const PdDataTrait& feature, unsigned long value)
{
    const PdConstrainedEnums* entry = FindEntry(restricting, feature);
    // Emptiness is tested on its own because Lists finds nothing in an empty list, although such
    // an entry covers every value.
    return entry != nullptr && (entry->values.empty() || Lists(entry->values, value));
}

// The members the constraints modes make unusable, as one table: for each kind its lists in order,
// a list with no modes standing for every mode no earlier list of its kind names.
using Member_t = const PdDataTrait& (*)(const PdCoreData&);

// Each instantiation is a plain function with the same signature, which lets members of different
// data types share one constexpr table without needing a record until the lookup runs.
template <class Dt>
const PdDataTrait& MemberOf(const PdCoreData& record)
{
    return record.Member<Dt>();
}

// The initializer lists do not own their elements. They stay valid because the table below has
// static storage; an UnusableList filled from braces inside a function must not be kept beyond it.
struct UnusableList {
    PdUiStateBase::GetUnusableFeatures_e kind;
    std::initializer_list<PdConstraintsMode_e> modes;
    std::initializer_list<Member_t> features;
};

// GetUnusableFeatures stops at the first list that fits, so within a kind the list without modes
// has to come last; placed earlier it would hide the ones behind it. Lists do not add up either:
// PdConstraintsMode_Extended gets just the seven features of its own hidden list, so a feature
// wanted in several modes must be repeated in each list.
constexpr UnusableList sc_unusableLists[] = {
    {PdUiStateBase::UnusableReadOnly,
     {PdConstraintsMode_Plix, PdConstraintsMode_Extended},
     {&MemberOf<DtTab1SpaceAbove>,     &MemberOf<DtTab1Height>,          &MemberOf<DtTab1SpaceBelow>,
      &MemberOf<DtTab1FontName>,       &MemberOf<DtTab1FontBold>,        &MemberOf<DtTab1FontItalic>,
      &MemberOf<DtTab1FontSize>,       &MemberOf<DtTab1LineSpacing>,     &MemberOf<DtTab1Orientation>,
      &MemberOf<DtTab1Position>,       &MemberOf<DtTab1TextPosition>,    &MemberOf<DtTab2SpaceAbove>,
      &MemberOf<DtTab2Height>,         &MemberOf<DtTab2SpaceBelow>,      &MemberOf<DtTab2FontName>,
      &MemberOf<DtTab2FontBold>,       &MemberOf<DtTab2FontItalic>,      &MemberOf<DtTab2FontSize>,
      &MemberOf<DtTab2LineSpacing>,    &MemberOf<DtTab2Orientation>,     &MemberOf<DtTab2Position>,
      &MemberOf<DtTab2TextPosition>,   &MemberOf<DtPageSize>,            &MemberOf<DtPageSizeName>,
      &MemberOf<DtPageSizeType>,       &MemberOf<DtCustomPageSizeWidth>, &MemberOf<DtCustomPageSizeHeight>}},
    {PdUiStateBase::UnusableReadOnly,
     {},
     {&MemberOf<DtOrientation>, &MemberOf<DtNumCopies>, &MemberOf<DtPageSize>, &MemberOf<DtPageSizeName>,
      &MemberOf<DtPageSizeType>, &MemberOf<DtCustomPageSizeWidth>, &MemberOf<DtCustomPageSizeHeight>}},
    {PdUiStateBase::UnusableHidden,
     {PdConstraintsMode_Plix},
     {&MemberOf<DtNUpCount>, &MemberOf<DtBookletBlankInsertion>, &MemberOf<DtPageSize>, &MemberOf<DtPageSizeName>,
      &MemberOf<DtPageSizeType>, &MemberOf<DtCustomPageSizeWidth>, &MemberOf<DtCustomPageSizeHeight>,
      &MemberOf<DtJobForm>, &MemberOf<DtFormPrintPattern>, &MemberOf<DtFormRepeatMode>,
      &MemberOf<DtFormRepeatToPage>, &MemberOf<DtPrepend>, &MemberOf<DtAppend>}},
    {PdUiStateBase::UnusableHidden,
     {PdConstraintsMode_Extended},
     {&MemberOf<DtNUpCount>, &MemberOf<DtJobForm>, &MemberOf<DtFormPrintPattern>, &MemberOf<DtFormRepeatMode>,
      &MemberOf<DtFormRepeatToPage>, &MemberOf<DtPrepend>, &MemberOf<DtAppend>}},
    {PdUiStateBase::UnusableHidden,
     {},
     {&MemberOf<DtPosterPrint>,     &MemberOf<DtPosterPrintOrder>, &MemberOf<DtHorizontalOverlap>,
      &MemberOf<DtVerticalOverlap>, &MemberOf<DtPageRange>,        &MemberOf<DtPageRangeFrom>,
      &MemberOf<DtPageRangeTo>,     &MemberOf<DtPIDocumentId>,     &MemberOf<DtPIPdfCreationDate>,
      &MemberOf<DtPdfxOutputIntent>, &MemberOf<DtPdfRip>,          &MemberOf<DtTrimUsePdfTrimBox>,
      &MemberOf<DtUsePdfVt2FilePath>, &MemberOf<DtPdfVt2FilePath>, &MemberOf<DtEncryptPdf>,
      &MemberOf<DtPdfPassword>,     &MemberOf<DtAddShowpage>}},
};

bool NamesMode(const UnusableList& list, PdConstraintsMode_e mode)
{
    // Without this test the loop over no modes would fall through to false, and the lists meant
    // for the remaining modes would never match.
    if (list.modes.size() == 0)
        return true;
    for (PdConstraintsMode_e named : list.modes)
        if (named == mode)
            return true;
    return false;
}

}  // namespace

// Keeps a single value from being listed on both sides: restricting it takes it out of the
// allowing entry, and allowing it afterwards is ignored. Allowing 1 and 2, restricting 1 and then
// allowing 1 again leaves 2 allowed and 1 restricted.
void PdUiStateBase::DecideOne(const PdDataTrait& feature, bool restrict, unsigned long value, Entries_t& allowing,
                              Entries_t& restricting)
{
    if (restrict) {
        auto entry = FindEntry(restricting, feature);
        if (entry == restricting.end()) {
            // A fresh entry has no values and so stands for the whole feature until the value is
            // added on the next line.
            restricting.emplace_back(feature);
            restricting.back().values.push_back(value);
        } else if (!entry->values.empty()) {
            // An entry without values skips this step, since it already covers the value and
            // adding one would shrink the restriction.
            AddOnce(entry->values, value);
        }
        // An allowing entry emptied here stays and from then on allows the whole feature.
        for (PdConstrainedEnums& allowed : allowing)
            if (allowed.trait == PdDataTraitReference(feature))
                allowed.values.remove(value);
        return;
    }
    // Either form of restriction blocks the decision, the whole feature or this very value.
    // Restrictions on other values do not.
    for (const PdConstrainedEnums& restricted : restricting)
        if (restricted.trait == PdDataTraitReference(feature) &&
            (restricted.values.empty() || Lists(restricted.values, value)))
            return;
    auto entry = FindEntry(allowing, feature);
    if (entry == allowing.end()) {
        allowing.emplace_back(feature);
        allowing.back().values.push_back(value);
    } else if (!entry->values.empty()) {
        AddOnce(entry->values, value);
    }
}

// The whole feature is stored as an entry without values, so widening an entry means clearing it.
// Allowing does not lift restrictions on single values: with 2 restricted, allowing the feature
// leaves an allowing entry without values, yet the query for 2 still reports it restricted.
void PdUiStateBase::DecideAll(const PdDataTrait& feature, bool restrict, Entries_t& allowing, Entries_t& restricting)
{
    if (restrict) {
        auto entry = FindEntry(restricting, feature);
        if (entry == restricting.end())
            restricting.emplace_back(feature);
        else
            entry->values.clear();
        // The allowing entry is erased, not emptied, because an empty one would allow the feature
        // that has just been restricted.
        auto allowed = FindEntry(allowing, feature);
        if (allowed != allowing.end())
            allowing.erase(allowed);
        return;
    }
    for (const PdConstrainedEnums& restricted : restricting)
        if (restricted.trait == PdDataTraitReference(feature) && restricted.values.empty())
            return;
    auto entry = FindEntry(allowing, feature);
    if (entry == allowing.end())
        allowing.emplace_back(feature);
    else
        entry->values.clear();
}

// Neither DecideOne nor DecideAll takes a restriction back, so decisions from an earlier state
// persist until the lists are emptied here.
void PdUiStateBase::Clear()
{
    enabled.clear();
    disabled.clear();
    shown.clear();
    hidden.clear();
}

void PdUiStateBase::Disable(const PdDataTrait& feature)
{
    // Both lists have the same type, so swapping them would still compile and would record the
    // feature as enabled.
    DecideAll(feature, true, enabled, disabled);
}

void PdUiStateBase::Hide(const PdDataTrait& feature)
{
    DecideAll(feature, true, shown, hidden);
}

bool PdUiStateBase::IsEnabled(const PdDataTrait& feature) const
{
    return !IsRestricted(disabled, feature);
}

bool PdUiStateBase::IsShown(const PdDataTrait& feature) const
{
    return !IsRestricted(hidden, feature);
}

bool PdUiStateBase::IsEnabled(const PdDataTrait& feature, unsigned long value) const
{
    return !IsRestricted(disabled, feature, value);
}

bool PdUiStateBase::IsShown(const PdDataTrait& feature, unsigned long value) const
{
    return !IsRestricted(hidden, feature, value);
}

bool PdUiStateBase::IsAtLeastOneShown(const std::list<PdDataTraitReference>& features) const
{
    for (const PdDataTraitReference& feature : features)
        if (IsShown(*feature.Get()))
            return true;
    return false;
}

// In PdConstraintsMode_Plix the result has 40 entries, 27 read-only and 13 hidden, and the five
// page-size members occur in both parts. Callers that count or remove entries have to expect this.
std::list<PdDataTraitReference> PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(
    const PdCoreData& record, const PdCustomerSpecificUiConstraintData* data)
{
    std::list<PdDataTraitReference> features = GetUnusableFeatures(record, UnusableReadOnly, data);
    features.splice(features.end(), GetUnusableFeatures(record, UnusableHidden, data));
    return features;
}

std::list<PdDataTraitReference> GetUnusableFeatures(const PdCoreData& record, PdUiStateBase::GetUnusableFeatures_e kind,
                                                    const PdCustomerSpecificUiConstraintData* data)
{
    std::list<PdDataTraitReference> features;
    if (data == nullptr)
        return features;
    for (const UnusableList& list : sc_unusableLists) {
        if (list.kind != kind || !NamesMode(list, data->m_constraintsMode))
            continue;
        // The table holds functions, not features; calling them with this record yields references
        // that match decisions made through the same record.
        for (Member_t member : list.features)
            features.emplace_back(member(record));
        break;
    }
    return features;
}
