#include "ui/controls/ui_context.h"

#include "ui/widgets/label_measures.h"

#include <wx/app.h>

PdUiContext::PdUiContext(PdAppModel& model) : m_model(model)
{
    m_model.SetSettingChangeHook([this](const PdDataTrait& setting, PdAppModel::SettingChangeStep_e step) {
        OnSettingChange(setting, step);
    });
    m_previousFieldProblemTexts = TlSetFieldProblemTexts(
        [this](TlFieldProblem_e problem, std::uint64_t limit) { return FieldProblemText(problem, limit); });
}

PdUiContext::~PdUiContext()
{
    // The model outlives the context.
    m_model.SetSettingChangeHook(nullptr);
    TlSetFieldProblemTexts(m_previousFieldProblemTexts);
}

wxString PdUiContext::FieldProblemText(TlFieldProblem_e problem, std::uint64_t limit) const
{
    switch (problem) {
    case TlFieldProblem_Empty:
        return Localize(sc_fieldEmptyTextId);
    case TlFieldProblem_TooShort:
        return Localize(sc_fieldTooShortTextId) + wxString::Format(" %llu", static_cast<unsigned long long>(limit));
    case TlFieldProblem_TooLong:
        return Localize(sc_fieldTooLongTextId) + wxString::Format(" %llu", static_cast<unsigned long long>(limit));
    case TlFieldProblem_RepeatMismatch:
        return Localize(sc_passwordMismatchTextId);
    case TlFieldProblem_None:
        break;
    }
    return wxString();
}

void PdUiContext::OnSettingChange(const PdDataTrait& setting, PdAppModel::SettingChangeStep_e step)
{
    if (&setting == &m_model.GetCurrentMeasureUnit()) {
        if (step == PdAppModel::SettingStored)
            UpdateMeasureUnitListeners(nullptr);
        return;
    }
    if (&setting != &m_model.GetCurrentLanguage())
        return;
    if (step == PdAppModel::SettingStored) {
        // Every label gets a text of the new language: what was measured for the old ones goes.
        TlClearLabelMeasures();
        if (wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr) {
            BeforeRelabelling(top);
            // One repaint for the whole relabelling.
            top->Freeze();
            m_frozenForLanguage = top;
        }
        // The built-in papers (of a queue that gives none, or of a start without a printer) are
        // named in the language: they are read again before the size choices relabel, which follow
        // the lists. A PLIX start without a printer has the paper names' functor for it; a queue's
        // own papers keep the print system's names.
        if (m_model.ArePapersBuiltIn() && m_model.GetPlixMode() != 2)
            m_model.UpdatePapers();
        // A relabelled window may change what the second pass finds (a list's columns, a label's
        // width): everything is relabelled twice, and the lists measure their columns afresh.
        const std::list<PdLocalizedList*> lists = UpdateBoundLanguageListeners();
        UpdateBoundLanguageListeners();
        for (PdLocalizedList* list : lists)
            list->ReCalcColumnWidths();
        UpdateMeasureUnitListeners(nullptr);
        return;
    }
    if (wxWindow* top = m_frozenForLanguage.get()) {
        m_frozenForLanguage = nullptr;
        top->Layout();
        if (top->IsFrozen())
            top->Thaw();
    }
}
