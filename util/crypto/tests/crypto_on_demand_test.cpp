// The cryptography library's functions through the forwarders that load it on first use, in a
// program that also links the library (as every program with the test servers does): the
// forwarders are the program's own and pass on to the library's, whose state (a thread's error
// queue, a buffer's contents) both sides share.

#include <dlfcn.h>
#include <openssl/bio.h>
#include <openssl/err.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library_on_demand.h"
#include "tests/support/dlopen_notes.h"
#include "util/crypto/aes.h"
#include "util/crypto/sha256.h"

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

// The program carries the note that names the file its forwarders open, as packaging tools read
// it, from the same row: feature, description, priority and the soname found at configure time.
TEST(CryptoOnDemand, TheProgramsPackageNoteNamesTheLibraryItOpens)
{
    const PdDlopenNotes notes = PdReadDlopenNotes("/proc/self/exe");
    ASSERT_TRUE(notes.readable);
    const PdOnDemandLibraryRow& row = PdOnDemandLibraryRowOf(PdLibrary_e::Cryptography);
    EXPECT_EQ(PdDlopenNoteSonames(notes, "cryptography"), std::vector<std::string>{row.soname});
    EXPECT_EQ(std::string(row.soname), "libcrypto.so.3");
    for (const PdDlopenNoteEntry& entry : notes.entries) {
        if (entry.texts.at("feature") != "cryptography")
            continue;
        EXPECT_EQ(entry.texts.at("description"), row.description);
        EXPECT_EQ(entry.texts.at("priority"), "recommended");
    }
}

// A program whose libcrypto cannot be used ciphers and hashes nothing, and says so: every call
// fails as on bad arguments, with its output untouched, instead of ending the program.
class CryptoLibraryMissing : public testing::Test {
protected:
    void SetUp() override { PdOpenLibraryFileForTest<PdLibrary_e::Cryptography>("libpd-no-such-library.so.3"); }
    void TearDown() override { PdOpenLibraryFileForTest<PdLibrary_e::Cryptography>(nullptr); }
};

TEST_F(CryptoLibraryMissing, DigestsAndCiphersRefuseWithTheirOutputUntouched)
{
    testing::internal::CaptureStderr();
    unsigned char digest[32];
    std::memset(digest, 0x5A, sizeof digest);
    const unsigned char text[] = "sheets";
    EXPECT_EQ(SHA256(text, 6, digest), nullptr);
    EXPECT_EQ(SHA256(text, 6, nullptr), nullptr);
    EXPECT_EQ(digest[0], 0x5A);
    sha256_context_st context;
    sha256_starts(&context);
    EXPECT_EQ(context.md_len, 0u) << "a context that could not be started";
    sha256_update(&context, text, 6);
    EXPECT_FALSE(sha256_finish(digest, &context));
    EXPECT_EQ(digest[31], 0x5A);

    const unsigned char key[32] = {1};
    const unsigned char iv[16] = {2};
    unsigned char plain[32] = {3};
    unsigned char cipher[32];
    std::memset(cipher, 0x5A, sizeof cipher);
    EXPECT_FALSE(AES(plain, sizeof plain, 16, cipher, sizeof cipher, key, iv, TlAes::CBC_ENCRYPT));
    EXPECT_EQ(cipher[0], 0x5A);
    aes_context_st schedule{};
    EXPECT_EQ(aes_set_encrypt_key(&schedule, key, 256), -1);
    EXPECT_EQ(schedule.rounds, 0);
    // The forwarders the TLS connections call fail as the library documents its failures.
    EXPECT_EQ(BIO_new_mem_buf(text, 6), nullptr);
    EXPECT_EQ(BIO_free(nullptr), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("the cryptography library libpd-no-such-library.so.3 cannot be loaded"), std::string::npos)
        << told;
}

// A library of the right soname but older than the OpenSSL the driver was built for is refused
// when it is opened, with the versions in its message, and nothing of it is called.
TEST_F(CryptoLibraryMissing, AnOlderOpenSslIsRefusedWhenItOpens)
{
    PdOpenLibraryFileForTest<PdLibrary_e::Cryptography>(TL_OLD_OPENSSL_STUB);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PdOpenLibrary<PdLibrary_e::Cryptography>(), PdLibraryFailure_e::OtherVersion);
    unsigned char digest[32] = {};
    EXPECT_EQ(SHA256(reinterpret_cast<const unsigned char*>("x"), 1, digest), nullptr);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("is OpenSSL 1.1, not the 3."), std::string::npos) << told;
}

}  // namespace
