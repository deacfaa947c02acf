#pragma once

#include "support/core/TestFiles.h"

namespace ravo {

/// Shuts a test program off from the user's home folder and desktop. Made before the application object.
class TestProcess {
public:
    TestProcess(int& argc, char** argv);

    int runTests();

private:
    TemporaryFolder m_folder;
};

} // namespace ravo
