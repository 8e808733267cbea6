#pragma once
// The files of the embedded resource sets as the build's generator writes them into the program
// (ui/app/resources/generator): each set's pictures in number order, then its layout document.

#include <cstddef>
#include <iterator>

struct PdMemoryFile {
    const char* name;  // in the memory file system, "XRC/DD1"
    const unsigned char* bytes;
    std::size_t size;
    const char* mimeType;
};

struct PdResourceSet {
    const PdMemoryFile* files;
    std::size_t count;
};

extern const PdResourceSet gc_dialogResourceSet;   // "XRC/DD1" ... "XRC/DD76"
extern const PdResourceSet gc_previewResourceSet;  // "XRC/RD1" ... "XRC/RD204"
extern const PdMemoryFile gc_aboutPicture;         // "XRC/AD1"
