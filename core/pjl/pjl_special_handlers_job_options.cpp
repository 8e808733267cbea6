// The job-information, forms, image-shift, trim-line, e-mail and output-method lines. All write
// only; several use keys of their own because their features have none.

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_handlers.h"
#include "core/pjl/pjl_job_comment.h"
#include "core/pjl/pjl_special_handler_helpers.h"
#include "core/pjl/pjl_value_texts.h"

namespace {

constexpr unsigned int sc_noJob = 0xFFFFFFFFu;
constexpr unsigned int sc_coarseGutterFactor = 10;

void Line(std::string* output, const std::string& key, const std::string& value)
{
    PdAppendPjlLine(*output, key, value, AddPJLLine_QuoteWhenNeeded);
}

const char* OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

// A range value in the PJL unit of its own definition.
template <class Dt>
auto Scaled(const PdCoreData& record)
{
    const auto& definition = Dt::GetFeatureData();
    return TlConvertFactor(record.Member<Dt>().Val(), definition.unitValue, definition.factors.pjl);
}

template <class Dt>
bool IsTrue(const PdCoreData& record)
{
    return record.Member<Dt>().Val() == 1;
}

// A form, prepend or append job number, when one is chosen and the job is PostScript.
template <class Dt>
bool StoredJobNumber(const PdCoreData& record, PdJobTicketLanguage_e language, std::string& keyword)
{
    const auto& languages = Dt::GetFeatureData().languages;
    keyword = PdGetPjlKeyword(languages);
    return !keyword.empty() && IsPjlCodeRelevantForPjlMode(language, languages.pjlMode) &&
           record.Member<Dt>().Val() != sc_noJob;
}

template <class Dt>
void WriteJobNumber(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                    PdJobTicketLanguage_e language)
{
    std::string keyword;
    if (PdIsPjlWriting(parser, target, output, source) && StoredJobNumber<Dt>(*source, language, keyword))
        Line(output, keyword, TlConvertToString(source->Member<Dt>().Val()));
}

}  // namespace

template <>
void HandlePjlCodeSingle<DtJobInfo>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                    const PdCoreData* source, PdJobTicketLanguage_e language,
                                    PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source) ||
        !IsPjlCodeRelevantForPjlMode(language, DtJobInfo::GetFeatureData().languages.pjlMode))
        return;
    static const char* const sc_positions[] = {"LEFT", "TOP", "RIGHT", "BOTTOM", "DEFAULT"};
    const unsigned int value = source->Member<DtJobInfo>().Val();
    const bool on = value >= PdJobInfo_Left && value <= PdJobInfo_ControllerDefault;
    Line(output, "CBJOBINFOPRINT", OnOff(on));
    if (!on)
        return;
    Line(output, "CBJOBINFOPOSITION", sc_positions[value - PdJobInfo_Left]);
    if (value == PdJobInfo_ControllerDefault)
        return;
    const PdCoreData& r = *source;
    Line(output, "CBJOBCHARSIZE", PdPjlNumber<DtJobCharSize>(r));
    Line(output, "CBJOBINFOLINES", PdPjlNumber<DtNumLines>(r));
    Line(output, "CBSWDISABLEBACKGROUND", OnOff(IsTrue<DtBackgroundTransparency>(r)));
    Line(output, "CBSWRIPDATE", OnOff(IsTrue<DtPIDateTime>(r)));
    Line(output, "CBSWJOBNAME", OnOff(IsTrue<DtPIJobName>(r)));
    Line(output, "CBSWUSERNAME", OnOff(IsTrue<DtPIUserName>(r)));
    Line(output, "CBSWPRINTERNAME", OnOff(IsTrue<DtPIPrinterAndDeviceName>(r)));
    Line(output, "CBSWMODELNAME", OnOff(IsTrue<DtPIPrinterAndDeviceName>(r)));
    Line(output, "CBSWROMVERSION", OnOff(IsTrue<DtPIRomVersion>(r)));
    Line(output, "CBSWCALIBRATIONDATE", OnOff(IsTrue<DtPILastCalDate>(r)));
    Line(output, "CBSWRGBCONVERSION", OnOff(IsTrue<DtPIRGBProcess>(r)));
    Line(output, "CBSWCMYKCONVERSION", OnOff(IsTrue<DtPICMYKProcess>(r)));
    Line(output, "CBSWTONECURVE", OnOff(IsTrue<DtPIToneCurve>(r)));
    Line(output, "CBSWPUREBLACK", OnOff(IsTrue<DtPIPureBlack>(r)));
    Line(output, "CBSWBLACKOVERPRINT", OnOff(IsTrue<DtPIBlackOverprint>(r)));
    Line(output, "CBSWSPOTCOLOR", OnOff(IsTrue<DtPISpotColor>(r)));
    Line(output, "CBSWALTERNATIVECOLOR", OnOff(IsTrue<DtPIAltColor>(r)));
    Line(output, "CBSWSCREEN", OnOff(IsTrue<DtPIScreen>(r)));
    Line(output, "CBSWDOCUMENTID", OnOff(IsTrue<DtPIDocumentId>(r)));
    Line(output, "CBSWCREATIONDATE", OnOff(IsTrue<DtPIPdfCreationDate>(r)));
    Line(output, "CBSWJOBCOMMENT", OnOff(ShouldCommentBeWritten(r.Member<DtPIComment>(), r.Member<DtJobInfo>())));
}

