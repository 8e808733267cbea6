#include "tests/support/rule_setters_test_support.h"

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"

namespace {

constexpr unsigned int sc_chosenForm = 7;
constexpr long long sc_colourForm = 1;
constexpr long long sc_greyForm = 2;

// One form with its companions, written out here apart from the rule setters' own table, so that
// a companion paired with the wrong form shows.
template <class Form, class Resolution, class ScreeningMode, class ColorMode>
struct FormFeatures {
    using Form_t = Form;
    using Resolution_t = Resolution;
    using ScreeningMode_t = ScreeningMode;
    using ColorMode_t = ColorMode;
};

using Forms_t =
    std::tuple<FormFeatures<DtJobForm, DtJobFormResolution, DtJobFormScreeningMode, DtJobFormColorMode>,
               FormFeatures<DtPrepend, DtPrependResolution, DtPrependScreeningMode, DtPrependColorMode>,
               FormFeatures<DtAppend, DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>,
               FormFeatures<DtPageSpecificForms, DtPageSpecificFormsResolution, DtPageSpecificFormsScreeningMode,
                            DtPageSpecificFormsColorMode>>;

template <class Visit>
void ForEachForm(Visit&& visit)
{
    std::apply([&](auto... form) { (visit(form), ...); }, Forms_t());
}

template <class Form>
constexpr bool sc_isList = std::is_same<Form, DtPageSpecificForms>::value;

struct FormListBytes {
    unsigned char bytes[DtPageSpecificForms::sc_count] = {};
};

// A page-specific list of `entries` forms, one page each.
FormListBytes EncodeFormList(unsigned short entries)
{
    PdFormRanges_t list;
    for (unsigned short entry = 1; entry <= entries; ++entry)
        list.emplace_back(sc_chosenForm + entry, PdPageRanges_t{PdPageRange(entry)});
    FormListBytes encoded;
    EXPECT_TRUE(PdEncodeFromList(list, encoded.bytes, sizeof encoded.bytes, nullptr));
    return encoded;
}

class FormRuleTest : public RuleSetterTest {
protected:
    FormRuleTest() { Reset(); }

    void Reset()
    {
        RuleSetterTest::Reset();
        m_chosenList = EncodeFormList(1);
        m_emptyList = EncodeFormList(0);
        // Every companion tells the job's own values, so a companion read for the wrong form
        // changes nothing.
        ForEachForm([this](auto form) {
            PutCompanions<decltype(form)>(Get<DtResolution>(), Get<DtScreeningMode>(), sc_colourForm);
        });
    }

    template <class F>
    void PutCompanions(long long resolution, long long screeningMode, long long colorMode)
    {
        Put<typename F::Resolution_t>(resolution);
        Put<typename F::ScreeningMode_t>(screeningMode);
        Put<typename F::ColorMode_t>(colorMode);
    }

    template <class Form>
    void PutChosen()
    {
        if constexpr (sc_isList<Form>)
            m_record.Member<DtPageSpecificForms>().SetVal(m_chosenList.bytes);
        else
            Put<Form>(sc_chosenForm);
    }

    // The request's value of a chosen form, or of no form (an empty list).
    template <class Form>
    PdSlotValue_t<Form> FormValue(bool chosen) const
    {
        if constexpr (sc_isList<Form>)
            return chosen ? &m_chosenList.bytes : &m_emptyList.bytes;
        else
            return chosen ? sc_chosenForm : static_cast<unsigned int>(sc_noForm);
    }

    template <class Form>
    void RequestForm(bool chosen)
    {
        RequestTogether<Form>(FormValue<Form>(chosen));
    }

    template <class Form>
    bool IsChosen() const
    {
        if constexpr (sc_isList<Form>)
            return PdGetCount(m_record.Member<DtPageSpecificForms>()) != 0;
        else
            return Get<Form>() == sc_chosenForm;
    }

    // The job's resolution, screening mode, colour mode and output method.
    std::tuple<long long, long long, long long, long long> Job() const
    {
        return {Get<DtResolution>(), Get<DtScreeningMode>(), Get<DtColorMode>(), Get<DtOutputMethod>()};
    }

    FormListBytes m_chosenList;
    FormListBytes m_emptyList;
};

}  // namespace

