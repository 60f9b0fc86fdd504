/*
 * Loads the print system's client library once per process and fills each function pointer by
 * looking up the symbol of the same name.
 */
#include "os/CupsLibrary.h"

namespace os {

const CupsLibrary& CupsLibrary::Get() {
    // A function-local static is initialised only once, even when the first calls come from
    // several threads.
    static const CupsLibrary library("libcups.so.2");
    return library;
}

CupsLibrary::CupsLibrary(const std::string& fileName) : library_(fileName) {
    // The member and the library's function share their name.
#define VELMORA_RESOLVE(function) library_.Resolve(function, #function)
    VELMORA_RESOLVE(cupsGetNamedDest);
    VELMORA_RESOLVE(cupsFreeDests);
    VELMORA_RESOLVE(cupsCopyDestInfo);
    VELMORA_RESOLVE(cupsFreeDestInfo);
    VELMORA_RESOLVE(cupsGetDestMediaDefault);
    VELMORA_RESOLVE(cupsGetDestMediaByName);
    VELMORA_RESOLVE(cupsGetOption);
    VELMORA_RESOLVE(cupsFindDestDefault);
    VELMORA_RESOLVE(ippGetValueTag);
    VELMORA_RESOLVE(ippGetResolution);
    VELMORA_RESOLVE(ippGetString);
    VELMORA_RESOLVE(cupsPrintFile2);
    VELMORA_RESOLVE(cupsLastErrorString);
#undef VELMORA_RESOLVE
}

}  // namespace os
