#pragma once
// The constraints mode a cascade runs in: that of its device data, the normal mode without.

#include "core/engine/constrained_set_params.h"

inline PdConstraintsMode_e GetConstraintsMode(const PdConstrainedSetExParams& params)
{
    return params.m_printerData != nullptr ? params.m_printerData->m_constraintsMode : PdConstraintsMode_Normal;
}

// The modes in which the steps for a plug-in host apply (poster printing, the PDF interpreter's
// options and their like): the plug-in mode and its extension.
inline bool PdIsPlugInMode(const PdConstrainedSetExParams& params)
{
    const PdConstraintsMode_e mode = GetConstraintsMode(params);
    return mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended;
}
