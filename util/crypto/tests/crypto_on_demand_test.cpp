// The cryptography library's functions through the forwarders that load it on first use, in a
// program that also links the library (as every program with the test servers does): the
// forwarders are the program's own and pass on to the library's, whose state (a thread's error
// queue, a buffer's contents) both sides share.

#include <dlfcn.h>
#include <openssl/bio.h>
#include <openssl/err.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(CryptoOnDemand, TheProgramsForwardersPassOnToTheLinkedLibrary)
{
    // The library's own function, found in the objects the loader placed after the program.
    void* const own = dlsym(RTLD_NEXT, "ERR_clear_error");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(reinterpret_cast<void*>(&ERR_clear_error), own)
        << "the program calls the library directly: nothing here tests the forwarders";

    // An error the library's own functions queue is gone once the forwarder cleared the queue.
    ERR_raise(ERR_LIB_SYS, ERR_R_INTERNAL_ERROR);
    EXPECT_NE(ERR_peek_error(), 0u);
    ERR_clear_error();
    EXPECT_EQ(ERR_peek_error(), 0u);

    // A buffer made through a forwarder, read by the library's own function.
    static const char sc_text[] = "sheets";
    BIO* const source = BIO_new_mem_buf(sc_text, static_cast<int>(std::strlen(sc_text)));
    ASSERT_NE(source, nullptr);
    char read[16] = {};
    EXPECT_EQ(BIO_read(source, read, sizeof read), 6);
    EXPECT_STREQ(read, sc_text);
    EXPECT_EQ(BIO_free(source), 1);
}

}  // namespace
