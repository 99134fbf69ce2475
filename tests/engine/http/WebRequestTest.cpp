/*
 * Sends real requests to local servers and files and checks the text, saved file, result or error
 * that comes back. Nginx covers ordinary serving, TLS and connection reuse, while the scripted
 * server produces replies that a proper server would not, such as bodies that are cut short or
 * stall. Most tests go through one blocking fetch; those about progress, aborting and quitting
 * hold the requests themselves. Settings are applied by a restart of the engine, so a changed
 * CaFile counts from then on. The last test parses and escapes addresses without any engine.
 */
#include <set>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/http/Url.h"
#include "engine/http/WebRequest.h"
#include "support/EngineTest.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using Result = WebRequest::Result;
using Fault = HttpReply::Fault;

class WebRequestThread : public EngineTest {
protected:
    // Blocks until the request has ended, whether well or badly, so callers can read the result at
    // once.
    static WebRequest Fetch(WebRequestOptions request) {
        WebRequest sent(std::move(request));
        sent.WaitUntilDone();
        return sent;
    }

    // Replaces the CaFile of an earlier call, so one certificate is trusted at a time.
    void Trust(const Certificate& certificate) {
        options.settings["CaFile"] = certificate.path();
        Restart();
    }
};

TEST_F(WebRequestThread, FetchesIntoMemoryAndFilesOverOneConnection) {
    Nginx server({.directives = "location /old { return 302 /big; }"});
    const std::string big(3 << 20, 'x');
    server.root.Write("big", big);
    server.root.Write("a b/é.txt", "text");
    server.root.Write("empty", "");

    EXPECT_EQ(Fetch({.url = server.Url("/a b/é.txt")}).text(), "text");
    // The target folder "new" does not exist yet and has to be made by the download. The expected
    // size is that of the body behind the redirect.
    EXPECT_EQ(Fetch({.url = server.Url("/old"), .savePath = folder / "new/big", .expectedSize = big.size()}).error(),
              "");
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 3 MiB.
    EXPECT_TRUE(File::ReadAllText(folder / "new/big") == big);
    EXPECT_TRUE(Fetch({.url = server.Url("/empty"), .savePath = folder / "empty"}).succeeded());
    EXPECT_EQ(File::Size(folder / "empty"), 0u);

    // Four entries are due, since the redirect counts twice: "/a b/é.txt", "/old", "/big" and
    // "/empty". The server may write its log after the reply has arrived, hence the stepping.
    ASSERT_TRUE(StepUntil([&] { return server.accessLog().size() == 4; }));
    std::set<std::string> connections;
    // The first field of a log entry identifies the connection, so a set of one element proves
    // that it was reused.
    for (const std::string& line : server.accessLog()) connections.emplace(Strings::Split(line, ' ')[0]);
    EXPECT_EQ(connections.size(), 1u);
}

TEST_F(WebRequestThread, AFailureLeavesTheOldFileAndNothingElse) {
    // Eight bytes are expected in each case. The first two replies have the right length but a bad
    // status, and the 302 names no place to go to. The others break off, or are whole but one byte
    // too short or too long.
    const struct {
        HttpReply reply;
        Result result;
    } kCases[] = {
        {{.status = 404, .body = "12345678"}, Result::ProtocolError},
        {{.status = 302, .body = "12345678"}, Result::ProtocolError},
        {{.body = "12345678", .fault = Fault::CutShort}, Result::ConnectionError},
        {{.body = "1234567"}, Result::ConnectionError},
        {{.body = "123456789"}, Result::ConnectionError},
    };
    ScriptedServer server;
    const std::string path = folder.Write("saved/file", "old");
    for (const auto& [reply, result] : kCases) {
        server.Answer("/file", {reply});
        EXPECT_EQ(Fetch({.url = server.Url("/file"), .savePath = path, .expectedSize = 8}).result(), result)
            << reply.body;
        EXPECT_EQ(File::ReadAllText(path), "old");
        // The listing also shows that no partial download is left beside the old file.
        EXPECT_THAT(Directory::ListFiles(folder / "saved"), ElementsAre("file"));
    }
    // "saved/file" is a file, so nothing can be stored below it. The next request goes to a port
    // where nobody listens, and the last has a header value that would otherwise become two
    // headers.
    EXPECT_EQ(Fetch({.url = server.Url("/file"), .savePath = path + "/below"}).result(), Result::DataProcessingError);
    EXPECT_EQ(Fetch({.url = fmt::format("http://127.0.0.1:{}/", FreePort())}).result(), Result::ConnectionError);
    EXPECT_THAT(Fetch({.url = server.Url("/"), .headers = {"A: b\r\nC: d"}}).error(), HasSubstr("line break"));
}

