#pragma once

// The executables' own dlopen, which spares Firebird's search for the ICU
// library its hundreds of failing lookups (see IcuProbe.cpp).
namespace IcuProbe {
// False only for a bare ICU library name that no folder the loader searches
// holds; true for every other name.
bool mayExist(const char *file);
// How many lookups this process refused so far.
int refusedLookups();
}
