// The date stamp, page and set numbering and copy-protection lines. Each handler writes its whole
// group of lines; all of them write only.

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"

namespace {

// The shared value words; index 0 and any value past a table give its first word.
template <std::size_t N>
const char* WordOf(const char* const (&words)[N], unsigned int value)
{
    return value < N ? words[value] : words[0];
}

constexpr const char* sc_positionWords[] = {"LEFTTOP",     "CENTERTOP",  "RIGHTTOP",     "LEFTCENTER", "CENTER",
                                            "RIGHTCENTER", "LEFTBOTTOM", "CENTERBOTTOM", "RIGHTBOTTOM"};
constexpr const char* sc_colourWords[] = {"BLACK", "RED", "GREEN", "BLUE", "CYAN", "MAGENTA", "YELLOW"};
constexpr const char* sc_fontSizeWords[] = {"8", "10", "12", "14", "8", "10", "12", "14"};
constexpr const char* sc_fontKindWords[] = {"GOTHIC", "GOTHIC", "GOTHIC", "GOTHIC",
                                            "MINCHO", "MINCHO", "MINCHO", "MINCHO"};
static_assert(sizeof(sc_positionWords) / sizeof(*sc_positionWords) == 9, "nine stamp positions");
static_assert(sizeof(sc_colourWords) / sizeof(*sc_colourWords) == 7, "seven stamp colours");

void Line(std::string* output, const char* key, const std::string& value)
{
    PdAppendPjlLine(*output, key, value, AddPJLLine_QuoteWhenNeeded);
}

const char* OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

template <class Dt>
std::string PjlCodeOf(const PdCoreData& record)
{
    const char* code =
        GetPdlCode4Enums(Dt::GetFeatureData(), record.Member<Dt>().Val(), PdPdlLanguages::PdlLanguage_Pjl).first;
    return code != nullptr ? std::string(code) : std::string();
}

template <class Dt>
bool HasKeyword()
{
    return !PdGetPjlKeyword(Dt::GetFeatureData().languages).empty();
}

}  // namespace

template <>
void HandlePjlCodeSingle<DtDateStamp>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                      const PdCoreData* source, PdJobTicketLanguage_e language,
                                      PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) ||
        !IsPjlCodeRelevantForPjlMode(language, DtDateStamp::GetFeatureData().languages.pjlMode))
        return;
    const auto stamp = source->Member<DtDateStamp>();
    Line(output, "DTSTPMODE", OnOff(stamp != PdDateStamp_Off));
    if (stamp == PdDateStamp_Off)
        return;
    Line(output, "DTSTPPAGE", stamp == PdDateStamp_All ? "ALLPAGES" : "FIRSTPAGE");
    static const char* const sc_dateWords[] = {"DATE1", "DATE2", "DATE3", "DATE4", "DATE5"};
    Line(output, "DTSTPDATE", WordOf(sc_dateWords, source->Member<DtDateStyle>().Val()));
    static const char* const sc_timeWords[] = {"OFF", "TIME1", "TIME2"};
    Line(output, "DTSTPTIME", WordOf(sc_timeWords, source->Member<DtTimeStyle>().Val()));
    Line(output, "DTSTPPOSITION", WordOf(sc_positionWords, source->Member<DtDatePosition>().Val()));
    const unsigned int font = source->Member<DtDateFont>().Val();
    Line(output, "DTSTPCHARSIZE", WordOf(sc_fontSizeWords, font));
    Line(output, "DTSTPCHARKIND", WordOf(sc_fontKindWords, font));
    Line(output, "DTSTPCOLOR", WordOf(sc_colourWords, source->Member<DtDateColor>().Val()));
    Line(output, "DTSTPOUTSIDE", OnOff(source->Member<DtDatePrintOnOutside>() == PdDatePrintOnOutside_True));
}

