#pragma once
// The features that repeat once per tray, per cover and per tab set, as families. Each family's
// members are listed once, in a rows macro below; a member is an empty type carrying its features
// and facts, and code that does the same for every member walks the family instead of writing
// one case per member.

#include <cstddef>

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/record/feature_traits.h"

template <class... Members>
struct PdFamily {
    static constexpr std::size_t sc_count = sizeof...(Members);
};

// The family of the members after the first: lets a rows macro put a comma before each member.
template <class First, class... Members>
struct PdFamilyAfterFirst {
    using type = PdFamily<Members...>;
};

// visitor(Member{}) for every member, in list order.
template <class... Members, class Visitor>
constexpr void PdForEachMember(PdFamily<Members...>, Visitor&& visitor)
{
    (visitor(Members{}), ...);
}

// visitor(Member{}) for the first member whose sc_key equals `key`; false when none has it.
template <class... Members, class Key, class Visitor>
constexpr bool PdVisitMember(PdFamily<Members...>, Key key, Visitor&& visitor)
{
    return ((Members::sc_key == key && (static_cast<void>(visitor(Members{})), true)) || ...);
}

// ---- Trays ----

enum class PdTrayKind_e : unsigned char {
    Standard,      // Tray1 to Tray9
    Bypass,        // the manual feed (multi-bypass) tray
    PostInserter,  // the post inserter's trays: no input slot feeds from them
};

// The trays with features of their own (PaperProfileIndex…, TargetPaperSize…, FeedDir…, the
// media features and WeightUnit…), in universal tray order, as
// X(Y, suffix of the feature names, universal tray, kind); the rows hand Y through to X
// untouched, so that X can pass on a macro of its caller's. The input slot and the cover tray of
// each come from the tray table.
#define PD_TRAY_FAMILY_ROWS(X, Y)                              \
    X(Y, Tray1, PdUniversalTray_Tray1, Standard)               \
    X(Y, Tray2, PdUniversalTray_Tray2, Standard)               \
    X(Y, Tray3, PdUniversalTray_Tray3, Standard)               \
    X(Y, Tray4, PdUniversalTray_Tray4, Standard)               \
    X(Y, Tray5, PdUniversalTray_Tray5, Standard)               \
    X(Y, Tray6, PdUniversalTray_Tray6, Standard)               \
    X(Y, Tray7, PdUniversalTray_Tray7, Standard)               \
    X(Y, Tray8, PdUniversalTray_Tray8, Standard)               \
    X(Y, Tray9, PdUniversalTray_Tray9, Standard)               \
    X(Y, MBT, PdUniversalTray_MBT, Bypass)                     \
    X(Y, PITray1, PdUniversalTray_PITray1, PostInserter)       \
    X(Y, PITray2, PdUniversalTray_PITray2, PostInserter)

// The same rows as X(suffix of the feature names, universal tray), for code that pastes names.
#define PD_TRAY_FAMILY_NAMES(X, Suffix, Tray, Kind) X(Suffix, Tray)
#define PD_FOR_EACH_MEDIA_TRAY(X) PD_TRAY_FAMILY_ROWS(PD_TRAY_FAMILY_NAMES, X)

// The trays an input slot feeds from, in input-slot order, as X(suffix, universal tray): the
// automatic tray, then every tray of the family but the post inserter's.
#define PD_INPUT_SLOT_TRAY_ROW(X, Suffix, Tray, Kind) PD_INPUT_SLOT_TRAY_##Kind(X, Suffix, Tray)
#define PD_INPUT_SLOT_TRAY_Standard(X, Suffix, Tray) X(Suffix, Tray)
#define PD_INPUT_SLOT_TRAY_Bypass(X, Suffix, Tray) X(Suffix, Tray)
#define PD_INPUT_SLOT_TRAY_PostInserter(X, Suffix, Tray)
#define PD_FOR_EACH_INPUT_SLOT_TRAY(X) \
    X(Auto, PdUniversalTray_Auto) PD_TRAY_FAMILY_ROWS(PD_INPUT_SLOT_TRAY_ROW, X)

// The media features every tray has, the automatic tray's included.
#define PD_TRAY_MEMBER_MEDIA(Suffix)                        \
    using MediaType = DtMediaType##Suffix;                    \
    using MediaWeight = DtMediaWeight##Suffix;                \
    using MediaColor = DtMediaColor##Suffix;                  \
    using CustomMediaColorName = DtCustomMediaColorName##Suffix; \
    using MediaPrepunched = DtMediaPrepunched##Suffix;        \
    using WeightUnit = DtWeightUnit##Suffix;

template <PdUniversalTray_e Tray>
struct PdTray;