TEST_F(FormRuleTest, ChosenFormBringsResolutionAndScreeningModeToItsOwn)
{
    struct Case {
        long long resolution, screeningMode;  // the job's before
        long long formResolution, formScreeningMode;
    };
    const Case cases[] = {
        {PdResolution_1200dpi, PdScreeningMode_Fixed, PdResolution_600dpi, PdScreeningMode_Custom},
        {PdResolution_600dpi, PdScreeningMode_Custom, PdResolution_1200dpi, PdScreeningMode_Fixed},
        {PdResolution_600dpi, PdScreeningMode_Fixed, PdResolution_600dpi, PdScreeningMode_Fixed},
    };
    ForEachForm([&](auto form) {
        using F = decltype(form);
        for (const Case& c : cases) {
            SCOPED_TRACE(F::Form_t::GetFeatureName());
            SCOPED_TRACE(c.formResolution);
            Reset();
            Put<DtResolution>(c.resolution);
            Put<DtScreeningMode>(c.screeningMode);
            PutCompanions<F>(c.formResolution, c.formScreeningMode, sc_colourForm);
            RequestForm<typename F::Form_t>(true);
            EXPECT_EQ(Get<DtResolution>(), c.formResolution);
            EXPECT_EQ(Get<DtScreeningMode>(), c.formScreeningMode);
            // The job's new values never drop the form that brought them.
            EXPECT_TRUE(IsChosen<typename F::Form_t>());
        }
    });
}

TEST_F(FormRuleTest, JobValuesRequestedWithTheFormKeepTheMismatch)
{
    ForEachForm([&](auto form) {
        using F = decltype(form);
        using Form = typename F::Form_t;
        SCOPED_TRACE(Form::GetFeatureName());
        Reset();
        PutCompanions<F>(PdResolution_600dpi, PdScreeningMode_Custom, sc_colourForm);
        RequestTogether<DtResolution, DtScreeningMode, Form>(PdResolution_1200dpi, PdScreeningMode_Fixed,
                                                             FormValue<Form>(true));
        EXPECT_EQ(Get<DtResolution>(), PdResolution_1200dpi);
        EXPECT_EQ(Get<DtScreeningMode>(), PdScreeningMode_Fixed);
        EXPECT_TRUE(IsChosen<Form>());

        // A companion requested with the resolution changes nothing either.
        Reset();
        PutChosen<Form>();
        RequestTogether<DtResolution, typename F::Resolution_t>(PdResolution_1200dpi, PdResolution_600dpi);
        EXPECT_EQ(Get<DtResolution>(), PdResolution_1200dpi);
    });
}

TEST_F(FormRuleTest, FormColourModeDecidesGreyScale)
{
    struct Case {
        long long colorMode;  // the job's before
        long long formColorMode;
        long long after;
    };
    const Case cases[] = {
        {PdColorMode_Auto, sc_greyForm, PdColorMode_GrayScale},
        {PdColorMode_Color, sc_greyForm, PdColorMode_GrayScale},
        {PdColorMode_GrayScale, sc_greyForm, PdColorMode_GrayScale},
        // Any form not made in grey takes a grey job to Auto, not to Color.
        {PdColorMode_GrayScale, sc_colourForm, PdColorMode_Auto},
        {PdColorMode_GrayScale, 0, PdColorMode_Auto},
        {PdColorMode_Color, sc_colourForm, PdColorMode_Color},
        {PdColorMode_Auto, sc_colourForm, PdColorMode_Auto},
    };
    ForEachForm([&](auto form) {
        using F = decltype(form);
        for (const Case& c : cases) {
            SCOPED_TRACE(F::Form_t::GetFeatureName());
            SCOPED_TRACE(RuleCase(static_cast<int>(&c - cases)));
            // Chosen as a form, and as the colour mode of a form already chosen.
            for (const bool asCompanion : {false, true}) {
                Reset();
                Put<DtColorMode>(c.colorMode);
                if (asCompanion) {
                    PutChosen<typename F::Form_t>();
                    Request<typename F::ColorMode_t>(c.formColorMode);
                } else {
                    Put<typename F::ColorMode_t>(c.formColorMode);
                    RequestForm<typename F::Form_t>(true);
                }
                EXPECT_EQ(Get<DtColorMode>(), c.after) << (asCompanion ? "companion" : "form");
                EXPECT_TRUE(IsChosen<typename F::Form_t>());
            }
        }
    });

    // A colour mode requested with the form stays.
    Reset();
    Put<DtJobFormColorMode>(sc_greyForm);
    RequestTogether<DtColorMode, DtJobForm>(PdColorMode_Color, sc_chosenForm);
    EXPECT_EQ(Get<DtColorMode>(), PdColorMode_Color);
}