template <>
void HandlePjlCodeSingle<DtPageNumberingMode>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                              const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                              PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) || !HasKeyword<DtPageNumberingMode>())
        return;
    const char* code = GetPdlCode4Enums(DtPageNumberingMode::GetFeatureData(),
                                        source->Member<DtPageNumberingMode>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
                           .first;
    if (code == nullptr)
        return;
    static const std::string sc_key = "PAGESTAMP";
    const std::string start = TlConvertToString(source->Member<DtPageNumberingStartPage>().Val());
    const std::string number = TlConvertToString(source->Member<DtPageNumberingStartingNumber>().Val());
    PdAppendPjlLine(*output, sc_key, std::string(code) + "," + start + "," + number, AddPJLLine_AlwaysQuote);
    if (source->Member<DtPageNumberingMode>() == PdPageNumberingMode_Off)
        return;
    Line(output, "PSTPPOSITION", WordOf(sc_positionWords, source->Member<DtPageNumberingPosition>().Val()));
    Line(output, "PSTPCOLOR", WordOf(sc_colourWords, source->Member<DtPageNumberingColor>().Val()));
    static const char* const sc_typeWords[] = {"TYPE1", "TYPE2", "TYPE3", "TYPE4"};
    Line(output, "PSTPTYPE", WordOf(sc_typeWords, source->Member<DtPageNumberingStyle>().Val()));
    const unsigned int font = source->Member<DtPageNumberingFont>().Val();
    Line(output, "PSTPCHARKIND", WordOf(sc_fontKindWords, font));
    Line(output, "PSTPCHARSIZE", WordOf(sc_fontSizeWords, font));
    Line(output, "PSTPOUTSIDE",
         OnOff(source->Member<DtPageNumberingPrintOnOutside>() == PdPageNumberingPrintOnOutside_True));
}

template <>
void HandlePjlCodeSingle<DtSetNumberingMode>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                             const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                             PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) || !HasKeyword<DtSetNumberingMode>())
        return;
    const char* code = GetPdlCode4Enums(DtSetNumberingMode::GetFeatureData(),
                                        source->Member<DtSetNumberingMode>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
                           .first;
    if (code == nullptr)
        return;
    static const std::string sc_key = "NUMBERING";
    PdAppendPjlLine(*output, sc_key,
                    std::string(WordOf(sc_colourWords, source->Member<DtSetNumberingColor>().Val())) + "," + code +
                        "," + TlConvertToString(source->Member<DtSetNumberingStartingNumber>().Val()),
                    AddPJLLine_AlwaysQuote);
    if (source->Member<DtSetNumberingMode>() == PdSetNumberingMode_Off)
        return;
    static const char* const sc_styleWords[] = {"NUMBERING1", "NUMBERING2", "NUMBERING3", "NUMBERING4"};
    Line(output, "NUMBERINGSTYLE", WordOf(sc_styleWords, source->Member<DtSetNumberingStyle>().Val()));
    Line(output, "NUMBERINGPOSITION", WordOf(sc_positionWords, source->Member<DtSetNumberingPosition>().Val()));
    static const char* const sc_sizeWords[] = {"8", "10", "12", "14", "20", "36"};
    Line(output, "NUMBERINGCHARSIZE", WordOf(sc_sizeWords, source->Member<DtSetNumberingFontSize>().Val()));
    Line(output, "NUMBERINGOUTSIDE",
         OnOff(source->Member<DtSetNumberingPrintOnOutside>() == PdSetNumberingPrintOnOutside_True));
}

// All five lines go out whether protection is on or off.
template <>
void HandlePjlCodeSingle<DtCopyProtection>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) || !HasKeyword<DtCopyProtection>() ||
        !HasKeyword<DtBackPattern>() || !HasKeyword<DtPatternIndex>() || !HasKeyword<DtCopyProtectLanguage>())
        return;
    static const std::string sc_patternSuffix = ",OFF,OFF,OFF,OFF,OFF,OFF,OFF";
    static const std::string sc_indexSuffix = ",0,0,0,0,0,0,0";
    const bool on = source->Member<DtCopyProtection>() != PdCopyProtection_False;
    Line(output, "JIMONMODE", PjlCodeOf<DtCopyProtection>(*source));
    PdAppendPjlLine(*output, "JIMONPATTERN", (on ? "FIXED" : "OFF") + sc_patternSuffix, AddPJLLine_AlwaysQuote);
    Line(output, "JIMONBACKPATTERN", on ? PjlCodeOf<DtBackPattern>(*source) : std::string("OFF"));
    const std::string index = on ? PjlCodeOf<DtPatternIndex>(*source) : std::string("0");
    PdAppendPjlLine(*output, "JIMONPATTERNINDEX", index + sc_indexSuffix, AddPJLLine_AlwaysQuote);
    Line(output, "JIMONLANGUAGE", PjlCodeOf<DtCopyProtectLanguage>(*source));
}
