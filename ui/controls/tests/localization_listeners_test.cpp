// The UI context's language and measure-unit bookkeeping under a real X server: registrations,
// their removal with their windows, relabelling a list's columns and trailer, reformatting length
// spin controls, and what changing the language or the unit does to the open windows.

#include "ui/controls/ui_context.h"

#include "app_model/set/set_operation.h"
#include "core/definitions/feature_definitions.h"
#include "tests/support/scoped_language_settings.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/label_measures.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t sc_nativeName = 2;  // each language's own name: the text differs per language
constexpr std::uint64_t sc_languageLabel = 653;
constexpr std::uint64_t sc_unitLabel = 685;

// A list control as the bookkeeping sees it: titles and trailer kept as texts.
class FakeList : public wxPanel, public PdLocalizedList {
public:
    explicit FakeList(wxWindow* parent) : wxPanel(parent) {}
    long AddLocalizedColumn(const wxString& title, int alignment) override
    {
        titles.push_back(title);
        alignments.push_back(alignment);
        return static_cast<long>(titles.size()) - 1;
    }
    long GetLocalizedColumnCount() const override { return static_cast<long>(titles.size()); }
    void SetColumnName(unsigned long column, const wxString& title) override { titles.at(static_cast<std::size_t>(column)) = title; }
    void SetTrailerItem(int item, const wxString& text) override
    {
        trailerItem = item;
        trailer = text;
    }
    void SetTrailerItemText(const wxString& text) override { trailer = text; }
    void ReCalcColumnWidths() override { ++recalculations; }

    std::vector<wxString> titles;
    std::vector<int> alignments;
    int trailerItem = -1;
    wxString trailer;
    int recalculations = 0;
};

// A spin control that notes each format it is given.
class FormatNotingSpin : public PdCcSpinCtrl {
public:
    struct Format {
        unsigned long factor, step, minDecimals, maxDecimals, unitLabel;
        bool operator==(const Format& other) const
        {
            return factor == other.factor && step == other.step && minDecimals == other.minDecimals &&
                   maxDecimals == other.maxDecimals && unitLabel == other.unitLabel;
        }
    };
    void UpdateFormat(unsigned long precision, unsigned long step, unsigned long minDecimals, unsigned long maxDecimals,
                      PdUiContext* app, unsigned long unitTextId) override
    {
        formats.push_back({precision, step, minDecimals, maxDecimals, unitTextId});
        PdCcSpinCtrl::UpdateFormat(precision, step, minDecimals, maxDecimals, app, unitTextId);
    }
    std::vector<Format> formats;
};

// Counts its calls and notes whether the top window was frozen meanwhile.
struct RelabelCounter {
    void OnLanguage(PdUiContext* /*context*/, std::uint64_t textId)
    {
        ++calls;
        lastTextId = textId;
        wxWindow* top = wxTheApp->GetTopWindow();
        frozen = frozen && top != nullptr && top->IsFrozen();
    }
    int calls = 0;
    std::uint64_t lastTextId = 0;
    bool frozen = true;
};

std::vector<std::string> UsEnglishPreferred()
{
    return {"en-US"};
}

class LocalizationListenersTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        // Taken before the test's frame exists, which the application would name when none is set.
        m_previousTop = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // The settings write to folders of the test's own; the user's list names US English.
        m_languageSettings.emplace();
        ASSERT_TRUE(m_languageSettings->HasOwnPreferenceFolders());
        ScopedLanguageSettings::PreferLanguagesOf(&UsEnglishPreferred);
        wxTheApp->SetTopWindow(m_frame.get());
    }
    void TearDown() override
    {
        if (m_model == nullptr)
            return;
        m_frame.reset();
        wxTheApp->SetTopWindow(m_previousTop);
        m_languageSettings.reset();
        BoundControlTest::TearDown();
    }

    wxStaticText* NewLabel()
    {
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_frame->GetSizer()->Add(label);
        return label;
    }
    std::size_t EntriesOf(const wxWindow* window) const
    {
        std::size_t n = 0;
        for (const LanguageListener& entry : m_app->GetLanguageListeners())
            n += entry.HasWindow(window) ? 1 : 0;
        return n;
    }
    std::size_t UnitEntriesOf(const PdCcSpinCtrl* spin) const
    {
        std::size_t n = 0;
        for (const MeasureUnitListener& entry : m_app->GetMeasureUnitListeners())
            n += entry.control == spin ? 1 : 0;
        return n;
    }
    FormatNotingSpin* NewSpin()
    {
        auto* spin = new FormatNotingSpin();
        EXPECT_TRUE(spin->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
        m_frame->GetSizer()->Add(spin);
        return spin;
    }
    wxString Text(int language, std::uint64_t id) const
    {
        return wxString::FromUTF8(LocalizeFeature(static_cast<PdLanguage_e>(language), static_cast<unsigned long>(id)));
    }

    wxWindow* m_previousTop = nullptr;
    std::optional<ScopedLanguageSettings> m_languageSettings;
};

TEST_F(LocalizationListenersTest, AWindowRegisteredTwiceKeepsOneEntryWithTheNewerTextUntilItIsDestroyed)
{
    wxStaticText* label = NewLabel();
    EXPECT_EQ(m_app->AutoLocalize(nullptr, sc_languageLabel), nullptr);
    EXPECT_EQ(m_app->AutoLocalize(label, sc_languageLabel), label);
    m_app->AutoLocalize(label, sc_languageLabel);
    EXPECT_EQ(EntriesOf(label), 1u);
    m_app->AutoLocalize(label, sc_nativeName);
    ASSERT_EQ(EntriesOf(label), 1u);
    EXPECT_EQ(m_app->GetLanguageListeners().back().textId, sc_nativeName);
    EXPECT_EQ(label->GetLabel(), m_app->Localize(sc_nativeName));

    // A functor bound again with another text keeps one entry with the newer one too.
    RelabelCounter counter;
    const auto functor = PdNewMemberListener<LocalizationListener>(&counter, &RelabelCounter::OnLanguage);
    const std::size_t before = m_app->GetLanguageListeners().size();
    m_app->BindLocalizationListener(functor, false, sc_languageLabel);
    m_app->BindLocalizationListener(functor, false, sc_unitLabel);
    EXPECT_EQ(m_app->GetLanguageListeners().size(), before + 1);
    m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(counter.lastTextId, sc_unitLabel);
    m_app->UnbindLocalizationListener(functor);

    // Destroyed, it is no longer relabelled.
    const wxWindow* gone = label;
    label->Destroy();
    EXPECT_EQ(EntriesOf(gone), 0u);
    m_app->UpdateBoundLanguageListeners();
}

// Destroys its window the first time it is told of a language.
struct WindowDestroyer {
    void OnLanguage(PdUiContext*, std::uint64_t)
    {
        if (target != nullptr)
            target->Destroy();
        target = nullptr;
    }
    wxWindow* target = nullptr;
};

TEST_F(LocalizationListenersTest, AFunctorThatDestroysALabelledWindowMidPassLeavesTheRestRelabelled)
{
    wxStaticText* doomed = NewLabel();
    wxStaticText* kept = NewLabel();
    WindowDestroyer destroyer{doomed};
    const auto functor = PdNewMemberListener<LocalizationListener>(&destroyer, &WindowDestroyer::OnLanguage);
    m_app->BindLocalizationListener(functor, false, sc_nativeName);
    m_app->AutoLocalize(doomed, sc_nativeName);
    m_app->AutoLocalize(kept, sc_nativeName);

    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    m_app->UpdateBoundLanguageListeners();

    EXPECT_EQ(destroyer.target, nullptr);
    EXPECT_EQ(EntriesOf(doomed), 0u);
    EXPECT_EQ(kept->GetLabel(), "Deutsch");
    m_app->UnbindLocalizationListener(functor);
}

