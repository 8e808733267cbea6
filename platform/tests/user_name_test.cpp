/*
 * Checks the local user name against the password database, and the choice between peer and local
 * name by mode.
 */
#include "platform/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(UserNameTest, RealUserFromThePasswordDatabase)
{
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr)
        GTEST_SKIP() << "no password-database entry for this user";
    EXPECT_EQ(TlGetUserName(), entry->pw_name);
}

bool PeerAnswers(std::string& name)
{
    name = "peer-user";
    return true;
}

// Leaves the name untouched and reports no connection, which must lead to the local name.
bool NoPeer(std::string&)
{
    return false;
}

TEST(UserNameTest, PrintDialogModeAsksThePeerAndFallsBack)
{
    const std::string local = TlGetUserName();
    EXPECT_EQ(PdGetUserName(PdPluginModePrintDialog), local);
    PdInstallPeerUserNameSource(&NoPeer);
    EXPECT_EQ(PdGetUserName(PdPluginModePrintDialog), local);
    PdInstallPeerUserNameSource(&PeerAnswers);
    EXPECT_EQ(PdGetUserName(PdPluginModePrintDialog), "peer-user");
    EXPECT_EQ(PdGetUserName(PdPluginModePlix), local);
    // 7 is no named mode; any value but 0 takes the local path.
    EXPECT_EQ(PdGetUserName(static_cast<PdPluginMode_e>(7)), local);
    // The source is process-wide, so it is removed before other tests run.
    PdInstallPeerUserNameSource(nullptr);
}

}  // namespace
