/*
 * Gets the count for the forms member through PdGenericGetCount.
 */
#include "core/ranges/page_specific_count.h"

unsigned short PdGetCount(const DtPageSpecificForms& member)
{
    return PdGenericGetCount(member);
}
