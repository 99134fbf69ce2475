// Crash reports without a vendor: each is a line of crashes.jsonl.

#include <exception>

#include "engine/base/Service.h"
#include "platform/DateTime.h"
#include "platform/local/ExceptionWatch.h"
#include "platform/local/Journal.h"
#include "platform/services/CrashService.h"

namespace Tavlo {

using namespace Morvex;

namespace {

class LocalCrashReporter final : public CrashService {
public:
    ~LocalCrashReporter() {
        if (_earlierHandler) std::set_terminate(_earlierHandler);
    }

    void Start(Configuration configuration) override {
        _configuration = std::move(configuration);
        _exceptions = WatchExceptions(
            [this](std::string_view message, std::string_view trace) { ReportException("Exception", message, trace); });
        if (!_earlierHandler)
            _earlierHandler = std::set_terminate([] { FindService<LocalCrashReporter>()->ReportTermination(); });
    }

    void SetUserId(const std::string& userId) override { _userId = userId; }

    void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) override {
        Json report = NewReport(name, message, stackTrace);
        report.Set("userId", _userId);
        Guarded([&] { report.Set("extras", _configuration.extras()); });
        report.Set("log", std::exchange(_log, Json::Array()));
        _journal.Append(report);
    }

    void PrintLog(std::string_view line) override { _log.Add(line); }

private:
    Json NewReport(std::string_view name, std::string_view message, std::string_view stackTrace) const {
        return Json::Object({{"time", DateTime::Now().ToString()},
                             {"name", name},
                             {"message", message},
                             {"stackTrace", stackTrace},
                             {"appId", _configuration.appId},
                             {"channel", _configuration.channel},
                             {"version", _configuration.version}});
    }

    /// On whichever thread failed, so without the extra data.
    void ReportTermination() {
        try {
            if (const auto failure = std::current_exception()) std::rethrow_exception(failure);
        } catch (const std::exception& failure) {
            _journal.Append(NewReport("UnhandledException", failure.what(), ""));
            _journal.Flush();
        }
        _earlierHandler();
    }

    Journal _journal{"crashes.jsonl"};
    Configuration _configuration;
    std::string _userId;
    Json _log = Json::Array();
    Subscription _exceptions;
    std::terminate_handler _earlierHandler = nullptr;
};

}  // namespace

CrashService& CrashService::Get() { return Service<LocalCrashReporter>(); }

}  // namespace Tavlo
