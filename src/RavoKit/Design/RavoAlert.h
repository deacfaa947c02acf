#pragma once

#include "Platform/Views/View.h"

namespace ravo {

struct RavoAlertButton {
    Live<QString> title;
    Action action;
};

/// A question as the content of a sheet. Escape cancels and Return confirms; either clears `isPresented`.
/// Main thread only.
View RavoAlert(const TwoWay<bool>& isPresented, Live<QString> title, View content, const RavoAlertButton& cancel,
    const RavoAlertButton& confirm);

} // namespace ravo
