#pragma once
// The constraints mode a cascade runs in: that of its device data, the normal mode without.

#include "core/constraints/constrained_set_params.h"

inline PdConstraintsMode_e GetConstraintsMode(const PdConstrainedSetExParams& params)
{
    return params.m_printerData != nullptr ? params.m_printerData->m_constraintsMode : PdConstraintsMode_Normal;
}
