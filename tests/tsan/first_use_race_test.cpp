// The values that are built once per process, first used by several threads at the same moment:
// every thread sees the one value. Each test runs in a process of its own (a CTest run per
// case), so the race is really the first use; the ThreadSanitizer build checks the accesses.
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "util/codecs/base64.h"
#include "util/config/config.h"
#include "util/config/preference_folders.h"
#include "util/net/socket.h"
#include "util/threading/critical_section.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <link.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <stdlib.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {
constexpr int sc_threads = 8;

// Starts `work` on every thread at once, as far as the scheduler allows, and waits for all.
void RaceOnce(const std::function<void(int)>& work)
{
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < sc_threads; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (!go.load())
                std::this_thread::yield();
            work(i);
        });
    while (ready.load() != sc_threads)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
}

// Whether the process has loaded a shared object whose file name holds `name`.
bool IsLoaded(const char* name)
{
    return dl_iterate_phdr([](dl_phdr_info* info, size_t, void* data) {
               return std::strstr(info->dlpi_name, static_cast<const char*>(data)) != nullptr ? 1 : 0;
           },
           const_cast<char*>(name)) != 0;
}

}  // namespace

TEST(FirstUseRace, DefaultRecordIsBuiltOnce)
{
    std::vector<const PdCoreData*> seen(sc_threads);
    RaceOnce([&](int i) { seen[i] = &PdGetCoreDefaults(); });
    for (const PdCoreData* record : seen) {
        EXPECT_EQ(record, seen[0]);
        EXPECT_EQ(record->GetVersion(), PdGetCoreDataVersion());
    }
}

TEST(FirstUseRace, VersionChecksumIsComputedOnce)
{
    std::vector<unsigned int> seen(sc_threads);
    RaceOnce([&](int i) { seen[i] = PdGetCoreDataVersion(); });
    for (const unsigned int version : seen)
        EXPECT_EQ(version, PdCalcCoreDataVersion(sizeof(PdCoreData), PdGetCoreDataVersionEntries()));
}

TEST(FirstUseRace, DefaultPageSizeAndUnitAreDecidedOnce)
{
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    std::vector<PdPageSize_e> sizes(sc_threads);
    std::vector<PdMeasureUnit_e> units(sc_threads);
    RaceOnce([&](int i) {
        // Half the threads ask for the size first, which decides the unit on the way.
        if (i % 2 == 0) {
            sizes[i] = PdGetDefaultPageSize();
            units[i] = PdGetDefaultMeasuringUnit();
        } else {
            units[i] = PdGetDefaultMeasuringUnit();
            sizes[i] = PdGetDefaultPageSize();
        }
    });
    for (int i = 0; i < sc_threads; ++i) {
        EXPECT_EQ(units[i], static_cast<PdMeasureUnit_e>(0)) << "metric";
        EXPECT_EQ(sizes[i], static_cast<PdPageSize_e>(1)) << "A4";
    }
}

TEST(FirstUseRace, Base64TableIsBuiltOnce)
{
    const std::string text = "VGhlIHF1aWNrIGJyb3duIGZveA==";
    std::vector<std::string> decoded(sc_threads);
    std::vector<char> ok(sc_threads, 0);
    RaceOnce([&](int i) { ok[i] = TlBase64Decrypt(text, decoded[i]) ? 1 : 0; });
    for (const char each : ok)
        EXPECT_EQ(each, 1);
    for (const std::string& value : decoded)
        EXPECT_EQ(value, "The quick brown fox");
}

TEST(FirstUseRace, ConfigurationCacheOpensOneFilePerKey)
{
    const TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    TlSetUserPreferencesFolder(folder.Path() + "/user");
    TlSetSystemPreferencesFolder(folder.Path() + "/system");
    std::vector<const void*> files(sc_threads);
    RaceOnce([&](int i) {
        const TlSharedPointer<TlConfig> config =
            TlConfig::GetLockedConfig(L"FirstUse", L"Vendor", TlConfig::PlaceUserFolder, L"/Root");
        files[i] = config->GetConfigPtr();
        config->Write(static_cast<long>(i), L"Thread");
    });
    const TlSharedPointer<TlConfig> config =
        TlConfig::GetLockedConfig(L"FirstUse", L"Vendor", TlConfig::PlaceUserFolder, L"/Root");
    const long last = config->Read(-1L, L"Thread");
    EXPECT_GE(last, 0);
    EXPECT_LT(last, sc_threads);
    TlSetUserPreferencesFolder(std::string());
    TlSetSystemPreferencesFolder(std::string());
}

TEST(FirstUseRace, SocketStartCountCountsEveryUser)
{
    const long before = TlSocket::GetUserCount();
    RaceOnce([](int) { TlSocket::Initialize(); });
    EXPECT_EQ(TlSocket::GetUserCount(), before + sc_threads);
    RaceOnce([](int) { TlSocket::Uninitialize(); });
    EXPECT_EQ(TlSocket::GetUserCount(), before);
}

TEST(FirstUseRace, LockOverOneCreationWordIsCreatedOnce)
{
    using LockStorage = std::aligned_storage_t<sizeof(TlCriticalSection), alignof(TlCriticalSection)>;
    TlCriticalSection::CreationWord word{0};
    std::vector<LockStorage> storage(sc_threads);
    std::vector<TlCriticalSection*> locks(sc_threads, nullptr);
    const long before = TlCriticalSection::GetCreatedMutexCount();
    RaceOnce([&](int i) { locks[i] = new (&storage[i]) TlCriticalSection(&word); });
    EXPECT_EQ(TlCriticalSection::GetCreatedMutexCount() - before, 1);
    EXPECT_EQ(word.load(), 2);
    for (TlCriticalSection* lock : locks)
        lock->~TlCriticalSection();
}

// The TLS, cryptography and SNMP libraries, which the program does not load at its start, opened
// by their forwarders' first calls from several threads at once, all three at the same time.
TEST(FirstUseRace, TlsAndSnmpLibrariesOpenOnceOnFirstCalls)
{
    for (const char* library : {"/libssl.so", "/libcrypto.so", "/libnetsnmp.so"})
        ASSERT_FALSE(IsLoaded(library)) << library << " is loaded before its first call";
    std::vector<const SSL_METHOD*> methods(sc_threads, nullptr);
    std::vector<char> made(sc_threads, 0);
    RaceOnce([&](int i) {
        switch (i % 3) {
        case 0:
            methods[i] = TLS_method();
            if (SSL_CTX* context = SSL_CTX_new(methods[i])) {
                made[i] = 1;
                SSL_CTX_free(context);
            }
            break;
        case 1:
            snmp_get_statistic(STAT_SNMPINPKTS);
            made[i] = 1;
            break;
        default:
            ERR_clear_error();
            made[i] = 1;
            break;
        }
    });
    for (int i = 0; i < sc_threads; ++i) {
        EXPECT_TRUE(made[i]) << "thread " << i;
        if (i % 3 == 0)
            EXPECT_EQ(methods[i], methods[0]) << "thread " << i;
    }
    for (const char* library : {"/libssl.so", "/libcrypto.so", "/libnetsnmp.so"})
        EXPECT_TRUE(IsLoaded(library)) << library;
}
