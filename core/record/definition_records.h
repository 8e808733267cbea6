#pragma once
// The read-only definition record of every feature: its printer-language codes, its label, and
// its choices (enumerated), limits and presentation (numeric) or default text (text). Records are
// compile-time constants that hold only numbers and pointers to literals; nothing writes them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// A row of the built-in text table; all ones means no text.
using PdTextId_t = std::uint64_t;
constexpr PdTextId_t sc_noTextId = ~PdTextId_t{0};

// The codes of a feature or of one choice. Null means no code; an empty text is a code that is
// present but empty.
struct PdPdlLanguages {
    // When the PJL code applies.
    enum PjlMode_e : std::int32_t {
        PjlMode_None = 0,
        PjlMode_Always = 1,
        PjlMode_PostScriptJobsOnly = 2,
        PjlMode_OtherJobsOnly = 3,
    };
    // The selector order puts PJL before the other language, unlike the field order.
    enum PdlLanguage_e : std::int32_t {
        PdlLanguage_Ppd = 0,
        PdlLanguage_PostScript = 1,
        PdlLanguage_Pjl = 2,
        PdlLanguage_Other = 3,
    };

    constexpr PdPdlLanguages() = default;
    constexpr PdPdlLanguages(const char* ppd, const char* ps, const char* other, const char* pjl, PjlMode_e mode)
        : ppdCode(ppd), psCode(ps), otherCode(other), pjlCode(pjl), pjlMode(mode)
    {
    }

    static constexpr PdPdlLanguages NoLanguage() { return {}; }
    static constexpr PdPdlLanguages Ppd(const char* ppd) { return {ppd, nullptr, nullptr, nullptr, PjlMode_None}; }
    static constexpr PdPdlLanguages Ps(const char* ps) { return {nullptr, ps, nullptr, nullptr, PjlMode_None}; }
    static constexpr PdPdlLanguages Pjl(const char* pjl) { return {nullptr, nullptr, nullptr, pjl, PjlMode_Always}; }
    static constexpr PdPdlLanguages PpdAndPjl(const char* ppd, const char* pjl)
    {
        return {ppd, nullptr, nullptr, pjl, PjlMode_Always};
    }
    static constexpr PdPdlLanguages PsAndPjl(const char* ps, const char* pjl)
    {
        return {nullptr, ps, nullptr, pjl, PjlMode_Always};
    }
    static constexpr PdPdlLanguages PjlForPs(const char* pjl)
    {
        return {nullptr, nullptr, nullptr, pjl, PjlMode_PostScriptJobsOnly};
    }
    static constexpr PdPdlLanguages PpdAndPjlForPs(const char* ppd, const char* pjl)
    {
        return {ppd, nullptr, nullptr, pjl, PjlMode_PostScriptJobsOnly};
    }
    static constexpr PdPdlLanguages PjlForOther(const char* pjl)
    {
        return {nullptr, nullptr, nullptr, pjl, PjlMode_OtherJobsOnly};
    }

    // PPD, else PostScript, else other, else PJL; only null counts as missing.
    constexpr const char* GetFirstAvailablePdlCode() const
    {
        return ppdCode ? ppdCode : psCode ? psCode : otherCode ? otherCode : pjlCode;
    }

    // Any selector outside 1 to 3 gives the PPD code.
    constexpr const char* GetPdlCode(PdlLanguage_e language) const
    {
        switch (language) {
        case PdlLanguage_PostScript: return psCode;
        case PdlLanguage_Pjl: return pjlCode;
        case PdlLanguage_Other: return otherCode;
        default: return ppdCode;
        }
    }

    const char* ppdCode = nullptr;
    const char* psCode = nullptr;
    const char* otherCode = nullptr;  // no definition of this driver sets it
    const char* pjlCode = nullptr;
    PjlMode_e pjlMode = PjlMode_None;
};

// Per-language conversion factors, in field order: a range value goes to a language as
// value x factor / unit value.
struct PdPdlFactors {
    constexpr explicit PdPdlFactors(unsigned int factor)
        : ppd(factor == 0 ? 1 : factor), ps(ppd), other(ppd), pjl(ppd)
    {
    }

    unsigned int ppd;
    unsigned int ps;
    unsigned int other;
    unsigned int pjl;
};

// How a numeric value is presented: a count uses the first group; a length uses the first group
// in millimetres and the inch group in inches.
struct PdRangeOptions {
    enum PdRangeType_e : std::int32_t { RangeType_NoUi = 0, RangeType_Counting = 1, RangeType_Measuring = 2 };

