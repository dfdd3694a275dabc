#pragma once

#include "support/fakes.h"

#include <QTemporaryDir>

// Puts every seam behind a double and the per-user settings into a fresh folder,
// for as long as it lives.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    FakeMessageBox messages;
    FakeFileDialog files;
    FakeClock clock;
    FakeLauncher launcher;
    FakePrinter printer;
    FakeOnlineCheck online;
    FakeWebSearch webSearch;
    QTemporaryDir settingsDir;
};
