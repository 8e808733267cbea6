#include "util/crypto/crypto_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function)
{
    // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const TlCryptoLibrary* Open()
{
    // Kept open for the rest of the process: the functions are used until it ends.
    void* library = dlopen(TL_CRYPTO_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static TlCryptoLibrary s_functions{};
    const bool found = Find(library, "AES_set_encrypt_key", s_functions.setEncryptKey) &&
                       Find(library, "AES_set_decrypt_key", s_functions.setDecryptKey) &&
                       Find(library, "AES_encrypt", s_functions.encrypt) &&
                       Find(library, "AES_decrypt", s_functions.decrypt) &&
                       Find(library, "SHA256_Init", s_functions.sha256Init) &&
                       Find(library, "SHA256_Update", s_functions.sha256Update) &&
                       Find(library, "SHA256_Final", s_functions.sha256Final) &&
                       Find(library, "SHA256_Transform", s_functions.sha256Transform);
    return found ? &s_functions : nullptr;
}

}  // namespace

const TlCryptoLibrary* TlGetCryptoLibrary()
{
    // Opened once, by whichever thread comes first; the others wait for it.
    static const TlCryptoLibrary* const s_library = Open();
    return s_library;
}

const TlCryptoLibrary& TlRequireCryptoLibrary()
{
    const TlCryptoLibrary* library = TlGetCryptoLibrary();
    if (library == nullptr) {
        std::fprintf(stderr, "ERROR: %s or one of its functions could not be loaded; nothing can be hashed.\n",
                     TL_CRYPTO_LIBRARY_NAME);
        std::abort();
    }
    return *library;
}

void TlCryptoCleanse(void* data, std::size_t size)
{
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}
