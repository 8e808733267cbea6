#pragma once
// The pictures of the preview set that show a setting (the page preview's sheets and marks, the
// fold, collation, poster, cover, perfect-binding and forms pictures, the keychain button's states
// and the finishing button), and the symbols of the tool bar's panel buttons: each draws what it
// stands for, never its name.

#include <cstddef>
#include <string>

#include "ui/app/resources/generator/pictograms.h"

// Draws the picture of the group (its object-name prefix, "FOLDPREVIEW_IMG_") and name suffix
// into the canvas, which has the picture's size; false for a group this file does not draw.
bool PdDrawSettingPicture(PdCanvas& canvas, const std::string& group, const std::string& name, PdColour accent);

// The tool bar's panels in button order, as the dialog set holds their pictures.
enum PdToolBarSymbol_e : std::size_t {
    ToolBarSymbol_General, ToolBarSymbol_Layout, ToolBarSymbol_Finishing, ToolBarSymbol_Fold,
    ToolBarSymbol_Paper, ToolBarSymbol_Cover, ToolBarSymbol_PerfectBinding, ToolBarSymbol_TraysPps,
    ToolBarSymbol_TabsPps, ToolBarSymbol_TabSettings, ToolBarSymbol_Color, ToolBarSymbol_ColorManagement,
    ToolBarSymbol_Zekt, ToolBarSymbol_Screen, ToolBarSymbol_Forms, ToolBarSymbol_Shifting, ToolBarSymbol_Marks,
    ToolBarSymbol_PostProcessing, ToolBarSymbol_Workflow, ToolBarSymbol_Authentication, ToolBarSymbol_Options,
    ToolBarSymbol_About, ToolBarSymbol_FoldAndFinishing, ToolBarSymbol_Count
};

// A panel button: the face in the accent (0 normal, 1 selected, 2 focused) with the panel's symbol.
void PdDrawToolBarButton(PdCanvas& canvas, PdToolBarSymbol_e symbol, PdColour accent, int look);
