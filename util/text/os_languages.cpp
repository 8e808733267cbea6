/*
 * Maps language tags, locale names and numeric language ids to OsLanguage_e values, which are
 * positions in sc_osLanguages. For the user's preferences, tags come from an installed provider or
 * from the environment, ParseLanguageTag matches each against the table in recogniser order, and
 * the resulting list is cached for the process. The first caller fills that cache under a lock and
 * later callers read it without one. The table and the two order arrays refer to each other by
 * position, so a change to one needs the others checked.
 */
#include "util/text/os_languages.h"

#include "util/threading/critical_section.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace TlLocalization {

// clang-format off
const OsLanguageInfo sc_osLanguages[sc_osLanguageCount] = {
    /*  0 */ {"en", "", {"US", "CA", "CB"}, 0x0409, "en_US"},
    /*  1 */ {"en", "", {},                 0x0809, "en_GB"},
    /*  2 */ {"ja", "", {},                 0x0411, "ja_JP"},
    /*  3 */ {"de", "", {},                 0x0407, "de_DE"},
    /*  4 */ {"fr", "", {},                 0x040C, "fr_FR"},
    /*  5 */ {"it", "", {},                 0x0410, "it_IT"},
    /*  6 */ {"es", "", {},                 0x040A, "es_ES"},
    /*  7 */ {"pt", "", {},                 0x0816, "pt_PT"},
    /*  8 */ {"ru", "", {},                 0x0419, "ru_RU"},
    /*  9 */ {"nl", "", {},                 0x0413, "nl_NL"},
    /* 10 */ {"tr", "", {},                 0x041F, "tr_TR"},
    /* 11 */ {"pl", "", {},                 0x0415, "pl_PL"},
    /* 12 */ {"zh", "Hant", {"MO", "TW"},   0x7C04, "zh_TW"},
    /* 13 */ {"zh", "Hans", {"SG"},         0x0004, "zh_CN"},
    /* 14 */ {"ko", "", {},                 0x0412, "ko_KR"},
    /* 15 */ {"th", "", {},                 0x041E, nullptr},
    /* 16 */ {"sq", "", {},                 0x041C, nullptr},
    /* 17 */ {"be", "", {},                 0x0423, "be_BY"},
    /* 18 */ {"bs", "", {},                 0x201A, nullptr},
    /* 19 */ {"bg", "", {},                 0x0402, "bg_BG"},
    /* 20 */ {"ca", "", {},                 0x0403, "ca_ES"},
    /* 21 */ {"hr", "", {},                 0x101A, nullptr},
    /* 22 */ {"cs", "", {},                 0x0405, "cs_CZ"},
    /* 23 */ {"da", "", {},                 0x0406, "da_DK"},
    /* 24 */ {"nl", "", {"BE"},             0x0813, "nl_BE"},
    /* 25 */ {"et", "", {},                 0x0425, "et_EE"},
    /* 26 */ {"fi", "", {},                 0x040B, "fi_FI"},
    /* 27 */ {"el", "", {},                 0x0408, "el_GR"},
    /* 28 */ {"hu", "", {},                 0x040E, "hu_HU"},
    /* 29 */ {"is", "", {},                 0x040F, "is_IS"},
    /* 30 */ {"ga", "", {},                 0x083C, nullptr},
    /* 31 */ {"lv", "", {},                 0x0426, nullptr},
    /* 32 */ {"lt", "", {},                 0x0427, "lt_LT"},
    /* 33 */ {"lb", "", {},                 0x046E, nullptr},
    /* 34 */ {"mk", "", {},                 0x042F, nullptr},
    /* 35 */ {"mt", "", {},                 0x043A, nullptr},
    /* 36 */ {"nb", "", {},                 0x0414, nullptr},
    /* 37 */ {"nn", "", {},                 0x0814, "no_NO"},
    /* 38 */ {"ro", "", {},                 0x0418, "ro_RO"},
    /* 39 */ {"rm", "", {},                 0x0417, nullptr},
    /* 40 */ {"sr", "", {"BA"},             0x1C1A, nullptr},
    /* 41 */ {"sr", "Latn", {"BA"},         0x181A, nullptr},
    /* 42 */ {"sr", "", {"SP"},             0x0C1A, nullptr},
    /* 43 */ {"sr", "", {},                 0x081A, nullptr},
    /* 44 */ {"sk", "", {},                 0x041B, "sk_SK"},
    /* 45 */ {"sl", "", {},                 0x0424, "sl_SI"},
    /* 46 */ {"sv", "", {"FI"},             0x081D, nullptr},
    /* 47 */ {"sv", "", {},                 0x041D, "sv_SE"},
    /* 48 */ {"uk", "", {},                 0x0422, "uk_UA"},
    /* 49 */ {"id", "", {},                 0x0421, "id_ID"},
    /* 50 */ {"zh", "Hant", {"HK"},         0x0C04, "zh_HK"},
    /* 51 */ {"vi", "", {},                 0x042A, "vi_VN"},
    /* 52 */ {nullptr, "", {},              0x0000, nullptr},
};
// clang-format on

