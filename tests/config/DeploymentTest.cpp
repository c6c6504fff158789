/*
 * Feeds command lines and a settings file to readCommandLine() and checks the settings it fills in
 * and the complaint it writes to stderr. The fixture's read() gives no value when the program may
 * go on, and an exit status when it must end.
 */
#include "config/Deployment.h"

#include <gmock/gmock.h>

#include "support/core/TempFolder.h"

namespace game {
namespace {

using namespace testing;

class CommandLine : public Test {
protected:
    /// The settings file is always the test's own, never the user's.
    std::optional<int> read(std::vector<const char*> arguments, std::string_view file = "") {
        folder.write("client.ini", file);
        // The argument list holds only a pointer into this string, so the string must live until
        // readCommandLine() returns.
        const std::string path = folder.path() / "client.ini";
        // Goes in front of the test's own arguments, because the first entry of an argument list
        // is the program's name.
        arguments.insert(arguments.begin(), {"peach-banner", "--config", path.c_str()});
        internal::CaptureStderr();
        const auto status = readCommandLine(static_cast<int>(arguments.size()), arguments.data(), settings);
        complaint = internal::GetCapturedStderr();
        return status;
    }

    engine::TempFolder folder;
    DeploymentSettings settings;
    // What the latest read() wrote to stderr; each call replaces it.
    std::string complaint;
};

TEST_F(CommandLine, ServerMovesEveryAddressThatIsNotGivenByItself) {
    // The update server keeps its own address even though --server comes after it, while the
    // addresses below follow --server.
    ASSERT_FALSE(read({"--update-server", "https://cdn.example/u/", "--server", "game.example"}));
    EXPECT_EQ(settings.launcherServer, "https://cdn.example/u/");
    EXPECT_EQ(settings.directoryHost(), "game.example");
    EXPECT_THAT(
        (std::array{settings.UPDATE_SERVER, settings.giftCodeUrl, settings.commentUrl, settings.ACTIVITY_SERVER}),
        Each(StartsWith("http://game.example:6780")));
}

TEST_F(CommandLine, WinsOverTheSettingsFile) {
    // Only the port is given in both places, and the 2 of the command line must beat the 1 of the
    // file. The other values come from the file alone and must still arrive; a size of 540x960
    // gives a height of 960.
    ASSERT_FALSE(
        read({"--port", "2"}, "port = 1\nsize = 540x960\nplatform = ios\nlive = false\ntest-directory = test.example"));
    EXPECT_EQ(settings.CONFIG_DIRSVR_PORT, 2);
    EXPECT_EQ(settings.windowHeight, 960);
    EXPECT_EQ(settings.platform, engine::PlatformKind::Ios);
    EXPECT_EQ(settings.directoryHost(), "test.example");
}

TEST_F(CommandLine, AMistakeEndsTheProgramAndNamesTheOption) {
    // Each list begins with the option at fault, so its first entry is also the text that the
    // complaint must contain.
    const std::vector<const char*> mistakes[] = {{"--port", "70000"},
                                                 {"--size", "large"},
                                                 {"--platform", "toaster"},
                                                 {"--server", "a/b"},
                                                 {"--bit", "../../x"},
                                                 {"--colour"},
                                                 {"--update-server", "http://no.slash"}};
    for (const auto& mistake : mistakes) {
        EXPECT_THAT(read(mistake), Optional(Ne(0))) << mistake[0];
        EXPECT_THAT(complaint, HasSubstr(mistake[0]));
    }
    // A misspelt key in the file ends the program just as a wrong option does.
    EXPECT_THAT(read({}, "sever = game.example"), Optional(Ne(0)));
    EXPECT_THAT(complaint, HasSubstr("sever"));
}

}  // namespace
}  // namespace game