// "number:0" prints the form once; "number:n" repeats it, n at most 2.
template <>
void HandlePjlCodeSingle<DtJobForm>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                    const PdCoreData* source, PdJobTicketLanguage_e language,
                                    PdSetupCodeMode_e /*mode*/)
{
    std::string keyword;
    if (!PdIsPjlWriting(parser, target, output, source) || !StoredJobNumber<DtJobForm>(*source, language, keyword))
        return;
    const std::string form = TlConvertToString(source->Member<DtJobForm>().Val());
    const auto pattern = source->Member<DtFormPrintPattern>();
    if (pattern == PdFormPrintPattern_Once) {
        Line(output, keyword, form + ":0");
    } else if (pattern == PdFormPrintPattern_Repeated) {
        const unsigned int pages = source->Member<DtJobFormPageCount>().Val();
        Line(output, keyword, form + ":" + TlConvertToString(pages < 2u ? pages : 2u));
    }
}

template <>
void HandlePjlCodeSingle<DtPrepend>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                    const PdCoreData* source, PdJobTicketLanguage_e language,
                                    PdSetupCodeMode_e /*mode*/)
{
    WriteJobNumber<DtPrepend>(parser, target, output, source, language);
}

template <>
void HandlePjlCodeSingle<DtAppend>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                   const PdCoreData* source, PdJobTicketLanguage_e language,
                                   PdSetupCodeMode_e /*mode*/)
{
    WriteJobNumber<DtAppend>(parser, target, output, source, language);
}

// Front and back shifts with gutter and creep; the back mirrors the front for an even shift.
template <>
void HandlePjlCodeSingle<DtImageShiftType>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                           const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const std::string keyword = PdGetPjlKeyword(DtImageShiftType::GetFeatureData().languages);
    if (keyword.empty())
        return;
    const PdCoreData& r = *source;
    const int coarseGutter =
        TlConvertFactor(r.Member<DtGutter>().Val(), DtGutter::GetFeatureData().unitValue, sc_coarseGutterFactor);
    const int fineGutter = Scaled<DtGutter>(r);
    const int creep = Scaled<DtCreep>(r);
    const auto type = r.Member<DtImageShiftType>();
    const bool high = r.Member<DtImposQuality>() == PdImposQuality_High;
    if (creep == 0 && type == PdImageShiftType_Off && (high ? fineGutter : coarseGutter) == 0) {
        Line(output, keyword, "OFF");
        return;
    }
    int frontH = 0;
    int frontV = 0;
    int backH = 0;
    int backV = 0;
    if (type != PdImageShiftType_Off) {
        frontH = Scaled<DtHorizontalShift>(r);
        frontV = Scaled<DtVerticalShift>(r);
        if (type == PdImageShiftType_SeparateFrontBack) {
            backH = Scaled<DtHorizontalShiftBack>(r);
            backV = Scaled<DtVerticalShiftBack>(r);
        } else if (r.Member<DtBinding>() == PdBinding_Top) {
            backH = frontH;
            backV = -frontV;
        } else {
            backH = -frontH;
            backV = frontV;
        }
    }
    Line(output, keyword, "CONTROLLER");
    std::string info;
    for (const int value : {frontH, frontV, coarseGutter, creep, backH, backV, coarseGutter, creep})
        info += (info.empty() ? "" : ",") + TlConvertToString(value);
    Line(output, "IMAGESHIFTINFO", info);
    if (high)
        Line(output, "HIGHPRECISIONIMAGESHIFTINFO", TlConvertToString(fineGutter));
}