namespace {

constexpr OsLanguage_e L(int value)
{
    return static_cast<OsLanguage_e>(value);
}

// True when the array holds each of 0 to count - 1 once: with no value out of range and none
// repeated, equal sizes leave no gap. For count 3, {0, 2, 1} passes and {0, 0, 1} fails at the
// second 0. The range test has to come first, as the value then indexes seen.
template <std::size_t N>
constexpr bool IsPermutationOfFirst(const OsLanguage_e (&order)[N], int count)
{
    bool seen[sc_osLanguageCount] = {};
    for (std::size_t i = 0; i < N; ++i) {
        const int value = static_cast<int>(order[i]);
        if (value < 0 || value >= count || seen[value])
            return false;
        seen[value] = true;
    }
    return static_cast<int>(N) == count;
}

}  // namespace

// The order decides results, because ParseLanguageTag stops at the first generic record of a
// language. A regional record such as 0 or 46 has to stand before the generic 1 or 47 to be
// considered. Entry 52 must stay out: its language is null and would be compared with a string.
constexpr OsLanguage_e sc_recognizerOrder[sc_osLanguageCount - 1] = {
    L(0),  L(1),  L(2),  L(3),  L(4),  L(5),  L(6),  L(7),  L(8),  L(46), L(47), L(9),  L(10),
    L(11), L(13), L(50), L(12), L(14), L(15), L(16), L(17), L(18), L(19), L(20), L(21), L(22),
    L(23), L(24), L(25), L(26), L(27), L(28), L(29), L(30), L(31), L(32), L(33), L(34), L(35),
    L(36), L(37), L(38), L(39), L(40), L(41), L(42), L(43), L(44), L(45), L(48), L(49), L(51),
};

constexpr OsLanguage_e sc_localeOrder[sc_osLanguageCount] = {
    L(0),  L(1),  L(2),  L(3),  L(4),  L(5),  L(6),  L(13), L(12), L(14), L(15), L(16), L(17), L(18),
    L(19), L(20), L(21), L(22), L(23), L(24), L(9),  L(25), L(26), L(27), L(28), L(29), L(30), L(31),
    L(32), L(33), L(34), L(35), L(36), L(37), L(11), L(7),  L(38), L(39), L(8),  L(40), L(41), L(42),
    L(43), L(44), L(45), L(46), L(47), L(10), L(48), L(49), L(50), L(51), L(52),
};

