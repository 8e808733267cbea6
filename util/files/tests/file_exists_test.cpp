/*
 * Checks TlFileExists on real files in a fresh temporary folder, which each test empties and
 * removes at its end.
 */
#include "util/files/file_exists.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
std::wstring Widen(const std::string& path)
{
    return std::wstring(path.begin(), path.end());  // the scratch paths are ASCII
}
}  // namespace

TEST(FileExists, IsTrueOnlyForRegularFiles)
{
    char folder[] = "/tmp/tl_file_exists_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/settings.pdcfg";
    std::FILE* stream = std::fopen(file.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);

    EXPECT_TRUE(TlFileExists(Widen(file).c_str()));
    EXPECT_FALSE(TlFileExists(Widen(folder).c_str()));
    EXPECT_FALSE(TlFileExists(Widen(file + ".missing").c_str()));
    // The device exists but is not a regular file.
    EXPECT_FALSE(TlFileExists(L"/dev/null"));
    EXPECT_FALSE(TlFileExists(L""));
    EXPECT_FALSE(TlFileExists(nullptr));

    std::remove(file.c_str());
    rmdir(folder);
}

TEST(FileExists, FindsAFileWithANonAsciiName)
{
    char folder[] = "/tmp/tl_file_exists_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The literal is split because the e would otherwise be read as a third hex digit of \x9F.
    const std::string file = std::string(folder) + "/Gr\xC3\xBC\xC3\x9F" "e.txt";
    std::FILE* stream = std::fopen(file.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);

    // Widen would turn each UTF-8 byte into its own character, so the name is spelled out in wide
    // form.
    const std::wstring wide = Widen(folder) + L"/Gr\u00FC\u00DFe.txt";
    EXPECT_TRUE(TlFileExists(wide.c_str()));

    std::remove(file.c_str());
    rmdir(folder);
}