TEST_F(LocalizationListenersTest, AListsColumnsAndTrailerFollowTheLanguageAndAColumnItLostIsSkipped)
{
    EXPECT_EQ(m_app->AddColumnAndAutoLocalize(nullptr, sc_languageLabel, 0), -1);
    m_app->AddTrailerAndAutoLocalize(nullptr, sc_languageLabel, 1);

    auto* list = new FakeList(m_frame.get());
    EXPECT_EQ(m_app->AddColumnAndAutoLocalize(list, sc_languageLabel, 2), 0);
    EXPECT_EQ(m_app->AddColumnAndAutoLocalize(list, sc_nativeName, 0), 1);
    m_app->AddTrailerAndAutoLocalize(list, sc_nativeName, 3);
    EXPECT_EQ(list->titles, (std::vector<wxString>{m_app->Localize(sc_languageLabel), m_app->Localize(sc_nativeName)}));
    EXPECT_EQ(list->alignments, (std::vector<int>{2, 0}));
    EXPECT_EQ(list->trailerItem, 3);
    EXPECT_EQ(list->trailer, m_app->Localize(sc_nativeName));
    // An entry for a sixth column, as if the list had lost columns since.
    for (int i = 2; i < 6; ++i)
        m_app->AddColumnAndAutoLocalize(list, sc_nativeName, 0);
    list->titles.resize(3);

    m_model->GetCurrentLanguage().SetVal(PdLanguage_German);
    const std::list<PdLocalizedList*> relabelled = m_app->UpdateBoundLanguageListeners();
    EXPECT_EQ(relabelled, std::list<PdLocalizedList*>{list}) << "named once";
    EXPECT_EQ(list->titles[1], Text(PdLanguage_German, sc_nativeName));
    EXPECT_EQ(list->titles[2], Text(PdLanguage_German, sc_nativeName));
    EXPECT_EQ(list->titles.size(), 3u);
    EXPECT_EQ(list->trailer, Text(PdLanguage_German, sc_nativeName));

    list->Destroy();
    EXPECT_EQ(EntriesOf(list), 0u);
}

TEST_F(LocalizationListenersTest, ASpinIsReformattedWhenItsUnitIsNotTheCurrentOneOrItIsRegisteredAgain)
{
    m_model->GetCurrentMeasureUnit().SetVal(PdMeasureUnit_Imperial);
    m_app->AddMeasureUnitListener(nullptr, true, 100, 1, 2, 3, 4, 5, 6, 7, 8);
    FormatNotingSpin* spin = NewSpin();
    m_app->AddMeasureUnitListener(spin, true, 100, 1852, 10, 1, 1, 1854, 100, 2, 2);
    ASSERT_EQ(spin->formats.size(), 1u) << "shown metric while the unit is imperial";
    EXPECT_EQ(spin->formats[0], (FormatNotingSpin::Format{2540, 100, 2, 2, 1854}));

    FormatNotingSpin* inches = NewSpin();
    m_app->AddMeasureUnitListener(inches, false, 100, 1852, 10, 1, 1, 1854, 100, 2, 2);
    EXPECT_TRUE(inches->formats.empty()) << "already in the current unit";

    // Registered again: the new formats, applied at once, and still one entry.
    m_app->AddMeasureUnitListener(inches, false, 7, 1852, 10, 1, 1, 1855, 50, 3, 4);
    ASSERT_EQ(inches->formats.size(), 1u);
    EXPECT_EQ(inches->formats[0], (FormatNotingSpin::Format{177, 50, 3, 4, 1855})) << "7 x 25.4 cut to 177";
    EXPECT_EQ(UnitEntriesOf(inches), 1u);

    // A unit switch reformats each, in millimetres.
    m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    ASSERT_EQ(spin->formats.size(), 2u);
    EXPECT_EQ(spin->formats[1], (FormatNotingSpin::Format{100, 10, 1, 1, 1852}));
    EXPECT_EQ(inches->formats.back(), (FormatNotingSpin::Format{7, 10, 1, 1, 1852}));

    const PdCcSpinCtrl* gone = spin;
    spin->Destroy();
    EXPECT_EQ(UnitEntriesOf(gone), 0u);
    EXPECT_EQ(UnitEntriesOf(inches), 1u);
}