#define PD_TRAY_MEMBER(Y, Suffix, Tray, Kind)                                                                 \
    template <>                                                                                               \
    struct PdTray<Tray> {                                                                                     \
        static constexpr PdUniversalTray_e sc_key = Tray;                                                     \
        static constexpr const char* sc_name = #Suffix;                                                       \
        static constexpr PdInputSlot_e sc_inputSlot =                                                         \
            static_cast<PdInputSlot_e>(trayMaps[Tray][PdTrayColumn_InputSlot]);                               \
        static constexpr PdPPSInputSlot_e sc_ppsInputSlot =                                                   \
            static_cast<PdPPSInputSlot_e>(trayMaps[Tray][PdTrayColumn_PPSInputSlot]);                         \
        static constexpr PdPerfectBindTray_e sc_coverTray =                                                   \
            static_cast<PdPerfectBindTray_e>(trayMaps[Tray][PdTrayColumn_PerfectBindTray]);                   \
        static constexpr PdTrayKind_e sc_kind = PdTrayKind_e::Kind;                                           \
        using PaperProfileIndex = DtPaperProfileIndex##Suffix;                                                \
        using TargetPaperSize = DtTargetPaperSize##Suffix;                                                    \
        using FeedDir = DtFeedDir##Suffix;                                                                    \
        PD_TRAY_MEMBER_MEDIA(Suffix)                                                                          \
    };
PD_TRAY_FAMILY_ROWS(PD_TRAY_MEMBER, _)
#undef PD_TRAY_MEMBER

// The media that applies while the input slot is Auto; no tray of the family.
template <>
struct PdTray<PdUniversalTray_Auto> {
    static constexpr PdUniversalTray_e sc_key = PdUniversalTray_Auto;
    static constexpr PdInputSlot_e sc_inputSlot =
        static_cast<PdInputSlot_e>(trayMaps[PdUniversalTray_Auto][PdTrayColumn_InputSlot]);
    static constexpr PdPPSInputSlot_e sc_ppsInputSlot =
        static_cast<PdPPSInputSlot_e>(trayMaps[PdUniversalTray_Auto][PdTrayColumn_PPSInputSlot]);
    PD_TRAY_MEMBER_MEDIA(Auto)
};

#undef PD_TRAY_MEMBER_MEDIA

#define PD_TRAY_FAMILY_TYPE(Y, Suffix, Tray, Kind) , PdTray<Tray>
using PdTrays_t = PdFamilyAfterFirst<void PD_TRAY_FAMILY_ROWS(PD_TRAY_FAMILY_TYPE, _)>::type;
#undef PD_TRAY_FAMILY_TYPE

// The trays an input slot feeds from (PD_FOR_EACH_INPUT_SLOT_TRAY), as a family: each member's
// sc_inputSlot is its place in the list.
#define PD_INPUT_SLOT_TRAY_TYPE(Suffix, Tray) , PdTray<Tray>
using PdInputSlotTrays_t = PdFamilyAfterFirst<void PD_FOR_EACH_INPUT_SLOT_TRAY(PD_INPUT_SLOT_TRAY_TYPE)>::type;
#undef PD_INPUT_SLOT_TRAY_TYPE

namespace pd_detail {
template <class... Members>
constexpr bool InInputSlotOrder(PdFamily<Members...>)
{
    int slot = 0;
    return ((Members::sc_inputSlot == slot++) && ...);
}
}  // namespace pd_detail

// ---- Covers ----

enum class PdCoverSide_e : unsigned char { Front, Back };

// The covers, in the order the job ticket numbers them, as
// X(Y, prefix of the feature names, side, whether it is printed on); the post inserter only adds
// sheets that are never printed on, and its covers have no Printed feature.
#define PD_COVER_FAMILY_ROWS(X, Y)    \
    X(Y, Front, Front, Printable)     \
    X(Y, Back, Back, Printable)       \
    X(Y, PIFront, Front, NotPrintable) \
    X(Y, PIBack, Back, NotPrintable)

enum PdCover_e : unsigned char {
#define PD_COVER_ENUM(Y, Prefix, Side, Printing) PdCover_##Prefix,
    PD_COVER_FAMILY_ROWS(PD_COVER_ENUM, _)
#undef PD_COVER_ENUM
    PdCover_Count,
};

template <PdCover_e Cover>
struct PdCover;

// Printed is void for a cover never printed on.
#define PD_COVER_PRINTING_Printable(Prefix)                     \
    using Printed = Dt##Prefix##CoverPrinted;                   \
    static constexpr auto sc_blankValue = Pd##Prefix##CoverPrinted_False;
#define PD_COVER_PRINTING_NotPrintable(Prefix) using Printed = void;

