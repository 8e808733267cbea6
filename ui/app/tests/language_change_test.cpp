// What a change of the language does to the settings application beyond the UI context's
// relabelling: the process locale follows the language, and the paper lists of a start without a
// printer are rebuilt in it.

#include "ui/app/printer_driver_app.h"

#include "core/localization/localization.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"
#include "util/text/os_languages.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t sc_nativeName = 2;  // each language's own name: the text differs per language

// Stands in for the user's preferred languages, so that the machine's own list does not decide
// what the tests see.
std::vector<std::string> UsEnglishPreferred()
{
    return {"en-US"};
}

// Language, modes and process locale outlive a test, so SetUp saves them before it changes
// anything and TearDown puts them back for the tests that follow.
class LanguageChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        ASSERT_NE(m_app, nullptr);
        m_model = &m_app->GetModel();
        m_language = m_model->GetCurrentLanguage().Val();
        m_modes = m_model->GetUiModeFlags();
        // Copied into a string because a later setlocale call may overwrite the buffer it
        // returned.
        m_locale = std::setlocale(LC_ALL, nullptr);
        // The settings write to folders of the test's own; the user's list names US English.
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        TlLocalization::SetPreferredLanguageTagsProvider(&UsEnglishPreferred);
        // The reset follows the change of provider, here and in TearDown, so that no list from the
        // earlier provider stays in use.
        TlLocalization::ResetPreferredLanguagesForTests();
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        // NewLabel adds to this sizer, which the frame owns; without it GetSizer() would return
        // null there.
        m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp; a null model means nothing was
        // saved or changed yet.
        if (m_model == nullptr)
            return;
        // The labels go with their frame before the language is put back.
        m_frame.reset();
        m_model->GetCurrentLanguage().SetVal(m_language);
        m_model->SetUiModeFlags(m_modes);
        std::setlocale(LC_ALL, m_locale.c_str());
        TlLocalization::SetPreferredLanguageTagsProvider(nullptr);
        TlLocalization::ResetPreferredLanguagesForTests();
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }

    wxStaticText* NewLabel()
    {
        // The frame is the parent and deletes the label, so callers keep a plain pointer and must
        // not free it.
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_frame->GetSizer()->Add(label);
        return label;
    }
    wxString Text(int language, std::uint64_t id) const
    {
        return wxString::FromUTF8(LocalizeFeature(static_cast<PdLanguage_e>(language), static_cast<unsigned long>(id)));
    }

    PrinterDriverApp* m_app = nullptr;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<wxFrame> m_frame;
    unsigned char m_language = 0;
    PdAppModel::UiModeFlags_t m_modes;
    std::string m_locale;
    TempFolder m_preferences;
};

TEST_F(LanguageChangeTest, TheProcessLocaleFollowsTheLanguageAndAnInvalidOneFallsBackToUsEnglish)
{
    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_German);
    // Needs de_DE.UTF-8 installed on the machine; otherwise the locale stays as it was, as the
    // next test shows.
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "de_DE.UTF-8");

    // A language that is not valid becomes US English, the system's language.
    m_model->SetLanguage(9);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_USEnglish);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "en_US.UTF-8");
}

TEST_F(LanguageChangeTest, WithoutALocaleForTheLanguageTheTextsSwitchAndTheLocaleStays)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const TempFolder empty;
    ASSERT_FALSE(empty.Path().empty());
    // The C library looks for locales in LOCPATH, so an empty folder there makes the switch to
    // Korean fail even where that locale is installed.
    const ScopedEnvironmentVariable nowhere("LOCPATH", empty.Path().c_str());
    wxStaticText* label = NewLabel();
    m_app->AutoLocalize(label, sc_nativeName);

    m_model->SetLanguage(PdLanguage_Korean);
    EXPECT_EQ(label->GetLabel(), Text(PdLanguage_Korean, sc_nativeName));
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
}

TEST_F(LanguageChangeTest, ThePaperNameFunctorIsOneEntryAndRebuildsThePapersOnlyInPlixModeTwo)
{
    const TlSharedPointer<LocalizationListener> functor = m_app->MakeLocalizationChangeFunctorForPaperNames();
    ASSERT_TRUE(functor);
    // Asking again returns the same object, which lets the two bindings below be recognised as
    // one.
    EXPECT_EQ(m_app->MakeLocalizationChangeFunctorForPaperNames().get(), functor.get());
    EXPECT_TRUE(functor->GetWindows().empty());
    const std::size_t before = m_app->GetLanguageListeners().size();
    m_app->BindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames(), false, 1);
    m_app->BindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames(), false, 2);
    std::size_t entries = 0;
    for (const LanguageListener& entry : m_app->GetLanguageListeners())
        entries += entry.listener.get() == functor.get() ? 1 : 0;
    EXPECT_EQ(entries, 1u);
    // The functor may have been bound before the test: with 4 listeners before, 4 or 5 pass and 6
    // means a duplicate.
    EXPECT_LE(m_app->GetLanguageListeners().size(), before + 1);

    // A start without a printer.
    m_model->InitializePrinterDriverApp(PdAppModel::InitializePrinterDriverAppParameters());
    ASSERT_TRUE(m_model->GetRealPrinterName().empty());

    const struct {
        PdAppModel::UiModeFlags_t modes;
        bool rebuilt;
    } cases[] = {
        {PdAppModel::UiModeFlags_t(), false},
        {PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix), true},  // no printer name: mode 2
    };
    for (const auto& c : cases) {
        m_model->SetUiModeFlags(c.modes);
        // One placeholder paper makes a rebuild visible: without a printer the rebuilt list is
        // empty. With no flags the size stays 1 and empty() is false; with UiMode_Plix it drops to
        // 0 and empty() is true.
        m_model->GetNormalPaperList().assign(1, PdPageSizeData());
        (*functor)(m_app, 1);
        EXPECT_EQ(m_model->GetNormalPaperList().empty(), c.rebuilt) << m_app->GetPlixMode();
    }
    // A null first argument must be tolerated, still in the modes of the last case; the call only
    // has to return.
    m_app->ReLocalizePaperNames(nullptr, 1);
}

}  // namespace
