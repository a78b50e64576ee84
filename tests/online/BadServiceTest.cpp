/*
 * Plays the game against a web service that fails in one of six ways, and checks that the screens
 * still respond, that no frame waits for the network and that the save stays as it was. A base
 * class sets up the faulty server and the session options, which the game's fixture then starts
 * from. The single case walks through the screens that use the service, trying to sign in on
 * several of them. The slow service needs its own branches, as its replies never come.
 */
#include "core/ScreenFade.h"
#include "core/saves/ProfileDocument.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Shopping.h"
#include "engine/platform/Http.h"
#include "engine/scene/Scene.h"
#include "online/devices/ScreenDeviceData.h"
#include "online/service/WebInterface.h"
#include "support/GameTest.h"
#include "support/HttpsServer.h"

using namespace engine;

namespace {

enum class Fault { Absent, Slow, Status500, Rubbish, WrongXml, Impostor };

/// A base class, so that the server is there before the game and outlasts it.
struct FaultyService {
    // The impostor differs in its name alone: its certificate is handed to the game as the trusted
    // root, so the name check is what has to refuse it.
    explicit FaultyService(Fault fault) : server(std::in_place, fault == Fault::Impostor ? "elsewhere" : "localhost") {
        const std::string settings = "serviceHost: " + server->Host() + "\ntrustedRoot: " + server->CertificateFile();
        options = {.settings = {DataNode::Parse(settings, "the test's settings")}, .realNetwork = true};
        // The error page and the impostor would sign anybody in, were they believed.
        HttpsServer::Reply reply{"Signed in=7", fault == Fault::Status500 ? 500 : 200};
        // The length is given because the text holds a zero byte, at which a plain literal would
        // be cut off after two characters.
        if (fault == Fault::Rubbish) reply.body = std::string("<\xff\0=&{}%", 8) + std::string(5000, '<');
        if (fault == Fault::WrongXml) reply.body = "<html><body>Welcome to the hotel's network</body></html>";
        server->SetResponder([reply](const HttpsServer::Request&) { return reply; });
        if (fault == Fault::Slow) server->Hang();
        // The settings already hold the server's address, so the game goes on to call a host where
        // nobody answers.
        if (fault == Fault::Absent) server.reset();
    }

    std::optional<HttpsServer> server;
    drive::SessionOptions options;
};

class BadServiceTest : private FaultyService, public testing::WithParamInterface<Fault>, public GameTest {
protected:
    // Bases are built in the order they are declared, so the server and options are ready when
    // GameTest receives them. Changing that order would hand it options not yet built.
    BadServiceTest() : FaultyService(GetParam()), GameTest(options) {}

    /// Lets every reply arrive, unless none ever will.
    void Settle() {
        if (GetParam() != Fault::Slow) {
            EXPECT_TRUE(RunUntilAnswered([] { return HttpQueue::JobCount() == 0; }));
        }
        RunUntil([] { return !ScreenFade::IsFading(); });
        RunFrames(2);
    }

    void FailToSignIn() {
        TapText("Sign In");
        for (const char* field : {"NameField", "PasswordField"}) {
            Tap(*FindObject(field));
            Type("Ann");
        }
        TapText("OK");
        // The slow service brings no error to dismiss, so the form is left while its request is
        // still open.
        if (GetParam() != Fault::Slow) {
            ASSERT_TRUE(RunUntilAnswered([] { return FindObject("Error/Ok"); }));
            Tap(*FindObject("Error/Ok"));
        }
        Tap(*FindObject("NameField")->Parent()->FindChild("Back"));
        EXPECT_FALSE(Shows("MEMBER SIGN IN"));
    }
};

// Against the slow service, a frame that waited for a reply would last until the request timed out.
TEST_P(BadServiceTest, EveryScreenStaysUsableAndNoSaveChanges) {
    drive::CreateSave({.completed = 3});
    OpenScene("SpaceSplash");
    // Taken before the first failed sign-in and compared at the very end, so a change made on any
    // screen along the way would show.
    const std::string saves = ProfileDocument::Read().OuterXml();
    Settle();
    FailToSignIn();
    drive::OpenHub(*this);
    TapText("Leaderboard");
    Settle();
    FailToSignIn();
    TapText("Add-Ins");
    EXPECT_TRUE(Shows("Skill Point Reset"));

    OpenScene("DeviceData");
    Settle();
    FailToSignIn();
    // No sign-in can succeed here, so its completion is called by hand to reach the steps for a
    // signed-in player.
    ScreenDeviceData::mSelf->SignInComplete(7, "Ann");
    TapText("Register Device");
    WebInterface::mSelf->StartRestoreDevice(1);
    Settle();
    // The message must appear once the request has failed, and must not appear while the slow
    // service still keeps it open.
    EXPECT_EQ(Shows("Failed to restore device."), GetParam() != Fault::Slow);
    TapText("Back");
    EXPECT_TRUE(RunUntil([&] { return Shows("MISSION SELECT"); }));
    Settle();

    EXPECT_EQ(ProfileDocument::Read().OuterXml(), saves);
    EXPECT_LT(LongestFrame(), HttpRequest{}.timeout / 2);
    if (GetParam() == Fault::Slow) {
        // Requests still open at the end show that the screens were left without waiting for them.
        EXPECT_GT(Http::PendingCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadServiceTest,
                         testing::Values(Fault::Absent, Fault::Slow, Fault::Status500, Fault::Rubbish, Fault::WrongXml,
                                         Fault::Impostor));

}  // namespace
