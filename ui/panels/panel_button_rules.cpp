#include "ui/panels/panel_button_rules.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Filled while the program's static objects are made, read only afterwards.
std::map<std::string, PdPanelButtonRules>& Registry()
{
    static std::map<std::string, PdPanelButtonRules> s_registry;
    return s_registry;
}

}  // namespace

PdPanelButtonRulesRegistration::PdPanelButtonRulesRegistration(const char* className, PdPanelButtonRules rules)
{
    Registry().emplace(className, std::move(rules));
}

const PdPanelButtonRules* PdFindPanelButtonRules(const wxString& className)
{
    const auto found = Registry().find(className.utf8_string());
    return found != Registry().end() ? &found->second : nullptr;
}
