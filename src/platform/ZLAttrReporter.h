#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tavlo {

enum class ZLAttrReportAction { install = 0, start = 1, inactive = 2, reg = 3, login = 4 };

/// The application's own attribution reports: one signed JSON record for each event, whose outcome is only logged.
namespace ZLAttrReporter {

/// Both texts go with every later report.
void SetLDY(std::string ldy);
void SetAAID(std::string aaid);
void Post(ZLAttrReportAction action, const std::string& uid = "0");

/// In key order.
Morvex::Json GetBodyParams(ZLAttrReportAction action, const std::string& uid);
/// Without white space and in ASCII: the server signs exactly these bytes.
std::string ToJson(const Morvex::Json& value);

}  // namespace ZLAttrReporter
}  // namespace Tavlo