    struct Group {
        PdTextId_t unitTextId;
        std::uint64_t stepValue;  // carried, never read
        std::uint64_t minDecimals;
        std::uint64_t maxDecimals;
    };

    constexpr PdRangeOptions(PdRangeType_e rangeType, PdTextId_t firstUnit, std::uint64_t firstStep,
                             std::uint64_t firstMinDecimals, std::uint64_t firstMaxDecimals, PdTextId_t inchUnit,
                             std::uint64_t inchStep, std::uint64_t inchMinDecimals, std::uint64_t inchMaxDecimals)
        : type(rangeType),
          first{firstUnit, firstStep, firstMinDecimals, firstMaxDecimals},
          inch{inchUnit, inchStep, inchMinDecimals, inchMaxDecimals}
    {
    }

    static constexpr PdRangeOptions NoUi() { return {RangeType_NoUi, sc_noTextId, 1, 0, 0, sc_noTextId, 1, 0, 0}; }
    static constexpr PdRangeOptions Counting(PdTextId_t unit, std::uint64_t step, std::uint64_t minDecimals,
                                             std::uint64_t maxDecimals)
    {
        return {RangeType_Counting, unit, step, minDecimals, maxDecimals, sc_noTextId, 1, 0, 0};
    }
    static constexpr PdRangeOptions Measuring(PdTextId_t mmUnit, std::uint64_t mmStep, std::uint64_t mmMinDecimals,
                                              std::uint64_t mmMaxDecimals, PdTextId_t inchUnit,
                                              std::uint64_t inchStep, std::uint64_t inchMinDecimals,
                                              std::uint64_t inchMaxDecimals)
    {
        return {RangeType_Measuring, mmUnit, mmStep, mmMinDecimals, mmMaxDecimals,
                inchUnit, inchStep, inchMinDecimals, inchMaxDecimals};
    }

    PdRangeType_e type;
    Group first;
    Group inch;
};

// One choice of an enumerated feature: its label, the name by which it crosses every text
// boundary, and its codes.
struct PdEnumChoice {
    PdTextId_t textId = 0;
    const char* name = nullptr;
    PdPdlLanguages languages;
};

struct PdEnumFeature {
    static constexpr unsigned int sc_maxOptions = 28;

    PdPdlLanguages languages;
    PdTextId_t labelTextId = sc_noTextId;
    std::uint32_t optionCount = 0;
    std::uint8_t defaultIndex = 0;
    // Slots at and beyond the option count are empty: no name, no codes, mode 0.
    PdEnumChoice options[sc_maxOptions] = {};
};

// Not constexpr: reaching it while a definition is built as a constant fails the build. A
// definition built at run time (tests do) with too many choices stops the program.
[[noreturn]] inline void PdEnumDefinitionNeedsUpTo28ChoicesAndADefaultAmongThem()
{
    std::abort();
}

// Builds an enumerated definition from its choices in index order. Used in constant
// initialisers, so more than 28 choices or a default outside them fails to compile.
constexpr PdEnumFeature PdMakeEnumFeature(PdPdlLanguages languages, PdTextId_t label, int defaultIndex,
                                          std::initializer_list<PdEnumChoice> choices)
{
    PdEnumFeature feature;
    feature.languages = languages;
    feature.labelTextId = label;
    if (choices.size() > PdEnumFeature::sc_maxOptions || defaultIndex < 0 ||
        (choices.size() != 0 && static_cast<std::size_t>(defaultIndex) >= choices.size()))
        PdEnumDefinitionNeedsUpTo28ChoicesAndADefaultAmongThem();
    feature.optionCount = static_cast<std::uint32_t>(choices.size());
    feature.defaultIndex = static_cast<std::uint8_t>(defaultIndex);
    unsigned int slot = 0;
    for (const PdEnumChoice& choice : choices)
        feature.options[slot++] = choice;
    if (choices.size() == 0)
        feature.options[0].textId = sc_noTextId;  // a feature without choices has no text in slot 0
    return feature;
}

template <class T>
struct PdRangeFeature {
    static constexpr unsigned int sc_maxPpdValues = 59;

    PdPdlLanguages languages;
    PdTextId_t labelTextId;
    PdPdlFactors factors;
    std::uint32_t unitValue;
    T minimum;
    T maximum;
    T defaultValue;
    // The only values the PPD offers, ascending; the first null ends the list.
    const char* ppdValues[sc_maxPpdValues];
    PdRangeOptions rangeOptions;
};

struct PdStringFeature {
    PdPdlLanguages languages;
    PdTextId_t labelTextId;
    const char* defaultText;  // null means empty
};