template <>
void HandlePjlCodeSingle<DtTrimLine>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                     const PdCoreData* source, PdJobTicketLanguage_e language,
                                     PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdCoreData& r = *source;
    const auto line = r.Member<DtTrimLine>();
    if (line != PdTrimLine_SolidLine && line != PdTrimLine_BrokenLine) {
        Line(output, "PRINTTRIMBOX", "OFF");
        return;
    }
    Line(output, "PRINTTRIMBOX", "ON");
    Line(output, "TRIMBOXLINETYPE", line == PdTrimLine_SolidLine ? "SOLID" : "DASH");
    const bool pdfTrimBox = r.Member<DtTrimUsePdfTrimBox>() == PdTrimUsePdfTrimBox_True;
    if (language == PdJobTicketLanguage_Other)
        Line(output, "USEPDFTRIMBOX", OnOff(pdfTrimBox));
    if (!pdfTrimBox) {
        const unsigned int size = r.Member<DtTrimLineSize>().Val();
        Line(output, "TRIMBOXSIZE", GetPageSizeText(static_cast<PdTrimLineSize_e>(size)));
        if (size == 26 || size == 27) {
            Line(output, "TRIMBOXSIZEWIDTH", PdPjlNumber<DtTrimLineCustomPageSizeWidth>(r));
            Line(output, "TRIMBOXSIZEHEIGHT", PdPjlNumber<DtTrimLineCustomPageSizeHeight>(r));
        }
        Line(output, "BLEEDBOXWIDTH", PdPjlNumber<DtTrimLineMargin>(r));
    }
    static const char* const sc_colours[] = {"CYAN", "MAGENTA", "YELLOW"};
    const unsigned int colour = r.Member<DtTrimLineColor>().Val();
    Line(output, "TRIMBOXLINECOLOR", colour < 3 ? sc_colours[colour] : "BLACK");
    Line(output, "TRIMBOXLINEWIDTH", PdPjlNumber<DtTrimLineWidth>(r));
}

template <>
void HandlePjlCodeSingle<DtSendEMail>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                      const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const auto when = source->Member<DtSendEMail>();
    const char* timing = when == PdSendEMail_OnError ? "ONERROR" : when == PdSendEMail_Always ? "ALWAYS" : nullptr;
    const std::string address = PdStoredPjlText<DtSendEMailAddress>(*source);
    const bool on = timing != nullptr && !address.empty();
    Line(output, "SENDEMAIL", OnOff(on));
    if (!on)
        return;
    Line(output, "SENDEMAILTIMING", timing);
    Line(output, "SENDEMAILADDRESS", address);
}

// Passwords of secure print and of the box folder leave only enciphered.
template <>
void HandlePjlCodeSingle<DtOutputMethod>(const PjlParser* parser, PdCoreData* target, std::string* output,
                                         const PdCoreData* source, PdJobTicketLanguage_e /*language*/,
                                         PdSetupCodeMode_e /*mode*/)
{
    if (!PdIsPjlWriting(parser, target, output, source))
        return;
    const PdCoreData& r = *source;
    const auto method = r.Member<DtOutputMethod>();
    if (method == PdOutputMethod_Secure) {
        PdAppendPjlLine(*output, "OVJOBID", PdStoredPjlText<DtWaitModeSecurePrintId>(r), AddPJLLine_AlwaysQuote);
        PdAppendPjlLine(*output, "HOLDKEY2", PdEncipheredPjlText(PdStoredPjlText<DtWaitModePassword>(r)),
                        AddPJLLine_AlwaysQuote);
    }
    Line(output, "TALMOFORMSAVE", OnOff(method == PdOutputMethod_Form));
    if (method == PdOutputMethod_Hold)
        Line(output, "HOLD", "OVHOLD");
    else if (method == PdOutputMethod_HoldPrint)
        Line(output, "HOLD", "OVHOLDANDPRINT");
    else if (method == PdOutputMethod_HoldNoRip)
        Line(output, "HOLD", "OVHOLDNORIP");
    if (method == PdOutputMethod_SaveInUBAndP || method == PdOutputMethod_SaveInUB) {
        Line(output, "BOXHOLD", method == PdOutputMethod_SaveInUBAndP ? "STOREANDPRINT" : "STORE");
        PdAppendPjlLine(*output, "BOXFOLDERNAME", PdStoredPjlText<DtOutputMethodFolderName>(r), AddPJLLine_AlwaysQuote);
        PdAppendPjlLine(*output, "BOXFOLDERPASSWORD",
                        PdEncipheredPjlText(PdStoredPjlText<DtOutputMethodFolderNamePassword>(r)),
                        AddPJLLine_AlwaysQuote);
        const std::string box = PdStoredPjlText<DtOutputMethodUserBoxName>(r);
        if (!box.empty())
            PdAppendPjlLine(*output, "BOXIDNAME", box, AddPJLLine_AlwaysQuote);
    }
}