TEST_F(WebRequestThread, TellsWhetherTheLengthWasKnownBeforeTheBodyArrived) {
    const HttpReply measured{.body = "12345678"}, unmeasured{.body = "12345678", .withoutLength = true};
    const struct {
        HttpReply reply;
        std::optional<uint64_t> expectedSize;
        bool known;
    } kCases[] = {
        {measured, std::nullopt, true},
        {unmeasured, std::nullopt, false},
        {unmeasured, 8, true},
        // A redirect's own length says nothing of the body that it leads to.
        {{.status = 302, .body = "moved", .headers = {"Location: /unmeasured"}}, std::nullopt, false},
    };
    ScriptedServer server;
    server.Answer("/unmeasured", {unmeasured});
    for (const auto& [reply, expectedSize, known] : kCases) {
        server.Answer("/file", {reply});
        const WebRequest request = Fetch({.url = server.Url("/file"), .expectedSize = expectedSize});
        EXPECT_EQ(request.text(), "12345678");
        // By now 8 bytes have been received in each case, so this also checks that counting them
        // does not pass for knowing the length beforehand.
        EXPECT_EQ(request.isLengthKnown(), known) << reply.status << " " << reply.withoutLength;
    }
}

TEST_F(WebRequestThread, AStalledTransferEndsByLimitAbortOrQuit) {
    // The server sends 4 of the 8 bytes and then keeps the connection open, so a request ends only
    // if the client gives up.
    ScriptedServer server([](const HttpRequest&) { return HttpReply{.body = "12345678", .fault = Fault::Stall}; });
    EXPECT_THAT(Fetch({.url = server.Url(), .stallLimit = 0.1}).error(), HasSubstr("Nothing was received"));
    EXPECT_EQ(Fetch({.url = server.Url(), .timeout = 0.1}).result(), Result::ConnectionError);

    WebRequest aborted({.url = server.Url()}), inFlight({.url = server.Url(), .savePath = folder / "saved/file"});
    // Waiting until both are halfway (4 / 8 = 0.5) makes sure that the abort and the quit hit
    // running transfers and not ones that are yet to start.
    ASSERT_TRUE(StepUntil([&] { return aborted.downloadProgress() == 0.5f && inFlight.downloadedBytes() == 4; }));
    aborted.Abort();
    aborted.WaitUntilDone();
    EXPECT_EQ(aborted.result(), Result::ConnectionError);
    // Aborting one request must leave the other running.
    EXPECT_FALSE(inFlight.isDone());
    // Quitting ends the request by itself, which is why no wait follows, and takes the partly
    // written file away.
    Quit();
    EXPECT_EQ(inFlight.result(), Result::ConnectionError);
    EXPECT_THAT(Directory::ListFiles(folder / "saved"), IsEmpty());
}

TEST_F(WebRequestThread, ABodyLongerThanItMayBeIsRefusedOnceItsLengthIsKnown) {
    // Half of the body comes, and then nothing: only the length that the server announces can end the request.
    ScriptedServer server(
        [](const HttpRequest&) { return HttpReply{.body = "0123456789abcdef", .fault = Fault::Stall}; });
    const std::string local = "file://" + folder.Write("local", "0123456789abcdef");
    for (const std::string& url : {server.Url(), local}) {
        // The timeout is a bound for the test: if the announced length were ignored, the request
        // would end after 30 seconds with a different error.
        EXPECT_THAT(Fetch({.url = url, .savePath = folder / "saved/file", .maxSize = 15, .timeout = 30}).error(),
                    HasSubstr("larger than the 15 bytes"))
            << url;
        EXPECT_FALSE(File::Exists(folder / "saved/file"));
    }
    // The limit is inclusive: 16 bytes pass with a limit of 16 and fail with 15.
    EXPECT_EQ(Fetch({.url = local, .maxSize = 16}).text(), "0123456789abcdef");
}

TEST_F(WebRequestThread, VerifiesCertificateAndHostName) {
    const Certificate right, otherName("DNS:other.example");
    Nginx server({.certificate = &right}), impostor({.certificate = &otherName});
    server.root.Write("a", "secret");
    impostor.root.Write("a", "forged");
    EXPECT_THAT(Fetch({.url = server.Url("/a")}).error(), HasSubstr("certificate"));
    // The impostor's certificate is now trusted but made out to another host, so only the check of
    // the name can refuse it.
    Trust(otherName);
    EXPECT_THAT(Fetch({.url = impostor.Url("/a")}).error(), HasSubstr("certificate"));
    Trust(right);
    EXPECT_EQ(Fetch({.url = server.Url("/a")}).text(), "secret");
}

