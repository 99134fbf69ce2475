#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;
using namespace std::chrono;

namespace {

std::optional<sys_days> ParseDate(std::string_view text) {
    const auto pieces = Strings::Split(text, text.find('/') == text.npos ? '-' : '/');
    if (pieces.size() != 3) return std::nullopt;
    const size_t yearAt = pieces[0].size() == 4 ? 0 : 2;
    const auto number = [&](size_t place) { return Strings::ParseInt(pieces[(yearAt + place) % 3]).value_or(0); };
    if (number(0) < 1 || number(0) > 9999 || number(1) < 1 || number(1) > 12 || number(2) < 1 || number(2) > 31)
        return std::nullopt;
    const year_month_day date = year(number(0)) / number(1) / number(2);
    return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

std::optional<milliseconds> ParseTime(std::string_view text) {
    if (text.empty()) return milliseconds(0);
    const auto pieces = Strings::Split(text, ':');
    if (pieces.size() != 2 && pieces.size() != 3) return std::nullopt;
    const int hour = Strings::ParseInt(pieces[0]).value_or(-1), minute = Strings::ParseInt(pieces[1]).value_or(-1);
    const double second = pieces.size() == 3 ? Strings::ParseDouble(pieces[2]).value_or(-1) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || !(second >= 0 && second < 60)) return std::nullopt;
    return hours(hour) + minutes(minute) + milliseconds(std::lround(second * 1000));
}

}  // namespace

DateTime DateTime::Now() {
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return {floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::Trim(text);
    const size_t gap = std::min(text.find_first_of(" T"), text.size());
    const auto date = ParseDate(text.substr(0, gap));
    const auto time = ParseTime(text.substr(std::min(gap + 1, text.size())));
    return date && time ? std::optional(DateTime{date->time_since_epoch() + *time}) : std::nullopt;
}

DateTime DateTime::Plus(double seconds) const {
    const duration<double, std::milli> sum = sinceEpoch + duration<double>(seconds);
    const bool inRange =
        sum > sys_days(year(1) / 1 / 1).time_since_epoch() && sum < sys_days(year(10000) / 1 / 1).time_since_epoch();
    if (!inRange) throw Error("{} seconds from {} is no date", seconds, ToString());
    return {round<milliseconds>(sum)};
}

std::string DateTime::ToString() const {
    const std::string text = ToStringWithMilliseconds();
    return text.substr(0, text.rfind('.'));
}

std::string DateTime::ToStringWithMilliseconds() const {
    const days day = floor<days>(sinceEpoch);
    const year_month_day date{sys_days(day)};
    const hh_mm_ss time(sinceEpoch - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

}  // namespace Tavlo
