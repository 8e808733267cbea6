#pragma once
// The size choices: bound choices whose items are the papers of the print queue and of the user (the
// model's paper lists), each item with its own copy of the paper, its name as text and its size in
// the user's unit as tooltip, kept in step with the lists and in the papers' order when hidden
// items come back. The page-size choice selects the paper of the print system's page setup; the
// choices of the sizes derived from papers are in feature_size_choices.h.

#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/platform_data.h"
#include "ui/controls/bound_choice.h"

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

class PdCcSizeChoice : public PdCcChoice {
public:
    // The item value of a paper of that page size.
    using PageSizeMapping_t = std::uint64_t (*)(PdPageSize_e);
    // Whether a paper of the list becomes an item.
    using PaperFilter_t = bool (PdCcSizeChoice::*)(const PdPageSizeData*) const;

    PdCcSizeChoice() = default;
    PdCcSizeChoice(wxWindow* parent, wxWindowID id) : PdCcChoice(parent, id) {}

    using PdCcChoice::MakeNewClientData;
    using PdCcChoice::Show;
    // With a paper, the container owns a copy of it (freed with the container, which a hidden item
    // takes along); without one, a plain container.
    TlCcChoiceContainer* MakeNewClientData(std::uint64_t value, void* paper, const wxString& toolTip) const override;
    // A hidden paper comes back before the first visible paper it sorts before (the papers' order);
    // a hidden item without paper before the first item of a greater value, one without container
    // at the end.
    bool Show(std::uint64_t value) override;

    // Brings the items in line with the paper list: nothing changes while every listed paper (of
    // those the filter takes) equals its item, visible or hidden; else the items are made anew from
    // the list, keeping the items of the keep values, and the selection stays on the kept value or
    // the same name, else goes to the region's default size, else to none. Nothing without an
    // application or mapping.
    virtual void SynchronizePapers(PdUiContext* app, const std::vector<std::uint64_t>& keepValues,
                                   PageSizeMapping_t mapping, PaperFilter_t filter);
    // Every paper's tooltip, hidden ones too, in the current language and unit.
    virtual void SynchronizeToolTips(PdUiContext* app);

    // The item's paper; null for an item without one or no item.
    const PdPageSizeData* GetPageSizeData(int index) const;
    // The paper the item takes the tooltip of.
    static wxString GetPaperSizeToolTip(const PdPageSizeData* paper, PdUiContext* app);

protected:
    // Appends the paper as an item of the value, with its tooltip; the item's index.
    int AppendPaper(const PdPageSizeData& paper, std::uint64_t value, PdUiContext* app);
    // The trim-line size choice places standard sizes before its own custom item, and reads the
    // trim-line paper list in the plug-in mode.
    virtual bool IsTrimLineSizeChoice() const { return false; }
    // The list the items follow.
    const std::list<PdPageSizeData>& GetSynchronizedPapers(PdUiContext& app) const;

private:
    bool PapersDiffer(PdUiContext& app, const std::vector<std::uint64_t>& keepValues, PageSizeMapping_t mapping,
                      PaperFilter_t filter);
    void RebuildPapers(PdUiContext& app, const std::vector<std::uint64_t>& keepValues, PageSizeMapping_t mapping,
                       PaperFilter_t filter);
};

// ---- The bound size choices: what they share ----
//
// Derived binds its own listeners for the feature Dt when there is an application with papers and
// the trait is the working record's; otherwise it stays the plain bound choice of Dt. Derived
// provides
//   SecondaryFeatures(record)            the members whose value notification re-selects the item;
//   ShowSynchronizedValue(app)           after a value notification: synchronise, then select;
//   ChoiceValues(values, flags)          the values of a state notification as item values;
//   ApplySelection(app, value, paper)    the user's selection handed to the model;
//   BindMoreSecondaries(app)             any listener of its own.
template <class Derived, class Dt>
class PdCcBoundSizeChoice : public PdCcSizeChoice {
public:
    using Data_t = BindablePrivateDataEx<Dt>;