TEST_F(FormRuleTest, ChosenFormTakesTheJobOutOfStoringOutputMethods)
{
    struct Case {
        long long outputMethod;
        long long after;
    };
    const Case cases[] = {
        {PdOutputMethod_Form, PdOutputMethod_Print},     {PdOutputMethod_HoldNoRip, PdOutputMethod_Print},
        {PdOutputMethod_Hold, PdOutputMethod_Hold},      {PdOutputMethod_SaveInUB, PdOutputMethod_SaveInUB},
        {PdOutputMethod_Secure, PdOutputMethod_Secure},  {PdOutputMethod_Print, PdOutputMethod_Print},
    };
    ForEachForm([&](auto form) {
        using F = decltype(form);
        for (const Case& c : cases) {
            SCOPED_TRACE(F::Form_t::GetFeatureName());
            SCOPED_TRACE(c.outputMethod);
            Reset();
            Put<DtOutputMethod>(c.outputMethod);
            RequestForm<typename F::Form_t>(true);
            EXPECT_EQ(Get<DtOutputMethod>(), c.after);
        }
    });

    // Requested together, the output method stays.
    Reset();
    RequestTogether<DtOutputMethod, DtPrepend>(PdOutputMethod_Form, sc_chosenForm);
    EXPECT_EQ(Get<DtOutputMethod>(), PdOutputMethod_Form);
}

TEST_F(FormRuleTest, CompanionOfAChosenFormRunsItsOwnRuleAlone)
{
    ForEachForm([&](auto form) {
        using F = decltype(form);
        using Form = typename F::Form_t;
        SCOPED_TRACE(Form::GetFeatureName());

        // The job at 1200 dpi, fixed screen, Auto, output method Form; each companion disagrees.
        const auto start = [&] {
            Reset();
            Put<DtOutputMethod>(PdOutputMethod_Form);
            PutChosen<Form>();
            PutCompanions<F>(PdResolution_600dpi, PdScreeningMode_Custom, sc_greyForm);
        };
        start();
        Request<typename F::Resolution_t>(PdResolution_600dpi);
        EXPECT_EQ(Job(), std::make_tuple(PdResolution_600dpi, PdScreeningMode_Fixed, PdColorMode_Auto,
                                         PdOutputMethod_Form));
        start();
        Request<typename F::ScreeningMode_t>(PdScreeningMode_Custom);
        EXPECT_EQ(Job(), std::make_tuple(PdResolution_1200dpi, PdScreeningMode_Custom, PdColorMode_Auto,
                                         PdOutputMethod_Form));
        start();
        Request<typename F::ColorMode_t>(sc_greyForm);
        EXPECT_EQ(Job(), std::make_tuple(PdResolution_1200dpi, PdScreeningMode_Fixed, PdColorMode_GrayScale,
                                         PdOutputMethod_Form));
        EXPECT_TRUE(IsChosen<Form>());
    });
}

TEST_F(FormRuleTest, WithoutAFormNothingFollows)
{
    ForEachForm([&](auto form) {
        using F = decltype(form);
        using Form = typename F::Form_t;
        SCOPED_TRACE(Form::GetFeatureName());
        const auto start = [&] {
            Reset();
            Put<DtColorMode>(PdColorMode_GrayScale);
            Put<DtOutputMethod>(PdOutputMethod_HoldNoRip);
            PutCompanions<F>(PdResolution_600dpi, PdScreeningMode_Custom, sc_colourForm);
            SeamRecorder::Calls().clear();
        };
        const auto checkUnchanged = [&](const PdCoreData& before, const char* what) {
            EXPECT_TRUE(RecordEquals(before)) << what;
            EXPECT_EQ(Job(), std::make_tuple(PdResolution_1200dpi, PdScreeningMode_Fixed, PdColorMode_GrayScale,
                                             PdOutputMethod_HoldNoRip))
                << what;
        };
        // What the forms panel sends without form data: no form, resolution and screening mode 2,
        // colour mode 3.
        start();
        PdCoreData expected = m_record;
        if constexpr (sc_isList<Form>)
            expected.Member<DtPageSpecificForms>().SetVal(m_emptyList.bytes);
        else
            expected.Member<Form>().SetVal(static_cast<unsigned int>(sc_noForm));
        RequestForm<Form>(false);
        checkUnchanged(expected, "form");

        start();
        expected = m_record;
        expected.Member<typename F::Resolution_t>().SetVal(2);
        Request<typename F::Resolution_t>(2);
        checkUnchanged(expected, "resolution");

        start();
        expected = m_record;
        expected.Member<typename F::ScreeningMode_t>().SetVal(2);
        Request<typename F::ScreeningMode_t>(2);
        checkUnchanged(expected, "screening mode");

        start();
        expected = m_record;
        expected.Member<typename F::ColorMode_t>().SetVal(3);
        Request<typename F::ColorMode_t>(3);
        checkUnchanged(expected, "colour mode");
    });
}

