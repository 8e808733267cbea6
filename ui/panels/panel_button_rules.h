#pragma once
// What a panel decides about its own toolbar button from the installed options and the UI state:
// whether it asks to have the button hidden by constraint, and which of its picture sets the button
// wears. A panel writes these rules once, applies them from its own listeners and registers them
// under its class name; the main dialog applies the registered rules to a row whose panel is not
// made yet, so that the toolbar shows the same whether the panel exists or not.

#include <list>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "app_model/listeners/bound_listeners.h"
#include "core/record/trait_reference.h"

class PdAppModel;
class PdCcBitmapButton;

struct PdPanelButtonDecision {
    std::optional<bool> shown;    // the panel asks to show (true) or hide (false) its button by constraint
    std::optional<int> pictures;  // the panel's picture set for its button
};

struct PdPanelButtonRule {
    // The features whose notification decides again, as the panel's listener is bound to them;
    // null: the rule decides only when the panel starts.
    std::list<PdDataTraitReference> (*features)(const PdAppModel& model);
    // What the rule decides when the panel starts (no flags), or after a notification with the
    // flags the panel's listener hears; nothing when that start or pass leaves the button alone.
    PdPanelButtonDecision (*decide)(const PdAppModel& model, const CoreDataUpdateFlags_t* flags);
};

// Puts one of the panel's picture sets on its button.
using PdPutButtonPictures_t = void (*)(PdCcBitmapButton& button, int pictures);

struct PdPanelButtonRules {
    std::vector<PdPanelButtonRule> rules;  // in the order the panel starts and binds them
    PdPutButtonPictures_t putPictures = nullptr;  // null when no rule decides pictures
};

// One namespace-scope instance in the panel's source file registers its rules under the class
// name; a class registers once.
class PdPanelButtonRulesRegistration {
public:
    PdPanelButtonRulesRegistration(const char* className, PdPanelButtonRules rules);
};

// The rules registered under the class name; null when the class has none.
const PdPanelButtonRules* PdFindPanelButtonRules(const wxString& className);
