/*
 * Checks the static text that shows the page setup's size or name, and that two custom-size
 * controls can be created by class name. The fixture puts a label and the text into a test frame
 * with language and measure unit at 0. Each text test writes a page setup, binds the text to
 * DtPageSize and reads the label back after a change of unit, language or page size. A replacement
 * localization source makes a language change visible in the word "Custom".
 */
#include "ui/controls/page_size_controls.h"

#include "core/definitions/feature_definitions.h"
#include "core/localization/localization.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/size_choice_test_support.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// "Custom" in each language, so that a change of the language shows; every other row in English.
class LanguageMarkedCustom : public PdLocalizationSource {
public:
    // The wrapped source is borrowed and must outlive this object. It may be null, in which case
    // the rows passed on to it come back empty.
    explicit LanguageMarkedCustom(const PdLocalizationSource* english) : m_english(english) {}
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        // Language 0 is passed through, so row 889 reads as usual until the language changes;
        // language 3, for example, would give "Custom #3".
        if (textId == 889 && language != 0)
            return "Custom #" + std::to_string(static_cast<int>(language));
        return m_english != nullptr ? m_english->LocalizeFeature(static_cast<PdLanguage_e>(0), textId) : std::string();
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(0); }

private:
    const PdLocalizationSource* m_english;
};

// Installs LanguageMarkedCustom over the source it finds, and puts that back.
class ScopedMarkedCustom {
public:
    // Installing null is the way to get hold of the current source. The members are initialised in
    // declaration order, so m_previous has to stay above m_marked, which is built from it.
    ScopedMarkedCustom() : m_previous(PdInstallLocalizationSource(nullptr)), m_marked(m_previous)
    {
        PdInstallLocalizationSource(&m_marked);
    }
    ~ScopedMarkedCustom() { PdInstallLocalizationSource(m_previous); }
    // The installed pointer is the address of a member, so a copy would leave two objects
    // restoring the same source.
    ScopedMarkedCustom(const ScopedMarkedCustom&) = delete;
    ScopedMarkedCustom& operator=(const ScopedMarkedCustom&) = delete;

private:
    const PdLocalizationSource* m_previous;
    LanguageMarkedCustom m_marked;
};

class PageSizeStaticTextTest : public SizeChoiceTest {
protected:
    void SetUp() override
    {
        SizeChoiceTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function only, so the failure has to be
        // asked for here before m_model and m_frame are used.
        if (HasFatalFailure())
            return;
        m_model->GetCurrentLanguage().SetVal(0);
        m_model->GetCurrentMeasureUnit().SetVal(0);
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_text = new PdCcPageSizeStaticText(m_frame.get(), wxID_ANY, "A4");
        m_sizer->Add(m_label);
        m_sizer->Add(m_text);
    }
    void Bind()
    {
        m_text->BindCoreDataListener<DtPageSize>(Record().Member<DtPageSize>(), m_app, m_label);
        m_frame->Layout();
    }
    bool RecordIs(const PdCoreData& record) const
    {
        // Compares the whole image byte by byte, so a change to any field of the record shows, not
        // just one to the page size.
        return std::memcmp(record.GetImage(), m_model->GetCoreData().GetImage(), sizeof(PdCoreData)) == 0;
    }

    wxStaticText* m_label = nullptr;
    PdCcPageSizeStaticText* m_text = nullptr;
};

TEST_F(PageSizeStaticTextTest, AnUnnamedCustomPageSetupShowsItsSizeInTheUnitWithoutChangingTheRecord)
{
    // The lengths are ten-thousandths of a millimetre: 2970000 / 10000 = 297.0 mm, and 2970000 /
    // 254000 = 11.69 inch.
    SetPageSetup(26, "", 2970000, 4200000);
    Bind();
    EXPECT_EQ(m_text->GetLabel(), "Custom (297.0x420.0 mm)");
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfPageSize.labelTextId));
    PdSaveScreenshot(m_frame.get(), "page_size_static_text");
    const PdCoreData before = Record();
    m_model->Set<DtMeasureUnit>(1);
    EXPECT_EQ(m_text->GetLabel(), "Custom (11.69x16.54 inch)");
    EXPECT_TRUE(RecordIs(before));
}

TEST_F(PageSizeStaticTextTest, ANamedPageSetupShowsItsNameAloneAndFollowsThePageSize)
{
    SetPageSetup(26, "Poster", 2970000, 4200000);
    Bind();
    EXPECT_EQ(m_text->GetLabel(), "Poster");
    SetPageSetup(1, "A4", 0, 0);
    BindablePrivateDataEx<DtPageSize> data(m_app, m_text);
    // The update is handed to the control directly, as a listener call with a value change and no
    // list of values.
    m_text->ApplyCoreDataUpdateToUi<DtPageSize>(CoreDataUpdateFlags_t(CoreDataValueChanged), {}, data);
    EXPECT_EQ(m_text->GetLabel(), "A4");
    m_text->UpdateText(nullptr);
    EXPECT_EQ(m_text->GetLabel(), "A4") << "without an application the text stays";
}

// A page setup that gives a standard size without its paper's name shows that size's name, never
// an empty row; the last standard size is the one before the custom size.
TEST_F(PageSizeStaticTextTest, AnUnnamedStandardPageSetupShowsTheSizesName)
{
    Bind();
    for (const int pageSize : {0, 1, 25}) {
        SCOPED_TRACE(pageSize);
        SetPageSetup(pageSize, "", 0, 0);
        m_text->UpdateText(m_app);
        const wxString expected = m_app->Localize(gc_dfPageSize.options[pageSize].textId);
        // Without this check a missing text would make both sides empty and the comparison below
        // would pass.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(m_text->GetLabel(), expected);
    }
    SetPageSetup(1, "Letter (my paper)", 0, 0);
    m_text->UpdateText(m_app);
    EXPECT_EQ(m_text->GetLabel(), "Letter (my paper)") << "a name the page setup gives still wins";
}

TEST_F(PageSizeStaticTextTest, ALanguageChangeRenewsTheWordCustom)
{
    const ScopedMarkedCustom marked;
    SetPageSetup(26, "", 2970000, 4200000);
    Bind();
    EXPECT_EQ(m_text->GetLabel(), "Custom (297.0x420.0 mm)");
    // Nothing calls UpdateText here: the bound text has to follow the language by itself and keep
    // the size in brackets.
    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(m_text->GetLabel(),
              "Custom #" + std::to_string(static_cast<int>(PdLanguage_German)) + " (297.0x420.0 mm)");
}

TEST(CustomPageSizeControls, LayoutsCreateThemByNameAsBoundSpinControls)
{
    ASSERT_TRUE(StartGui());
    for (const char* name : {"PdCcCustomPageSizeWidth", "PdCcCustomPageSizeHeight"}) {
        // The objects are default-constructed and get no parent window, so the unique_ptr deletes
        // them. An unknown name gives null, which the cast passes on to the expectation.
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        EXPECT_NE(dynamic_cast<PdCcSpinCtrl*>(made.get()), nullptr) << name;
    }
}

}  // namespace
