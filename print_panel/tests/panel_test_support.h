#pragma once
// What the panel's tests share: texts that name their row and language, test PPDs made from the
// sample PPD, and a print dialog around one panel.

#include "core/localization/localization.h"
#include "platform/print_dialog.h"
#include "print_panel/settings_panel.h"
#include "tests/support/temp_folder.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// Every row has a text, "<language>:<row>", so a test sees which row in which language was asked.
class RowNamingTexts : public PdLocalizationSource {
public:
    explicit RowNamingTexts(int detected = 0) : m_detected(detected) {}
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        return std::to_string(static_cast<int>(language)) + ":" + std::to_string(textId);
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(m_detected); }

private:
    int m_detected;
};

class ScopedTextSource {
public:
    explicit ScopedTextSource(const PdLocalizationSource* source) : m_previous(PdInstallLocalizationSource(source)) {}
    ~ScopedTextSource() { PdInstallLocalizationSource(m_previous); }
    ScopedTextSource(const ScopedTextSource&) = delete;
    ScopedTextSource& operator=(const ScopedTextSource&) = delete;

private:
    const PdLocalizationSource* m_previous;
};

// The sample PPD with its manufacturer and language replaced and `extra` appended.
class TestPpd {
public:
    explicit TestPpd(const std::string& manufacturerLine = "*Manufacturer: \"ORVANTI\"",
                     const std::string& languageLine = "*LanguageVersion: English", const std::string& extra = "")
    {
        std::string text = ReadWholeFile(PD_SAMPLE_PPD);
        Replace(text, "*Manufacturer: \"ORVANTI\"", manufacturerLine);
        Replace(text, "*LanguageVersion: English", languageLine);
        text += extra;
        const std::string path = m_folder.Path() + "/test.ppd";
        WriteWholeFile(path, text);
        m_ppd = ppdOpenFile(path.c_str());
    }
    ~TestPpd()
    {
        if (m_ppd != nullptr)
            ppdClose(m_ppd);
    }
    TestPpd(const TestPpd&) = delete;
    TestPpd& operator=(const TestPpd&) = delete;

    ppd_file_t* Get() const { return m_ppd; }

private:
    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const std::string::size_type at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    TempFolder m_folder;
    ppd_file_t* m_ppd = nullptr;
};

// An input-slot option the sample PPD lacks, so that the input slot's marks can be seen.
inline std::string InputSlotOption()
{
    return "*OpenUI *InputSlot/Paper Source: PickOne\n*DefaultInputSlot: Tray1\n"
           "*InputSlot Tray1/Tray 1: \"\"\n*InputSlot Tray2/Tray 2: \"\"\n*InputSlot MBT/Bypass Tray: \"\"\n"
           "*CloseUI: *InputSlot\n";
}

// A print dialog with A4 portrait and empty print settings around one panel for an ORVANTI PPD.
class PanelDialog {
public:
    explicit PanelDialog(const std::string& extraPpd = InputSlotOption())
        : m_ppd("*Manufacturer: \"ORVANTI\"", "*LanguageVersion: English", extraPpd)
    {
        pageFormat.paper = {"A4", "A4", 595.0, 842.0};
        callback.printSettings = &settings;
        callback.pageFormat = &pageFormat;
        callback.ppd = m_ppd.Get();
        panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp");
    }

    ppd_file_t* Ppd() const { return m_ppd.Get(); }

    PmPrintSettings settings;
    PmPageFormat pageFormat;
    PmPrintDialogCallback callback;
    std::unique_ptr<com_talmo_ovrx_qav770_129_settings_panel> panel;

private:
    TestPpd m_ppd;
};

// The text value of a key; "<none>" when the key has no value and "<number>" for a number.
inline std::string ValueOf(const PmPrintSettings& settings, const std::string& key)
{
    PmValue_t value;
    if (!settings.GetValue(key, value))
        return "<none>";
    const std::string* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "<number>";
}