    PdCcBoundSizeChoice() = default;
    PdCcBoundSizeChoice(wxWindow* parent, wxWindowID id) : PdCcSizeChoice(parent, id) {}

    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override
    {
        if (app == nullptr || app->GetModel().GetPapers().empty() || &trait != &PdMember<Dt>(app->GetModel())) {
            PdCcSizeChoice::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
            return;
        }
        PdAppModel& model = app->GetModel();
        const TlSharedPointer<CoreDataListener> own = PdNewMemberListener<CoreDataListener>(
            this, &PdCcBoundSizeChoice::ApplyCoreDataUpdateToUi, Data_t(app, this));
        const TlSharedPointer<EventListener> events =
            NewEventListener(this, &PdCcBoundSizeChoice::ApplyUiChangeToCoreData, new Data_t(app, this));
        PdCcSizeChoice::BindToPrinterDriverAndConnectAllEvents(app, trait, own, events);
        model.BindSecondary({model.GetCurrentLanguage(), model.GetCurrentMeasureUnit()},
                            PdNewMemberListener<SecondaryCoreDataListener>(this, &PdCcBoundSizeChoice::RedoToolTips,
                                                                           Data_t(app, this)));
        model.BindSecondary(Derived::SecondaryFeatures(model.GetCoreData()),
                            PdNewMemberListener<SecondaryCoreDataListener>(
                                this, &PdCcBoundSizeChoice::ApplyCoreDataUpdateToUiSecondary, Data_t(app, this)));
        static_cast<Derived*>(this)->BindMoreSecondaries(app);
    }

    // A value notification synchronises and selects; every other flag is the bound choice's.
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values, Data_t& data)
    {
        if (flags.Get() == CoreDataValueChanged) {
            if (data.GetUiContext() != nullptr)
                static_cast<Derived*>(this)->ShowSynchronizedValue(*data.GetUiContext());
            return;
        }
        PdCcChoice::ApplyCoreDataUpdateToUi<Dt>(flags, static_cast<Derived*>(this)->ChoiceValues(values, flags), data);
    }
    void ApplyUiChangeToCoreData(wxCommandEvent& event, Data_t* data)
    {
        if (!PdBeginUiChange(event, data))
            return;
        const int selection = GetSelection();
        if (!HasClientData(selection))
            return;
        static_cast<Derived*>(this)->ApplySelection(*data->GetUiContext(), GetClientDataOption(selection),
                                                    GetPageSizeData(selection));
    }
    void RedoToolTips(CoreDataUpdateFlags_t flags, Data_t& data)
    {
        if (flags.IsSet(CoreDataValueChanged) && data.GetUiContext() != nullptr)
            SynchronizeToolTips(data.GetUiContext());
    }
    void ApplyCoreDataUpdateToUiSecondary(CoreDataUpdateFlags_t flags, Data_t& data)
    {
        if (flags.IsSet(CoreDataValueChanged))
            ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(CoreDataValueChanged), {}, data);
    }

    // The hooks Derived may leave as they are.
    std::list<unsigned long> ChoiceValues(const std::list<unsigned long>& values, CoreDataUpdateFlags_t) const
    {
        return values;
    }
    void BindMoreSecondaries(PdUiContext*) {}
};

// ---- The page-size choice ----

// Its items are the papers in list order; the selection follows the print system's page setup, and a
// user's selection goes to the page setup (the record's page size follows only where its features
// are writable). Only the other platform's layouts show it.
class PdCcPageSizeChoice : public PdCcBoundSizeChoice<PdCcPageSizeChoice, DtPageSize> {
public:
    PdCcPageSizeChoice() = default;
    PdCcPageSizeChoice(wxWindow* parent, wxWindowID id) : PdCcBoundSizeChoice(parent, id) {}

    // With an application that has papers, for the page size: one item per paper (value its page
    // size), the item of the page setup selected (FindBestMatchingIndex); else the options.
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;

    // The values of a state notification: a custom page size stands for every custom item shown;
    // papers added in this run stay disabled when custom sizes are enabled.
    std::list<unsigned long> PdPageSizeOptionsToChoiceOptions(const std::list<unsigned long>& values,
                                                              CoreDataUpdateFlags_t flags) const;

    static std::list<PdDataTraitReference> SecondaryFeatures(const PdCoreData& record);
    void ShowSynchronizedValue(PdUiContext& app);
    std::list<unsigned long> ChoiceValues(const std::list<unsigned long>& values, CoreDataUpdateFlags_t flags) const
    {
        return PdPageSizeOptionsToChoiceOptions(values, flags);
    }
    void ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper);

    wxDECLARE_DYNAMIC_CLASS(PdCcPageSizeChoice);
};

// A standard page size is its own item value; each custom one takes the next value of a counter for
// the whole process (26, 27, …), never given twice.
std::uint64_t PageSizeToChoiceOption(PdPageSize_e pageSize);
// The item that stands for the page setup: the first whose name is the setup's, else whose size is
// the setup's custom size exactly, within 1 mm, or within three points; -1 for none and for a null
// or empty choice. Items without paper never match.
int FindBestMatchingIndex(const PdCcSizeChoice* choice, const PdPlatformData& platform);
// The selected item's value and paper; all bits set and null without a choice or selection.
std::pair<std::uint64_t, const PdPageSizeData*> GetPageSizeDataOfSelected(const PdCcSizeChoice* choice);