TEST_F(WebRequestThread, ACaFileIsTakenAsWebViewsAndConnectionsTakeIt) {
    const Certificate certificate;
    Nginx server({.certificate = &certificate});
    server.root.Write("a", "secret");
    // The cases are shared so that the different users of CaFile agree on what counts as a usable
    // file. Each one rewrites the file and restarts the engine to have it read again.
    for (const auto& [text, trusted] : CaFileCases(certificate)) {
        options.settings["CaFile"] = folder.Write("authorities.pem", text);
        Restart();
        const WebRequest fetched = Fetch({.url = server.Url("/a")});
        if (trusted) {
            EXPECT_EQ(fetched.text(), "secret") << text.substr(0, 100);
        } else {
            EXPECT_THAT(fetched.error(), HasSubstr("certificate"));
            EXPECT_EQ(TakeLogged(LogType::Error, "Downloads trust none of the certificates of CaFile."), 1);
        }
    }
}

TEST_F(WebRequestThread, ARedirectNeverLowersSafety) {
    const Certificate certificate;
    // Without this trust the secure requests would fail for their certificate and the test would
    // pass for the wrong reason.
    Trust(certificate);
    ScriptedServer plain;
    // The semicolon after "/leak" ends the nginx directive. The server sends its visitors from
    // https to plain http.
    Nginx secure({.certificate = &certificate, .directives = "return 302 " + plain.Url("/leak;")});
    plain.Answer("/up", {{.status = 302, .headers = {"Location: " + secure.Url("/")}}});
    plain.Answer("/file", {{.status = 302, .headers = {"Location: file://" + folder.Write("private", "x")}}});

    for (const std::string& url : {secure.Url("/"), plain.Url("/up"), plain.Url("/file")}) {
        EXPECT_EQ(Fetch({.url = url}).result(), Result::ConnectionError) << url;
    }
    // "/up" may lead to https, but the next hop back to http is refused, so "/leak" is not
    // requested in either of the two chains that point to it.
    EXPECT_THAT(plain.requestedPaths(), ElementsAre("/up", "/file"));
}

TEST_F(WebRequestThread, ReadsLocalFiles) {
    // The folder name really contains "%25", a space, "#" and "?". An address that spells it raw
    // must still find it, and a query at the end must not get in the way.
    const std::string url = "file://" + folder.Write("100%25 #1?/a.txt", "local");
    EXPECT_EQ(Fetch({.url = url}).text(), "local");
    EXPECT_EQ(Fetch({.url = url + "?random=-5"}).text(), "local");
    // Join escapes the "?" of the name, so this asks for a file called "a.txt?", which does not
    // exist. Below, the same "?x" follows the real name and is dropped as a query.
    EXPECT_EQ(Fetch({.url = Url::Join("file://" + folder.path(), "100%25 #1?/a.txt?") + "?x"}).result(),
              Result::ConnectionError);
    EXPECT_EQ(Fetch({.url = Url::Join("file://" + folder.path(), "100%25 #1?/a.txt") + "?x"}).text(), "local");
}

TEST(Url, ParsesAndEscapes) {
    // The scheme becomes lower case, "%40" in the password becomes "@", port 443 is filled in for
    // wss, the space is escaped and the fragment is dropped.
    const auto url = Url::Parse("WSS://me:p%40ss@[::1]/a b?c=d#e");
    ASSERT_TRUE(url);
    EXPECT_EQ(fmt::format("{} {} {} {}", url->scheme, url->password, url->authority(), url->target),
              "wss p@ss [::1]:443 /a%20b?c=d");
    EXPECT_TRUE(url->IsLoopback());
    // A host that merely begins like a loopback address is an ordinary name.
    EXPECT_FALSE(Url::Parse("http://127.0.0.1.example.com")->IsLoopback());
    for (const char* text : {"", "host/path", "ws://", "ws://host:port"}) EXPECT_FALSE(Url::Parse(text)) << text;

    EXPECT_EQ(Url::EscapeQuery("a b+é"), "a+b%2B%C3%A9");
    // "%41" is "A". The other percent signs are not followed by two hex digits and stay as they
    // are.
    EXPECT_EQ(Url::Unescape("%41%4%zz%"), "A%4%zz%");
}

}  // namespace
}  // namespace Testing