namespace {

static_assert(IsPermutationOfFirst(sc_recognizerOrder, sc_osLanguageCount - 1),
              "the recogniser knows every language but 52, each once");
static_assert(IsPermutationOfFirst(sc_localeOrder, sc_osLanguageCount), "the locale order holds every language once");

TL_STATIC_CRITICAL_SECTION(TlGetPreferredLanguages);

std::atomic<PreferredLanguageTagsProvider_t> s_provider{nullptr};
// Set after s_languages is complete, with release order; a reader that sees true with acquire
// order therefore also sees the finished list.
std::atomic<bool> s_bInited{false};
std::vector<OsLanguage_e> s_languages;

constexpr const char* sc_sDelims = "-_:";

// Region slots that are not given are null, so a null first slot means that the record names no
// region.
bool IsGenericRecord(const OsLanguageInfo& record)
{
    return record.script[0] == '\0' && record.regions[0] == nullptr;
}

// The list ends at its first null slot. The comparison is exact, so "tw" does not match "TW".
bool HasRegion(const OsLanguageInfo& record, const std::string& subtag)
{
    for (const char* region : record.regions) {
        if (region == nullptr)
            return false;
        if (subtag == region)
            return true;
    }
    return false;
}

// Tells ParseLanguageTag whether a better match may still come. For "zh" the order is 13, 50, 12,
// so the answer is true at the first two and false at 12.
bool HasLaterRecordOf(std::size_t position, const char* code)
{
    for (std::size_t i = position + 1; i < std::size(sc_recognizerOrder); ++i)
        if (std::strcmp(sc_osLanguages[sc_recognizerOrder[i]].language, code) == 0)
            return true;
    return false;
}

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

// Prefers a record that matches both script and region, then one matching the script, then one
// matching a region, and last the generic or final record of the language. For an unknown language
// code it returns false and leaves the output untouched.
bool ParseLanguageTag(const std::string& tag, OsLanguage_e& language)
{
    // Starts with one empty part, so front() is valid even for an empty tag, which then matches no
    // record.
    std::vector<std::string> parts(1);
    for (const char c : tag) {
        // strchr also finds the terminating zero of the delimiter list, so a zero byte in the tag
        // has to be ruled out separately.
        if (std::strchr(sc_sDelims, c) != nullptr && c != '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    const std::string& code = parts.front();
    int scriptCandidate = -1;
    int regionCandidate = -1;
    const auto decide = [&](OsLanguage_e record) {
        // "en-US" notes record 0 as the region match and reaches the generic record 1, where the
        // noted 0 wins. "en-GB" and plain "en" have nothing noted and get 1.
        language = scriptCandidate >= 0   ? L(scriptCandidate)
                   : regionCandidate >= 0 ? L(regionCandidate)
                                          : record;
        return true;
    };
    for (std::size_t position = 0; position < std::size(sc_recognizerOrder); ++position) {
        const OsLanguage_e candidate = sc_recognizerOrder[position];
        const OsLanguageInfo& record = sc_osLanguages[candidate];
        if (code != record.language)
            continue;
        if (IsGenericRecord(record))
            return decide(candidate);
        bool scriptMatch = false;
        bool regionMatch = false;
        for (std::size_t i = 1; i < parts.size() && !(scriptMatch && regionMatch); ++i) {
            if (parts[i] == record.script)
                scriptMatch = true;
            else if (HasRegion(record, parts[i]))
                regionMatch = true;
        }
        // A full match cannot be bettered, so it returns at once: "zh-Hant-HK" stops at record 50
        // and never looks at 12.
        if (scriptMatch && regionMatch) {
            language = candidate;
            return true;
        }
        // A later record replaces an earlier one: "zh-Hant" notes 50 first and then 12, and so
        // ends as 12.
        if (scriptMatch)
            scriptCandidate = candidate;
        if (regionMatch)
            regionCandidate = candidate;
        // A language without a generic record is settled at its last one, so plain "zh", which
        // matches no script or region, gets 12.
        if (!HasLaterRecordOf(position, record.language))
            return decide(candidate);
    }
    return false;
}

// Keeps the order of preference, drops tags with an unknown language and keeps repeats: "de-DE",
// "xx", "de-AT" give 3 twice.
std::vector<OsLanguage_e> ParsePreferredLanguages(const std::vector<std::string>& tags)
{
    std::vector<OsLanguage_e> languages;
    for (const std::string& tag : tags) {
        OsLanguage_e language = OsLanguage_Unknown;
        if (ParseLanguageTag(tag, language))
            languages.push_back(language);
    }
    return languages;
}

std::string LocaleNameToLanguageTag(const std::string& localeName)
{
    // Cuts off the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE" and in the end
    // "de-DE". Without either, the whole name is kept.
    const std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return std::string();
    const std::string::size_type underscore = name.find('_');
    const std::string language = name.substr(0, underscore);
    const std::string region = underscore == std::string::npos ? std::string() : name.substr(underscore + 1);
    // Chinese needs the script spelled out. "zh-CN" would match no script or region in the table
    // and end as 12, Traditional Chinese, while "zh-Hans-CN" finds 13 by its script.
    if (language == "zh") {
        if (region == "CN" || region == "SG")
            return "zh-Hans-" + region;
        if (region == "TW" || region == "MO")
            return "zh-Hant-" + region;
        // Hong Kong writes Traditional Chinese; the tag with its region would name a language the
        // driver does not have.
        if (region == "HK")
            return "zh-Hant";
    }
    return region.empty() ? language : language + "-" + region;
}

std::vector<std::string> GetLinuxPreferredLanguageTags()
{
    // The locale messages are shown in: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
    // empty; none is the C locale.
    const char* messages = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((messages = Environment(variable)) != nullptr)
            break;
    // As the C library's message lookup does: LANGUAGE counts only outside the C locale (C.UTF-8 is
    // not the C locale there), and then alone; an entry "C" or "POSIX" ends it, asking for the
    // untranslated texts, which are US English.
    const bool cLocale = messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0;
    std::vector<std::string> tags;
    if (const char* list = Environment("LANGUAGE"); list != nullptr && !cLocale) {
        std::string entry;
        // The loop has no end condition because the closing zero acts as a separator too;
        // otherwise the last entry would be lost. "de_AT:en" gives "de-AT" and "en".
        for (const char* c = list;; ++c) {
            if (*c != ':' && *c != '\0') {
                entry += *c;
                continue;
            }
            // Has to be tested before the conversion, which turns both names into an empty tag and
            // would let the loop go on. "fr:C:de" gives just "fr".
            if (entry == "C" || entry == "POSIX")
                break;
            std::string tag = LocaleNameToLanguageTag(entry);
            if (!tag.empty())
                tags.push_back(std::move(tag));
            entry.clear();
            if (*c == '\0')
                break;
        }
        // Returns even when no tag was found, so a LANGUAGE that begins with "C" gives an empty
        // list and the locale variables are not used in its place.
        return tags;
    }
    if (messages != nullptr) {
        // A value such as "C.UTF-8" passes the earlier check but shortens to "C" here, and so adds
        // no tag.
        std::string tag = LocaleNameToLanguageTag(messages);
        if (!tag.empty())
            tags.push_back(std::move(tag));
    }
    return tags;
}

void SetPreferredLanguageTagsProvider(PreferredLanguageTagsProvider_t provider)
{
    // Does not touch a list that is already cached, so the provider has to be installed before the
    // first GetPreferredLanguages call to have an effect.
    s_provider.store(provider, std::memory_order_release);
}

void ResetPreferredLanguagesForTests()
{
    TlCriticalSectionLocker lock(s_csTlGetPreferredLanguages);
    // Empties the same vector that GetPreferredLanguages returns by reference, so references
    // obtained earlier see the change.
    s_languages.clear();
    s_bInited.store(false, std::memory_order_release);
}

const std::vector<OsLanguage_e>& GetPreferredLanguages()
{
    if (s_bInited.load(std::memory_order_acquire))
        return s_languages;
    TlCriticalSectionLocker lock(s_csTlGetPreferredLanguages);
    // Checked again under the lock, because another thread may have filled the list while this one
    // waited.
    if (!s_bInited.load(std::memory_order_acquire)) {
        const PreferredLanguageTagsProvider_t provider = s_provider.load(std::memory_order_acquire);
        // The provider runs with the lock held and the flag still unset, so it must not call
        // GetPreferredLanguages itself.
        s_languages = ParsePreferredLanguages(provider != nullptr ? provider() : GetLinuxPreferredLanguageTags());
        s_bInited.store(true, std::memory_order_release);
    }
    return s_languages;
}

OsLanguage_e GetLanguageEnum(unsigned short langId)
{
    // The ids in the table all differ, so the order does not affect the result. The match is
    // exact: 0x0C04 gives 50, while 0x0C07 is not listed and gives the unknown value. An id of 0
    // finds the closing entry 52.
    for (const OsLanguage_e language : sc_localeOrder)
        if (sc_osLanguages[language].langId == langId)
            return language;
    return OsLanguage_Unknown;
}

const OsLanguageInfo* GetLanguageLocalInfo(OsLanguage_e language)
{
    const int value = static_cast<int>(language);
    // 51 is the last real language; entry 52 has no language code and is refused like a value out
    // of range.
    if (value < 0 || value > 51)
        return nullptr;
    return &sc_osLanguages[value];
}

const char* GetLocaleInfo(OsLanguage_e language)
{
    const OsLanguageInfo* info = GetLanguageLocalInfo(language);
    // Null has two meanings for the caller: the value is no language of the table, or its record
    // has no locale, as with 15.
    return info != nullptr ? info->locale : nullptr;
}

bool IsLanguageSupportedByOs(OsLanguage_e)
{
    return true;
}

}  // namespace TlLocalization
