/*
 * Completes a record once with defaults taken from the queue's PPD, the device options and the
 * dialog language. The overload with a printer name opens the PPD and hands it to the main
 * function, which first checks and sets the record's mark. Duplex, face-up and full bleed then go
 * through the constraint engine, and the copy-protection language is written directly at the end.
 * The language source is process-wide and must be installed before a record is completed, because
 * a marked record is not visited again.
 */
#include "core/special_defaults/special_default_settings.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/engine/constrained_set.h"
#include "core/ppd/queue_ppd.h"
#include "util/text/utf8_converter.h"

#include <cups/ppd.h>

#include <atomic>

namespace {

// Atomic, so the source can be exchanged while another thread completes a record.
std::atomic<PdDialogLanguageSource_t> s_dialogLanguageSource{nullptr};

// Copy-protection language by dialog language, in the order of the languages.
constexpr unsigned char sc_copyProtectLanguages[] = {0, 1, 2, 3, 4, 0, 0, 0, 5};

const char* DefaultDuplexCode(int choice)
{
    return gc_dfDefaultDuplex.options[choice].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
}

// Sets the feature through the engine when it differs; true when it did.
template <class Dt>
bool SetWhenDifferent(PdCoreData& record, typename Dt::ConstMember_t value, const PdInstallableOptions* options,
                      std::list<PdDataTraitReference>* changed)
{
    // An equal value skips the engine, so it triggers no dependent changes and does not count as
    // an update.
    if (record.Member<Dt>().Val() == value)
        return false;
    PdConstrainedSet<Dt>(record, value, changed, options, PdConstrainedSetFlags_Verification, nullptr);
    return true;
}

}  // namespace

PdDialogLanguageSource_t PdInstallDialogLanguageSource(PdDialogLanguageSource_t source)
{
    return s_dialogLanguageSource.exchange(source);
}

unsigned char PdCopyProtectLanguageFor(PdLanguage_e language)
{
    const int index = static_cast<int>(language);
    // Guards the table on both sides: index 8 gives 5, while 9 or a negative number falls back to
    // 0.
    if (index < 0 || index >= static_cast<int>(sizeof(sc_copyProtectLanguages)))
        return 0;
    return sc_copyProtectLanguages[index];
}

bool GetDefaultDuplex(bool& on, ppd_file_s* ppd)
{
    if (ppd == nullptr)
        return false;
    const char* keyword = gc_dfDefaultDuplex.languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    const bool offMarked = ppdIsMarked(ppd, keyword, DefaultDuplexCode(PdDefaultDuplex_Off)) != 0;
    const bool onMarked = ppdIsMarked(ppd, keyword, DefaultDuplexCode(PdDefaultDuplex_On)) != 0;
    // Equal flags mean that neither or both choices are marked. The PPD then decides nothing and
    // `on` is left untouched.
    if (offMarked == onMarked)
        return false;
    on = onMarked;
    return true;
}

bool PdUpdateSpecialDefaultSettings(PdCoreData& record, const PdInstallableOptions* options,
                                    PdUpdateSpecialDefaultSettingSource_e source, ppd_file_s* ppd,
                                    std::list<PdDataTraitReference>* changed)
{
    if (record.Member<DtCoreDataLoadedFromPdUi>() == PdCoreDataLoadedFromPdUi_True)
        return false;
    // A reference record passes without the mark, so it can be completed again later.
    if (source == PdUpdateSpecialDefaultSettingSource_Plix || source == PdUpdateSpecialDefaultSettingSource_PrintDialog)
        record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);

    bool updated = false;
    bool duplexOn = false;
    // Without a clear answer from the PPD, duplex keeps the value the record came with.
    if (GetDefaultDuplex(duplexOn, ppd))
        updated |= SetWhenDifferent<DtDuplex>(record, duplexOn ? PdDuplex_True : PdDuplex_False, options, changed);
    if (source == PdUpdateSpecialDefaultSettingSource_Plix) {
        // Null options skip only face-up; full bleed is still set.
        if (options != nullptr && options->Member<DtFactoryDefaultModeFaceUp>().Val() == 1)
            updated |= SetWhenDifferent<DtFaceUp>(record, PdFaceUp_True, options, changed);
        updated |= SetWhenDifferent<DtFullBleed>(record, PdFullBleed_True, options, changed);
    }
    // Loaded once into a local, so removing the source between the test and the call cannot lead
    // to a null call.
    if (const PdDialogLanguageSource_t dialogLanguage = s_dialogLanguageSource.load()) {
        const unsigned char language = PdCopyProtectLanguageFor(dialogLanguage());
        if (record.Member<DtCopyProtectLanguage>().Val() != language) {
            record.Member<DtCopyProtectLanguage>().SetVal(language);
            updated = true;
        }
    }
    return updated;
}

bool PdUpdateSpecialDefaultSettings(PdCoreData& record, const PdInstallableOptions* options,
                                    const wchar_t* realPrinterName, PdUpdateSpecialDefaultSettingSource_e source)
{
    if (realPrinterName == nullptr)
        return false;
    // The PPD object has to outlive the call below, which works on the pointer it hands out.
    const PdQueuePpd ppd(TlUtf8Converter(realPrinterName).c_str());
    return PdUpdateSpecialDefaultSettings(record, options, source, ppd.Get(), nullptr);
}