TEST_F(LocalizationListenersTest, AUnitSwitchShowsEveryBoundLengthInTheNewUnit)
{
    m_model->GetCoreData().Member<DtHorizontalOverlap>().SetVal(900000);
    auto* unitLabel = new wxStaticText(m_frame.get(), wxID_ANY, "unit");
    auto* spin = new PdCcSpinCtrl();
    ASSERT_TRUE(spin->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
    const auto& options = DtHorizontalOverlap::GetFeatureData().rangeOptions;
    spin->BindCoreDataListener<DtHorizontalOverlap>(
        m_model->GetCoreData().Member<DtHorizontalOverlap>(), m_app, nullptr, unitLabel,
        static_cast<unsigned long>(options.first.unitTextId), static_cast<unsigned long>(options.first.stepValue),
        static_cast<unsigned long>(options.first.minDecimals), static_cast<unsigned long>(options.first.maxDecimals),
        static_cast<unsigned long>(options.inch.unitTextId), static_cast<unsigned long>(options.inch.stepValue),
        static_cast<unsigned long>(options.inch.minDecimals), static_cast<unsigned long>(options.inch.maxDecimals));
    EXPECT_EQ(UnitEntriesOf(spin), 1u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "90.0");

    m_model->SetMeasureUnit(PdMeasureUnit_Imperial);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "3.54");
    EXPECT_EQ(unitLabel->GetLabel(), "inch [0.00...3.54]");
    EXPECT_EQ(spin->GetValue(), 900000);
    m_model->SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "90.0");
    EXPECT_EQ(unitLabel->GetLabel(), "mm [0.0...90.0]");
}

TEST_F(LocalizationListenersTest, ALanguageSwitchRelabelsTheOpenWindowsTwiceWhileFrozen)
{
    wxStaticText* label = NewLabel();
    m_app->AutoLocalize(label, sc_nativeName);
    auto* list = new FakeList(m_frame.get());
    m_app->AddColumnAndAutoLocalize(list, sc_nativeName, 0);
    RelabelCounter counter;
    const auto functor = PdNewMemberListener<LocalizationListener>(&counter, &RelabelCounter::OnLanguage);
    m_app->BindLocalizationListener(functor, false, sc_languageLabel);
    m_frame->Layout();
    ASSERT_GT(TlLabelTextWidth(label, label->GetFont(), label->GetLabel()), 0);
    ASSERT_GT(TlLabelMeasuresCount(), 0u);

    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(TlLabelMeasuresCount(), 0u) << "what was measured for the former texts goes";

    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_German);
    EXPECT_EQ(label->GetLabel(), "Deutsch");
    EXPECT_EQ(list->titles[0], "Deutsch");
    EXPECT_EQ(counter.calls, 2) << "two passes";
    EXPECT_TRUE(counter.frozen) << "the top window is frozen while it is relabelled";
    EXPECT_FALSE(m_frame->IsFrozen()) << "and thawed after";
    EXPECT_EQ(list->recalculations, 1);
    const TlSharedPointer<TlConfig> user = m_model->GetConfig(PdConfigBase::ConfigApplication);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Read(-1L, L"Language"), PdLanguage_German);

    // A language that is not valid becomes US English, the system's language: its key goes.
    m_model->SetLanguage(9);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), PdLanguage_USEnglish);
    EXPECT_EQ(label->GetLabel(), "English");
    EXPECT_FALSE(user->Exists(L"Language"));
    m_app->UnbindLocalizationListener(functor);
}

}  // namespace
