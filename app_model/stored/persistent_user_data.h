#pragma once
// The persistent user data: ten features that belong to the user rather than to a job (account
// track, user authentication, relay server), kept per printer and user under "GLOBAL1" to
// "GLOBAL12", read at start-up, saved on OK, carried into records that replace the working record
// and reset in records written to a file. The passwords and the relay-server controls are keychain
// items; the rest are entries of the printer's group. Nothing of this happens in plug-in mode.

#include <wx/string.h>

#include "app_model/set/set_state.h"
#include "core/record/core_data.h"
#include "util/base/shared_pointer.h"
#include "util/config/config.h"

enum PdPersistentUserData_e : int {
    PersistentUserData_Load = 0,    // application or target: the stored values, where they parse
    PersistentUserData_Save = 1,    // source: stored
    PersistentUserData_Copy = 2,    // source and target: target := source
    PersistentUserData_Apply = 3,   // source and application: set in the application
    PersistentUserData_Reset = 4,   // target or application: the defaults
    PersistentUserData_Reset2 = 5,  // the same as 4
};

// The keychain service of the stored passwords and relay-server controls; an item's account is
// "<queue>/GLOBAL<n>".
extern const char sc_userDataKeyChainService[];  // "ORVANTI_X7700_UserData"

// Where a printer's persistent user data are kept: its queue, whose keychain items hold the
// passwords and controls, and its printer's configuration store (none: nothing happens, as in the
// plug-in mode); the first five features take part only with "KeepAuthSettings" 1.
struct PdUserDataPlace {
    wxString queue;
    TlSharedPointer<TlConfig> config;
    bool keepAuthSettings = false;
    // Whether the keychain may be asked ("KeyChain" on): without it the values kept there are
    // neither read nor written, and nothing asks the Secret Service.
    bool keyChain = false;
};

// The application is the Set operation of the model whose values are set; a mode whose arguments
// are missing does nothing.
void PdPersistentUserData(PdPersistentUserData_e mode, const PdCoreData* source, PdSetOperation* app, PdCoreData* target,
                          const PdUserDataPlace& place);
