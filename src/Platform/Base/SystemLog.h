/*
 * Sends lines to syslog as user-level messages; the enum values are syslog priorities, so they
 * combine directly with the facility.
 */
#pragma once

#include <QString>

#include <syslog.h>

namespace ravo {

enum class SystemLogType { Debug = LOG_DEBUG, Info = LOG_INFO, Error = LOG_ERR };

/// Any thread.
inline void writeSystemLog(SystemLogType type, const QString& line) {
    ::syslog(LOG_USER | static_cast<int>(type), "%s", qUtf8Printable(line));
}

} // namespace ravo
