#pragma once

#include "Platform/Base/Observable.h"
#include "Platform/Base/WorkQueue.h"

namespace ravo {

/// Letting go of 100,000 records takes longer than a frame, so the old value is destroyed elsewhere. Main thread only.
template <typename Value>
void replaceLarge(Value& held, Value value) {
    WorkQueue::shared().add([old = std::exchange(held, std::move(value))]() mutable { old = {}; });
}

template <typename Value>
void replaceLarge(Observable<Value>& observable, Value value) {
    replaceLarge(observable.edit(), std::move(value));
}

} // namespace ravo
