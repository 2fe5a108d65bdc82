/*
 * Returns the macro GNOLVANE_VERSION, which must expand to a C string.
 */
#include "core/program_version.h"

const char* ProgramVersion()
{
    return GNOLVANE_VERSION;
}
