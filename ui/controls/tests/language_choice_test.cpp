/*
 * Checks a choice control that lists nine languages by their own names and passes a selection on
 * to the model's language setting. The fixture redirects the stored language settings, creates the
 * control by its class name and reads the items back as texts and values. One test binds the
 * control to the setting, while the others call FillWithFeature directly with values inside and
 * outside the list. The preferred languages and the localization source are replaced for some
 * checks, and the source has to be put back before the replacement goes out of scope.
 */
#include "ui/controls/language_choice.h"

#include "core/definitions/feature_definitions.h"
#include "core/localization/localization.h"
#include "tests/support/scoped_language_settings.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// PreferredTags is handed over as a plain function pointer, which cannot carry data, so a test
// sets its tags through this variable.
std::vector<std::string> s_preferredTags;
std::vector<std::string> PreferredTags()
{
    return s_preferredTags;
}

// A source that detects a language the driver does not have.
class DetectsNoDriverLanguage : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long) const override { return "text"; }
    // The list has the values 0 to 8, so 42 matches no item.
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(42); }
};

class LanguageChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // A user's choice stores the language: in folders of the test's own.
        m_languageSettings.emplace();
        ASSERT_TRUE(m_languageSettings->HasOwnPreferenceFolders());
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        // The control is made without a parent or window; Create below supplies both, and the
        // frame then owns it.
        m_choice = dynamic_cast<PdCcLanguageChoice*>(wxCreateDynamicObject("PdCcLanguageChoice"));
        ASSERT_NE(m_choice, nullptr) << "the layout loader makes it by name";
        ASSERT_TRUE(m_choice->Create(m_frame.get(), wxID_ANY));
        m_sizer->Add(m_label);
        m_sizer->Add(m_choice);
        m_frame->Layout();
    }
    // The windows go first, while the test's own settings are still in force. If SetUp stopped
    // early the optional is empty and reset does nothing.
    void TearDown() override
    {
        BoundControlTest::TearDown();
        m_languageSettings.reset();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            texts.push_back(m_choice->GetString(i).utf8_string());
        return texts;
    }
    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            values.push_back(m_choice->GetClientDataOption(static_cast<int>(i)));
        return values;
    }

    wxStaticText* m_label = nullptr;
    PdCcLanguageChoice* m_choice = nullptr;
    std::optional<ScopedLanguageSettings> m_languageSettings;
};

// The position of a name is its language value: German is 3 and Japanese is 8. The French literal
// is split because "a" is a hex digit and would otherwise become part of the escape before it.
const std::vector<std::string> sc_nativeNames = {
    "English", "Fran\xC3\xA7" "ais", "Italiano", "Deutsch", "Espa\xC3\xB1ol",
    "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87",  // 简体中文
    "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",              // 한국어
    "\xE4\xB8\xAD\xE5\x9C\x8B\xE5\x82\xB3\xE7\xB5\xB1",  // 中國傳統
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",              // 日本語
};

TEST_F(LanguageChoiceTest, ListsEveryLanguageByItsOwnNameWhateverTheDialogsLanguage)
{
    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    m_choice->BindCoreDataListener<DtLanguage>(m_model->GetCurrentLanguage(), m_app, m_label);
    EXPECT_EQ(Texts(), sc_nativeNames);
    EXPECT_EQ(Values(), (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_choice->GetSelection(), 3);
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(653)) << "the label is in the dialog's language";

    // Relabelling the dialog leaves the items as they are.
    m_model->GetCurrentLanguage().SetVal(PdLanguage_Japanese);
    m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(Texts(), sc_nativeNames);

    // A user's choice goes to the language setting.
    m_choice->SetSelection(4, true);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_Spanish);
    EXPECT_EQ(Texts(), sc_nativeNames);
}

TEST_F(LanguageChoiceTest, AValueOfNineOrMoreSelectsTheDetectedLanguageElseTheFirst)
{
    // Portuguese is not among the nine languages, so the second tag decides and Japanese, item 8,
    // is expected.
    s_preferredTags = {"pt-BR", "ja-JP"};
    ScopedLanguageSettings::PreferLanguagesOf(&PreferredTags);
    for (const unsigned long value : {9ul, 200ul}) {
        m_choice->FillWithFeature(gc_dfLanguage, m_app, value);
        EXPECT_EQ(m_choice->GetSelection(), 8) << value;
    }
    // 7 is a value in the list, so it is selected directly and the preferred tags play no part.
    m_choice->FillWithFeature(gc_dfLanguage, m_app, 7ul);
    EXPECT_EQ(m_choice->GetSelection(), 7);

    const DetectsNoDriverLanguage source;
    const PdLocalizationSource* previous = PdInstallLocalizationSource(&source);
    m_choice->FillWithFeature(gc_dfLanguage, m_app, 9ul);
    EXPECT_EQ(m_choice->GetSelection(), 0);
    EXPECT_EQ(m_choice->GetCount(), 9u);
    // The source is a local object, so the earlier one must be back before the test ends. The
    // checks above are non-fatal, so this line is reached even when they fail.
    PdInstallLocalizationSource(previous);
}

TEST_F(LanguageChoiceTest, AnyOtherFeatureFillsAsAPlainBoundChoice)
{
    auto* plain = new PdCcChoice(m_frame.get(), wxID_ANY);
    for (const unsigned long value : {1ul, 99ul}) {
        plain->FillWithFeature(gc_dfColorMode, m_app, value);
        m_choice->FillWithFeature(gc_dfColorMode, m_app, value);
        // Fatal, because the loop below uses one index for both controls.
        ASSERT_EQ(m_choice->GetCount(), plain->GetCount());
        for (unsigned int i = 0; i < plain->GetCount(); ++i) {
            EXPECT_EQ(m_choice->GetString(i), plain->GetString(i));
            EXPECT_EQ(m_choice->GetClientDataOption(static_cast<int>(i)), plain->GetClientDataOption(static_cast<int>(i)));
        }
        EXPECT_EQ(m_choice->GetSelection(), plain->GetSelection()) << value;
    }
    // Without an application it appends nothing, like the plain choice.
    m_choice->FillWithFeature(gc_dfLanguage, nullptr, 0ul);
    // The control was filled just before, so a count of zero also shows that the old items are
    // removed.
    EXPECT_EQ(m_choice->GetCount(), 0u);
}

}  // namespace