TEST_F(FormRuleTest, LongJobFormIsPrintedOnce)
{
    struct Case {
        unsigned int pages;
        long long pattern;  // before
        long long after;
    };
    const Case cases[] = {
        {2, PdFormPrintPattern_Repeated, PdFormPrintPattern_Repeated},
        {3, PdFormPrintPattern_Repeated, PdFormPrintPattern_Once},
        {0xFFFFFFFFu, PdFormPrintPattern_Repeated, PdFormPrintPattern_Once},
        {5, PdFormPrintPattern_Once, PdFormPrintPattern_Once},
        {0, PdFormPrintPattern_Once, PdFormPrintPattern_Once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Reset();
        Put<DtJobForm>(sc_chosenForm);
        Put<DtFormPrintPattern>(c.pattern);
        Request<DtJobFormPageCount>(c.pages);
        EXPECT_EQ(Get<DtFormPrintPattern>(), c.after);
        EXPECT_EQ(Get<DtJobForm>(), sc_chosenForm);
    }

    // The panel's request for a five-page form.
    Reset();
    RequestTogether<DtJobForm, DtJobFormPageCount, DtJobFormResolution, DtJobFormScreeningMode, DtJobFormColorMode>(
        sc_chosenForm, 5u, PdResolution_1200dpi, PdScreeningMode_Fixed, sc_colourForm);
    EXPECT_EQ(Get<DtFormPrintPattern>(), PdFormPrintPattern_Once);
    EXPECT_EQ(Get<DtJobForm>(), sc_chosenForm);
}

TEST_F(FormRuleTest, RepeatingDropsALongJobForm)
{
    struct Case {
        unsigned int pages;
        long long form;
        long long after;
    };
    const Case cases[] = {
        {3, sc_chosenForm, sc_noForm},
        {2, sc_chosenForm, sc_chosenForm},
        {5, sc_noForm, sc_noForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Reset();
        Put<DtJobForm>(c.form);
        Put<DtJobFormPageCount>(c.pages);
        Put<DtFormPrintPattern>(PdFormPrintPattern_Once);
        Request<DtFormPrintPattern>(PdFormPrintPattern_Repeated);
        EXPECT_EQ(Get<DtJobForm>(), c.after);
        EXPECT_EQ(Get<DtFormPrintPattern>(), PdFormPrintPattern_Repeated);
    }

    // Printing once keeps the form, and a form requested with the pattern stays.
    Reset();
    Put<DtJobForm>(sc_chosenForm);
    Put<DtJobFormPageCount>(4);
    Request<DtFormPrintPattern>(PdFormPrintPattern_Once);
    EXPECT_EQ(Get<DtJobForm>(), sc_chosenForm);
    Reset();
    Put<DtJobFormPageCount>(4);
    RequestTogether<DtFormPrintPattern, DtJobForm>(PdFormPrintPattern_Repeated, sc_chosenForm);
    EXPECT_EQ(Get<DtJobForm>(), sc_chosenForm);
}

TEST_F(FormRuleTest, EmptyPageSpecificListSwitchesRepeatingOff)
{
    struct Case {
        unsigned short entries;
        long long after;
    };
    const Case cases[] = {{0, PdFormRepeatMode_Off}, {1, PdFormRepeatMode_On}, {2, PdFormRepeatMode_On}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Reset();
        Put<DtFormRepeatMode>(PdFormRepeatMode_On);
        const FormListBytes list = EncodeFormList(c.entries);
        RequestTogether<DtPageSpecificForms>(&list.bytes);
        EXPECT_EQ(Get<DtFormRepeatMode>(), c.after);
    }

    // Requested together, the repeat mode stays.
    Reset();
    RequestTogether<DtPageSpecificForms, DtFormRepeatMode>(&m_emptyList.bytes, PdFormRepeatMode_On);
    EXPECT_EQ(Get<DtFormRepeatMode>(), PdFormRepeatMode_On);

    // A list emptied by another rule switches it off as well.
    Reset();
    Put<DtFormRepeatMode>(PdFormRepeatMode_On);
    PutChosen<DtPageSpecificForms>();
    Put<DtPageSpecificFormsResolution>(PdResolution_1200dpi);
    Request<DtResolution>(PdResolution_600dpi);
    EXPECT_EQ(PdGetCount(m_record.Member<DtPageSpecificForms>()), 0);
    EXPECT_EQ(Get<DtFormRepeatMode>(), PdFormRepeatMode_Off);
}

TEST_F(FormRuleTest, FormSettersRunNoWholeJobCheck)
{
    ForEachForm([&](auto form) {
        using F = decltype(form);
        SCOPED_TRACE(F::Form_t::GetFeatureName());
        Reset();
        Put<DtOutputMethod>(PdOutputMethod_Form);
        PutCompanions<F>(PdResolution_600dpi, PdScreeningMode_Custom, sc_greyForm);
        const RunningSetterChecks checks = RunningSetterChecks::For<typename F::Form_t, DtColorMode>(m_record);
        RequestForm<typename F::Form_t>(true);
        ASSERT_EQ(Get<DtColorMode>(), PdColorMode_GrayScale);
        EXPECT_TRUE(checks.Names().empty());
    });
}
