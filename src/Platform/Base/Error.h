#pragma once

#include <QString>

#include <stdexcept>

// The base of every typed error, and how one is described. Any thread.

namespace ravo {

/// The base of our typed errors: an exception whose description can be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

inline QString errorDescription(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace ravo