#define PD_COVER_MEMBER(Y, Prefix, Side, Printing)                                         \
    template <>                                                                            \
    struct PdCover<PdCover_##Prefix> {                                                     \
        static constexpr PdCover_e sc_key = PdCover_##Prefix;                              \
        static constexpr PdCoverSide_e sc_side = PdCoverSide_e::Side;                      \
        using Tray = Dt##Prefix##CoverTray;                                                \
        using Sheets = Dt##Prefix##Sheets;                                                 \
        using PaperProfileIndex = Dt##Prefix##CoverPaperProfileIndex;                      \
        using PaperProfileFeedDir = Dt##Prefix##CoverPaperProfileFeedDir;                  \
        using PaperProfileMediaType = Dt##Prefix##CoverPaperProfileMediaType;              \
        using PaperProfileMediaWeight = Dt##Prefix##CoverPaperProfileMediaWeight;          \
        using PaperProfileMediaColor = Dt##Prefix##CoverPaperProfileMediaColor;            \
        using PaperProfileCustomMediaColorName = Dt##Prefix##CoverPaperProfileCustomMediaColorName; \
        using PaperProfileMediaPrepunched = Dt##Prefix##CoverPaperProfileMediaPrepunched;  \
        using PaperProfileSize = Dt##Prefix##CoverPaperProfileSize;                        \
        using PaperProfileWidth = Dt##Prefix##CoverPaperProfileWidth;                      \
        using PaperProfileHeight = Dt##Prefix##CoverPaperProfileHeight;                    \
        using PaperProfileType = Dt##Prefix##CoverPaperProfileType;                        \
        using PaperProfileFavoriteSpecial = Dt##Prefix##CoverPaperProfileFavoriteSpecial;  \
        PD_COVER_PRINTING_##Printing(Prefix)                                               \
    };
PD_COVER_FAMILY_ROWS(PD_COVER_MEMBER, _)
#undef PD_COVER_MEMBER
#undef PD_COVER_PRINTING_Printable
#undef PD_COVER_PRINTING_NotPrintable

#define PD_COVER_FAMILY_TYPE(Y, Prefix, Side, Printing) , PdCover<PdCover_##Prefix>
using PdCovers_t = PdFamilyAfterFirst<void PD_COVER_FAMILY_ROWS(PD_COVER_FAMILY_TYPE, _)>::type;
#undef PD_COVER_FAMILY_TYPE

// ---- Tab sets ----

// The two tab sets, keyed by the page-specific tab type that names them, as
// X(Y, prefix of the feature names).
#define PD_TAB_SET_FAMILY_ROWS(X, Y) \
    X(Y, Tab1)                       \
    X(Y, Tab2)

template <PdTPPSTabType_e TabType>
struct PdTabSet;

#define PD_TAB_SET_MEMBER(Y, Prefix)                           \
    template <>                                                \
    struct PdTabSet<PdTPPSTabType_##Prefix> {                  \
        static constexpr PdTPPSTabType_e sc_key = PdTPPSTabType_##Prefix; \
        using Tray = Dt##Prefix##Tray;                         \
        using PageSize = Dt##Prefix##PageSize;                 \
        using NumOfTabs = Dt##Prefix##NumOfTabs;               \
        using SpaceAbove = Dt##Prefix##SpaceAbove;             \
        using Height = Dt##Prefix##Height;                     \
        using SpaceBelow = Dt##Prefix##SpaceBelow;             \
        using FontName = Dt##Prefix##FontName;                 \
        using FontBold = Dt##Prefix##FontBold;                 \
        using FontItalic = Dt##Prefix##FontItalic;             \
        using FontSize = Dt##Prefix##FontSize;                 \
        using LineSpacing = Dt##Prefix##LineSpacing;           \
        using Orientation = Dt##Prefix##Orientation;           \
        using Position = Dt##Prefix##Position;                 \
        using TextPosition = Dt##Prefix##TextPosition;         \
    };
PD_TAB_SET_FAMILY_ROWS(PD_TAB_SET_MEMBER, _)
#undef PD_TAB_SET_MEMBER

#define PD_TAB_SET_FAMILY_TYPE(Y, Prefix) , PdTabSet<PdTPPSTabType_##Prefix>
using PdTabSets_t = PdFamilyAfterFirst<void PD_TAB_SET_FAMILY_ROWS(PD_TAB_SET_FAMILY_TYPE, _)>::type;
#undef PD_TAB_SET_FAMILY_TYPE

static_assert(PdTrays_t::sc_count == 12, "Tray1 to Tray9, MBT, PITray1 and PITray2");
static_assert(PdInputSlotTrays_t::sc_count == PdInputSlot_MBT + 1,
              "one tray per input slot: Auto, Tray1 to Tray9, MBT");
static_assert(pd_detail::InInputSlotOrder(PdInputSlotTrays_t{}), "the input-slot trays in input-slot order");
static_assert(PdCovers_t::sc_count == PdCover_Count, "front, back and the post inserter's front and back");
static_assert(PdTabSets_t::sc_count == 2, "two tab sets");
