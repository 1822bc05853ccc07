// Open-URL service: which addresses are passed on, and the desktop backend's argument handling.
#include "engine/host/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "temp_dir.h"

namespace sp {
namespace {

TEST(UrlOpener, OnlyHttpsAndMailtoAddressesArePassedOn) {
    // The table pins four rules: the scheme matches in either case, it must start the string (a
    // leading space or dash is refused), something must follow the colon, and a newline or 0x7f
    // refuses the address, while plain spaces in a mailto: address do not.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=org.sugarplum.game", true},
        {"HTTPS://play.google.com/", true},
        {"mailto:to=support@sugarplum-games.example?cc=&subject=Sugarplum Review &body=Write us", true},
        {"MailTo:a@b.example", true},
        {"http://play.google.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"-https://x", false},
        {" https://x", false},
        {"https:", false},
        {"mailto:", false},
        {"", false},
        {"https://x\n--help", false},
        {"https://x\x7f", false},
    };
    for (const Case& c : cases) {
        // A fresh opener and log capture per case keep the counts below about one address alone.
        RecordingUrlOpener urls;
        LogCapture capture;
        EXPECT_EQ(urls.openUrl(c.url), c.allowed) << c.url;
        EXPECT_EQ(capture.count("only https: and mailto: addresses are opened"), c.allowed ? 0 : 1) << c.url;
        // A refused address is recorded as an event too, with opened false; the assertion stops
        // the test before events()[0] could read an empty list.
        ASSERT_EQ(urls.events().size(), 1u);
        EXPECT_EQ(urls.events()[0].opened, c.allowed);
    }
}

TEST(UrlOpener, RecordingOpenerCanAnswerNotOpened) {
    RecordingUrlOpener urls;
    std::vector<UrlEvent> observed;
    urls.addObserver([&](const UrlEvent& e) { observed.push_back(e); });
    EXPECT_TRUE(urls.openUrl("https://a.example/"));
    urls.setAnswer(false);
    // The address is one the filter accepts, so the false result comes from setAnswer alone.
    EXPECT_FALSE(urls.openUrl("mailto:b@c.example"));
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_TRUE(observed[0].opened);
    EXPECT_EQ(observed[1].url, "mailto:b@c.example");
    EXPECT_FALSE(observed[1].opened);
}

// A stand-in for xdg-open that writes each argument on its own line and exits with $FAKE_EXIT.
struct DesktopOpenerTest : ::testing::Test {
    // Must stay the first member: the initialisers of the next two call dir.file().
    test::TempDir dir;
    std::string program = dir.file("fake-xdg-open");
    std::string argsFile = dir.file("args.txt");

    DesktopOpenerTest() {
        Files::writeFileAtomic(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile +
                                            "'\nexit \"${FAKE_EXIT:-0}\"\n");
        // The script is started as a program, so it needs the execute bit.
        chmod(program.c_str(), 0755);
    }
};

TEST_F(DesktopOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // If a shell expanded this text, the touch would create "pwned".
    const std::string url = "mailto:to=a@b.example?subject=Sugarplum Review &body=$(touch " + dir.file("pwned") +
                            ");`id` 'x' \"y\"";
    DesktopUrlOpener urls(program);
    EXPECT_TRUE(urls.openUrl(url));
    // The script prints one line per argument, so a split at the spaces would give several lines
    // and fail here.
    EXPECT_EQ(Files::readFile(argsFile), url + "\n");
    EXPECT_FALSE(Files::exists(dir.file("pwned")));
}

TEST_F(DesktopOpenerTest, AFailingOrMissingOpenerReportsNotOpened) {
    // The script reads this from the environment it inherits; unset below so that later tests get
    // exit code 0 again.
    setenv("FAKE_EXIT", "4", 1);
    DesktopUrlOpener failing(program);
    LogCapture capture;
    EXPECT_FALSE(failing.openUrl("https://play.google.com/"));
    unsetenv("FAKE_EXIT");
    EXPECT_EQ(capture.count("could not open https://play.google.com/ (status 4)"), 1);

    DesktopUrlOpener missing(dir.file("no-such-program"));
    EXPECT_FALSE(missing.openUrl("https://play.google.com/"));
    // The capture still spans both openers, so a count of 1 also shows that the script exiting
    // with 4 did not log this message.
    EXPECT_EQ(capture.count("Cannot start"), 1);
}

}  // namespace
}  // namespace sp
