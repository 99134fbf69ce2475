/*
 * Runs the Lua HTTP functions and the uploader against a scripted server inside the test, and
 * checks both what the callback is given and what the server received. The Lua function `note`
 * turns a callback's arguments into the global `answer`, which AnswerTo() clears before a call and
 * then steps the engine to wait for. Python scripts act as independent judges of the multipart
 * body and the upload signature.
 */
#include "net/OssUploadThread.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

class HttpThread : public EngineTest {
protected:
    HttpThread() {
        // The Lua text is appended after formatting, so its braces are not taken for placeholders.
        // select("#") counts nil arguments too, so a failed download reads as the error and then
        // nil. A second callback would add " and " to the answer and so be noticed.
        RunLua(fmt::format("url, file = '{}', '{}'", _server.Url(), folder.Write("photo", _photo)) + R"(
            http = Tavlo.MorvexHttpRequestManager
            function note(...)
                local texts = {}
                for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
                answer = (answer and answer .. " and " or "") .. table.concat(texts, " ")
            end
            uploader = Morvex.GameObject.New("Uploader"):AddComponent(Tavlo.OssUploader)
            uploader.endPoint, uploader.uploadCallback = url, note)");
    }

    /// What the call's callback is given.
    std::string AnswerTo(const std::string& call) {
        RunLua("answer = nil " + call);
        EXPECT_TRUE(StepUntil([&] { return RunLua("return answer ~= nil") == "true"; })) << call;
        return RunLua("return answer");
    }

    HttpRequest last() const { return _server.requests().back(); }

    ScriptedServer _server;
    const std::string _photo = std::string(200'000, 'p');
};

TEST_F(HttpThread, EachExchangeSendsItsBodyAndAnswersInItsOwnWay) {
    _server.Answer("/a", {{.body = "reply"}});
    const std::string url = _server.Url("/a");
    // An empty contentType stands for a GET. DownloadData() passes an error first, hence nil on
    // success, while the others pass a success flag. Post() escapes a string body even though it
    // is labelled as JSON; PostJson() sends it unchanged.
    const struct {
        std::string call, answer, contentType, body;
    } kCases[] = {
        {"DownloadText(url .. '/a', note)", "true reply", "", ""},
        {"DownloadData(url .. '/a', note)", "nil reply", "", ""},
        {"Post(url .. '/a', {['a b'] = '1&=é', c = '(*~)'}, note)", "true " + url, "application/x-www-form-urlencoded",
         "a%20b=1%26%3d%c3%a9&c=(*~)"},
        {"Post(url .. '/a', '{\"a\": 1}', note)", "true " + url, "application/json", "%7b%22a%22%3a%201%7d"},
        {"PostJson(url .. '/a', '{\"a\": 1}', note)", "true " + url, "application/json", "{\"a\": 1}"},
        {"PostJson(url .. '/a', '', note)", "true " + url, "application/json", ""},
    };
    for (const auto& [call, answer, contentType, body] : kCases) {
        EXPECT_EQ(AnswerTo("http." + call), answer);
        EXPECT_EQ(last().method, contentType.empty() ? "GET" : "POST");
        EXPECT_EQ(last().header("content-type"), contentType);
        EXPECT_EQ(last().body, body);
    }

    _server.Answer("/a", {{.status = 404}});
    EXPECT_EQ(AnswerTo("http.DownloadData(url .. '/a', note)"), "HTTP/1.1 404 Scripted nil");
    // The next request has to work although the object behind the manager is gone, and a request
    // without a callback must do no harm.
    RunLua("Morvex.Object.DestroyImmediate(Morvex.GameObject.Find('MorvexHttpRequest')) http.DownloadText(url, nil)");
    EXPECT_EQ(AnswerTo("http.PostJson(url .. '/a', '{}', note)"), "false HTTP/1.1 404 Scripted");
}

TEST_F(HttpThread, AFileNameCannotAlterItsUpload) {
    EXPECT_EQ(AnswerTo(R"(http.UploadFile(url, 'a"; name="x\r\nEvil: 1', 'da\0ta', note))"),
              "true " + _server.Url("/a\"; name=\"x\r\nEvil: 1"));
    // With its content type in front, the body parses as a mail message. Unpacking into [part]
    // fails unless there is exactly one part, and the printed keys would reveal a header smuggled
    // in by the file name.
    const std::string message = "Content-Type: " + last().header("content-type") + "\r\n\r\n" + last().body;
    const char* kParse =
        "import email, sys\n"
        "[part] = email.message_from_binary_file(sys.stdin.buffer).get_payload()\n"
        "print(part.keys(), part.get_param('name', header='content-disposition'), part['content-type'], "
        "part.get_payload(decode=True))";
    EXPECT_EQ(OutputOf({"/usr/bin/python3", "-c", kParse}, {.input = message}),
              "['Content-Disposition', 'Content-Type'] file application/* b'da\\x00ta'\n");
}

TEST_F(HttpThread, AnUploadIsSignedAndRepeatedUntilItSucceeds) {
    const std::string path = "/Tavlo/a%20b/../%C3%A9%3F%23%2B.png";
    // The first attempt gets a 503 and the second the default reply, so the same escaped path must
    // be requested twice.
    _server.Answer(path, {{.status = 503}, {}});
    EXPECT_EQ(AnswerTo("uploader:Upload('the-id', 'the-secret', 'the-token', 'a b/../é?#+.png', file)"), "true");
    EXPECT_EQ(TakeLogged(LogType::Error, "503"), 1);
    EXPECT_THAT(_server.requestedPaths(), ElementsAre(path, path));
    EXPECT_TRUE(last().body == _photo);

    // Rebuilds the request head from what the server received, so that the signature is checked
    // against the headers as sent.
    std::string head = last().method + "\n" + last().target + "\n";
    for (const auto& [name, value] : last().headers) head += name + ":" + value + "\n";
    EXPECT_EQ(OutputOf({"/usr/bin/python3", SourcePath("tests/net/check_signature.py"), "the-secret"}, {.input = head}),
              "the-id us-east-1 the-token\n");
    for (const LogLine& line : logLines()) EXPECT_THAT(line.message, testing::Not(HasSubstr("the-")));

    EXPECT_EQ(Tavlo::RegionOfEndPoint("s3.eu-west-1.example.com"), "eu-west-1");
    EXPECT_EQ(Tavlo::RegionOfEndPoint("oss-me-east-1.example.com"), "me-east-1");
}

TEST_F(HttpThread, OnlyTheNewestUploadReportsAndQuittingAbortsTheOthers) {
    _server.Answer("/Tavlo/stalled", {{.body = "..", .fault = HttpReply::Fault::Stall}});
    // The first upload stalls at the server, the second is superseded, and the third has no file
    // to send. A lone "false" means that the third reported and the other two had not.
    EXPECT_EQ(AnswerTo(R"(uploader:Upload('i', 's', '', 'stalled', file)
                          uploader:Upload('i', 's', '', 'unwatched', file)
                          uploader:Upload('i', 's', '', 'missing', file .. '.none'))"),
              "false");
    // The longer text goes first, because its line would also match the shorter one.
    EXPECT_EQ(TakeLogged(LogType::Error, "OssUploader:Upload Failed!!There is no file"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "There is no file"), 10);
    EXPECT_TRUE(StepUntil([&] { return _server.requests().size() == 2; }));
    Quit();
}

}  // namespace
}  // namespace Testing
