#pragma once
// The application settings as the options panel binds them, each under its name in upper case:
// check boxes, radio panels, choices, text fields and the three SNMP secrets' password controls.

class Base4Panels;

// Binds every setting the panel's layout has a control for; nothing without an application. The
// authentication values are kept only outside the PLIX mode, so that switch is bound only there.
void PdBindApplicationSettings(const Base4Panels& panel);
